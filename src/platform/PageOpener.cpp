/*
 * Screens a page address before the platform's Launch receives it. Open logs an error and returns
 * false both for a refused address and for a failed launch.
 */
#include "platform/PageOpener.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

namespace hr {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char expected, char c) { return expected == std::tolower(static_cast<unsigned char>(c)); });
}

} // namespace

bool PageOpener::IsOpenable(std::string_view url) {
    bool schemeAllowed = false;
    for (std::string_view scheme : {"http://", "https://", "file://"})
        schemeAllowed = schemeAllowed || (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size());
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
    return schemeAllowed && clean;
}

bool PageOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        spdlog::error("Not opening \"{}\": a page address must start with http://, https:// or file:// and hold no "
                      "spaces. Check the address in the settings.",
                      url);
        return false;
    }
    if (!Launch(std::string(url))) {
        spdlog::error("The browser could not be started for {}.", url);
        return false;
    }
    return true;
}

} // namespace hr
