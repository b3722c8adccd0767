/*
 * Builds the game's logo and its full-screen loading pictures as children of a given parent. The
 * logo hangs the emblem from the top of its root and the word from the bottom, with each letter as
 * its own text cell. Letters are made and measured in a first pass, then shrunk, spaced and tipped
 * in a second, because the scale depends on the width of the whole word.
 */
#include "art/ui/Branding.h"

#include <array>

#include "art/Palette.h"
#include "art/ui/KitLayers.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace hr::Widgets {

namespace {

constexpr std::string_view Title = "HOMEROOM";
// Colours repeat every four letters, so HOME and ROOM run through the same sequence and the two
// O's side by side still differ.
constexpr std::array<Color, 4> LetterColours = {Palette::Brick, Palette::Reward, Palette::Go, Palette::Secondary};
// Each letter tips and lifts a little, so the word looks hand-placed.
constexpr std::array<float, 8> LetterTilt = {-6, 4, -3, 5, -5, 3, -4, 6};
constexpr std::array<float, 8> LetterLift = {0, 10, 2, 12, 0, 9, 3, 11};

} // namespace

Ref<UiRect> Logo(Object& parent, float width) {
    // All sizes follow from `width`: at 900 the letters are about 184, the emblem 378 and the root
    // about 608 tall.
    const float letterSize = width / 4.9f;
    const float emblemHeight = width * 0.42f;
    UiRect& root = PlacedChild(parent, "Logo", {0.5f, 0.5f}, {width, emblemHeight + letterSize * 1.25f});

    UiRect& emblem = PlacedChild(root.object(), "Emblem", {0.5f, 1}, {emblemHeight * 256 / 240, emblemHeight},
                                 {0, -emblemHeight * 0.5f});
    PictureImage(emblem, UiPictureNames::Emblem);

    UiRect& word = PlacedChild(root.object(), "Word", {0.5f, 0}, {width, letterSize * 1.2f}, {0, letterSize * 0.6f});
    std::vector<Text*> letters;
    float total = 0;
    const float overlap = letterSize * 0.06f; // letters touch, like a cut-out word
    for (std::size_t i = 0; i < Title.size(); ++i) {
        UiRect& cell = AddUiChild(word.object(), std::string(1, Title[i]));
        Text& letter = cell.object().Add<Text>();
        letter.text = std::string(1, Title[i]);
        letter.fontSize = letterSize;
        letter.bestFit = false;
        letter.wrap = false;
        letter.color = LetterColours[i % LetterColours.size()];
        letter.outlineWidth = static_cast<int>(letterSize * 0.075f);
        letter.shadowColor = Palette::Ink;
        letter.shadowOffset = {0, -letterSize * 0.07f};
        letters.push_back(&letter);
        total += letter.PreferredSize().x - overlap;
    }
    // Shrinks only, never enlarges: a word measuring 1000 in a width of 900 gets 882 / 1000 =
    // 0.882.
    float scale = total > width * 0.98f ? width * 0.98f / total : 1.0f;
    float x = -total * scale * 0.5f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Text& letter = *letters[i];
        letter.fontSize *= scale;
        // Measured again at the scaled font size, with the overlap scaled to match, so the
        // advances add up to about the total that `x` was centred on.
        float advance = (letter.PreferredSize().x - overlap * scale);
        UiRect& cell = *letter.Rectangle();
        cell.anchorMin = cell.anchorMax = {0.5f, 0.5f};
        cell.pivot = {0.5f, 0.5f};
        cell.sizeDelta = {advance + letterSize * 0.3f, letterSize * 1.3f};
        cell.SetAnchoredPosition({x + advance * 0.5f, LetterLift[i % LetterLift.size()] * scale});
        cell.object().transform().SetLocalEulerAngles({0, 0, LetterTilt[i % LetterTilt.size()]});
        x += advance;
    }
    return root;
}

Ref<Image> SplashPicture(Object& parent, int index) {
    static constexpr std::array<const char*, SplashPictureCount> pictures = {
        UiPictureNames::SplashSchool, UiPictureNames::SplashClassroom, UiPictureNames::SplashPlayground};
    // C++ remainders keep the sign, so the second step is what makes negatives wrap: -1 gives -1,
    // then 2; 4 gives 1.
    int i = ((index % SplashPictureCount) + SplashPictureCount) % SplashPictureCount;
    UiRect& rect = FillChild(parent, "Splash Picture");
    Image& image = rect.object().Add<Image>();
    image.picture = UiPictures::Shared().Get(pictures[i], UiPictures::Catalogue().at(pictures[i]));
    image.raycastTarget = false;
    return image;
}

} // namespace hr::Widgets
