#pragma once

// The typefaces every text shares. Fonts are found by name in the asset folder's fonts (a ".ttf" or
// ".otf" file). A character the font lacks is taken from the colour emoji font, so pictures,
// reactions and flags can sit in any text. Glyphs are drawn once per font, pixel size and outline
// width into the shared glyph atlas, white with alpha (tinted when drawn) or in colour for emoji.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"
#include "engine/ui/GlyphAtlas.h"

namespace hr {

namespace FontNames {
inline constexpr const char* Rounded = "Quicksand-Bold"; // the interface's type
inline constexpr const char* Chalk = "ComicNeue-Bold";   // chalk and children's writing
inline constexpr const char* Emoji = "NotoColorEmoji";
} // namespace FontNames

struct FontMetrics {
    float ascent = 0;   // above the baseline
    float descent = 0;  // below it (negative)
    float lineSkip = 0; // baseline to baseline
};

// A run of code points that reads as one character (a letter, an emoji with its modifiers, a flag).
using Cluster = std::u32string;
std::vector<Cluster> SplitClusters(std::string_view utf8);

class Fonts {
public:
    // The colour emoji font's one bitmap size; its glyphs are 136 pixels wide there.
    static constexpr int EmojiNativeSize = 109;

    static Fonts& Shared();
    ~Fonts();

    void SetFolder(std::string folder);
    const std::string& Folder() const { return folder_; }

    // False (and one logged error) when the font cannot be opened.
    bool Metrics(const std::string& font, int size, FontMetrics& out);
    struct Shape {
        float advance = 0;
        bool emoji = false;
        float scale = 1; // of the glyph's picture
    };
    Shape Measure(const std::string& font, int size, const Cluster& cluster);
    // How much closer (negative) or further the second of two letters sits after the first, as the
    // font's own spacing pairs say ("To", "AV").
    float Kerning(const std::string& font, int size, char32_t first, char32_t second);
    // Null for a blank or a character no font has.
    const GlyphImage* Image(const std::string& font, int size, int outline, const Cluster& cluster);

    // One emoji (or flag) as a picture of its own at the colour font's size, for icons and markers;
    // null when the emoji font lacks it.
    std::shared_ptr<Picture> EmojiPicture(std::string_view utf8);

    // Empties the atlas once its pages are full; texts draw their glyphs again as they need them.
    void TrimAtlas();
    // Changes whenever glyphs already drawn may have moved in the atlas (it was emptied), so that what
    // was built from their places is built again.
    std::uint64_t AtlasGeneration() const { return atlasGeneration_; }

private:
    Fonts();
    Shape MeasureUncached(const std::string& font, int size, const Cluster& cluster);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string folder_;
    std::uint64_t atlasGeneration_ = 1;
};

} // namespace hr
