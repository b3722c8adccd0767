/*
 * Checks that PreferenceStore keeps typed values in memory, writes them on Save, and never loses a
 * good file to a failed or interrupted save. Most tests write through one store and judge the
 * result through a second one on the same folder, or by reading the raw files. FaultyFileSystem
 * counts the disk changes and can fail one or stop at one; InterruptedSaveTest uses it to go
 * through a save step by step.
 */
#include "platform/PreferenceStore.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "platform/FaultyFileSystem.h"
#include "platform/desktop/PosixFileSystem.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests and parallel runs out of each other's folder.
        // Clearing it first removes what a run that never reached TearDown may have left under the
        // same name.
        folder = fs::temp_directory_path() /
                 ("homeroom-prefs-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Each call loads a new store from the disk, which stands in for restarting the game: whatever
    // it returns must have been saved.
    std::unique_ptr<PreferenceStore> Open() {
        return std::make_unique<PreferenceStore>(std::make_shared<PosixFileSystem>(), folder);
    }
    // Without a suffix this is the main file; the tests also use ".bak", ".tmp", ".bak.tmp" and
    // ".damaged" beside it.
    fs::path File(std::string_view suffix = "") const {
        return folder / (std::string(PreferenceStore::FileName) + std::string(suffix));
    }
    // A missing file reads as an empty string, just like an empty one, so tests that care about
    // the difference ask fs::exists.
    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Put(const fs::path& file, std::string_view text) {
        // SetUp leaves no folder behind, and a test may plant a file before any store has saved,
        // so the folder is made here. The temporary stream below closes at the end of its
        // statement, which puts the text on disk before the next step.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path folder;
};

TEST_F(PreferenceStoreTest, ValuesOfEveryKindSurviveReopening) {
    const float floats[] = {0.1f,
                            1.0f,
                            0.0f,
                            -0.0f,
                            1e-30f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            123456.78f};
    {
        auto store = Open();
        store->SetInt("currentCurrency", 1250);
        store->SetInt("lowest", std::numeric_limits<int>::min());
        store->SetString("MetaFileNameToLoad", "Content_v2 \"ünïcode\"\n");
        // An empty string still counts as a stored value, which is why the check after reopening
        // asks HasKey: GetString alone could not tell it from a missing key.
        store->SetString("empty", "");
        for (std::size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("currentCurrency"), 1250);
    EXPECT_EQ(store->GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetString("MetaFileNameToLoad"), "Content_v2 \"ünïcode\"\n");
    EXPECT_TRUE(store->HasKey("empty"));
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The fallback 99 is not among the stored values, so a key that got lost cannot pass as a
        // match.
        float back = store->GetFloat("f" + std::to_string(i), 99);
        EXPECT_EQ(back, floats[i]) << "float " << i;
        // 0.0f and -0.0f compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << "float " << i;
        // An integral float stays a float on disk, not an int.
        EXPECT_EQ(store->GetInt("f" + std::to_string(i), -7), -7);
    }
    // The comma is part of the search: it shows that the digits stop after 0.1 instead of running
    // on with the float's exact value.
    EXPECT_NE(Contents(File()).find("0.1,"), std::string::npos) << "floats are written in their short form";
}

TEST_F(PreferenceStoreTest, EachKeyHoldsOneKindAndMissingKeysReadAsTheFallback) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("Score"));
    EXPECT_EQ(store->GetInt("Score"), 0);
    EXPECT_EQ(store->GetInt("Score", 5), 5);
    EXPECT_EQ(store->GetFloat("Score", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("Score", "none"), "none");

    store->SetInt("Score", 3);
    EXPECT_EQ(store->GetFloat("Score"), 3.0f) << "an int reads as a float";
    EXPECT_EQ(store->GetString("Score", "none"), "none");

    // Setting a key again replaces its kind as well as its value, so the older kind no longer
    // reads.
    store->SetFloat("Score", 2.5f);
    EXPECT_EQ(store->GetInt("Score", -1), -1) << "a float is not cut down to an int";
    store->SetString("Score", "high");
    EXPECT_EQ(store->GetFloat("Score", -1), -1);
    EXPECT_EQ(store->GetString("Score"), "high");

    LogCapture log;
    store->SetFloat("MusicVolume", 1);
    // JSON has no number for NaN or infinity. Each attempt logs one error and leaves the earlier 1
    // in place.
    store->SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("MusicVolume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("MusicVolume"), 1) << "a value the file cannot hold is refused";
    EXPECT_EQ(log.Count(spdlog::level::err), 2);
}

TEST_F(PreferenceStoreTest, DeletionsAndChangesReachTheDiskOnlyOnSave) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
        // These two changes are never saved, and destroying the store at the end of the block must
        // not save them either.
        store->DeleteKey("a");
        store->SetInt("b", 20);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_TRUE(store->HasUnsavedChanges());
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("a"), 1) << "unsaved changes are lost with the process";
        EXPECT_EQ(store->GetInt("b"), 2);
        store->DeleteKey("a");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("c"), 3);
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("c"));
        ASSERT_TRUE(store->Save());
    }
    // DeleteAll has to clear the file as well, including keys the previous store never touched.
    EXPECT_FALSE(Open()->HasKey("b"));
}

