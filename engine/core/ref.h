#pragma once

#include <memory>

#include "engine/core/object.h"

namespace eng {

// A non-owning reference to an engine object. It reads as absent (null) once the object has been
// destroyed, never as a dangling pointer. Copying a template remaps every RefBase held in a
// component's field list to the counterpart inside the copy.
class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(const Object* target) { reset(target); }

    Object* object() const { return life_.expired() ? nullptr : raw_; }
    explicit operator bool() const { return object() != nullptr; }

    void reset(const Object* target = nullptr) {
        raw_ = const_cast<Object*>(target);
        life_ = target ? target->lifeToken() : std::weak_ptr<const void>{};
    }

  protected:
    Object* raw_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : RefBase(target) {}
    Ref(const T& target) : RefBase(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other.get()) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace eng
