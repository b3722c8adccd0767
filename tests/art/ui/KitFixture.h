#pragma once

// A world with the interface and a 1080 x 1920 screen canvas, with a way to draw it through the real
// renderer into a picture for a person to look at.

#include <string>
#include <vector>

#include "art/Palette.h"
#include "art/ui/KitLayers.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/GpuFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace hr::testing {

class KitTest : public UiTest {
protected:
    Object& canvas = ScreenCanvas();

    // A plain backdrop filling the canvas, so the sheet is seen on a game-like colour.
    void Backdrop(Color colour) {
        UiRect& r = AddUiChild(canvas, "Backdrop");
        r.Stretch();
        r.object().Add<Image>().color = colour;
    }
    // Lets motion settle (stamps land, stars pop in), then lays the interface out.
    void Settle(float seconds = 1.5f) {
        RunFor(seconds);
        ui.Refresh();
    }
    Picture Render(int width = 1080, int height = 1920) {
        ui.Refresh();
        FrameDrawer drawer;
        FrameSetup setup;
        OffscreenTarget target(width, height, 4);
        EXPECT_TRUE(target.Ready());
        target.Bind();
        std::vector<DrawItem> none;
        drawer.Draw(setup, none, &ui.DrawList(), ScreenFit::For(width, height));
        return target.Read();
    }
    // Every button is a comfortable touch and every text is large enough and fits its box.
    void ExpectReadableAndTouchable() {
        ui.Refresh();
        for (Button* b : canvas.GetAllInChildren<Button>()) {
            Vec2 size = b->object().Get<UiRect>()->Size();
            EXPECT_GE(std::min(size.x, size.y), Widgets::Measure::MinTouch) << b->object().name;
        }
        for (Text* t : canvas.GetAllInChildren<Text>()) {
            if (t->text.empty()) continue;
            EXPECT_GE(t->FontSizeUsed(), Widgets::Measure::MinText) << t->text;
            EXPECT_TRUE(t->Layout().fits) << "\"" << t->text << "\" overflows its box";
        }
    }

    // Puts a widget's centre at a point of the screen (origin bottom left).
    static void At(UiRect& rect, Vec2 centre) {
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0.5f, 0.5f};
        rect.SetAnchoredPosition(centre);
    }
    void PressAndHold(const UiRect& rect, int finger) {
        ui.Refresh();
        ui.PointerDown(finger, rect.ScreenCenter());
        ui.Refresh();
    }
};

// Part of a picture, from (x, y) at its top left, for looking closely.
inline Picture Crop(const Picture& p, int x, int y, int w, int h) {
    Picture out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i < p.width && y + j < p.height) out.Set(i, j, p.At(x + i, y + j));
    return out;
}

// The colour of a picture at a reference-screen point (origin bottom left).
inline Color AtReference(const Picture& p, Vec2 at) {
    int x = static_cast<int>(at.x / 1080 * p.width);
    int y = static_cast<int>((1 - at.y / 1920) * p.height);
    return MeanAround(p, x, y, 2);
}

inline bool Near(Color a, Color b, float tolerance = 0.05f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

} // namespace hr::testing
