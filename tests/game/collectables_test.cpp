// What a stage's ball pattern turns into: balls of one size on the loose layer, enemies thinned
// to the level's budget, the layout mirrored and reversed as a whole, the bonus stage's hazards
// switched off, and the ball count handed to the stage's cup.
#include <set>

#include "play_fixture.h"

namespace ruzar::test {
namespace {

using Collectables = TrackTest;

// Direct children only, switched off ones included; parts nested deeper, such as a barrel's fuse,
// are not listed.
std::vector<eng::GameObject*> childrenOf(const eng::GameObject& root) {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* c : root.transform().children()) out.push_back(&c->gameObject());
    return out;
}

// The object must have a MeshFilter. The result refers to the handle inside that component, so it
// shows later changes and must not outlive it.
const std::shared_ptr<eng::Mesh>& meshOf(const eng::GameObject& o) {
    return o.getComponent<eng::MeshFilter>()->mesh;
}

TEST_F(Collectables, ABudgetOfZeroLeavesEveryEnemyOffButBarrelsAndBallsStay) {
    // Scene edits come before startLevel, which builds the stages from the patterns found there.
    editScene([](eng::Scene& s, scr_Game& g) {
        useEverywhere(g, addPattern(s, "Mixed",
                                    {{"Enemy1 a", "Enemy"},
                                     {"Enemy2 b", "Enemy", {2, 0, 0}},
                                     {"Barrel", "BOOM", {-2, 0, 0}},
                                     {"Ball", "Untagged", {0, 0, 2}},
                                     {"Ball", "Untagged", {0, 0, 4}},
                                     {"Ball", "Untagged", {0, 0, 6}}}));
    });
    startLevel(0);
    ASSERT_EQ(scr_Perm::i_enemies, 0);
    const auto copies = copiesOf(scene(), "Mixed");
    // An ASSERT, because the loop below indexes the copies by stage. It also relies on copiesOf
    // returning them in stage order.
    ASSERT_EQ(copies.size(), 2u);
    for (int stage = 0; stage < 2; ++stage) {
        // Only the Enemy tag decides: enemies are off, while the barrel and balls stay on.
        for (const eng::GameObject* child : childrenOf(*copies[static_cast<size_t>(stage)]))
            EXPECT_EQ(child->activeSelf(), !child->compareTag("Enemy")) << child->name();
        // Three balls in the pattern; the barrel and the enemies are not counted.
        EXPECT_EQ(cup(stage).i_ballMax, 3);
    }
}

TEST_F(Collectables, EnemiesAreThinnedToTheBudgetOfAllowedKinds) {
    // i_level 15 allows three enemies of the kinds Enemy1 and Enemy2.
    const struct {
        const char* what;
        std::vector<PatternChild> enemies;
        int active;
        bool chosen;  // more candidates than the budget: a random few
    } cases[] = {
        {"five candidates",
         {{"Enemy1 a", "Enemy"},
          {"Enemy1 b", "Enemy"},
          {"Enemy2 c", "Enemy"},
          {"Enemy1 d", "Enemy"},
          {"Enemy2 e", "Enemy"}},
         3,
         true},
        {"two candidates and two of another kind",
         {{"Enemy1 a", "Enemy"},
          {"Enemy3 b", "Enemy"},
          {"Enemy2 c", "Enemy"},
          {"Enemy3 d", "Enemy"}},
         2,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The enemy count is a static that startLevel writes back, so without the reset the second
        // case would start from the first one's result.
        resetLaunchState();
        std::vector<PatternChild> children = c.enemies;
        children.push_back({"Ball", "Untagged", {0, 0, 3}});
        editScene(
            [&](eng::Scene& s, scr_Game& g) { useEverywhere(g, addPattern(s, "Foes", children)); });
        startLevel(15);
        // With five candidates the budget of three stands. With only two of an allowed kind it
        // drops from three to two.
        EXPECT_EQ(scr_Perm::i_enemies, c.active);  // written back, capped

        // Each inner set holds the names active in one stage, so equal picks collapse into one
        // entry.
        std::set<std::set<std::string>> picks;
        for (const eng::GameObject* copy : copiesOf(scene(), "Foes")) {
            std::set<std::string> active;
            for (const eng::GameObject* child : childrenOf(*copy)) {
                if (!child->compareTag("Enemy") || !child->activeSelf()) continue;
                active.insert(child->name());
                EXPECT_EQ(child->name().find("Enemy3"), std::string::npos) << "not allowed here";
            }
            EXPECT_EQ(active.size(), static_cast<size_t>(c.active));
            picks.insert(active);
        }
        // Five stages, each its own draw.
        if (c.chosen) {
            // Three out of five can be picked in 10 ways. With even, independent draws, five
            // stages would all agree only once in 10,000 times.
            EXPECT_GT(picks.size(), 1u);
        }
    }
}

// The balls start at three different scales and with two different tags, and must all end alike;
// the barrel is there to show what is left untouched.
TEST_F(Collectables, EveryBallEndsTheSameSizeOnTheLooseLayerInTheLevelsShape) {
    editScene([](eng::Scene& s, scr_Game& g) {
        eng::GameObject& pattern = addPattern(s, "Sizes",
                                              {{"Small", "Untagged", {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
                                               {"Tall", "Pickup", {2, 0, 0}, {1, 3, 1}},
                                               {"Big", "Untagged", {4, 0, 0}, {2, 2, 2}},
                                               {"Barrel", "BOOM", {-3, 0, 0}, {1.4f, 1.8f, 1.4f}}});
        // A part of the barrel that must keep its own look.
        eng::GameObject& fuse = s.create("Fuse", pattern.transform().child(3));
        fuse.setTag("Deko");
        // A mesh unlike the barrel's box, so that a change reaching down into the barrel's parts
        // would be noticed.
        fuse.addComponent<eng::MeshFilter>().mesh = gameMeshes().crystal;
        useEverywhere(g, pattern);
    });
    startLevel(3);
    // The array is indexed by the level number passed to startLevel, one below the displayed
    // level.
    const std::shared_ptr<eng::Mesh>& levelShape = game().mesh[3];  // the shape of level 4
    for (const eng::GameObject* copy : copiesOf(scene(), "Sizes")) {
        for (const eng::GameObject* child : childrenOf(*copy)) {
            SCOPED_TRACE(child->name());
            if (child->compareTag("BOOM")) {
                EXPECT_EQ(child->transform().localScale(), eng::Vec3(1.4f, 1.8f, 1.4f));
                // The barrel keeps its own box, and the fuse below it keeps its crystal.
                EXPECT_EQ(meshOf(*child), gameMeshes().unitBox);
                EXPECT_EQ(meshOf(child->transform().child(0)->gameObject()), gameMeshes().crystal);
                continue;
            }
            EXPECT_EQ(child->tag(), "Ball");
            EXPECT_EQ(child->layer(), kLayerLoose);
            // The same size on every axis, so Tall loses its stretched shape and Small and Big
            // meet in between.
            EXPECT_EQ(child->transform().localScale(), eng::Vec3(1.25f));
            EXPECT_EQ(meshOf(*child), levelShape);
            const auto* body = child->getComponent<eng::RigidBody>();
            EXPECT_EQ(body->mass(), 0);
            EXPECT_EQ(body->drag(), 0);
            EXPECT_EQ(body->angularDrag(), 0);
            EXPECT_TRUE(body->useGravity());
            EXPECT_EQ(body->interpolation(), eng::Interpolation::None);
            EXPECT_EQ(body->collisionDetection(), eng::CollisionDetection::Discrete);
        }
    }
}

// Half is rounded down: 9 balls need 4, 7 need 3, and a single ball needs 0.
TEST_F(Collectables, EachStagesCupWaitsForHalfItsBalls) {
    // A pattern of its own per stage index, to see which array each stage draws from.
    const int balls[] = {9, 1, 4, 7, 2};
    editScene([&](eng::Scene& s, scr_Game& g) {
        // The arrays are listed in stage order, so lists[i] is the one that stage i should draw
        // from.
        std::vector<eng::Ref<eng::GameObject>>* lists[] = {
            &g.obj_balls1, &g.obj_balls2, &g.obj_balls3, &g.obj_balls4, &g.obj_balls5};
        for (int i = 0; i < 5; ++i) {
            std::vector<PatternChild> children = ballBlock(balls[i], 0);
            // The barrel and the enemy must not be counted by the cup, or its maximum would be two
            // too high.
            children.push_back({"Barrel", "BOOM", {-4, 0, 0}});
            children.push_back({"Enemy1", "Enemy", {4, 0, 0}});
            *lists[i] = {&addPattern(s, "Stage" + std::to_string(i), children)};
        }
    });
    startLevel(7);
    // The loop asks for the cups of stages 0 to 4, so it must not run with fewer.
    ASSERT_EQ(scr_Perm::i_stages, 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("stage " + std::to_string(i));
        // Exactly one copy means that no other stage drew from this array.
        ASSERT_EQ(copiesOf(scene(), "Stage" + std::to_string(i)).size(), 1u);
        // The five ball counts all differ, so a match also shows that the cup belongs to this
        // pattern's stage.
        EXPECT_EQ(cup(i).i_ballMax, balls[i]);
        EXPECT_EQ(cup(i).i_ballNeed, balls[i] / 2);
        EXPECT_EQ(cup(i).txt_ballCount->text, "0/" + std::to_string(balls[i] / 2));
    }
}

TEST_F(Collectables, MirroringAndReversalMoveTheWholeLayout) {
    editScene([](eng::Scene& s, scr_Game& g) {
        useEverywhere(g,
                      addPattern(s, "Layout",
                                 {{"Ball", "Untagged", {2, 0, 5}},
                                  {"Barrel", "BOOM", {3, 0, 0}},
                                  {"Enemy3 lifted", "Enemy", {-4, 4, 1}},
                                  {"Enemy1 turned", "Enemy", {-6, 0, 0}, {1, 1, 1}, {0, 45, 0}},
                                  {"Enemy2 slider", "Enemy", {6, 0, 0}, {1, 1, 1}, {0, 30, 0}}}));
    });
    const eng::Quat facingPlayer = eng::fromEuler({0, 180, 0});
    // Collect what was seen over all stages and loads. The loop ends early once both mirrorings
    // and both directions have turned up.
    std::set<float> mirrors;
    std::set<bool> reversals;
    // Every stage draws its own orientation; a few levels show all four.
    for (int load = 0; load < 4 && (mirrors.size() < 2 || reversals.size() < 2); ++load) {
        resetLaunchState();
        // Five stages a load give up to 20 draws in four loads, so missing one of the variants by
        // chance is very unlikely.
        startLevel(7);
        for (eng::GameObject* copy : copiesOf(scene(), "Layout")) {
            const eng::Transform& root = copy->transform();
            const bool reversed = eng::angleBetween(root.localRotation(), facingPlayer) < 0.01f;
            if (!reversed) {
                // A layout lies either as authored or turned by half a circle; no angle in between
                // is accepted.
                EXPECT_LT(eng::angleBetween(root.localRotation(), eng::kIdentityRotation), 0.01f);
            }
            // The first ball was authored at x = 2, so its x over 2 is the mirror factor: 1 as
            // authored, -1 when mirrored. The checks below multiply the other authored x values by
            // it.
            const float f = root.child(0)->localPosition().x / 2;
            ASSERT_NEAR(std::abs(f), 1, 1e-5f);
            mirrors.insert(f);
            reversals.insert(reversed);
            SCOPED_TRACE(std::string(reversed ? "reversed" : "as authored") +
                         (f < 0 ? ", mirrored" : ""));

            EXPECT_NEAR(root.child(1)->localPosition().x, 3 * f, 1e-5f);  // the barrel follows
            // Only x is mirrored. The height drops from the authored 4 to 0.5 and z stays at 1, so
            // mirrored this enemy ends at (4, 0.5, 1).
            EXPECT_EQ(root.child(2)->localPosition(), eng::Vec3(-4 * f, 0.5f, 1));
            EXPECT_NEAR(root.child(3)->localPosition().x, -6 * f, 1e-5f);
            // Enemies face the player whichever way the pattern lies; the slider turns with it.
            EXPECT_LT(eng::angleBetween(root.child(3)->rotation(), facingPlayer), 0.01f);
            // Compared in local space: the slider keeps its authored 30 degrees, neither negated
            // by mirroring nor replaced by the turn towards the player. In a reversed layout it
            // therefore stands at 210 degrees in the world.
            EXPECT_LT(eng::angleBetween(root.child(4)->localRotation(), eng::fromEuler({0, 30, 0})),
                      0.01f);
            if (reversed) {
                // Balls are not turned one by one; in world space they take the turn of the root.
                EXPECT_LT(eng::angleBetween(root.child(0)->rotation(), facingPlayer), 0.01f);
            }
        }
    }
    // Exactly two values of each kind must have appeared, so a level that never mirrors or never
    // reverses fails here.
    EXPECT_EQ(mirrors.size(), 2u);
    EXPECT_EQ(reversals.size(), 2u);
}

TEST_F(Collectables, TheBonusStageKeepsItsCrystalBallsAndLosesItsHazards) {
    editScene([](eng::Scene& s, scr_Game& g) {
        std::vector<PatternChild> children = ballBlock(6, 0);
        children.push_back({"Barrel", "BOOM", {-4, 0, 0}});
        children.push_back({"Enemy1", "Enemy", {4, 0, 0}});
        useEverywhere(g, addPattern(s, "Gems", children));
    });
    startLevel(4);  // displayed level 5: stage 3 is the bonus line
    const auto copies = copiesOf(scene(), "Gems");
    // Level 4 has four stages, and the loop below indexes their copies.
    ASSERT_EQ(copies.size(), 4u);
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const bool bonus = stage == 3;
        // The bonus stage counts its balls like the others, although their look differs.
        EXPECT_EQ(cup(stage).i_ballMax, 6);
        for (const eng::GameObject* child : childrenOf(*copies[static_cast<size_t>(stage)])) {
            // Enemies are off in all four stages here, barrels only in the bonus stage.
            if (child->compareTag("Enemy") || (bonus && child->compareTag("BOOM"))) {
                EXPECT_FALSE(child->activeSelf()) << child->name();
            } else {
                EXPECT_TRUE(child->activeSelf()) << child->name();
            }
            if (child->compareTag("Ball")) {
                // Ordinary stages use the level's own shape, index 4 for level 4; the bonus stage
                // replaces it with the crystal.
                EXPECT_EQ(meshOf(*child), bonus ? game().ms_crystal : game().mesh[4]);
                if (bonus) {
                    EXPECT_EQ(child->getComponent<eng::MeshRenderer>()->material,
                              game().mat_crystal);
                }
            } else {
                // The crystal look is for balls alone: even in the bonus stage, barrels and
                // enemies keep their box while switched off.
                EXPECT_EQ(meshOf(*child), gameMeshes().unitBox) << child->name();
            }
        }
    }
}

}  // namespace
}  // namespace ruzar::test
