#include "art/papers/PaperPictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>

#include "art/kit/Layering.h"
#include "engine/ui/Fonts.h"

namespace hr::papers {
namespace {

// Things a paper may show, with the emoji whose picture stands for them.
struct Thing {
    const char* name;
    const char* emoji;
};

constexpr Thing Things[] = {
    // Food
    {"apple", "🍎"},
    {"banana", "🍌"},
    {"grapes", "🍇"},
    {"orange", "🍊"},
    {"lemon", "🍋"},
    {"strawberry", "🍓"},
    {"cherry", "🍒"},
    {"watermelon", "🍉"},
    {"pineapple", "🍍"},
    {"pear", "🍐"},
    {"peach", "🍑"},
    {"mango", "🥭"},
    {"carrot", "🥕"},
    {"corn", "🌽"},
    {"tomato", "🍅"},
    {"broccoli", "🥦"},
    {"potato", "🥔"},
    {"bread", "🍞"},
    {"cheese", "🧀"},
    {"egg", "🥚"},
    {"milk", "🥛"},
    {"cake", "🎂"},
    {"icecream", "🍦"},
    {"pizza", "🍕"},
    {"cookie", "🍪"},
    {"honey", "🍯"},
    {"candy", "🍬"},
    {"burger", "🍔"},
    // Animals
    {"cat", "🐈"},
    {"dog", "🐕"},
    {"fish", "🐟"},
    {"bird", "🐦"},
    {"lion", "🦁"},
    {"tiger", "🐅"},
    {"elephant", "🐘"},
    {"horse", "🐎"},
    {"cow", "🐄"},
    {"pig", "🐖"},
    {"sheep", "🐑"},
    {"rabbit", "🐇"},
    {"frog", "🐸"},
    {"monkey", "🐒"},
    {"bear", "🐻"},
    {"duck", "🦆"},
    {"owl", "🦉"},
    {"penguin", "🐧"},
    {"butterfly", "🦋"},
    {"bee", "🐝"},
    {"ant", "🐜"},
    {"snail", "🐌"},
    {"turtle", "🐢"},
    {"snake", "🐍"},
    {"whale", "🐋"},
    {"dolphin", "🐬"},
    {"octopus", "🐙"},
    {"crab", "🦀"},
    {"giraffe", "🦒"},
    {"zebra", "🦓"},
    {"camel", "🐫"},
    {"dinosaur", "🦕"},
    {"spider", "🕷"},
    {"mouse", "🐁"},
    {"chicken", "🐓"},
    {"hen", "🐔"},
    {"fox", "🦊"},
    {"panda", "🐼"},
    {"kangaroo", "🦘"},
    {"shark", "🦈"},
    {"parrot", "🦜"},
    {"ladybug", "🐞"},
    {"caterpillar", "🐛"},
    {"bat", "🦇"},
    {"wolf", "🐺"},
    {"deer", "🦌"},
    // Nature and sky
    {"sun", "☀️"},
    {"moon", "🌙"},
    {"star", "⭐"},
    {"cloud", "☁️"},
    {"rain", "🌧"},
    {"rainbow", "🌈"},
    {"snowflake", "❄️"},
    {"snowman", "⛄"},
    {"lightning", "⚡"},
    {"tree", "🌳"},
    {"palm", "🌴"},
    {"flower", "🌷"},
    {"rose", "🌹"},
    {"sunflower", "🌻"},
    {"tulip", "🌷"},
    {"leaf", "🍃"},
    {"cactus", "🌵"},
    {"mushroom", "🍄"},
    {"seed", "🌱"},
    {"plant", "🪴"},
    {"mountain", "⛰"},
    {"volcano", "🌋"},
    {"wave", "🌊"},
    {"fire", "🔥"},
    {"water", "💧"},
    {"earth", "🌍"},
    {"globe", "🌍"},
    {"planet", "🪐"},
    {"saturn", "🪐"},
    {"comet", "☄️"},
    {"island", "🏝"},
    {"desert", "🏜"},
    {"rock", "🪨"},
    {"ice", "🧊"},
    {"wood", "🪵"},
    // Science
    {"magnet", "🧲"},
    {"microscope", "🔬"},
    {"telescope", "🔭"},
    {"testtube", "🧪"},
    {"flask", "⚗️"},
    {"atom", "⚛️"},
    {"dna", "🧬"},
    {"skeleton", "💀"},
    {"bone", "🦴"},
    {"organ", "🫀"},
    {"lungs", "🫁"},
    {"brain", "🧠"},
    {"tooth", "🦷"},
    {"eye", "👁"},
    {"ear", "👂"},
    {"nose", "👃"},
    {"hand", "✋"},
    {"foot", "🦶"},
    {"bulb", "💡"},
    {"lightbulb", "💡"},
    {"battery", "🔋"},
    {"thermometer", "🌡"},
    {"rocket", "🚀"},
    {"satellite", "🛰"},
    {"germ", "🦠"},
    {"virus", "🦠"},
    // Maths and school
    {"abacus", "🧮"},
    {"ruler", "📏"},
    {"triangle", "🔺"},
    {"setsquare", "📐"},
    {"clock", "🕒"},
    {"watch", "⌚"},
    {"calendar", "📅"},
    {"book", "📕"},
    {"books", "📚"},
    {"pencil", "✏️"},
    {"pen", "🖊"},
    {"crayon", "🖍"},
    {"scissors", "✂️"},
    {"paperclip", "📎"},
    {"pin", "📌"},
    {"bag", "🎒"},
    {"schoolbag", "🎒"},
    {"notebook", "📓"},
    {"dice", "🎲"},
    {"circle", "⭕"},
    {"heart", "❤️"},
    {"square", "🟥"},
    {"diamond", "🔷"},
    {"hundred", "💯"},
    {"coin", "🪙"},
    {"money", "💰"},
    {"scale", "⚖️"},
    {"balance", "⚖️"},
    {"chart", "📊"},
    {"graph", "📈"},
    {"one", "1️⃣"},
    {"two", "2️⃣"},
    {"three", "3️⃣"},
    {"four", "4️⃣"},
    {"five", "5️⃣"},
    {"six", "6️⃣"},
    {"seven", "7️⃣"},
    {"eight", "8️⃣"},
    {"nine", "9️⃣"},
    {"ten", "🔟"},
    {"plus", "➕"},
    {"minus", "➖"},
    {"multiply", "✖️"},
    {"divide", "➗"},
    {"infinity", "♾️"},
    // Art and music
    {"palette", "🎨"},
    {"paint", "🎨"},
    {"paintbrush", "🖌"},
    {"brush", "🖌"},
    {"frame", "🖼"},
    {"painting", "🖼"},
    {"guitar", "🎸"},
    {"piano", "🎹"},
    {"drum", "🥁"},
    {"trumpet", "🎺"},
    {"violin", "🎻"},
    {"saxophone", "🎷"},
    {"microphone", "🎤"},
    {"music", "🎵"},
    {"note", "🎵"},
    {"camera", "📷"},
    {"film", "🎬"},
    {"mask", "🎭"},
    {"theatre", "🎭"},
    {"yarn", "🧶"},
    {"thread", "🧵"},
    {"clay", "🏺"},
    {"vase", "🏺"},
    {"pot", "🏺"},
    {"statue", "🗽"},
    {"balloon", "🎈"},
    {"kite", "🪁"},
    {"puzzle", "🧩"},
    {"ribbon", "🎀"},
    {"gift", "🎁"},
    // History
    {"castle", "🏰"},
    {"crown", "👑"},
    {"king", "🤴"},
    {"queen", "👸"},
    {"knight", "🛡"},
    {"shield", "🛡"},
    {"sword", "🗡"},
    {"bow", "🏹"},
    {"arrow", "🏹"},
    {"scroll", "📜"},
    {"quill", "🪶"},
    {"feather", "🪶"},
    {"candle", "🕯"},
    {"colosseum", "🏟"},
    {"longship", "⛵"},
    {"canvas", "🖼"},
    {"map", "🗺"},
    {"compass", "🧭"},
    {"ship", "⛵"},
    {"boat", "⛵"},
    {"anchor", "⚓"},
    {"temple", "🏛"},
    {"column", "🏛"},
    {"museum", "🏛"},
    {"wheel", "☸️"},
    {"coins", "🪙"},
    {"axe", "🪓"},
    {"hammer", "🔨"},
    {"torch", "🔦"},
    {"lantern", "🏮"},
    {"hourglass", "⏳"},
    {"flag", "🚩"},
    {"tower", "🗼"},
    {"bridge", "🌉"},
    {"pagoda", "🏯"},
    {"mammoth", "🦣"},
    {"train", "🚂"},
    {"car", "🚗"},
    {"bus", "🚌"},
    {"bicycle", "🚲"},
    {"plane", "✈️"},
    {"aeroplane", "✈️"},
    {"airplane", "✈️"},
    {"house", "🏠"},
    {"school", "🏫"},
    {"key", "🔑"},
    {"lock", "🔒"},
    {"bell", "🔔"},
    {"telephone", "☎️"},
    {"phone", "📱"},
    {"computer", "💻"},
    {"television", "📺"},
    {"tv", "📺"},
    {"radio", "📻"},
    {"umbrella", "☂️"},
    {"glasses", "👓"},
    {"hat", "🎩"},
    {"shoe", "👟"},
    {"shirt", "👕"},
    {"ball", "⚽"},
    {"football", "⚽"},
    {"basketball", "🏀"},
    {"trophy", "🏆"},
    {"medal", "🏅"},
};

// Things made of several pictures side by side: a piece is an emoji, its middle and its size as
// fractions of the square picture.
struct Piece {
    const char* emoji;
    Vec2 centre;
    float size;
};
struct Composite {
    const char* name;
    std::vector<Piece> pieces;
};
const std::vector<Composite>& Composites() {
    static const std::vector<Composite> composites = {
        {"mixorange", {{"🔴", {0.23f, 0.5f}, 0.42f}, {"➕", {0.5f, 0.5f}, 0.16f}, {"🟡", {0.77f, 0.5f}, 0.42f}}},
        {"mixgreen", {{"🔵", {0.23f, 0.5f}, 0.42f}, {"➕", {0.5f, 0.5f}, 0.16f}, {"🟡", {0.77f, 0.5f}, 0.42f}}},
        {"dotsseven",
         {{"🔵", {0.2f, 0.36f}, 0.22f},
          {"🔵", {0.4f, 0.36f}, 0.22f},
          {"🔵", {0.6f, 0.36f}, 0.22f},
          {"🔵", {0.8f, 0.36f}, 0.22f},
          {"🔴", {0.3f, 0.64f}, 0.22f},
          {"🔴", {0.5f, 0.64f}, 0.22f},
          {"🔴", {0.7f, 0.64f}, 0.22f}}},
    };
    return composites;
}

// Things with a drawing of our own in the asset folder's "papers" folder.
constexpr const char* Drawn[] = {"calculator", "easel", "protractor", "pyramid"};

const std::map<std::string, std::string>& Catalogue() {
    static const std::map<std::string, std::string> catalogue = [] {
        std::map<std::string, std::string> made;
        for (const Thing& t : Things) made.emplace(t.name, t.emoji);
        return made;
    }();
    return catalogue;
}

std::filesystem::path DrawingsFolder() {
    return std::filesystem::path(Fonts::Shared().Folder()).parent_path() / "papers";
}

// A plural or a trailing "s" finds the singular thing.
const std::string* Find(std::string_view name) {
    const auto& catalogue = Catalogue();
    std::string key = NormalName(name);
    if (auto it = catalogue.find(key); it != catalogue.end()) return &it->second;
    if (key.size() > 1 && key.back() == 's')
        if (auto it = catalogue.find(key.substr(0, key.size() - 1)); it != catalogue.end()) return &it->second;
    return nullptr;
}

Color Sample(const Picture& p, float x, float y) {
    x = std::clamp(x, 0.0f, float(p.width - 1));
    y = std::clamp(y, 0.0f, float(p.height - 1));
    int x0 = int(x), y0 = int(y);
    int x1 = std::min(x0 + 1, p.width - 1), y1 = std::min(y0 + 1, p.height - 1);
    float fx = x - float(x0), fy = y - float(y0);
    Color top = Lerp(p.At(x0, y0), p.At(x1, y0), fx);
    Color bottom = Lerp(p.At(x0, y1), p.At(x1, y1), fx);
    return Lerp(top, bottom, fy);
}

// A small repeatable noise in 0..1.
float Hash(int x, int y) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h & 0xFFFF) / 65535.0f;
}