TEST_F(PreferenceStoreTest, SavingWithoutChangesWritesNothing) {
    auto files = std::make_shared<testing::FaultyFileSystem>();
    PreferenceStore store(files, folder);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // FaultyFileSystem does not count reads, so this number covers only calls that change the
    // disk.
    int afterFirst = files->changes;
    EXPECT_GT(afterFirst, 0);
    // Setting the value a key already holds does not count as a change, so the next Save succeeds
    // without touching the disk.
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(files->changes, afterFirst);
}

TEST_F(PreferenceStoreTest, ABatchWritesItsChangesOnceWhenTheLastOneCommits) {
    auto files = std::make_shared<testing::FaultyFileSystem>();
    PreferenceStore store(files, folder);
    // The log holds bare file names. Matching the main file's temporary name counts saves of the
    // main file and leaves out writes for the backup.
    auto writesOfMain = [&] { return std::count(files->log.begin(), files->log.end(), "Write preferences.json.tmp"); };
    {
        PreferenceStore::Batch outer(store);
        store.SetInt("Art", 1);
        store.Save();
        {
            PreferenceStore::Batch inner(store);
            store.SetInt("Math", 2);
            store.Save();
            // An inner commit reports success although nothing is written yet; the write waits for
            // the outermost batch.
            EXPECT_TRUE(inner.Commit());
        }
        store.SetFloat("MusicVolume", 0);
        EXPECT_EQ(writesOfMain(), 0);
    }
    // The outer batch has no explicit Commit, so leaving its scope is what writes, once, for two
    // Save calls, one inner commit and a later change.
    EXPECT_EQ(writesOfMain(), 1);
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("Art"), 1);
    EXPECT_EQ(reopened->GetInt("Math"), 2);
    EXPECT_TRUE(reopened->HasKey("MusicVolume"));
}

TEST_F(PreferenceStoreTest, EachSaveKeepsThePreviousOneAsTheLastGoodCopy) {
    auto store = Open();
    store->SetInt("Score", 1);
    ASSERT_TRUE(store->Save());
    // The first save has no earlier file to keep, so a backup appears only with the second.
    EXPECT_FALSE(fs::exists(File(".bak")));
    const std::string first = Contents(File());
    store->SetInt("Score", 2);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Contents(File(".bak")), first);
    EXPECT_FALSE(fs::exists(File(".tmp")));
    EXPECT_FALSE(fs::exists(File(".bak.tmp")));
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    // A cut-off object, an empty file, valid JSON that is not an object, raw bytes and plain text.
    // The raw bytes need an explicit length, because a string built from the literal alone would
    // end at its first zero byte.
    const std::string damages[] = {"{\"Score\": 2, \"Cash\"", "", "[1, 2]", std::string("\0\0\0\xff", 4), "nonsense"};
    for (const std::string& damage : damages) {
        fs::remove_all(folder);
        {
            auto store = Open();
            // Two saves leave Score 2 in the main file and Score 1 in the backup, so reading 1
            // later proves that the value came from the backup.
            store->SetInt("Score", 1);
            store->Save();
            store->SetInt("Score", 2);
            store->Save();
        }
        const std::string backup = Contents(File(".bak"));
        Put(File(), damage);

        LogCapture log;
        auto store = Open();
        EXPECT_EQ(store->GetInt("Score"), 1) << "damage: " << ::testing::PrintToString(damage);
        EXPECT_TRUE(log.Contains(spdlog::level::err, "damaged"));
        EXPECT_EQ(Contents(File(".damaged")), damage);
        EXPECT_FALSE(fs::exists(File()));

        // The next save puts a good main file back and leaves the good copy alone.
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(Open()->GetInt("Score"), 1);
        EXPECT_EQ(Contents(File(".bak")), backup);
    }
}

