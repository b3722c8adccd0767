# The game's sounds are baked from our own scores in tools/bake/scores: instrument parts are rendered
# through FluidSynth with the General MIDI bank, synthesis layers by the baker itself. Each clip bakes
# once and again only when its score or the baker changes; sounds.json lists them all for the game.
find_program(HOMEROOM_FLUIDSYNTH fluidsynth REQUIRED)
set(HOMEROOM_SOUNDFONT /usr/share/fluidr3mono-gm-soundfont/FluidR3Mono_GM.sf3)
if(NOT EXISTS ${HOMEROOM_SOUNDFONT})
    message(FATAL_ERROR "No General MIDI bank at ${HOMEROOM_SOUNDFONT}: install fluidr3mono-gm-soundfont")
endif()

file(GLOB BAKE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bake/*.cpp)
list(FILTER BAKE_SOURCES EXCLUDE REGEX "/Main\\.cpp$")
add_library(homeroom_bake STATIC ${BAKE_SOURCES})
target_include_directories(homeroom_bake PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(homeroom_bake PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
add_executable(homeroom-bake ${CMAKE_SOURCE_DIR}/tools/bake/Main.cpp)
target_link_libraries(homeroom-bake PRIVATE homeroom_bake CLI11::CLI11)

# The baker's own tests live with the others; the test target is made after this file is read.
function(homeroom_link_bake_tests)
    if(TARGET homeroom-tests)
        target_link_libraries(homeroom-tests PRIVATE homeroom_bake)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL homeroom_link_bake_tests)

file(GLOB SOUND_SCORES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bake/scores/*.score)
set(sound_outputs)
foreach(score IN LISTS SOUND_SCORES)
    get_filename_component(name ${score} NAME_WE)
    set(clip ${HOMEROOM_ASSET_DIR}/sounds/${name}.wav)
    add_custom_command(OUTPUT ${clip}
        COMMAND homeroom-bake sound --synthesizer ${HOMEROOM_FLUIDSYNTH} --soundfont ${HOMEROOM_SOUNDFONT}
                --work ${CMAKE_BINARY_DIR}/sound-work --out ${clip} ${score}
        DEPENDS homeroom-bake ${score} ${HOMEROOM_SOUNDFONT}
        COMMENT "Baking sound ${name}" VERBATIM)
    list(APPEND sound_outputs ${clip})
endforeach()

add_custom_command(OUTPUT ${HOMEROOM_ASSET_DIR}/sounds.json
    COMMAND homeroom-bake table --out ${HOMEROOM_ASSET_DIR}/sounds.json ${SOUND_SCORES}
    DEPENDS homeroom-bake ${SOUND_SCORES}
    COMMENT "Writing the sound table" VERBATIM)

add_custom_target(homeroom_sounds DEPENDS ${sound_outputs} ${HOMEROOM_ASSET_DIR}/sounds.json)
add_dependencies(homeroom_assets homeroom_sounds)
