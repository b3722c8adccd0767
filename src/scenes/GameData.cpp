/*
 * Hands out the run-wide objects by name through the world's resource registry. Register and
 * RegisterContent store a maker for each name, and no object is made or read from storage until
 * the first load of that name. The result then sits in a slot that the registration owns, so later
 * loads return the same object and a change made through one holder is seen by the others. The
 * accessors at the end load by those names, so registration has to come first.
 */
#include "scenes/GameData.h"

#include <spdlog/spdlog.h>

#include "engine/scene/World.h"

namespace hr::GameData {
namespace {

// Registers `make` under `name`, made on the first load and then kept by the registration itself,
// so that releasing unused resources never drops a run-wide object.
template <typename T, typename Make>
void Keep(World& world, const char* name, Make make) {
    // The slot is a pointer to a pointer so that copies of the lambda share one object, and so
    // that the lambda, whose captures are const, can still fill it.
    auto kept = std::make_shared<std::shared_ptr<T>>();
    world.RegisterResource<T>(name, [kept, make] {
        if (!*kept) *kept = make();
        return *kept;
    });
}

template <typename T>
std::shared_ptr<T> Need(World& world, const char* name) {
    // A null result is logged and still passed on, so the caller has to be ready for it.
    auto found = world.Load<T>(name);
    if (!found) spdlog::error("No run-wide \"{}\" is registered; call GameData::Register first", name);
    return found;
}

std::shared_ptr<DBBool> StoredFlag(const char* key) {
    auto flag = std::make_shared<DBBool>();
    flag->Key = key;
    flag->Configure(false, false, true);
    flag->Load();
    return flag;
}

// Every table of the content, empty, reading its files from `folder`.
std::shared_ptr<MetaData> ShippedContent(const std::filesystem::path& folder, std::shared_ptr<FileSystem> files) {
    auto meta = std::make_shared<MetaData>();
    meta->DefaultMetaFileName = std::make_shared<String>(DefaultContentFile);
    meta->LoadedMetaFileName = std::make_shared<String>("");
    meta->MetaFileNameToLoad = std::make_shared<DBString>();
    meta->MetaFileNameToLoad->Key = ContentFileKey;
    meta->MetaFileNameToLoad->Load();
    CreateContentTables(*meta);
    // The reader has already checked that the name is a bare one, so it stays inside the folder.
    meta->textSource = [folder, files](const std::string& name) -> std::optional<std::string> {
        // A true result from Read means failure and becomes an empty optional, so a file that
        // can't be read stays distinct from an empty one. The name "Content" reads Content.csv in
        // the folder.
        std::string text;
        if (files->Read(folder / (name + ".csv"), text)) return std::nullopt;
        return text;
    };
    return meta;
}

} // namespace

void RegisterContent(World& world, std::filesystem::path folder, std::shared_ptr<FileSystem> files) {
    // The lambda holds its own copy of the folder and a share of the file system, since it runs
    // after this call has returned.
    Keep<MetaData>(world, ContentName, [folder, files] { return ShippedContent(folder, files); });
}

void Register(World& world) {
    Keep<CurrencyManager>(world, CashName, [] {
        auto cash = std::make_shared<CurrencyManager>();
        cash->currentCurrency.Key = CashName;
        cash->currentCurrency.Configure(0, 0, true);
        cash->currentCurrency.Load();
        return cash;
    });
    Keep<TeacherScore>(world, TeacherScoreName, [] {
        auto score = std::make_shared<TeacherScore>();
        score->Score.Key = TeacherScoreName;
        score->Score.Configure(0, 0, true);
        score->Score.Load();
        return score;
    });
    Keep<Int>(world, ActivityResultScore, [] { return std::make_shared<Int>(0); });
    Keep<String>(world, NameClassName, [] { return std::make_shared<String>(""); });
    // Each lambda captures the pointer by value. It points at a string constant, so it outlives
    // the loop and serves as both the resource name and the storage key.
    for (const char* flag : {IsTutorialFinish, IsLockTutorialComplete, IsIntroFTUE, IsTutorialShown,
                             IsTeacherSelectionShown, IsTeacherMale, IsTeacherLateActivity})
        Keep<DBBool>(world, flag, [flag] { return StoredFlag(flag); });
    Keep<DBInt>(world, TutorialCount, [] {
        auto count = std::make_shared<DBInt>();
        count->Key = TutorialCount;
        // -1 until the guided stage starts: with nothing stored it reads as its default.
        count->Configure(-1, -1, true);
        count->Load();
        return count;
    });
}

std::shared_ptr<CurrencyManager> Cash(World& world) {
    return Need<CurrencyManager>(world, CashName);
}
std::shared_ptr<TeacherScore> Score(World& world) {
    return Need<TeacherScore>(world, TeacherScoreName);
}
std::shared_ptr<Int> ResultScore(World& world) {
    return Need<Int>(world, ActivityResultScore);
}
std::shared_ptr<String> NameClass(World& world) {
    return Need<String>(world, NameClassName);
}
std::shared_ptr<DBBool> Flag(World& world, const char* name) {
    return Need<DBBool>(world, name);
}
std::shared_ptr<DBInt> Count(World& world, const char* name) {
    return Need<DBInt>(world, name);
}

} // namespace hr::GameData
