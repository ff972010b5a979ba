#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"

namespace eng {

// A ribbon left behind by the moving object, drawn facing the camera. While `emitting`, the
// object's drawn position is sampled after every frame; each sample lives `lifetime` seconds.
// Along the ribbon, time 0 of the gradient and of the width is the head (the newest sample),
// time 1 the tail. Stopping the emission leaves the ribbon to fade out.
class Trail final : public Behaviour<Trail> {
  public:
    struct Point {
        Vec3 position;
        double time;  // Time::time when it was sampled
    };
    // More samples than this drop the oldest; a long fast ribbon gets coarser, never larger.
    static constexpr size_t kMaxPoints = 256;

    Gradient colorGradient;
    float lifetime = 1.0f;  // seconds
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::shared_ptr<Material> material;  // optional: its colour tints the gradient

    // Drops every sample (after a teleport).
    void clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }

    void onEnable() override { RenderWorld::join(*this); }
    void onDisable() override { RenderWorld::leave(*this); }
    void onAfterFrame() override;

    void fields(FieldVisitor& v) override {
        v.visit("lifetime", lifetime);
        v.visit("startWidth", startWidth);
        v.visit("endWidth", endWidth);
        v.visit("minVertexDistance", minVertexDistance);
        v.visit("emitting", emitting);
        v.visit("material", material);
    }

  private:
    std::vector<Point> points_;
};

}  // namespace eng