Color Saturated(Color c, float amount) {
    float grey = (c.r + c.g + c.b) / 3;
    auto push = [&](float v) { return std::clamp(grey + (v - grey) * amount, 0.0f, 1.0f); };
    return {push(c.r), push(c.g), push(c.b), c.a};
}

} // namespace

std::string NormalName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

namespace {

const Composite* FindComposite(const std::string& key) {
    for (const Composite& c : Composites())
        if (key == c.name) return &c;
    return nullptr;
}

bool IsDrawn(const std::string& key) {
    for (const char* d : Drawn)
        if (key == d) return true;
    return false;
}

// The thing's plain picture, `size` square: an emoji, a row of them, or our own drawing.
std::shared_ptr<Picture> Source(std::string_view name, int size) {
    const std::string key = NormalName(name);
    if (const Composite* composite = FindComposite(key)) {
        auto picture = std::make_shared<Picture>(size, size);
        for (const Piece& piece : composite->pieces) {
            auto glyph = Fonts::Shared().EmojiPicture(piece.emoji);
            if (!glyph) continue;
            int side = int(piece.size * float(size));
            Picture fitted = FitSquare(*glyph, side);
            kit::BlendOver(*picture, fitted, int(piece.centre.x * float(size)) - side / 2,
                           int(piece.centre.y * float(size)) - side / 2);
        }
        return picture;
    }
    if (IsDrawn(key)) {
        auto drawn = Picture::Load((DrawingsFolder() / (key + ".svg")).string(), size, size);
        return drawn ? std::make_shared<Picture>(FitSquare(*drawn, size)) : nullptr;
    }
    const std::string* emoji = Find(name);
    if (!emoji) return nullptr;
    auto glyph = Fonts::Shared().EmojiPicture(*emoji);
    return glyph ? std::make_shared<Picture>(FitSquare(*glyph, size)) : nullptr;
}

} // namespace

