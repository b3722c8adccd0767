/*
 * Turns a sectioned comma-separated text into rows of the content tables. Init empties the tables
 * and maps each section tag to a member function. LoadData then picks a text by name, with a
 * default to fall back on, and hands it to LoadDataUsingCSV, which walks the lines as a small
 * state machine and gives each data row to the current section's parser. A parser explains a
 * refusal through failure_, which is logged together with source_. Init has to run before each
 * load: without it no tag is known, and a second load would append to the rows of the first.
 */
#include "core/MetaData.h"

#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

namespace hr {
namespace {

// Ends a line at "\r\n", a lone "\r" or a lone "\n", so "a\r\nb" gives "a" and "b". Empty lines in
// between are kept, so that an index plus one is the line number shown in the log.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is cleared before it is filled
            // again.
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// Gives one cell more than there are commas: "a,,b" gives "a", "" and "b", and an empty line gives
// one empty cell. Callers can therefore read cells[0] without a size check.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return cells;
}

bool Blank(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// Accepts a number only if it fills the whole text: "3" gives 3, while "3a", " 3", "" and a value
// too large for int give nothing.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void CreateContentTables(MetaData& meta) {
    meta.ClassMeta = std::make_shared<ClassMeta>();
    for (auto* table :
         {&meta.ArtClassQuestions, &meta.HistoryClassQuestions, &meta.MathClassQuestions, &meta.ScienceClassQuestions})
        *table = std::make_shared<PaperCheckingQuestions>();
    meta.ArtClassQuestions->ClassName = ClassName::Art;
    meta.HistoryClassQuestions->ClassName = ClassName::History;
    meta.MathClassQuestions->ClassName = ClassName::Math;
    meta.ScienceClassQuestions->ClassName = ClassName::Science;
    for (auto* bank : {&meta.ScienceQuestionData, &meta.ArtQuestionData, &meta.MathQuestionData, &meta.GkQuestionData})
        *bank = std::make_shared<QuestionMeta>();
    meta.ColorMixingMeta = std::make_shared<ColorMixingMeta>();
    meta.ActivityTitle = std::make_shared<ActivityTitle>();
}

void MetaData::Init() {
    auto clear = [](auto& table) {
        if (table) table->QuestionsData.clear();
    };
    if (ClassMeta) ClassMeta->ClassMetaData.clear();
    clear(ArtClassQuestions);
    clear(HistoryClassQuestions);
    clear(MathClassQuestions);
    clear(ScienceClassQuestions);
    clear(ScienceQuestionData);
    clear(ArtQuestionData);
    clear(MathQuestionData);
    clear(GkQuestionData);
    if (ColorMixingMeta) ColorMixingMeta->ColorDatas.clear();
    if (ActivityTitle) ActivityTitle->ActivitiesTitle.clear();

    // Binds a member function to this object. The stored parsers keep the raw this pointer, so
    // they must not be used after the object is gone.
    auto parser = [this](bool (MetaData::*load)(const Cells&)) -> Parser {
        return [this, load](const Cells& c) { return (this->*load)(c); };
    };
    // Tags are compared whole, with brackets, case and spelling, so a key here has to equal the
    // first cell of the tag line in the content.
    _metaDataParseActions = {
        {"[Class Activities]", parser(&MetaData::LoadClassMetaData)},
        {"[Science Class Questions Data]", parser(&MetaData::LoadScienceClassQuestions)},
        {"[Art Class Questions Data]", parser(&MetaData::LoadArtClassQuestions)},
        {"[History Class Questions Data]", parser(&MetaData::LoadHistoryClassQuestions)},
        {"[Math Class Questions Data]", parser(&MetaData::LoadMathClassQuestions)},
        {"[Science Question Data]", parser(&MetaData::LoadScienceQuestionData)},
        {"[Art Question Data]", parser(&MetaData::LoadArtQuestionData)},
        {"[Math Question Data]", parser(&MetaData::LoadMathQuestionData)},
        {"[GK Question Data]", parser(&MetaData::LoadGkQuestionData)},
        {"[Color Mixing]", parser(&MetaData::LoadColorMeta)},
        {"[Atctivity Title]", parser(&MetaData::LoadActivityTitle)},
    };
    if (MetaFileNameToLoad && DefaultMetaFileName && MetaFileNameToLoad->GetValue().empty())
        MetaFileNameToLoad->SetValue(*DefaultMetaFileName);
}

bool MetaData::LoadData() {
    std::string wanted = MetaFileNameToLoad ? MetaFileNameToLoad->GetValue() : std::string();
    std::string fallback = DefaultMetaFileName ? DefaultMetaFileName->GetValue() : std::string();
    std::optional<std::string> text;
    // The name comes from a stored setting, so it is checked before it reaches textSource. A plain
    // name with no text behind it passes on to the default without a log line.
    if (Utilities::IsSafeResourceName(wanted) && textSource) {
        text = textSource(wanted);
    } else if (!wanted.empty()) {
        spdlog::error("The stored content file name '{}' is not a plain name; the default content is read.", wanted);
    }
    if (text) {
        if (LoadedMetaFileName) LoadedMetaFileName->SetValue(wanted);
    } else {
        if (LoadedMetaFileName) LoadedMetaFileName->SetValue(fallback);
        if (Utilities::IsSafeResourceName(fallback) && textSource) text = textSource(fallback);
    }
    if (!text) {
        spdlog::error("No content file was found (looked for '{}' and '{}'); the game has no classes to offer.", wanted,
                      fallback);
        return false;
    }
    source_ = (LoadedMetaFileName ? LoadedMetaFileName->GetValue() : wanted) + ".csv";
    return LoadDataUsingCSV(*text);
}

bool MetaData::LoadDataUsingCSV(const std::string& text) {
    enum class State { ExpectTag, ExpectHeader, ReadRows } state = State::ExpectTag;
    const Parser* parser = nullptr;
    std::string tag;
    std::vector<std::string> lines = SplitLines(text);
    bool anySection = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        Cells cells = SplitCells(lines[n]);
        // A blank line is never a tag, header or row: it is passed over wherever it stands.
        if (Blank(cells)) continue;
        if (state == State::ExpectTag) {
            tag = cells[0];
            auto it = _metaDataParseActions.find(tag);
            // Points into the map, which does not change during the load, so the pointer holds for
            // the whole section. Null marks an unknown section, whose header and rows are passed
            // over until "[END]".
            parser = it == _metaDataParseActions.end() ? nullptr : &it->second;
            if (!parser)
                spdlog::warn("{} line {}: the section '{}' is not known; it is skipped.", source_, n + 1,
                             tag.size() > 48 ? tag.substr(0, 45) + "..." : tag);
            anySection = anySection || parser;
            state = State::ExpectHeader;
            continue;
        }
        // Tested before the header state, so a section may close without a header or rows. A
        // section that lacks this row would take the next tag line as one of its own rows.
        if (cells[0] == "[END]") {
            state = State::ExpectTag;
            continue;
        }
        if (state == State::ExpectHeader) {
            state = State::ReadRows;
            continue;
        }
        if (!parser) continue;
        // Cleared so that the message logged below can only come from this row.
        failure_.clear();
        if (!(*parser)(cells)) {
            spdlog::error("{} line {} in {}: {}; the rest of the content is not read.", source_, n + 1, tag, failure_);
            return false;
        }
    }
    if (!anySection) {
        spdlog::error("{} holds no known section of content.", source_);
        return false;
    }
    return true;
}

