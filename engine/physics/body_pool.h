#pragma once

// Storage for Bullet's rigid bodies. Internal to engine/physics.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace eng {

// Bullet bodies side by side in chunks, in the order they are made. Every Bullet step walks all
// its bodies several times; made one by one among the game's objects and components they would
// lie scattered, and each walk would read memory out of order.
class BodyPool {
  public:
    struct Release {
        BodyPool* pool;
        void operator()(btRigidBody* body) const { pool->release(body); }
    };
    using Body = std::unique_ptr<btRigidBody, Release>;

    BodyPool() = default;
    BodyPool(const BodyPool&) = delete;

    Body make(const btRigidBody::btRigidBodyConstructionInfo& info) {
        void* place = nullptr;
        if (!free_.empty()) {
            place = free_.back();
            free_.pop_back();
        } else {
            if (chunks_.empty() || used_ == kChunk) {
                chunks_.push_back(std::make_unique<Slot[]>(kChunk));
                used_ = 0;
            }
            place = &chunks_.back()[used_++];
        }
        return Body(new (place) btRigidBody(info), Release{this});
    }

  private:
    static constexpr size_t kChunk = 256;
    struct alignas(alignof(btRigidBody)) Slot {
        std::byte bytes[sizeof(btRigidBody)];
    };

    void release(btRigidBody* body) {
        body->~btRigidBody();
        free_.push_back(body);
    }

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<void*> free_;
    size_t used_ = 0;  // slots taken in the last chunk
};

}  // namespace eng
