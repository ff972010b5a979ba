#pragma once

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

namespace eng {

// Every class's launch values, in one process-wide list, as the statics they keep are: see
// restoreAllLaunchValues.
class LaunchValuesBase {
  public:
    LaunchValuesBase(const LaunchValuesBase&) = delete;
    LaunchValuesBase& operator=(const LaunchValuesBase&) = delete;

    virtual void restore() const = 0;

  protected:
    LaunchValuesBase() { all().push_back(this); }
    ~LaunchValuesBase() { std::erase(all(), this); }

  private:
    friend void restoreAllLaunchValues();
    // Made on first use and never destroyed, so lists destroyed at exit still find it.
    static std::vector<const LaunchValuesBase*>& all() {
        static auto* lists = new std::vector<const LaunchValuesBase*>();
        return *lists;
    }
};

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
class LaunchValues final : public LaunchValuesBase {
  public:
    explicit LaunchValues(T&... statics) : statics_(&statics...), launch_(statics...) {}

    void restore() const override {
        [this]<std::size_t... I>(std::index_sequence<I...>) {
            ((*std::get<I>(statics_) = std::get<I>(launch_)), ...);
        }
        (std::index_sequence_for<T...>{});
    }

  private:
    std::tuple<T*...> statics_;
    std::tuple<T...> launch_;
};

// Puts back the statics of every class that lists them, as a fresh launch has them, without
// naming the classes: each test of the game starts so.
inline void restoreAllLaunchValues() {
    for (const LaunchValuesBase* list : LaunchValuesBase::all()) list->restore();
}

}  // namespace eng
