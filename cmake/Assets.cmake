# The built game reads only its own asset folder: the editable assets are copied into it, and fonts
# and pictures that come from installed packages are copied in with their licences.
set(HOMEROOM_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

set(HOMEROOM_PACKAGE_FILES
    fonts/Quicksand-Bold.ttf=/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    fonts/ComicNeue-Bold.otf=/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
    fonts/NotoColorEmoji.ttf=/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
    pictures/earth.jpg=/usr/share/xplanet/images/earth.jpg
    licences/Quicksand.txt=/usr/share/doc/fonts-quicksand/copyright
    licences/ComicNeue.txt=/usr/share/doc/fonts-comic-neue/copyright
    licences/NotoColorEmoji.txt=/usr/share/doc/fonts-noto-color-emoji/copyright
    licences/EarthMap.txt=/usr/share/doc/xplanet-images/copyright
    licences/SoundFont.txt=/usr/share/doc/fluidr3mono-gm-soundfont/copyright)

set(package_outputs)
foreach(entry IN LISTS HOMEROOM_PACKAGE_FILES)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 target)
    list(GET pair 1 source)
    add_custom_command(OUTPUT ${HOMEROOM_ASSET_DIR}/${target}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${HOMEROOM_ASSET_DIR}/${target}
        DEPENDS ${source} VERBATIM)
    list(APPEND package_outputs ${HOMEROOM_ASSET_DIR}/${target})
endforeach()

file(GLOB_RECURSE editable_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(editable_outputs)
foreach(source IN LISTS editable_assets)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${source})
    add_custom_command(OUTPUT ${HOMEROOM_ASSET_DIR}/${rel}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${HOMEROOM_ASSET_DIR}/${rel}
        DEPENDS ${source} VERBATIM)
    list(APPEND editable_outputs ${HOMEROOM_ASSET_DIR}/${rel})
endforeach()

add_custom_target(homeroom_assets ALL DEPENDS ${package_outputs} ${editable_outputs})
add_dependencies(homeroom homeroom_assets)
include(cmake/Sounds.cmake)

# `cmake --install` lays the game out as a folder that runs from anywhere: the program in bin/ and its
# assets, licences included, in share/homeroom/assets, where the program looks for them.
install(TARGETS homeroom RUNTIME DESTINATION bin)
install(DIRECTORY ${HOMEROOM_ASSET_DIR}/ DESTINATION share/homeroom/assets)