// Cells past the third are ignored. With no ClassMeta the row is checked and dropped and the load
// goes on, unlike the question sections, which fail without their table.
bool MetaData::LoadClassMetaData(const Cells& c) {
    if (c.size() < 3) {
        failure_ = "a class row needs 3 cells";
        return false;
    }
    if (ClassMeta)
        ClassMeta->ClassMetaData.push_back({c[0], Utilities::ParseActivityName(c[1]), Utilities::ParseActivity(c[2])});
    return true;
}

// This wrapper and those after it only pick a table, which gives each section the one-argument
// signature that the parser map needs.
bool MetaData::LoadScienceClassQuestions(const Cells& c) {
    return LoadClassQuestionsData(c, ScienceClassQuestions);
}
bool MetaData::LoadArtClassQuestions(const Cells& c) {
    return LoadClassQuestionsData(c, ArtClassQuestions);
}
bool MetaData::LoadHistoryClassQuestions(const Cells& c) {
    return LoadClassQuestionsData(c, HistoryClassQuestions);
}
bool MetaData::LoadMathClassQuestions(const Cells& c) {
    return LoadClassQuestionsData(c, MathClassQuestions);
}
bool MetaData::LoadScienceQuestionData(const Cells& c) {
    return LoadLocalQuestionData(c, ScienceQuestionData);
}
bool MetaData::LoadArtQuestionData(const Cells& c) {
    return LoadLocalQuestionData(c, ArtQuestionData);
}
bool MetaData::LoadMathQuestionData(const Cells& c) {
    return LoadLocalQuestionData(c, MathQuestionData);
}
bool MetaData::LoadGkQuestionData(const Cells& c) {
    return LoadLocalQuestionData(c, GkQuestionData);
}

