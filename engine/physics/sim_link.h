#pragma once

namespace eng {

// A component's link to its record in the physics world. A copy starts unlinked: the copy of a
// template is a new body or volume that registers by itself when it becomes live.
template <class Record>
class SimLink {
  public:
    SimLink() = default;
    SimLink(const SimLink&) {}
    SimLink& operator=(const SimLink&) { return *this; }

    Record* get() const { return record_; }
    Record* operator->() const { return record_; }
    explicit operator bool() const { return record_ != nullptr; }
    void set(Record* record) { record_ = record; }

  private:
    Record* record_ = nullptr;
};

}  // namespace eng
