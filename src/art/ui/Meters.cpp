/*
 * Formats cash amounts and assembles the bar meter, the ring meter and the cash counter from
 * layered rectangles. Layers are added from back to front, so the order of the child calls is the
 * drawing order. Both meters hand back a Filled image whose fill amount is the value, and nothing
 * here updates it afterwards. The cash counter instead carries a CashReadout, which keeps the
 * number and its text in step as long as changes go through SetAmount.
 */
#include "art/ui/Meters.h"

#include <cmath>

#include "art/Palette.h"
#include "art/ui/KitLayers.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/ui/Mask.h"

namespace hr {

std::string CashReadout::Format(std::int64_t amount) {
    bool negative = amount < 0;
    // Negated as unsigned, since the lowest int64 has no positive counterpart and -amount would
    // overflow; here it gives 9223372036854775808.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: for "12500" that is at i = 2,
        // giving "12,500". The i > 0 test keeps "100" from becoming ",100".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

void CashReadout::SetAmount(std::int64_t amount) {
    // The amount is kept even with no label attached, so Amount() stays right.
    amount_ = amount;
    if (Text* t = label.Get()) t->text = Format(amount);
}

namespace Widgets {

namespace {

// The groove inside a track reads as sunk: a cream-grey, darker at its top edge.
constexpr Color GrooveColour = Color::Hex(0xE3D5B8);

} // namespace

MeterParts ProgressBar(Object& parent, Vec2 size, Color colour, std::string label) {
    MeterParts parts;
    UiRect& root = PlacedChild(parent, "Progress Bar", {0.5f, 0.5f}, size);
    parts.root = root;
    // A radius of half the height makes the ends full half circles.
    RoundBox(FillChild(root.object(), "Track"), Palette::Ink, size.y * 0.5f).raycastTarget = false;

    const float inset = Measure::Rim + 4;
    UiRect& groove = FillChild(root.object(), "Groove", Measure::Rim, Measure::Rim, Measure::Rim, Measure::Rim);
    RoundBox(groove, GrooveColour, groove.Size().y * 0.5f, UiPictureNames::Groove).raycastTarget = false;

    // The fill is cut to the groove's round ends by a mask of the same shape.
    UiRect& window = FillChild(root.object(), "Fill Area", inset, inset, inset, inset);
    Image& windowShape = RoundBox(window, Palette::White, window.Size().y * 0.5f);
    windowShape.raycastTarget = false;
    // The white shape only cuts its children; with its graphic hidden it does not cover the
    // groove.
    window.object().Add<Mask>().showMaskGraphic = false;

    UiRect& fillRect = FillChild(window.object(), "Fill");
    Image& fill = fillRect.object().Add<Image>();
    fill.picture = UiPictures::Shared().Get(UiPictureNames::BarFill);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.color = colour;
    fill.raycastTarget = false;
    fill.SetFillAmount(0);
    parts.fill = fill;

    // With no text, parts.label stays null, so callers must check it before writing. RingMeter
    // differs: it makes its label even for an empty string.
    if (!label.empty()) {
        Text& text = Label(root, std::move(label), std::max(size.y * 0.7f, Measure::MinText), size.y * 0.4f);
        text.outlineWidth = 5;
        parts.label = text;
    }
    return parts;
}

MeterParts RingMeter(Object& parent, float diameter, Color colour, std::string label) {
    MeterParts parts;
    UiRect& root = PlacedChild(parent, "Ring Meter", {0.5f, 0.5f}, Vec2(diameter));
    parts.root = root;
    // Insets are shares of the diameter. For a ring of 200, the disc is inset by 28 a side to 144
    // across, and the label's box below by 48 a side to 104, so the text stays within the disc.
    UiRect& middle =
        FillChild(root.object(), "Middle", diameter * 0.14f, diameter * 0.14f, diameter * 0.14f, diameter * 0.14f);
    Image& disc = RoundBox(middle, Palette::Paper, diameter);
    disc.raycastTarget = false;
    PictureImage(FillChild(root.object(), "Track"), UiPictureNames::RingTrack);

    Image& fill = PictureImage(FillChild(root.object(), "Fill"), UiPictureNames::RingFill);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial360;
    fill.fillOrigin = FillOrigin::Top;
    fill.fillClockwise = true;
    fill.color = colour;
    parts.fill = fill;

    UiRect& labelArea =
        FillChild(root.object(), "Value", diameter * 0.24f, diameter * 0.24f, diameter * 0.24f, diameter * 0.24f);
    Text& text = labelArea.object().Add<Text>();
    text.text = std::move(label);
    text.color = Palette::Ink;
    text.bestFit = true;
    text.minSize = Measure::MinText;
    text.maxSize = std::max(diameter * 0.26f, Measure::MinText);
    text.fontSize = text.maxSize;
    text.wrap = false;
    parts.label = text;
    return parts;
}

CashParts CashCounter(Object& parent, std::int64_t amount, Vec2 size) {
    RaisedStyle style;
    style.face = Palette::Paper;
    style.lip = Color::Hex(0xEAD6AE);
    style.radius = size.y;
    style.lipDepth = 8;
    RaisedParts plate = Raised(parent, "Cash Counter", size, style);

    float coinSide = size.y * 1.18f;
    UiRect& coin = PlacedChild(plate.root->object(), "Coin", {0, 0.5f}, Vec2(coinSide), {coinSide * 0.22f, 2});
    PictureImage(coin, UiPictureNames::Coin);

    // The coin's centre is 0.22 of its side in from the left and its half width is 0.5, so an
    // inset of 0.72 starts the number where the coin ends. At the default height of 110 the coin
    // is 129.8 across and the inset about 93.
    UiRect& area = FillChild(plate.faceRect->object(), "Amount", coinSide * 0.72f, 0, size.y * 0.3f, 0);
    Text& text = area.object().Add<Text>();
    text.color = Palette::Ink;
    text.bestFit = true;
    text.wrap = false;
    text.minSize = Measure::MinText;
    text.maxSize = std::max(size.y * 0.56f, Measure::MinText);
    text.fontSize = text.maxSize;

    CashReadout& readout = plate.root->object().Add<CashReadout>();
    // The label is attached first, or SetAmount would store the amount without writing it.
    readout.label = text;
    readout.SetAmount(amount);
    return {plate.root, readout};
}

} // namespace Widgets
} // namespace hr
