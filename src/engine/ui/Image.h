#pragma once

// A picture, or a plain colour when there is none, filling its rectangle. It can keep the picture's
// proportions, stretch it by nine slices (corners kept, edges and middle stretched) or show only part
// of it as a bar or ring meter.
//
//   auto& bar = AddUiChild(panel, "Progress").object().Add<Image>();
//   bar.picture = barPicture;
//   bar.type = ImageType::Filled;
//   bar.SetFillAmount(0.4f);

#include <memory>
#include <tuple>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace hr {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any (the ring's
// starting direction from the centre).
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    std::shared_ptr<const Picture> picture;
    // The part of the picture shown, 0..1 across and down from its top left, so that many images can
    // share one atlas and draw together.
    Rect region{{0, 0}, {1, 1}};
    ImageType type = ImageType::Simple;
    // Simple and filled: fit the picture inside the rectangle, keeping its proportions.
    bool preserveAspect = false;
    // Sliced: the unstretched margins, in picture pixels of the region (left, bottom, right, top), and how many
    // reference pixels each picture pixel of a margin takes.
    Vec4 border{0};
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    // Drawn only outside the mask it sits in.
    bool cutOut = false;

    // The shown part, held in 0..1 (a value outside is clamped; not-a-number reads as 0).
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Build(UiMesh& mesh) const override;
    // Built again only when something it is built from has changed.
    const UiMesh& Built(UiMesh& scratch, const Rect& area) const override;
    bool CutsOut() const override { return cutOut; }

protected:
    // A hidden image lets go of what it last built, so that it holds no picture it no longer shows.
    void OnDisabled() override;

private:
    // Everything a build reads.
    // Everything a build reads: the picture and its size, the fields above, the area, the fill and the colour.
    using Inputs = std::tuple<const Picture*, int, int, Rect, Rect, ImageType, bool, Vec4, float, FillMethod,
                              FillOrigin, bool, float, Color>;
    Inputs CurrentInputs(const Rect& area) const;

    Vec2 RegionPixels() const;
    void BuildSliced(UiMesh& mesh, const Rect& r, Color c) const;
    void BuildFilled(UiMesh& mesh, const Rect& r, Color c) const;
    void BuildRadial(UiMesh& mesh, const Rect& r, Color c) const;

    float fillAmount_ = 1;
    mutable UiMesh built_;
    mutable Inputs builtFrom_;
    mutable bool hasBuilt_ = false;
};

} // namespace hr
