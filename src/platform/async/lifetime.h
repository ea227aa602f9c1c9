#pragma once

#include <QString>
#include <concepts>
#include <functional>
#include <memory>

namespace vellmoor {

// A shared reference to a service, a game object, an asset or a view.
template <class T>
using Ref = std::shared_ptr<T>;

class Owner;

// Marks how long something lasts. What was taken in its name (a subscription, a touch block, a back-key action) is
// let go when it ends. Views and shared objects have one; a coroutine that needs a key declares one as a local.
class Lifetime {
public:
    explicit Lifetime(QString name = {}) : name_(std::move(name)) {}
    // A copy is a new thing: nothing held by the original carries over.
    Lifetime(const Lifetime& other) : name_(other.name_) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { End(); }

    void End();
    void SetName(QString name) { name_ = std::move(name); }

private:
    friend class Owner;
    struct State;
    const std::shared_ptr<State>& SharedState() const;

    QString name_;
    bool ended_ = false;
    mutable std::shared_ptr<State> state_;
};

// Names a lifetime without prolonging it. Pass `this`, a Ref or a Lifetime wherever one is asked for.
class Owner {
public:
    Owner(const Lifetime& lifetime) : state_(lifetime.SharedState()) {}
    Owner(const Lifetime&&) = delete;
    template <class T>
        requires requires(const T& object) { object.Life(); }
    Owner(const T* object) : Owner(object->Life()) {}
    template <class T>
    Owner(const Ref<T>& object) : Owner(object.get()) {}

    // An owner that lasts as long as the program.
    static Owner Forever();

    bool IsAlive() const;
    QString Name() const;
    // Runs `action` when the lifetime ends, or at once if it has.
    void OnEnd(std::function<void()> action) const;

    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<Lifetime::State> state_;
};

// The base of everything that is held by Ref and has member coroutines: each keeps its object alive until it ends.
// That holds only once a Ref exists, so start none from a constructor.
class Shared : public std::enable_shared_from_this<Shared> {
public:
    virtual ~Shared() = default;

    const Lifetime& Life() const { return life_; }
    Ref<const void> KeepAlive() const { return weak_from_this().lock(); }

private:
    Lifetime life_;
};

// The base of service interfaces; one class may implement several.
class Service : public virtual Shared {};

template <class T>
concept KeepsAlive = requires(const T& object) {
    { object.KeepAlive() } -> std::same_as<Ref<const void>>;
};

// A Ref to a shared object or a view, from a plain pointer such as `this`.
template <KeepsAlive T>
Ref<T> RefTo(T* object) {
    return object ? Ref<T>(object->KeepAlive(), object) : nullptr;
}

}  // namespace vellmoor
