#pragma once

// Opens a web page (the privacy policy) in the player's browser. The address comes from settings, so
// only http, https and file addresses are passed on; anything else is refused with an error in the log.

#include <string>
#include <string_view>

namespace hr {

class PageOpener {
public:
    virtual ~PageOpener() = default;

    // True when the page was handed to the browser.
    bool Open(std::string_view url);

    // An http, https or file address with no spaces or control characters in it.
    static bool IsOpenable(std::string_view url);

protected:
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace hr
