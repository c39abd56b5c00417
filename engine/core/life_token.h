#pragma once

#include <memory>

namespace engine {

// Shared liveness flag of an engine object. Weak references keep the token, not the object, so they can
// tell that their target is gone without touching freed memory.
struct LifeToken {
    bool alive = true;
};

// Base of everything a weak reference can point at (game objects and components).
class Object {
  public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

  protected:
    void MarkDead() { token_->alive = false; }

  private:
    std::shared_ptr<LifeToken> token_;
};

// A reference that reads null once its target has been destroyed. Keep these instead of raw pointers to
// anything that may die before the holder does (pooled objects, objects of another scene).
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : target_(target), token_(target ? target->Token() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakRef(const WeakRef<U>& other)
        : WeakRef(static_cast<T*>(other.Get())) {}

    T* Get() const { return token_ && token_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = WeakRef(); }

  private:
    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

}  // namespace engine
