#pragma once

// Anything an interface rectangle shows: an image or a text. Its colour multiplies what it draws;
// `raycastTarget` says whether it takes touches (and so blocks what lies behind it).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace hr {

class UiRect;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    UiRect* Rectangle() const;
    // The colour drawn: the graphic's own times the tint its control gives it (pressed, disabled).
    Color DrawColor() const;
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }

    // Appends what it draws, in its rectangle's local pixels.
    virtual void Build(UiMesh& mesh) const = 0;
    // What it draws when its rectangle's local rect is `area`: built into `scratch` (emptied first), or
    // a mesh the graphic keeps from an earlier build while nothing it is built from has changed.
    virtual const UiMesh& Built(UiMesh& scratch, const Rect& area) const {
        (void)area;
        scratch.Clear();
        Build(scratch);
        return scratch;
    }
    // Inside a mask, draws only where the mask does not cover (a hole cut through an overlay).
    virtual bool CutsOut() const { return false; }

private:
    Color stateTint_{1, 1, 1, 1};
};

} // namespace hr
