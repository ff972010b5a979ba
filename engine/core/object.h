#pragma once

#include <memory>

namespace eng {

// Common base of everything a reference can point at: game objects, their transforms and their
// components. The life token expires when the engine destroys the object, so references read as
// absent instead of dangling (see Ref).
class Object {
  public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // Shared by every reference to this object; expires when the owner lets the object go.
    virtual std::weak_ptr<const void> lifeToken() const = 0;
};

}  // namespace eng