bool MetaData::LoadClassQuestionsData(const Cells& c, const std::shared_ptr<PaperCheckingQuestions>& table) {
    if (table) return LoadClassQuestionsData(c, *table);
    failure_ = "no paper table is given for this section";
    return false;
}

bool MetaData::LoadLocalQuestionData(const Cells& c, const std::shared_ptr<QuestionMeta>& table) {
    if (table) return LoadLocalQuestionData(c, *table);
    failure_ = "no question table is given for this section";
    return false;
}

// Tries the text as a name first, then as a number from 0 to the value of MatchItems. The range
// test comes before the cast, so a number such as -1 never becomes a QuestionsType.
std::optional<QuestionsType> MetaData::GetQuestionType(const std::string& text) {
    if (auto named = ParseQuestionsType(text)) return named;
    if (auto number = ParseInt(text); number && *number >= 0 && *number <= static_cast<int>(QuestionsType::MatchItems))
        return static_cast<QuestionsType>(*number);
    return std::nullopt;
}

bool MetaData::LoadClassQuestionsData(const Cells& c, PaperCheckingQuestions& table) {
    if (c.size() < 7) {
        failure_ = "a paper row needs 7 cells";
        return false;
    }
    // The first row after a clear makes one empty group for each type value from 0 to 3, in that
    // order, so a group's index equals its type.
    if (table.QuestionsData.empty())
        for (int t = 0; t < 4; ++t) table.QuestionsData.push_back({static_cast<QuestionsType>(t), {}});
    auto type = GetQuestionType(c[0]);
    // A recognised type may still have no group: with the four groups made above, a value of 4 or
    // more is refused here instead of being used as an index.
    if (!type || static_cast<int>(*type) >= static_cast<int>(table.QuestionsData.size())) {
        failure_ = "'" + c[0] + "' is not a paper question type";
        return false;
    }
    // The type cell only picks the group and is not stored with the entry: type 2 appends cells 1
    // to 6 to QuestionsData[2].
    table.QuestionsData[static_cast<std::size_t>(*type)].QuestionsInfo.push_back({c[1], c[2], c[3], c[4], c[5], c[6]});
    return true;
}

bool MetaData::LoadLocalQuestionData(const Cells& c, QuestionMeta& table) {
    if (c.size() < 2) {
        failure_ = "a question row needs 2 cells";
        return false;
    }
    table.QuestionsData.push_back({c[0], Utilities::ParseAnswers(c[1])});
    return true;
}

bool MetaData::LoadColorMeta(const Cells& c) {
    if (c.size() < 3) {
        failure_ = "a colour row needs 3 cells";
        return false;
    }
    if (ColorMixingMeta) ColorMixingMeta->ColorDatas.push_back({c[0], c[1], c[2]});
    return true;
}

// The activity stands in the first cell here, whereas a class row has it in the third.
bool MetaData::LoadActivityTitle(const Cells& c) {
    if (c.size() < 2) {
        failure_ = "a title row needs 2 cells";
        return false;
    }
    if (ActivityTitle) ActivityTitle->ActivitiesTitle.push_back({Utilities::ParseActivity(c[0]), c[1]});
    return true;
}

} // namespace hr
