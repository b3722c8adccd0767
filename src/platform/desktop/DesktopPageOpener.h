#pragma once

// Opens pages with the desktop's default browser.

#include "platform/PageOpener.h"

namespace hr {

class DesktopPageOpener final : public PageOpener {
protected:
    bool Launch(const std::string& url) override;
};

} // namespace hr
