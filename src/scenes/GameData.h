#pragma once

// The run's configuration objects: the cash, the shared result score and the stored progress flags.
// Each is made once, on first load, and kept for the whole run, so every scene and template that
// loads one by its name below shares the same object. Persistent ones load from the preferences
// when made and save themselves on every change; their names are their storage keys.
//
//     panel.currencyManager = GameData::Cash(world);
//     flow.IsTutorialFinish = GameData::Flag(world, GameData::IsTutorialFinish);

#include <filesystem>
#include <memory>

#include "core/CurrencyManager.h"
#include "core/DBVariables.h"
#include "core/MetaData.h"
#include "core/Variables.h"
#include "platform/FileSystem.h"

namespace hr {

class World;

namespace GameData {

inline constexpr const char* CashName = "Cash";
inline constexpr const char* TeacherScoreName = "TeacherScore";
// The running activity's result score, 0 to 3, written by the activities; it starts each run at 0.
inline constexpr const char* ActivityResultScore = "ActivityResultScore";
// The classroom the teacher last walked into, written by its entrance.
inline constexpr const char* NameClassName = "NameClass";

// Stored progress flags, false until set.
inline constexpr const char* IsTutorialFinish = "IsTutorialFinish";
inline constexpr const char* IsLockTutorialComplete = "IsLockTutorialComplete";
inline constexpr const char* IsIntroFTUE = "IsIntroFTUE";
inline constexpr const char* IsTutorialShown = "IsTutorialShown";
inline constexpr const char* IsTeacherSelectionShown = "IsTeacherSelectionShown";
inline constexpr const char* IsTeacherMale = "IsTeacherMale";
inline constexpr const char* IsTeacherLateActivity = "IsTeacherLateActivity";
inline constexpr const char* TutorialCount = "TutorialCount";

// The content file's name, without its ".csv", and the stored key naming the file to read instead.
inline constexpr const char* ContentName = "MetaData";
inline constexpr const char* DefaultContentFile = "Content";
inline constexpr const char* ContentFileKey = "MetaFileNameToLoad";

// Makes all of them loadable from the world; call once per run, before any scene is built.
void Register(World& world);
// Makes the content tables loadable as ContentName, read from the ".csv" files of `folder` through
// `files`.
void RegisterContent(World& world, std::filesystem::path folder, std::shared_ptr<FileSystem> files);

std::shared_ptr<CurrencyManager> Cash(World& world);
std::shared_ptr<TeacherScore> Score(World& world);
std::shared_ptr<Int> ResultScore(World& world);
std::shared_ptr<String> NameClass(World& world);
std::shared_ptr<DBBool> Flag(World& world, const char* name);
std::shared_ptr<DBInt> Count(World& world, const char* name);

} // namespace GameData
} // namespace hr
