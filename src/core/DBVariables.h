#pragma once

// Persistent variables: shared variables with a storage key, which load themselves from the preference
// store when loaded and save themselves on every change. Bools and ints reach the disk at once; floats
// and texts with the store's next write. They touch the store only through DBManager and Database.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "core/Variables.h"

namespace hr {

// A value of any of the kinds an import may carry.
using DBValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

class IDBVariable {
public:
    virtual ~IDBVariable() = default;
    virtual void Update(const DBValue& value) = 0;
    virtual DBValue Export() const = 0;
};

class DBBool : public Bool, public IDBVariable {
public:
    std::string Key;
    using Bool::SetValue;
    void SetValue(bool value) override;
    void Load() override;
    void Save();
    void Update(const DBValue& value) override;
    DBValue Export() const override { return Value ? 1 : 0; }
};

class DBInt : public Int, public IDBVariable {
public:
    std::string Key;
    using Int::SetValue;
    void SetValue(int value) override;
    void Load() override;
    void Refresh() { Load(); }
    void Save();
    void SetKey(std::string key) { Key = std::move(key); }
    const std::string& GetKey() const { return Key; }
    void Update(const DBValue& value) override;
    DBValue Export() const override { return GetValue(); }
};

class DBFloat : public Float, public IDBVariable {
public:
    std::string Key;
    using Float::SetValue;
    void SetValue(float value) override;
    void Load() override;
    void Save();
    void Update(const DBValue& value) override;
    DBValue Export() const override { return Value; }
};

class DBString : public String, public IDBVariable {
public:
    std::string Key;
    using String::SetValue;
    void SetValue(std::string value) override;
    void Load() override;
    void Refresh() { Load(); }
    virtual void Save();
    void Update(const DBValue& value) override;
    DBValue Export() const override { return Value; }
};

// The preference store as the persistent variables see it. Missing keys read as zero values.
class Database {
public:
    bool HasKey(const std::string& key) const;
    void Save();
    void SetInt(const std::string& key, int value); // and saves
    int GetInt(const std::string& key) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key) const;
    void SetBool(const std::string& key, bool value); // and saves
    bool GetBool(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key) const;
};

// Registers each persistent variable under its key (the first one registered keeps it) and forwards
// to the database.
class DBManager {
public:
    static bool HasKey(IDBVariable* variable, const std::string& key);
    static int GetInt(IDBVariable* variable, const std::string& key);
    static float GetFloat(IDBVariable* variable, const std::string& key);
    static bool GetBool(IDBVariable* variable, const std::string& key);
    static std::string GetString(IDBVariable* variable, const std::string& key);
    static void SetInt(IDBVariable* variable, const std::string& key, int value);
    static void SetFloat(IDBVariable* variable, const std::string& key, float value);
    static void SetBool(IDBVariable* variable, const std::string& key, bool value);
    static void SetString(IDBVariable* variable, const std::string& key, const std::string& value);

    // Imports stored values: registered keys update their variable, others are stored as they are.
    static void LoadJsonData(const std::map<std::string, DBValue>* data);
    // Each registered key with its variable's value.
    static std::map<std::string, DBValue> GetJsonData();
    // Forgets every registration (a new run in the same process).
    static void Reset();

private:
    static void TrackVariable(IDBVariable* variable, const std::string& key);
    static void SaveUnknownVariable(const std::string& key, const DBValue& value);
    static Database& Db();
    static inline std::map<std::string, IDBVariable*> dbVariables_;
    static inline Database database_;
};

} // namespace hr
