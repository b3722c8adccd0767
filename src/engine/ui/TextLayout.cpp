#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace hr {

namespace {

// Slack for rounding when asking whether a line fits.
constexpr float FitSlack = 0.5f;
// Glyphs are drawn at whole pixel sizes in this range; the screen is 1920 pixels tall.
constexpr int MinPixelSize = 1, MaxPixelSize = 1024;

int PixelSize(float size) {
    if (!(size >= MinPixelSize)) return MinPixelSize;
    return static_cast<int>(std::lround(std::min(size, static_cast<float>(MaxPixelSize))));
}

TextLayout LayoutAtSize(const std::vector<Cluster>& clusters, const TextSettings& s, const Rect& area, int size) {
    TextLayout out;
    out.size = size;
    Fonts& fonts = Fonts::Shared();
    if (!fonts.Metrics(s.font, size, out.metrics)) return out;

    out.characters.reserve(clusters.size());
    bool lastKerns = false;
    for (const Cluster& c : clusters) {
        LaidCharacter ch;
        ch.cluster = c;
        ch.blank = c[0] == ' ' || c[0] == '\t' || c[0] == '\n' || c[0] == '\r';
        Fonts::Shape shape = fonts.Measure(s.font, size, c);
        ch.advance = c[0] == '\n' || c[0] == '\r' ? 0 : shape.advance;
        // Pairs of plain letters close up as the font asks; the space goes to the first one.
        bool kerns = !shape.emoji && c.size() == 1 && !ch.blank;
        if (kerns && lastKerns)
            out.characters.back().advance += fonts.Kerning(s.font, size, out.characters.back().cluster[0], c[0]);
        lastKerns = kerns;
        out.characters.push_back(std::move(ch));
    }

    // Break into lines: [first, last) per line.
    struct Line {
        std::size_t first, last;
        float width;
    };
    std::vector<Line> lines;
    float maxWidth = area.Width();
    std::size_t start = 0;
    while (start <= out.characters.size()) {
        float width = 0;
        std::size_t i = start, breakAfter = std::string::npos;
        bool forced = false;
        for (; i < out.characters.size(); ++i) {
            const LaidCharacter& ch = out.characters[i];
            if (ch.cluster[0] == '\n') {
                forced = true;
                break;
            }
            if (s.wrap && i > start && !ch.blank && width + ch.advance > maxWidth + FitSlack) {
                if (breakAfter != std::string::npos) i = breakAfter + 1;
                break;
            }
            if (ch.blank) breakAfter = i;
            width += ch.advance;
        }
        std::size_t end = i;
        // Trailing blanks take no room at the end of a line.
        float shown = 0;
        std::size_t lastInk = start;
        for (std::size_t k = start; k < end; ++k)
            if (!out.characters[k].blank) lastInk = k + 1;
        for (std::size_t k = start; k < lastInk; ++k) shown += out.characters[k].advance;
        lines.push_back({start, end, shown});
        if (end >= out.characters.size()) break;
        start = forced ? end + 1 : end;
        if (forced && start == out.characters.size()) {
            lines.push_back({start, start, 0});
            break;
        }
    }

    float skip = out.metrics.lineSkip * s.lineSpacing;
    float lineHeight = out.metrics.ascent - out.metrics.descent;
    out.lineCount = static_cast<int>(lines.size());
    float blockHeight = lineHeight + skip * static_cast<float>(lines.size() - 1);
    float blockWidth = 0;
    for (const Line& line : lines) blockWidth = std::max(blockWidth, line.width);
    out.blockSize = {blockWidth, blockHeight};
    out.fits = blockWidth <= area.Width() + FitSlack && blockHeight <= area.Height() + FitSlack;

    Vec2 align = AlignmentFraction(s.alignment);
    float top = area.min.y + blockHeight + (area.Height() - blockHeight) * align.y;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        float baseline = std::round(top - out.metrics.ascent - skip * static_cast<float>(n));
        float x = std::round(area.min.x + (area.Width() - lines[n].width) * align.x);
        for (std::size_t k = lines[n].first; k < lines[n].last; ++k) {
            LaidCharacter& ch = out.characters[k];
            ch.pen = {x, baseline};
            ch.line = static_cast<int>(n);
            x += ch.advance;
        }
        // A line break belongs to the end of its line.
        if (lines[n].last < out.characters.size() && out.characters[lines[n].last].cluster[0] == '\n') {
            out.characters[lines[n].last].pen = {x, baseline};
            out.characters[lines[n].last].line = static_cast<int>(n);
        }
    }
    return out;
}

} // namespace

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& area) {
    std::vector<Cluster> clusters = SplitClusters(text);
    if (!settings.bestFit) return LayoutAtSize(clusters, settings, area, PixelSize(settings.fontSize));
    int lo = PixelSize(settings.minSize);
    int hi = std::max(lo, PixelSize(settings.maxSize));
    // The largest size that fits, else the smallest; fitting only gets easier as the size shrinks.
    // Each size tried costs its glyphs' shapes the first time, so the search tries few: the largest
    // first, as most texts fit there, then a guess from how far that one overflowed, then its
    // neighbours in steps that double, and halving only between the last two sizes seen.
    TextLayout best = LayoutAtSize(clusters, settings, area, hi);
    if (best.fits || lo == hi) return best;
    TextLayout last;
    auto fits = [&](int size) {
        last = LayoutAtSize(clusters, settings, area, size);
        if (!last.fits) return false;
        std::swap(best, last);
        return true;
    };
    const int largest = hi--;
    int guess = lo;
    if (best.blockSize.x > 0 && best.blockSize.y > 0) {
        // Unwrapped text shrinks along its line with the size; wrapped text fills the box, whose
        // area goes with the square of the size.
        const float down = area.Height() / best.blockSize.y;
        const float shrink =
            settings.wrap
                ? std::sqrt(std::max(0.0f, area.Width() * area.Height()) / (best.blockSize.x * best.blockSize.y))
                : area.Width() / best.blockSize.x;
        guess = static_cast<int>(std::floor(static_cast<float>(largest) * std::min(shrink, down)));
    }
    guess = std::clamp(guess, lo, hi);
    if (fits(guess)) {
        lo = guess;
        for (int step = 1; lo < hi; step *= 2) {
            const int probe = std::min(hi, lo + step);
            if (!fits(probe)) {
                hi = probe - 1;
                break;
            }
            lo = probe;
        }
    } else {
        hi = guess - 1;
        for (int step = 1; lo <= hi; step *= 2) {
            const int probe = std::max(lo, guess - step);
            if (fits(probe)) {
                lo = probe;
                break;
            }
            hi = probe - 1;
        }
    }
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    if (best.fits && best.size == lo) return best;
    if (last.size == lo) return last;
    return LayoutAtSize(clusters, settings, area, lo);
}

} // namespace hr
