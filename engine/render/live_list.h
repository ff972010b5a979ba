#pragma once

#include <algorithm>
#include <vector>

namespace eng {

// The live components of one kind, in the order they became live. Render components join in
// onEnable and leave in onDisable, so the renderer walks these short lists each frame instead of
// the whole hierarchy, and headless runs keep the same lists without drawing them.
template <class T>
class LiveList {
  public:
    const std::vector<T*>& all() const { return components_; }
    void add(T* component) { components_.push_back(component); }
    void remove(T* component) { std::erase(components_, component); }

  private:
    std::vector<T*> components_;
};

}  // namespace eng
