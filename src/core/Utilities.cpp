/*
 * Reads loosely written text into typed values, with a fallback in place of an exception when the
 * text does not fit. The number readers share one path: NoValue catches the empty cell, NumberText
 * tidies the text and Parse accepts it only as a whole. Both activity parsers go through
 * ActivityFromText, and the list parsers cut their cells with SplitAt. GetDeviceId is the one
 * function here that writes to the preferences.
 */
#include "core/Utilities.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "platform/PreferenceStore.h"

namespace hr::Utilities {
namespace {

constexpr const char* DeviceIdKey = "deviceid";
// Joined to the text without a separator: "/Art/x" gives "Assets/Game/Art/x", but "Art/x" would
// give "Assets/GameArt/x".
constexpr const char* GamePictures = "Assets/Game";

// Empty parts are dropped, so "a,,b;" gives "a" and "b". Blanks stay inside the parts unless the
// caller lists them as separators.
std::vector<std::string> SplitAt(const std::string& text, std::string_view separators) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has an unspecified content, so it is cleared before the next
            // part is collected.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

// The whole text as a number of type T, or nothing.
template <typename T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" is caught by the end
    // check; a number out of range is caught by the error code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Activities> ActivityFromText(const std::string& text) {
    if (auto named = ParseActivities(text)) return named;
    // The range check keeps the cast within 0 to Null; "-1" or a larger number counts as no
    // activity.
    if (auto number = Parse<int>(text); number && *number >= 0 && *number <= static_cast<int>(Activities::Null))
        return static_cast<Activities>(*number);
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    auto first = text.find_first_not_of(blanks);
    // Blank text must leave here, as there is no first character to count from. The result is a
    // view into the caller's text and must not outlive it.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A number as people write it in data: blanks around it and a leading '+' are allowed.
std::string_view NumberText(const std::string& text) {
    std::string_view number = Trimmed(text);
    // from_chars takes no '+', so "+5" becomes "5". In "+-5" the sign stays, which makes Parse
    // refuse it instead of reading -5.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.remove_prefix(1);
    return number;
}

bool NoValue(const std::string& text) {
    return text.empty() || text == "-";
}

std::string NewDeviceId() {
    std::random_device entropy;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(entropy)];
    return id;
}

} // namespace

std::vector<Activities> ParseActivityName(const std::string& text) {
    // "-" is itself one character, so it has to be tested before the size check. That check also
    // means a lone digit is not read as an activity's number here.
    if (NoValue(text)) return {};
    if (text.size() == 1) return {Activities::Null};
    std::vector<Activities> list;
    for (const std::string& part : SplitAt(text, " ,;.")) {
        if (auto a = ActivityFromText(part))
            list.push_back(*a);
        else
            spdlog::error("Failed to parse TagName: {}", part);
    }
    return list;
}

Activities ParseActivity(const std::string& text) {
    return ActivityFromText(text).value_or(Activities::Null);
}

std::vector<std::optional<std::string>> ParseAnswers(const std::string& text) {
    if (NoValue(text)) return {};
    if (text.size() == 1) return {std::nullopt};
    std::vector<std::optional<std::string>> answers;
    // Blanks do not separate answers and are not trimmed: "red car, bus" gives "red car" and "
    // bus".
    for (std::string& part : SplitAt(text, ",;.")) answers.emplace_back(std::move(part));
    return answers;
}

// Names are limited to 64 characters. The explicit ranges do not depend on the locale, and since
// '.' and '/' are refused, "../x" fails.
bool IsSafeResourceName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

double ToDouble(const std::string& text) {
    if (NoValue(text)) return 0;
    return Parse<double>(NumberText(text)).value_or(0);
}

float ToFloat(const std::string& text) {
    if (NoValue(text)) return 0;
    return Parse<float>(NumberText(text)).value_or(0);
}

int ToInt(const std::string& text) {
    if (NoValue(text)) return 0;
    std::string_view number = NumberText(text);
    // Text after the full stop is not examined: "-3.7" gives -3 and "12.abc" gives 12. With ".5"
    // nothing is left to parse, so the result is 0, as it is for a number too large for int.
    return Parse<int>(number.substr(0, number.find('.'))).value_or(0);
}

bool ToBool(const std::string& text) {
    std::string upper = text;
    // toupper is undefined for negative values, hence the unsigned char.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper == "TRUE" || upper == "1";
}

DateTime TryParseDateTime(int seconds) {
    return DateTime{std::chrono::seconds(seconds)};
}

std::int32_t ConvertDateToEpoch(DateTime date) {
    // The cast drops the fraction towards zero: 1999 ms gives 1 and -1500 ms gives -1.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
    return static_cast<std::int32_t>(seconds);
}

std::string TimeFromSeconds(int seconds) {
    // Widened first because the absolute value of the lowest int does not fit in an int. -75 gives
    // "-01:15".
    long long span = seconds;
    const char* sign = span < 0 ? "-" : "";
    span = std::llabs(span);
    return fmt::format("{}{:02}:{:02}", sign, span / 60, span % 60);
}

std::string GetDeviceId() {
    PreferenceStore* store = Preferences::Store();
    std::string id = store ? store->GetString(DeviceIdKey) : std::string();
    // Without a store nothing is remembered, so each call then returns a different identifier.
    if (id.empty()) id = NewDeviceId();
    if (store) store->SetString(DeviceIdKey, id);
    return id;
}

std::string ParseImageName(const std::string& text) {
    std::string name;
    for (char c : text) {
        if (c == ' ') continue;
        name += c == ':' ? '_' : c;
    }
    return name;
}

std::string ParseDialogues(const std::string& text) {
    constexpr std::string_view standIn = "\xC3\x96"; // Ö
    std::string_view rest = Trimmed(text);
    std::string line;
    line.reserve(rest.size());
    for (auto at = rest.find(standIn); at != std::string_view::npos; at = rest.find(standIn)) {
        line.append(rest.substr(0, at)).push_back(',');
        rest.remove_prefix(at + standIn.size());
    }
    return line.append(rest);
}

std::shared_ptr<Picture> ParseLabelSprite(World& world, const std::string& text) {
    return world.Load<Picture>(GamePictures + text);
}

std::shared_ptr<Picture> ParsePictureSprite(World& world, const std::string& text) {
    return world.Load<Picture>(GamePictures + text);
}

Vec2 SwitchToRectTransform(const UiRect& first, const UiRect& second) {
    Vec2 screen = UiSpace::LocalToScreen(first, {0, 0}) + first.LocalRect().Center();
    Vec2 local{0};
    UiSpace::ScreenToLocal(second, screen, local);
    return second.AnchoredPosition() + local - second.LocalRect().Center();
}

} // namespace hr::Utilities
