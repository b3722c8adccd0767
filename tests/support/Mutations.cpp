/*
 * Turns a text and a seed into one damaged copy. The seed's remainder by 14 picks the kind of
 * damage, and the seed also starts the generator that the helpers draw from in turn. The number
 * and order of draws are therefore part of the result: one draw more or less in a case changes
 * what its old seeds produce. The helpers find lines, runs of digits or JSON values to spoil, and
 * text that does not parse as JSON gets the number damage instead.
 */
#include "support/Mutations.h"

#include <algorithm>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

namespace hr::testing {
namespace {

using Random = std::mt19937_64;

// Gives 0 to n - 1. For n = 0 it returns 0 without a draw, as n - 1 would wrap to the largest
// value; that 0 is no valid index, so callers rule out empty lists first.
std::size_t Below(Random& random, std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

std::string Junk(Random& random, std::size_t length) {
    std::string junk(length, '\0');
    for (char& c : junk) c = static_cast<char>(Below(random, 256));
    return junk;
}

// Where each line starts, and the end.
std::vector<std::size_t> LineStarts(const std::string& text) {
    // "a\nb" gives {0, 2, 3}: two lines and the end. A line end as the last character starts no
    // further line, and an empty text gives {0, 0}, one empty line, so there is at least one line
    // to pick.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(i + 1);
    starts.push_back(text.size());
    return starts;
}

// Keeps the line's own '\n' if it has one. `line` must be below starts.size() - 1, since the next
// start is read as its end.
std::string LineAt(const std::string& text, const std::vector<std::size_t>& starts, std::size_t line) {
    return text.substr(starts[line], starts[line + 1] - starts[line]);
}

// A run of digits replaced by a number no reader expects.
std::string HugeNumber(const std::string& text, Random& random) {
    static const char* const numbers[] = {"99999999999999999999999999",
                                          "-2147483649",
                                          "2147483648",
                                          "4294967296",
                                          "1e999",
                                          "-1e999",
                                          "0.000000000000000000000000000000000000000000001",
                                          "-0",
                                          "340282366920938463463374607431768211456",
                                          "-9223372036854775809"};
    std::vector<std::size_t> digits;
    // Only the first digit of a run counts, and a dot ends a run: "12.5" offers positions 0 and 3.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9' && (i == 0 || text[i - 1] < '0' || text[i - 1] > '9')) digits.push_back(i);
    const std::string number = numbers[Below(random, std::size(numbers))];
    if (digits.empty()) return text + number;
    // The end moves over dots as well, so in "12.5" a pick of 0 replaces the whole number and a
    // pick of 3 only the "5". A sign in front stays: "-3" can become "--0".
    std::size_t at = digits[Below(random, digits.size())], end = at;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
    return text.substr(0, at) + number + text.substr(end);
}

// Every value of the document, objects and arrays included, by JSON pointer.
void Pointers(const nlohmann::json& node, const nlohmann::json::json_pointer& at,
              std::vector<nlohmann::json::json_pointer>& out) {
    // The node goes in before its children, so the list starts with the root and is never empty.
    out.push_back(at);
    if (node.is_object())
        for (const auto& [key, value] : node.items()) Pointers(value, at / key, out);
    else if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i) Pointers(node[i], at / i, out);
}

std::string WrongKind(nlohmann::json document, Random& random, bool removeKey) {
    std::vector<nlohmann::json::json_pointer> all;
    Pointers(document, nlohmann::json::json_pointer(), all);
    if (removeKey) {
        std::vector<nlohmann::json::json_pointer> keys;
        // The root has no parent and an array's elements have no key, so only members of objects
        // can be taken out.
        for (const auto& p : all)
            if (!p.empty() && document.at(p.parent_pointer()).is_object()) keys.push_back(p);
        // With no key to remove, the document comes back undamaged except for its layout.
        if (keys.empty()) return document.dump(2);
        const auto& p = keys[Below(random, keys.size())];
        document.at(p.parent_pointer()).erase(p.back());
        return document.dump(2);
    }
    const nlohmann::json wrong[] = {nlohmann::json::array(),
                                    nlohmann::json::object(),
                                    "text",
                                    true,
                                    nullptr,
                                    -1,
                                    1e300,
                                    nlohmann::json::array({1, "two", nullptr}),
                                    2147483648LL};
    // The pick may be the root, which replaces the whole document. It may also hit a value that
    // already has the new one's kind.
    document[all[Below(random, all.size())]] = wrong[Below(random, std::size(wrong))];
    return document.dump(2);
}

} // namespace

Mutation Mutate(const std::string& text, std::uint64_t seed) {
    // Unsigned arithmetic wraps, so any seed will do; seed 0 starts the generator at 1.
    Random random(seed * 0x9E3779B97F4A7C15ull + 1);
    const std::size_t size = text.size();
    // Fourteen seeds in a row meet each kind once. A new kind needs a new modulus here and in the
    // test for 12 below.
    switch (seed % 14) {
    // The length may equal `size`, which leaves the text whole.
    case 0: return {"cut short", text.substr(0, Below(random, size + 1))};
    case 1: {
        std::string out = text;
        // One to eight flips; the same bit hit twice is back as it was. An empty text ends the
        // loop at once.
        for (std::size_t n = 1 + Below(random, 8); n > 0 && !out.empty(); --n)
            out[Below(random, out.size())] ^= static_cast<char>(1 << Below(random, 8));
        return {"bits flipped", out};
    }
    case 2: {
        std::string out = text;
        out.insert(Below(random, size + 1), Junk(random, 1 + Below(random, 16)));
        return {"bytes put in", out};
    }
    case 3: {
        std::string out = text;
        // `at` may be the very end, where nothing is erased; a count that runs past the end is
        // clamped.
        const std::size_t at = Below(random, size + 1);
        out.erase(at, 1 + Below(random, 64));
        return {"bytes taken out", out};
    }
    case 4: {
        const auto starts = LineStarts(text);
        const std::size_t line = Below(random, starts.size() - 1);
        std::string copies;
        // One to three copies go in before the line itself. A last line without a line end runs
        // together with them: "a\nb" can become "a\nbb".
        for (std::size_t n = 1 + Below(random, 3); n > 0; --n) copies += LineAt(text, starts, line);
        std::string out = text;
        out.insert(starts[line], copies);
        return {"a line doubled", out};
    }
    case 5: return {"emptied", ""};
    case 6: return {"a huge number", HugeNumber(text, random)};
    case 7: return {"junk", Junk(random, Below(random, 4096))};
    case 8: {
        const auto starts = LineStarts(text);
        const std::size_t lines = starts.size() - 1;
        if (lines < 2) return {"lines swapped", text};
        std::size_t a = Below(random, lines), b = Below(random, lines);
        if (a > b) std::swap(a, b);
        if (a == b) return {"lines swapped", text};
        return {"lines swapped", text.substr(0, starts[a]) + LineAt(text, starts, b) +
                                     text.substr(starts[a + 1], starts[b] - starts[a + 1]) + LineAt(text, starts, a) +
                                     text.substr(starts[b + 1])};
    }
    case 9: {
        std::string out = text;
        const char fill = ",;:[{\"a"[Below(random, 7)];
        out.insert(Below(random, size + 1), std::string(50000 + Below(random, 50000), fill));
        return {"a very long run", out};
    }
    case 10: {
        std::string out;
        // Each line end draws for itself, so one copy can mix both kinds.
        for (char c : text) out += c == '\n' ? (Below(random, 2) ? "\r" : "\r\n") : std::string(1, c);
        return {"other line ends", out};
    }
    case 11:
    case 12: {
        // With exceptions off, a failed parse returns a discarded value instead of throwing.
        auto document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_discarded()) return {"a number cut", HugeNumber(text, random)};
        const bool remove = seed % 14 == 12;
        return {remove ? "a key taken out" : "a value of the wrong kind", WrongKind(document, random, remove)};
    }
    default: {
        // 1000 to 100999 opening brackets go before the text and are never closed.
        const std::size_t depth = 1000 + Below(random, 100000);
        const char open = Below(random, 2) ? '[' : '{';
        return {"nested deep", std::string(depth, open) + text};
    }
    }
}

} // namespace hr::testing
