/*
 * Gives typed access to settings held in the one preference store. Getters go through ReadInt or
 * ReadFloat, which return the given default when no store is bound; setters go through Writable,
 * which logs an error in that case, and the change is dropped. Nothing is cached here, so each
 * read asks the store again.
 */
#include "core/PreferenceHandler.h"

#include <spdlog/spdlog.h>

#include "core/Preferences.h"
#include "platform/PreferenceStore.h"

namespace hr {
namespace {

int ReadInt(const char* key, int fallback) {
    auto* s = Preferences::Store();
    return s ? s->GetInt(key, fallback) : fallback;
}
float ReadFloat(const char* key, float fallback) {
    auto* s = Preferences::Store();
    return s ? s->GetFloat(key, fallback) : fallback;
}
PreferenceStore* Writable(const std::string& key) {
    auto* s = Preferences::Store();
    if (!s) spdlog::error("The setting {} was changed before the preference store was opened.", key);
    return s;
}
void WriteInt(const std::string& key, int value) {
    if (auto* s = Writable(key)) s->SetInt(key, value);
}
void WriteFloat(const std::string& key, float value) {
    if (auto* s = Writable(key)) s->SetFloat(key, value);
}

} // namespace

// The getter and the setter share a name and must use the same key text, as must the pairs below.
int PreferenceHandler::ActivityCount() {
    return ReadInt("ActivityCount", 1);
}
void PreferenceHandler::ActivityCount(int value) {
    WriteInt("ActivityCount", value);
}
float PreferenceHandler::MusicVolume() {
    return ReadFloat("MusicVolume", 1);
}
void PreferenceHandler::MusicVolume(float value) {
    WriteFloat("MusicVolume", value);
}
float PreferenceHandler::SoundVolume() {
    return ReadFloat("SoundVolume", 1);
}
void PreferenceHandler::SoundVolume(float value) {
    WriteFloat("SoundVolume", value);
}
int PreferenceHandler::AdsDelay() {
    return ReadInt("AdsDelay", 0);
}
void PreferenceHandler::AdsDelay(int value) {
    WriteInt("AdsDelay", value);
}
int PreferenceHandler::FirstTimeUser() {
    return ReadInt("FirstTimeUser", 0);
}
void PreferenceHandler::FirstTimeUser(int value) {
    WriteInt("FirstTimeUser", value);
}
int PreferenceHandler::BicycleLevel() {
    return ReadInt("BicycleLevel", 0);
}
void PreferenceHandler::BicycleLevel(int value) {
    WriteInt("BicycleLevel", value);
}
int PreferenceHandler::IsInternetOn() {
    return ReadInt("IsInternetOn", 1);
}
void PreferenceHandler::IsInternetOn(int value) {
    WriteInt("IsInternetOn", value);
}

// The class name itself is the key, in the same store as the keys above, so it must differ from
// them.
ClassStatus PreferenceHandler::GetClassLockStatus(const std::string& name) {
    return ReadInt(name.c_str(), 0) != 0 ? ClassStatus::Opened : ClassStatus::Closed;
}

void PreferenceHandler::SetClassLockStatus(const std::string& name, ClassStatus status) {
    if (auto* s = Writable(name)) {
        // The enum's number is stored, so reading it back relies on Closed being 0 and Opened
        // being something else.
        s->SetInt(name, static_cast<int>(status));
        s->Save();
    }
}

} // namespace hr
