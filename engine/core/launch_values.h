#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

namespace eng {

// The launch values of one class's statics. Statics outlive scenes (and, in tests, engines), so
// a class that has them can put them back as a fresh launch has them. Each static is declared
// with its launch value as usual; the class then lists them once, after their declarations:
//
//     static inline float speed = 50;
//     static inline Ref<Transform> target;
//     static inline const LaunchValues launch_ = LaunchValues(speed, target);  // 50, empty
//
// The values are taken as the program starts, before any code can change them (the statics
// are initialised in the order they are declared); `restore` writes them all back.
template <class... T>
class LaunchValues {
  public:
    explicit LaunchValues(T&... statics) : statics_(&statics...), launch_(statics...) {}
    LaunchValues(const LaunchValues&) = delete;
    LaunchValues& operator=(const LaunchValues&) = delete;

    void restore() const {
        [this]<std::size_t... I>(std::index_sequence<I...>) {
            ((*std::get<I>(statics_) = std::get<I>(launch_)), ...);
        }
        (std::index_sequence_for<T...>{});
    }

  private:
    std::tuple<T*...> statics_;
    std::tuple<T...> launch_;
};

}  // namespace eng
