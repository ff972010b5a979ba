// The pull zone in front of the machine, with the scene's own zone and real physics: a ball
// inside is drawn straight to the centre in the ground plane at 15 a second; nothing else is.
#include <algorithm>

#include "engine/render/particle_effect.h"
#include "engine/render/render_world.h"
#include "game/play/scr_Staubsauger.h"
#include "game/presentation/beach_look.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

using PullZone = PlayTest;

TEST_F(PullZone, DrawsBallsInsideStraightToItsCentre) {
    startLevel(0);
    eng::GameObject& zone = object("PullZone");
    // Over the water beside the track, away from the machine and the balls; the run has not
    // started, so the machine leaves the zone where it is put.
    const eng::Vec3 centre{100, 0, 60};
    zone.transform().setPosition(centre);
    // Offsets in units of the zone's reach, at the height of its volume's middle, so that they
    // stay inside however the zone is shaped and sized.
    const eng::WorldShape shape = zone.getComponent<eng::Volume>()->worldShape();
    const float reach = shape.kind == eng::WorldShape::Kind::Sphere
                            ? shape.radius
                            : std::min(shape.halfExtents.x, shape.halfExtents.z);
    const float middle = shape.centre.y - centre.y;
    const auto inside = [&](float x, float z) { return eng::Vec3(x * reach, middle, z * reach); };
    const struct {
        const char* what;
        const char* tag;
        eng::Vec3 offset;
        bool zoneActive;
        bool pulled;
    } cases[] = {
        {"a ball ahead and to the right", "Ball", inside(0.3f, 0.4f), true, true},
        {"a ball behind and to the left", "Ball", inside(-0.5f, -0.2f), true, true},
        {"a ball right over the centre", "Ball", inside(0, 0), true, true},
        {"a hazard", "Enemy", inside(0.3f, 0.4f), true, false},
        {"the machine", "Player", inside(0.3f, 0.4f), true, false},
        {"a ball, the zone switched off", "Ball", inside(0.3f, 0.4f), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zone.setActive(c.zoneActive);
        eng::GameObject& ball = scene().create("TestBall");
        ball.setTag(c.tag);
        ball.setLayer(kLayerLoose);
        ball.transform().setPosition(centre + c.offset);
        ball.addComponent<eng::SphereVolume>().setRadius(0.6f);
        const auto& body = ball.addComponent<eng::RigidBody>();
        frames(3);  // two physics steps

        // The pull of the last step, from where the ball then was.
        eng::Vec3 toCentre = centre - ball.transform().position();
        toCentre.y = 0;
        const eng::Vec3 v = body.velocity();
        if (!c.pulled) {
            EXPECT_EQ(v.x, 0);
            EXPECT_EQ(v.z, 0);
            EXPECT_LT(v.y, 0);  // falling
        } else if (glm::length(c.offset * eng::Vec3(1, 0, 1)) == 0) {
            EXPECT_EQ(v, eng::Vec3(0));
        } else {
            EXPECT_LT(glm::length(toCentre), glm::length(c.offset * eng::Vec3(1, 0, 1)));
            // The whole velocity is replaced, so a ball inside does not fall either.
            EXPECT_NEAR(glm::length(v), 15, 1e-3f);
            EXPECT_EQ(v.y, 0);
            EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(toCentre)), 0.99999f);
        }
        scene().destroy(ball);
        frames(1);
    }
}

// The zone's glints, through a real run on a day and a night beach: they take the beach's colour,
// stay within the zone's reach as it drives on, and are not drawn while the zone is off.
TEST_F(PullZone, ItsGlintsCircleItInTheBeachsColourWhileItIsOn) {
    for (int level : {0, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        startLevel(level);
        eng::GameObject& zone = object("PullZone");
        auto* glints = zone.getComponentInChildren<eng::ParticleEffect>();
        ASSERT_NE(glints, nullptr);
        const BeachLook& look = *object("BeachLook").getComponent<BeachLook>();
        EXPECT_EQ(glints->startColor, look.style().glints);

        tapToStart();
        const float startZ = zone.transform().position().z;
        frames(90);
        ASSERT_GT(zone.transform().position().z, startZ + 5);  // the zone drove on
        ASSERT_FALSE(glints->particles().empty());
        const float reach = zone.getComponent<eng::Volume>()->worldShape().radius;
        for (const auto& p : glints->particles()) {
            eng::Vec3 offset = p.position - zone.transform().position();
            offset.y = 0;
            EXPECT_LT(glm::length(offset), reach);
        }

        const auto drawn = [&] {
            const auto& live =
                scene().engine().module<eng::RenderWorld>()->all<eng::ParticleEffect>();
            return std::find(live.begin(), live.end(), glints) != live.end();
        };
        EXPECT_TRUE(drawn());
        zone.setActive(false);
        EXPECT_FALSE(drawn());
    }
}

}  // namespace
}  // namespace ruzar::test
