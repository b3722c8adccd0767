#pragma once

// One multicast event type serves every hub. A handler is an object and one of its member functions
// (or a free function), so an equal handler can be removed. A raise walks the list as it stood when the
// raise began: handlers added or removed meanwhile take effect from the next raise. A handler whose
// object is a component or an object that has since been destroyed is skipped.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"

namespace hr {

// Every event alive in the process, so that a long run can count the subscriptions the whole game
// holds and see them come back to where they were.
class EventRegistry {
public:
    // Handlers whose owners are still there, summed over every event that exists now.
    static std::size_t LiveHandlers();

protected:
    EventRegistry();
    EventRegistry(const EventRegistry&);
    // An assigned event keeps its own place in the registry, whoever it is assigned from.
    EventRegistry& operator=(const EventRegistry&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    ~EventRegistry();
    virtual std::size_t LiveCount() const = 0;

private:
    EventRegistry* previous_ = nullptr;
    EventRegistry* next_ = nullptr;
};

template <typename... Args>
class Event : public EventRegistry {
public:
    template <typename T>
    void Add(T* target, void (T::*method)(Args...)) {
        Replace([&](List& list) { list.push_back(MakeHandler(target, method)); });
    }
    void Add(void (*function)(Args...)) {
        Replace([&](List& list) { list.push_back(MakeHandler(function)); });
    }
    // Removes the last handler equal to this one; one that is not there changes nothing.
    template <typename T>
    void Remove(T* target, void (T::*method)(Args...)) {
        RemoveKey(MakeHandler(target, method).key);
    }
    void Remove(void (*function)(Args...)) { RemoveKey(MakeHandler(function).key); }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) {
            if (h.alive && !h.alive()) continue;
            h.call(args...);
        }
    }
    bool HasHandlers() const { return list_ && !list_->empty(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }

private:
    std::size_t LiveCount() const override {
        if (!list_) return 0;
        return static_cast<std::size_t>(
            std::count_if(list_->begin(), list_->end(), [](const Handler& h) { return !h.alive || h.alive(); }));
    }

    struct Key {
        const void* target = nullptr;
        unsigned char method[sizeof(void(Referable::*)())]{};
        bool operator==(const Key& o) const {
            return target == o.target && std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };
    struct Handler {
        Key key;
        std::function<void(Args...)> call;
        std::function<bool()> alive;
    };
    using List = std::vector<Handler>;

    template <typename T>
    static Handler MakeHandler(T* target, void (T::*method)(Args...)) {
        Handler h;
        h.key.target = target;
        static_assert(sizeof(method) <= sizeof(h.key.method));
        std::memcpy(h.key.method, &method, sizeof(method));
        h.call = [target, method](Args... args) { (target->*method)(args...); };
        if constexpr (std::is_base_of_v<Referable, T>) {
            Ref<T> ref(target);
            h.alive = [ref] { return static_cast<bool>(ref); };
        }
        return h;
    }
    static Handler MakeHandler(void (*function)(Args...)) {
        Handler h;
        h.key.target = reinterpret_cast<const void*>(function);
        h.call = function;
        return h;
    }
    template <typename F>
    void Replace(F&& edit) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        // Drop handlers whose targets are gone while we are rebuilding anyway.
        std::erase_if(*next, [](const Handler& h) { return h.alive && !h.alive(); });
        edit(*next);
        list_ = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
    }
    void RemoveKey(const Key& key) {
        if (!list_) return;
        Replace([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (it->key == key) {
                    list.erase(std::next(it).base());
                    return;
                }
        });
    }

    std::shared_ptr<const List> list_;
};

} // namespace hr