TEST_F(PreferenceStoreTest, AMissingFileStartsEmptyEvenBesideAnOldCopy) {
    // The backup stands in only for a damaged main file. When the main file is gone the store
    // starts fresh, without a warning.
    Put(File(".bak"), "{\"Score\": 7}");
    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(store->HasKey("Score"));
    EXPECT_EQ(log.Count(spdlog::level::warn), 0);
}

TEST_F(PreferenceStoreTest, ValuesItCannotKeepAreSkippedAndTheRestRead) {
    // 1e300 is beyond a float and 99999999999 beyond a 32-bit int; the other skipped entries are
    // kinds the store has no place for. Each of the six gets its own warning, and since the file
    // as a whole still parses it is not set aside.
    Put(File(), R"({"Score": 4, "list": [1], "flag": true, "none": null, "huge": 1e300,
                  "wide": 99999999999, "nested": {"a": 1}, "name": "Ada"})");
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("Score"), 4);
    EXPECT_EQ(store->GetString("name"), "Ada");
    for (const char* key : {"list", "flag", "none", "huge", "wide", "nested"}) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(log.Count(spdlog::level::warn), 6);
    EXPECT_FALSE(fs::exists(File(".damaged")));
}

TEST_F(PreferenceStoreTest, PausingAndQuittingTheGameSaveIt) {
    World world(std::make_shared<ManualClock>());
    auto files = std::make_shared<testing::FaultyFileSystem>();
    PreferenceStore store(files, folder);
    store.SaveOnPauseAndQuit(world);

    store.SetInt("Score", 1);
    world.NotifyPause(false);
    EXPECT_EQ(files->changes, 0) << "resuming does not save";
    world.NotifyPause(true);
    // Read through a second store while the first is still open, so the value must have reached
    // the disk during the pause call.
    EXPECT_EQ(Open()->GetInt("Score"), 1);

    store.SetInt("Score", 2);
    world.NotifyQuit();
    EXPECT_EQ(Open()->GetInt("Score"), 2);
}

TEST_F(PreferenceStoreTest, AStoreGoneBeforeTheWorldIsNotCalledOnQuit) {
    World world(std::make_shared<ManualClock>());
    {
        auto store = Open();
        store->SaveOnPauseAndQuit(world);
        store->SetInt("Score", 1);
    }
    // The world outlives the store that registered with it, so quitting must not call into the
    // destroyed store. No file appears, because the store never saved.
    world.NotifyQuit();
    EXPECT_FALSE(fs::exists(File()));
}

// Saves "old" through a real disk, then tries to save "new" through a faulty one.
class InterruptedSaveTest : public PreferenceStoreTest {
protected:
    // Saving twice leaves a backup too, so the save under test has every file to deal with. The
    // backup holds Score 1 and no Teacher, which sets it apart from both the old and the new
    // state.
    void SaveOld() {
        auto store = Open();
        store->SetInt("Score", 1);
        store->Save();
        store->SetInt("Score", 2);
        store->SetString("Teacher", "old");
        store->Save();
        oldFile = Contents(File());
    }
    static void ChangeToNew(PreferenceStore& store) {
        store.SetInt("Score", 3);
        store.SetString("Teacher", "new");
        store.DeleteKey("missing");
    }
    std::string oldFile;
};

