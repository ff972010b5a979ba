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
    static const std::vector<T*>& all() { return list(); }
    static void add(T* component) { list().push_back(component); }
    static void remove(T* component) { std::erase(list(), component); }

  private:
    static std::vector<T*>& list() {
        static std::vector<T*> components;
        return components;
    }
};

}  // namespace eng
