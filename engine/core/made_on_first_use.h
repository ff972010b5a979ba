#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

namespace eng {

// An asset's content (a texture's pixels, a clip's samples) made by a function the first time
// anything reads it, so a run that never draws or plays the asset never pays for making it.
// Whichever thread asks first makes it; others asking meanwhile wait for it. The function is
// dropped once it has run; if it throws, nothing is kept and the next read tries again.
template <class T>
class MadeOnFirstUse {
  public:
    using Make = std::function<T()>;

    explicit MadeOnFirstUse(T value) : value_(std::move(value)), made_(true) {}
    explicit MadeOnFirstUse(Make make) : make_(std::move(make)) {}
    MadeOnFirstUse(const MadeOnFirstUse&) = delete;
    MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

    const T& get() const {
        if (!made_.load(std::memory_order_acquire)) makeNow();
        return value_;
    }
    T& get() {
        if (!made_.load(std::memory_order_acquire)) makeNow();
        return value_;
    }
    bool made() const { return made_.load(std::memory_order_acquire); }

  private:
    void makeNow() const {
        std::lock_guard lock(mutex_);
        if (made_.load(std::memory_order_relaxed)) return;
        value_ = make_();
        make_ = nullptr;
        made_.store(true, std::memory_order_release);
    }

    // Reading made content is logically const: the first read makes it.
    mutable Make make_;
    mutable T value_{};
    mutable std::atomic<bool> made_{false};
    mutable std::mutex mutex_;
};

}  // namespace eng
