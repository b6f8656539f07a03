#pragma once
#include <memory>

namespace sr {

// Shared by an object or component and every handle to it; it dies with its owner,
// so a handle to something destroyed reads as empty instead of dangling.
struct LifeToken {};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<LifeToken> watch() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

// A handle to a scene object or a component that goes empty when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? target->lifetime().watch() : std::weak_ptr<LifeToken>{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other)
        : target_(other.get()), alive_(other.get() ? other.get()->lifetime().watch() : std::weak_ptr<LifeToken>{}) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<LifeToken> alive_;
};

}  // namespace sr
