#pragma once

// Shared variables: named configuration objects that several components hold, so they agree on one
// value without referencing each other (the running activity's result score, the visited class's
// name). They live for the whole run. With ResetToDefaultOnPlay set, loading starts the value at its
// default; clear, it keeps the value stored with the object.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

template <typename T>
class Variable : public Referable {
public:
    Variable() = default;
    explicit Variable(T defaultValue, bool resetToDefaultOnPlay = true)
        : Value(defaultValue), DefaultValue(defaultValue), ResetToDefaultOnPlay(resetToDefaultOnPlay) {}

    virtual T GetValue() const { return Value; }
    operator T() const { return GetValue(); }
    virtual void SetValue(T value) { Value = std::move(value); }
    // Copies the other variable's value now; a later change of it is not followed.
    virtual void SetValue(const Variable& other) { SetValue(other.Value); }

    // Runs when the configuration object is loaded at the start of the run.
    virtual void Load() {
        if (ResetToDefaultOnPlay) Value = DefaultValue;
    }

    // Editor data: the value stored with the object and its default.
    void Configure(T stored, T defaultValue, bool resetToDefaultOnPlay) {
        Value = std::move(stored);
        DefaultValue = std::move(defaultValue);
        ResetToDefaultOnPlay = resetToDefaultOnPlay;
    }

protected:
    T Value{};
    T DefaultValue{};
    bool ResetToDefaultOnPlay = true;
};

// A variable whose value can also be added to (two's-complement for integers, no bound).
template <typename T>
class AddableVariable : public Variable<T> {
public:
    using Variable<T>::Variable;
    using Variable<T>::SetValue;
    virtual void ApplyChange(T amount) { this->SetValue(Add(this->Value, amount)); }
    virtual void ApplyChange(const AddableVariable& amount) { ApplyChange(amount.Value); }

private:
    static T Add(T a, T b) {
        if constexpr (std::is_same_v<T, int>)
            return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
        else
            return a + b;
    }
};

class Bool : public Variable<bool> {
public:
    using Variable::Variable;
};
class Int : public AddableVariable<int> {
public:
    using AddableVariable::AddableVariable;
};
class Float : public AddableVariable<float> {
public:
    using AddableVariable::AddableVariable;
};
class String : public Variable<std::string> {
public:
    using Variable::Variable;
};
class Vector2Shared : public AddableVariable<Vec2> {
public:
    using AddableVariable::AddableVariable;
};

// A list that never gains a duplicate through Add.
template <typename T>
class Array : public Referable {
public:
    std::vector<T> list;

    int Count() const { return static_cast<int>(list.size()); }
    void Clear() { list.clear(); }
    bool Add(T t) {
        if (std::find(list.begin(), list.end(), t) != list.end()) return false;
        list.push_back(std::move(t));
        return true;
    }
    // Outside 0..Count the element is appended or put first.
    void InsertAtIndex(int index, T t) {
        index = std::clamp(index, 0, Count());
        list.insert(list.begin() + index, std::move(t));
    }
    bool Remove(const T& t) {
        auto it = std::find(list.begin(), list.end(), t);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    const T& operator[](int index) const { return list.at(static_cast<std::size_t>(index)); }
    void Load() {
        if (ResetToDefaultOnPlay) list.clear();
    }
    bool ResetToDefaultOnPlay = true;
};
using ArrayInt = Array<int>;

// A dictionary filled only during the run: loading always empties it.
template <typename K, typename V>
class RuntimeDictionary : public Referable {
public:
    std::map<K, V> KeyValuePairs;

    void Clear() { KeyValuePairs.clear(); }
    bool Add(const K& key, V value) { return KeyValuePairs.emplace(key, std::move(value)).second; }
    void AddOrUpdate(const K& key, V value) { KeyValuePairs[key] = std::move(value); }
    bool Remove(const K& key) { return KeyValuePairs.erase(key) > 0; }
    // A missing key reads as the value type's zero.
    V operator[](const K& key) const {
        auto it = KeyValuePairs.find(key);
        return it == KeyValuePairs.end() ? V{} : it->second;
    }
    void Load() { KeyValuePairs.clear(); }
};
using RuntimeDictionaryIntInt = RuntimeDictionary<int, int>;

} // namespace hr