TEST_F(InterruptedSaveTest, AFailedCallIsReportedAndLeavesTheOldFileWhole) {
    SaveOld();
    // Count the changes a full save makes, then fail each one in turn.
    int steps = 0;
    {
        auto counter = std::make_shared<testing::FaultyFileSystem>();
        PreferenceStore store(counter, folder);
        ChangeToNew(store);
        store.Save();
        steps = counter->changes;
        // The counting run has already replaced the old save, so the starting state is rebuilt
        // before the first failure.
        fs::remove_all(folder);
        SaveOld();
    }
    ASSERT_GE(steps, 6);
    for (int step = 0; step < steps - 1; ++step) { // the last step, flushing the folder, cannot fail a save
        auto files = std::make_shared<testing::FaultyFileSystem>();
        // Only the call with this index fails; later calls work again, so the store can still
        // clean up its temporary file.
        files->failAt = step;
        PreferenceStore store(files, folder);
        ChangeToNew(store);
        LogCapture log;
        // The log gets one entry for each counted change, so the entry at this index names the
        // call that failed.
        EXPECT_FALSE(store.Save()) << "failing " << files->log[step];
        EXPECT_TRUE(log.Contains(spdlog::level::err, "No space left")) << "failing " << files->log[step];
        EXPECT_EQ(Contents(File()), oldFile) << "failing " << files->log[step];
        EXPECT_FALSE(fs::exists(File(".tmp")));
        EXPECT_EQ(store.GetString("Teacher"), "new") << "the change is still in memory";

        files->failAt.reset();
        // The same store tries again without the values being set a second time, so a failed save
        // must leave them marked as unsaved.
        EXPECT_TRUE(store.Save()) << "the next save writes the held changes";
        EXPECT_EQ(Open()->GetString("Teacher"), "new");
        fs::remove_all(folder);
        SaveOld();
    }
}

TEST_F(InterruptedSaveTest, AKillAtAnyPointLeavesEitherTheOldOrTheNewSave) {
    SaveOld();
    bool sawOld = false, sawNew = false;
    for (int step = 0;; ++step) {
        auto files = std::make_shared<testing::FaultyFileSystem>();
        // A kill during a write leaves half the data on the disk; at any other call nothing
        // happens. Every later change is refused too.
        files->killAt = step;
        {
            PreferenceStore store(files, folder);
            ChangeToNew(store);
            store.Save();
        }
        // Calls after the kill are not counted, so a killed run ends with step + 1 changes. If a
        // save makes 6 changes, numbered 0 to 5, step 6 is never reached, the save runs to its
        // end, and this becomes the last round.
        bool finished = files->changes <= step;
        LogCapture log;
        // Opened on the real disk, like a restart after the kill, with the log already capturing
        // so that complaints during loading are seen.
        auto reopened = Open();
        const std::string teacher = reopened->GetString("Teacher");
        const int score = reopened->GetInt("Score");
        SCOPED_TRACE("killed at step " + std::to_string(step));
        // Teacher and Score must come from the same save. A mixture fails, and so does falling
        // back to the backup, which has Score 1.
        EXPECT_TRUE((teacher == "old" && score == 2) || (teacher == "new" && score == 3)) << teacher << " " << score;
        EXPECT_EQ(log.Count(spdlog::level::warn), 0) << "the main file is never damaged";
        if (finished) {
            EXPECT_EQ(teacher, "new");
        }
        (teacher == "old" ? sawOld : sawNew) = true;

        // A later save still works over whatever the kill left behind.
        reopened->SetInt("Score", 9);
        EXPECT_TRUE(reopened->Save());
        EXPECT_EQ(Open()->GetInt("Score"), 9);
        fs::remove_all(folder);
        SaveOld();
        if (finished) break;
    }
    // Seeing both outcomes shows that the kill points lay on either side of the moment when the
    // new file takes over.
    EXPECT_TRUE(sawOld && sawNew);
}

} // namespace
} // namespace hr
