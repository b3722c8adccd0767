/*
 * Checks variables that live in memory, their stored counterparts and the named preferences. The
 * SharedVariables tests need no store. The Persistent tests give a variable its key, load it, and
 * only then change it. Reopen drops the store and the registrations and reads the disk again, so
 * what is found afterwards is what had been written by then.
 */
#include "core/Variables.h"

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/DBVariables.h"
#include "core/PreferenceHandler.h"

namespace hr {
namespace {

TEST(SharedVariables, LoadingResetsToTheDefaultOnlyWhenAsked) {
    Int reset, kept;
    // The arguments are the current value, the default and the reset flag; Load goes back to 3
    // only where the flag is set.
    reset.Configure(9, 3, true);
    kept.Configure(9, 3, false);
    reset.Load();
    kept.Load();
    EXPECT_EQ(reset.GetValue(), 3);
    EXPECT_EQ(kept.GetValue(), 9);
}

TEST(SharedVariables, ChangesHaveNoFloorAndCopiesDoNotFollow) {
    Int a(3), b(10);
    a.ApplyChange(-5);
    EXPECT_EQ(a.GetValue(), -2);
    a.SetValue(b);
    b.SetValue(11);
    // SetValue took b's number at that moment, so b's later 11 does not reach a.
    EXPECT_EQ(a.GetValue(), 10);
    Vector2Shared v(Vec2(1, 2));
    v.ApplyChange(Vec2(0.5f, -1));
    EXPECT_EQ(v.GetValue(), Vec2(1.5f, 1));
}

TEST(SharedVariables, ArraysRefuseDuplicatesThroughAddAndDictionariesStartEmpty) {
    ArrayInt list;
    EXPECT_TRUE(list.Add(4));
    EXPECT_FALSE(list.Add(4));
    // Inserting by index does not look for duplicates, so the list now holds 4 twice.
    list.InsertAtIndex(0, 4);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Remove(9));

    RuntimeDictionaryIntInt map;
    map.Add(1, 2);
    // Load empties the dictionary, which is why adding key 1 again succeeds below.
    map.Load();
    EXPECT_TRUE(map.KeyValuePairs.empty());
    EXPECT_TRUE(map.Add(1, 2));
    // Add refuses a key that exists and keeps its value; AddOrUpdate is the one that replaces it.
    EXPECT_FALSE(map.Add(1, 3));
    map.AddOrUpdate(1, 5);
    EXPECT_EQ(map[1], 5);
    EXPECT_EQ(map.KeyValuePairs.size(), 1u);
    EXPECT_FALSE(map.Remove(7));
}

class Persistent : public testing::StoreTest {};

TEST_F(Persistent, AStoredValueWinsOverTheDefaultAndAFreshOneFollowsTheResetFlag) {
    // Written before any variable loads, as if by an earlier run.
    store->SetInt("cash", 7);
    DBInt stored, freshReset, freshClear;
    stored.Key = "cash";
    stored.Configure(0, 5, true);
    freshReset.Key = "a";
    freshReset.Configure(0, 5, true);
    freshClear.Key = "b";
    freshClear.Configure(9, 5, false);
    stored.Load();
    freshReset.Load();
    freshClear.Load();
    EXPECT_EQ(stored.GetValue(), 7);
    EXPECT_EQ(freshReset.GetValue(), 5);
    EXPECT_EQ(freshClear.GetValue(), 0); // never the value stored with the object

    DBString text;
    text.Key = "name";
    text.Configure("editor text", "default", false);
    text.Load();
    EXPECT_EQ(text.GetValue(), "");
}

TEST_F(Persistent, IntsAndBoolsReachTheDiskAtOnceFloatsWithTheNextWrite) {
    DBInt cash;
    cash.Key = "cash";
    cash.Load();
    cash.SetValue(10);
    cash.ApplyChange(5);
    DBFloat volume;
    volume.Key = "volume";
    volume.Load();
    volume.SetValue(0.5f);
    Reopen(); // as after a kill
    // 10 + 5: both changes were on disk already, while the float existed only in memory.
    EXPECT_EQ(store->GetInt("cash"), 15);
    EXPECT_FALSE(store->HasKey("volume"));

    DBFloat volume2;
    volume2.Key = "volume";
    volume2.Load();
    volume2.SetValue(0.25f);
    DBBool flag;
    flag.Key = "flag";
    flag.Load();
    // This write takes the waiting 0.25 to the disk with it.
    flag.SetValue(true);
    Reopen();
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetInt("flag"), 1);
}

TEST_F(Persistent, ABoolReadsTrueOnlyForOne) {
    store->SetInt("flag", 2);
    DBBool flag;
    flag.Key = "flag";
    flag.Load();
    EXPECT_FALSE(flag.GetValue());
}

TEST_F(Persistent, ImportsGoToTheFirstRegisteredVariableAndConvertByKind) {
    DBInt first, second;
    first.Key = second.Key = "shared";
    first.Load();
    second.Load();
    DBFloat f;
    f.Key = "f";
    f.Load();
    f.SetValue(1.5f);
    // One entry for each path: a number for a key shared by two variables, a text for a float, and
    // a key with no variable, which goes straight to the store.
    std::map<std::string, DBValue> data{{"shared", std::int64_t{12}}, {"f", std::string("text")}, {"loose", 2.5}};
    DBManager::LoadJsonData(&data);
    EXPECT_EQ(first.GetValue(), 12);
    EXPECT_EQ(second.GetValue(), 0);
    EXPECT_FLOAT_EQ(f.GetValue(), 1.5f); // a text under a float's key does nothing
    EXPECT_FLOAT_EQ(store->GetFloat("loose"), 2.5f);
}

TEST_F(Persistent, NamedKeysHaveTheirDefaultsAndALockIsSavedAtOnce) {
    EXPECT_EQ(PreferenceHandler::ActivityCount(), 1);
    EXPECT_FLOAT_EQ(PreferenceHandler::MusicVolume(), 1);
    EXPECT_FLOAT_EQ(PreferenceHandler::SoundVolume(), 1);
    EXPECT_EQ(PreferenceHandler::IsInternetOn(), 1);
    EXPECT_EQ(PreferenceHandler::AdsDelay(), 0);
    for (ClassName c : AllClasses)
        EXPECT_EQ(PreferenceHandler::GetClassLockStatus(std::string(NameOf(c))), ClassStatus::Closed);
    // The class name itself is the key, and 2 is the stored number for Opened.
    store->SetInt("Art", 2);
    EXPECT_EQ(PreferenceHandler::GetClassLockStatus("Art"), ClassStatus::Opened);

    // The order matters: the music level is set before the lock and the sound level after it, so
    // only the first is waiting when the lock is written.
    PreferenceHandler::MusicVolume(0);
    PreferenceHandler::SetClassLockStatus("Math", ClassStatus::Opened);
    PreferenceHandler::SoundVolume(0);
    Reopen();
    EXPECT_EQ(PreferenceHandler::GetClassLockStatus("Math"), ClassStatus::Opened);
    EXPECT_FLOAT_EQ(PreferenceHandler::MusicVolume(), 0); // went out with the lock's write
    EXPECT_FLOAT_EQ(PreferenceHandler::SoundVolume(), 1); // did not
}

} // namespace
} // namespace hr
