#pragma once

// Reads the content file into the content tables at start. The file is sectioned comma-separated
// text: a tag line ("[Class Activities]"), a header row, data rows, and a row whose first cell is
// "[END]". There is no quoting: a cell can never hold a comma.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ContentTables.h"
#include "core/DBVariables.h"
#include "core/Utilities.h"

namespace hr {

class MetaData : public Referable {
public:
    // Finds a text resource by name; nothing when there is none.
    using TextSource = std::function<std::optional<std::string>(const std::string& name)>;

    std::shared_ptr<String> DefaultMetaFileName;
    std::shared_ptr<String> LoadedMetaFileName;
    std::shared_ptr<DBString> MetaFileNameToLoad;
    std::shared_ptr<hr::ClassMeta> ClassMeta;
    std::shared_ptr<PaperCheckingQuestions> ArtClassQuestions, HistoryClassQuestions, MathClassQuestions,
        ScienceClassQuestions;
    std::shared_ptr<QuestionMeta> ScienceQuestionData, ArtQuestionData, MathQuestionData, GkQuestionData;
    std::shared_ptr<hr::ColorMixingMeta> ColorMixingMeta;
    std::shared_ptr<hr::ActivityTitle> ActivityTitle;
    TextSource textSource;

    // Empties the tables, registers the sections and defaults the file name.
    void Init();
    // Reads the content into the tables. False, with the reason logged, when no content file was found
    // or the file ended the load early at a bad row.
    bool LoadData();
    // Reads one content text; false when a bad row ended it (the rows before it stay).
    bool LoadDataUsingCSV(const std::string& text);

private:
    using Cells = std::vector<std::string>;
    using Parser = std::function<bool(const Cells&)>;

    // One parser a section, each adding one row to its table.
    bool LoadClassMetaData(const Cells& cells);
    bool LoadScienceClassQuestions(const Cells& cells);
    bool LoadArtClassQuestions(const Cells& cells);
    bool LoadHistoryClassQuestions(const Cells& cells);
    bool LoadMathClassQuestions(const Cells& cells);
    bool LoadScienceQuestionData(const Cells& cells);
    bool LoadArtQuestionData(const Cells& cells);
    bool LoadMathQuestionData(const Cells& cells);
    bool LoadGkQuestionData(const Cells& cells);
    bool LoadClassQuestionsData(const Cells& cells, const std::shared_ptr<PaperCheckingQuestions>& table);
    bool LoadLocalQuestionData(const Cells& cells, const std::shared_ptr<QuestionMeta>& table);
    bool LoadClassQuestionsData(const Cells& cells, PaperCheckingQuestions& table);
    bool LoadLocalQuestionData(const Cells& cells, QuestionMeta& table);
    bool LoadColorMeta(const Cells& cells);
    bool LoadActivityTitle(const Cells& cells);
    static std::optional<QuestionsType> GetQuestionType(const std::string& text);

    std::map<std::string, Parser> _metaDataParseActions;
    std::string failure_;                // why the current row failed
    std::string source_ = "The content"; // the file being read, for the log
};

// Gives `meta` every table of the content, empty, each class's paper bank named after its class.
void CreateContentTables(MetaData& meta);

} // namespace hr
