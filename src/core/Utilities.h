#pragma once

// Small conversions shared by the game's code: the content file's cell parsers, numbers and flags read
// from text, dates as seconds since 1970, picture names, and placing one interface rectangle over
// another.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/math/Math.h"

namespace hr {

struct Picture;
class UiRect;
class World;

namespace Utilities {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// --- Content cells ---
// "-" or empty: no activity; a single character: Null alone; otherwise the names or numbers between
// blanks, commas, semicolons and full stops, in order. A part that names nothing is logged and skipped.
std::vector<Activities> ParseActivityName(const std::string& text);
// The activity named or numbered by the text, else Null.
Activities ParseActivity(const std::string& text);
// "-" or empty: none; a single character: one absent answer; otherwise the parts between commas,
// semicolons and full stops, in order.
std::vector<std::optional<std::string>> ParseAnswers(const std::string& text);
// A content file name is a bare name: letters, digits, '_' and '-' only, so a stored name cannot
// reach outside the content folder.
bool IsSafeResourceName(const std::string& name);

// --- Numbers and flags from text ---
// Empty, "-" or anything that is not a number reads as 0. Numbers are read the same way whatever the
// machine's language settings: a full stop before the fraction, no grouping.
double ToDouble(const std::string& text);
float ToFloat(const std::string& text);
// The whole part of the number: what comes before the first full stop.
int ToInt(const std::string& text);
// "true" in any letter case, or "1".
bool ToBool(const std::string& text);

// --- Dates ---
// 1970-01-01 00:00:00 plus `seconds`.
DateTime TryParseDateTime(int seconds);
// Whole seconds since 1970-01-01, wrapped to 32 bits as stored values expect.
std::int32_t ConvertDateToEpoch(DateTime date);
// "mm:ss"; an hour or more counts on in the minutes ("75:00"), and a negative span is signed.
std::string TimeFromSeconds(int seconds);

// --- Names ---
// The device's identifier: the one kept under "deviceid" in the preferences, else a new one, which is
// kept there (in memory; it reaches the disk with the next save).
std::string GetDeviceId();
// Every ':' becomes '_' and every blank goes.
std::string ParseImageName(const std::string& text);
// Trimmed, with every "Ö" turned into a comma (a cell of the content file cannot hold one).
std::string ParseDialogues(const std::string& text);
// The picture of the game's own art named by the text, or null when there is none.
std::shared_ptr<Picture> ParseLabelSprite(World& world, const std::string& text);
std::shared_ptr<Picture> ParsePictureSprite(World& world, const std::string& text);

// --- Interface ---
// The centre of `first`, as an anchored position for `second`: placed there, `second`'s centre sits
// over `first`'s. Both are on screen canvases.
Vec2 SwitchToRectTransform(const UiRect& first, const UiRect& second);

} // namespace Utilities
} // namespace hr