bool KnowsThing(std::string_view name) {
    const std::string key = NormalName(name);
    return Find(name) != nullptr || FindComposite(key) || IsDrawn(key);
}

Picture FitSquare(const Picture& source, int size) {
    Picture out(size, size);
    if (source.Empty()) return out;
    float scale = float(std::max(source.width, source.height)) / float(size);
    float offX = (float(size) - float(source.width) / scale) * 0.5f;
    float offY = (float(size) - float(source.height) / scale) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float sx = (float(x) + 0.5f - offX) * scale - 0.5f, sy = (float(y) + 0.5f - offY) * scale - 0.5f;
            if (sx < -0.5f || sy < -0.5f || sx > float(source.width) - 0.5f || sy > float(source.height) - 0.5f)
                continue;
            out.Set(x, y, Sample(source, sx, sy));
        }
    return out;
}

std::shared_ptr<Picture> ThingPicture(std::string_view name, int size) {
    auto picture = Source(name, size);
    if (picture) picture->name = "paper/" + NormalName(name);
    return picture;
}

// The thing, traced with a wobble: each pixel looks up the picture a little to one side, so straight
// edges come out hand-drawn. Inside, colour goes on in diagonal crayon strokes that leave paper
// between them; along the edge a darker crayon line goes round.
std::shared_ptr<Picture> CrayonDrawing(std::string_view name, int size) {
    const int inner = size * 5 / 6;
    auto source = Source(name, inner);
    if (!source) return nullptr;
    const Picture& fitted = *source;
    const float margin = float(size - inner) * 0.5f;
    auto traced = [&](float x, float y) {
        float wx = x + 3.2f * std::sin(y * 0.045f) + 1.6f * std::sin(y * 0.13f + 1.7f);
        float wy = y + 3.2f * std::sin(x * 0.05f + 0.8f) + 1.4f * std::sin(x * 0.11f);
        return Sample(fitted, wx - margin, wy - margin);
    };
    auto inside = [&](float x, float y) { return traced(x, y).a > 0.45f; };

    auto picture = std::make_shared<Picture>(size, size);
    const int line = std::max(3, size / 70);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float fx = float(x), fy = float(y);
            if (!inside(fx, fy)) continue;
            bool edge = false;
            for (int k = 0; k < 8 && !edge; ++k) {
                float angle = float(k) * 0.785f;
                float reach = float(line) * (0.8f + 0.4f * Hash(x / 5, y / 5 + k));
                edge = !inside(fx + std::cos(angle) * reach, fy + std::sin(angle) * reach);
            }
            Color c = Saturated(traced(fx, fy), 1.35f);
            if (edge) {
                Color dark = Lerp(c.Scaled(0.45f), Color::Hex(0x2B2D5C), 0.45f);
                dark.a = 0.92f + 0.08f * Hash(x, y);
                picture->Set(x, y, dark);
                continue;
            }
            // Strokes run down-right; the gaps between them and a grain let the paper through.
            float stroke = std::sin((fx + fy) * 0.55f + 2.5f * Hash(int(fx - fy) / 6, 0));
            float grain = Hash(x, y);
            float cover = stroke > -0.35f ? 0.82f : 0.3f;
            cover *= 0.8f + 0.2f * grain;
            Color crayon = Lerp(c, Color(1, 1, 1, 1), 0.12f);
            crayon.a = cover;
            picture->Set(x, y, crayon);
        }
    picture->name = "drawing/" + NormalName(name);
    return picture;
}

} // namespace hr::papers
