#pragma once

// A reference that outlives its target safely. Anything that keeps an object or component past one
// call holds a Ref: it is a slot and a generation, and reads as empty once the target is gone.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace hr {

class Object;
class Component;

// The slot table behind every Ref. Objects and components take a slot when made and free it when
// destroyed; freeing bumps the generation, so older Refs to the slot go empty.
class Handles {
public:
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
    };

    static Handle Take(void* target);
    static void Release(Handle handle);
    static void* Resolve(Handle handle);
    static std::size_t LiveCount();
};

// Anything a Ref can point at derives from Referable: it owns its slot.
class Referable {
public:
    Referable() : handle_(Handles::Take(this)) {}
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Handles::Release(handle_); }

    Handles::Handle GetHandle() const { return handle_; }

private:
    Handles::Handle handle_;
};

void ReportEmptyRef(const char* typeName);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = static_cast<const Referable*>(target)->GetHandle();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null once it is gone.
    T* Get() const {
        if (handle_.slot == 0) return nullptr;
        auto* target = static_cast<Referable*>(Handles::Resolve(handle_));
        return target ? static_cast<T*>(target) : nullptr;
    }

    // Dereferencing an empty Ref is a programming error: it stops the game with a message rather than
    // touching freed memory.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two Refs are equal when they name the same target; two empty Refs are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { handle_ = {}; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) ReportEmptyRef(typeid(T).name());
        return target;
    }

    Handles::Handle handle_{};
};

} // namespace hr
