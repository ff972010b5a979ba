// Every authored ball pattern, in each of the four layouts the builder can give it (as authored,
// mirrored, reversed, both): no ball starts inside an enemy's trigger or in the band a sliding
// wall sweeps, where it would be lost in the first physics step, before the player can act.
#include <algorithm>
#include <cmath>

#include "engine/physics/box_volume.h"
#include "engine/physics/sphere_volume.h"
#include "game/play/scr_wall.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

struct Aabb {
    eng::Vec3 min, max;
    // The distance from `p` to the box, 0 inside it.
    float distance(eng::Vec3 p) const {
        const eng::Vec3 d = glm::max(glm::max(min - p, p - max), eng::Vec3(0));
        return glm::length(d);
    }
};

// A hazard's reach in its pattern's space, as the builder leaves it: its trigger box, widened by
// a wall's slide.
Aabb reach(const eng::GameObject& hazard) {
    const eng::BoxVolume& box = *hazard.getComponent<eng::BoxVolume>();
    eng::Vec3 at = hazard.transform().localPosition();
    if (hazard.name().find("Enemy3") != std::string::npos) at.y = 0.5f;  // lifted by the builder
    const eng::Vec3 centre = at + box.centre();
    eng::Vec3 half = box.size() * 0.5f;
    if (const scr_wall* wall = hazard.getComponent<scr_wall>()) half.x += wall->moveDist * 0.5f;
    return {centre - half, centre + half};
}

class PatternHazards : public TrackTest {};

TEST_F(PatternHazards, NoBallStartsWithinAHazardsReachInAnyLayout) {
    startLevel(0);
    // A ball's sphere at the size the builder gives it, read off a ball of the built level.
    float ballRadius = 0;
    for (const eng::Transform* root : scene().roots())
        for (const eng::Transform* c : root->children())
            if (c->gameObject().compareTag("Ball"))
                ballRadius = c->gameObject().getComponent<eng::SphereVolume>()->worldShape().radius;
    ASSERT_GT(ballRadius, 0.6f);
    int patterns = 0, hazards = 0;
    for (const auto* list : {&game().obj_balls1, &game().obj_balls2, &game().obj_balls3,
                             &game().obj_balls4, &game().obj_balls5}) {
        for (const eng::Ref<eng::GameObject>& pattern : *list) {
            ++patterns;
            std::vector<const eng::GameObject*> balls, enemies;
            for (const eng::Transform* c : pattern->transform().children()) {
                const eng::GameObject& child = c->gameObject();
                if (child.compareTag("Enemy"))
                    enemies.push_back(&child);
                else if (!child.compareTag("BOOM"))
                    balls.push_back(&child);
            }
            hazards += static_cast<int>(enemies.size());
            // The layouts are whole-pattern turns and mirrors, applied to hazards and balls
            // alike; each is checked as the builder makes it.
            for (const eng::Vec2 flip :
                 {eng::Vec2{1, 1}, eng::Vec2{-1, 1}, eng::Vec2{-1, -1}, eng::Vec2{1, -1}}) {
                const auto place = [&](eng::Vec3 p) {
                    return eng::Vec3{p.x * flip.x, p.y, p.z * flip.y};
                };
                for (const eng::GameObject* enemy : enemies) {
                    const Aabb r = reach(*enemy);
                    const eng::Vec3 a = place(r.min), b = place(r.max);
                    const Aabb placed{glm::min(a, b), glm::max(a, b)};
                    for (const eng::GameObject* ball : balls) {
                        const eng::Vec3 at = place(ball->transform().localPosition());
                        EXPECT_GT(placed.distance(at), ballRadius)
                            << pattern->name() << ": the ball at (" << at.x << ", " << at.z
                            << ") starts within " << enemy->name() << " at x " << flip.x << ", z "
                            << flip.y;
                    }
                }
            }
        }
    }
    // The check saw the whole authored content.
    EXPECT_GT(patterns, 30);
    EXPECT_GT(hazards, 20);
}

}  // namespace
}  // namespace ruzar::test
