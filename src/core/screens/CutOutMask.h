#pragma once

// An interface image that cuts a hole in the masked area it sits in: inside a mask it shows only where
// the mask does not cover; outside any mask it draws as a plain image. Placed by the screens' layouts.

#include "engine/ui/Image.h"

namespace hr {

class CutOutMask : public Image {
public:
    CutOutMask() { cutOut = true; }
    bool CutsOut() const override { return true; }
};

} // namespace hr
