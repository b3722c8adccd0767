/*
 * Carries variables to and from the bound preference store. A changed value is set in memory, then
 * passes through DBManager, which notes the variable that holds the key, to Database, which writes
 * it to the store. Loading asks for the key along the same path and falls back to a default when
 * it is missing. The store must be bound first: without one, reads give zero values and writes are
 * logged and dropped. Imports reach registered variables through Update, while other values go
 * straight to the store.
 */
#include "core/DBVariables.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "core/Preferences.h"
#include "platform/PreferenceStore.h"

namespace hr {

namespace Preferences {
namespace {
// Not owned: nothing here deletes it, so the store has to stay alive for as long as it is bound.
PreferenceStore* bound = nullptr;
}
void Bind(PreferenceStore* store) {
    bound = store;
}
PreferenceStore* Store() {
    return bound;
}
} // namespace Preferences

namespace {

// Used by the writes only; reads take the store directly and stay silent without one.
PreferenceStore* StoreOrWarn() {
    PreferenceStore* store = Preferences::Store();
    if (!store) spdlog::error("A value was saved before the preference store was opened; it is lost.");
    return store;
}

// A 64-bit integer narrowed the way the stored form expects; out of range is a failure.
bool Narrow(std::int64_t v, int& out) {
    // Tested before the cast, and out is left untouched on failure: 2147483647 passes, 2147483648
    // is refused.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

// --- Database ---

bool Database::HasKey(const std::string& key) const {
    auto* s = Preferences::Store();
    return s && s->HasKey(key);
}
void Database::Save() {
    if (auto* s = StoreOrWarn()) s->Save();
}
void Database::SetInt(const std::string& key, int value) {
    if (auto* s = StoreOrWarn()) s->SetInt(key, value);
    Save();
}
int Database::GetInt(const std::string& key) const {
    auto* s = Preferences::Store();
    return s ? s->GetInt(key, 0) : 0;
}
void Database::SetFloat(const std::string& key, float value) {
    if (auto* s = StoreOrWarn()) s->SetFloat(key, value);
}
float Database::GetFloat(const std::string& key) const {
    auto* s = Preferences::Store();
    return s ? s->GetFloat(key, 0) : 0;
}
void Database::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}
bool Database::GetBool(const std::string& key) const {
    // Only 1 reads as true; a stored 2 or -1 gives false.
    return GetInt(key) == 1;
}
void Database::SetString(const std::string& key, const std::string& value) {
    if (auto* s = StoreOrWarn()) s->SetString(key, value);
}
std::string Database::GetString(const std::string& key) const {
    auto* s = Preferences::Store();
    return s ? s->GetString(key, "") : "";
}

// --- DBManager ---

Database& DBManager::Db() {
    return database_;
}

void DBManager::TrackVariable(IDBVariable* variable, const std::string& key) {
    // A null variable registers nothing, which lets unknown imports be stored without claiming
    // their key. The map holds raw pointers, so a registered variable must outlive its entry,
    // which only Reset removes.
    if (variable && !dbVariables_.contains(key)) dbVariables_[key] = variable;
}

bool DBManager::HasKey(IDBVariable* v, const std::string& key) {
    // Even a lookup registers, so loading a variable whose key is not stored yet already makes it
    // known to imports and exports.
    TrackVariable(v, key);
    return Db().HasKey(key);
}
int DBManager::GetInt(IDBVariable* v, const std::string& key) {
    TrackVariable(v, key);
    return Db().GetInt(key);
}
float DBManager::GetFloat(IDBVariable* v, const std::string& key) {
    TrackVariable(v, key);
    return Db().GetFloat(key);
}
bool DBManager::GetBool(IDBVariable* v, const std::string& key) {
    TrackVariable(v, key);
    return Db().GetBool(key);
}
std::string DBManager::GetString(IDBVariable* v, const std::string& key) {
    TrackVariable(v, key);
    return Db().GetString(key);
}
void DBManager::SetInt(IDBVariable* v, const std::string& key, int value) {
    TrackVariable(v, key);
    Db().SetInt(key, value);
}
void DBManager::SetFloat(IDBVariable* v, const std::string& key, float value) {
    TrackVariable(v, key);
    Db().SetFloat(key, value);
}
void DBManager::SetBool(IDBVariable* v, const std::string& key, bool value) {
    TrackVariable(v, key);
    Db().SetBool(key, value);
}
void DBManager::SetString(IDBVariable* v, const std::string& key, const std::string& value) {
    TrackVariable(v, key);
    Db().SetString(key, value);
}

// A 64-bit value that does not narrow matches no later branch and ends at the error, as does an
// empty variant. Bools are stored as 1 or 0, the form GetBool reads.
void DBManager::SaveUnknownVariable(const std::string& key, const DBValue& value) {
    int narrowed = 0;
    if (auto* i = std::get_if<int>(&value))
        SetInt(nullptr, key, *i);
    else if (auto* l = std::get_if<std::int64_t>(&value); l && Narrow(*l, narrowed))
        SetInt(nullptr, key, narrowed);
    else if (auto* f = std::get_if<float>(&value))
        SetFloat(nullptr, key, *f);
    else if (auto* d = std::get_if<double>(&value))
        SetFloat(nullptr, key, static_cast<float>(*d));
    else if (auto* s = std::get_if<std::string>(&value))
        SetString(nullptr, key, *s);
    else if (auto* b = std::get_if<bool>(&value))
        SetInt(nullptr, key, *b ? 1 : 0);
    else
        spdlog::error("[ERR][DBM] Error saving data {}", key);
}

void DBManager::LoadJsonData(const std::map<std::string, DBValue>* data) {
    if (!data) {
        spdlog::error("Error saving data : no data");
        return;
    }
    for (auto& [key, value] : *data) {
        if (auto* l = std::get_if<std::int64_t>(&value)) {
            int narrowed;
            if (!Narrow(*l, narrowed)) {
                spdlog::error("Error saving data : {} does not fit in 32 bits", key);
                // Ends the whole import. Entries are visited in key order, so those with smaller
                // keys have already been applied and stay.
                return;
            }
        }
        auto it = dbVariables_.find(key);
        if (it != dbVariables_.end())
            it->second->Update(value);
        else
            SaveUnknownVariable(key, value);
    }
}

std::map<std::string, DBValue> DBManager::GetJsonData() {
    std::map<std::string, DBValue> out;
    // Reads through the registered pointers, so each variable must still exist. Keys stored
    // without a variable are left out.
    for (auto& [key, variable] : dbVariables_) out[key] = variable->Export();
    return out;
}

void DBManager::Reset() {
    // Stored values remain; a variable with a key registers again on its next load or save.
    dbVariables_.clear();
}

// --- The variables ---

void DBBool::SetValue(bool value) {
    // Save writes the member, so the base has to set it first.
    Bool::SetValue(value);
    Save();
}
void DBBool::Save() {
    // An empty key makes the variable memory-only: neither Save nor Load then touches the store.
    if (!Key.empty()) DBManager::SetBool(this, Key, Value);
}
// Assigns the member directly instead of calling SetValue, so loading does not write back to the
// store.
void DBBool::Load() {
    if (!Key.empty() && DBManager::HasKey(this, Key))
        Value = DBManager::GetBool(this, Key);
    else
        Value = ResetToDefaultOnPlay ? DefaultValue : false;
}
// Takes integers as well as bools, because Export gives 1 or 0. Other kinds save the present value
// again.
void DBBool::Update(const DBValue& value) {
    if (auto* i = std::get_if<int>(&value))
        SetValue(*i == 1);
    else if (auto* l = std::get_if<std::int64_t>(&value))
        SetValue(static_cast<int>(*l) == 1);
    else if (auto* b = std::get_if<bool>(&value))
        SetValue(*b);
    else
        SetValue(Value);
}

void DBInt::SetValue(int value) {
    Int::SetValue(value);
    Save();
}
void DBInt::Save() {
    if (!Key.empty()) DBManager::SetInt(this, Key, Value);
}
// The default stands in for a missing key, not for a stored zero. With ResetToDefaultOnPlay set
// and a DefaultValue of 5, a stored 0 loads as 0 and a missing key as 5.
void DBInt::Load() {
    if (!Key.empty() && DBManager::HasKey(this, Key))
        Value = DBManager::GetInt(this, Key);
    else
        Value = ResetToDefaultOnPlay ? DefaultValue : 0;
}
// The 64-bit cast has no range check of its own; LoadJsonData refuses values outside the int range
// before calling this.
void DBInt::Update(const DBValue& value) {
    if (auto* i = std::get_if<int>(&value))
        SetValue(*i);
    else if (auto* l = std::get_if<std::int64_t>(&value))
        SetValue(static_cast<int>(*l));
    else
        SetValue(GetValue());
}

void DBFloat::SetValue(float value) {
    Float::SetValue(value);
    Save();
}
void DBFloat::Save() {
    if (!Key.empty()) DBManager::SetFloat(this, Key, Value);
}
void DBFloat::Load() {
    if (!Key.empty() && DBManager::HasKey(this, Key))
        Value = DBManager::GetFloat(this, Key);
    else
        Value = ResetToDefaultOnPlay ? DefaultValue : 0.0f;
}
// Unlike the int and bool versions, other kinds neither change nor save anything, so an integer 3
// leaves the variable as it was.
void DBFloat::Update(const DBValue& value) {
    if (auto* f = std::get_if<float>(&value))
        SetValue(*f);
    else if (auto* d = std::get_if<double>(&value))
        SetValue(static_cast<float>(*d));
}

void DBString::SetValue(std::string value) {
    String::SetValue(std::move(value));
    // Writes the member, not the parameter, which has been moved from by now.
    Save();
}
void DBString::Save() {
    if (!Key.empty()) DBManager::SetString(this, Key, Value);
}
void DBString::Load() {
    if (!Key.empty() && DBManager::HasKey(this, Key))
        Value = DBManager::GetString(this, Key);
    else
        Value = ResetToDefaultOnPlay ? DefaultValue : std::string();
}
// Only a text is taken; other kinds leave both the value and the store alone.
void DBString::Update(const DBValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) SetValue(*s);
}

} // namespace hr
