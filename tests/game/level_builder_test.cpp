// The track as the builder lays it out for a level: stages end to end along +z, each wider than
// the one before, the cups, walls and stop lines where the machine meets them, the scenery of
// the level's tier and the bonus stage of every fifth level.
#include <algorithm>

#include "engine/render/primitives.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

using LevelBuilder = TrackTest;

// Searches direct children only and keeps their order, so callers can read index 0 as the piece on
// the -x side and index 1 as the one on +x. The prefix match also accepts names with anything
// after the kind.
std::vector<eng::GameObject*> childrenNamed(const eng::Transform& stage, std::string_view prefix) {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* c : stage.children())
        if (c->gameObject().name().starts_with(prefix)) out.push_back(&c->gameObject());
    return out;
}

// The mesh hangs on the piece's first child, not on the piece itself, so a piece without that
// child or its MeshFilter must not be passed in.
const std::shared_ptr<eng::Mesh>& modelMesh(const eng::GameObject& piece) {
    return piece.transform().child(0)->gameObject().getComponent<eng::MeshFilter>()->mesh;
}

// Compares mesh pointers, not shapes: a copy counts as drawn from a pool when it shares its mesh
// object with one of the pool's templates.
bool drawnFrom(const eng::GameObject& piece, const std::vector<eng::Ref<eng::GameObject>>& pool) {
    return std::any_of(pool.begin(), pool.end(), [&](const eng::Ref<eng::GameObject>& t) {
        return modelMesh(*t) == modelMesh(piece);
    });
}

// Expected widths come from stageWidth by way of trackWidth, so this test holds ground, cup, walls
// and stop line to that one function. Lengths and wall offsets are read off the authored stage
// template, so edits to the content move the expectations along with it.
TEST_F(LevelBuilder, StagesLieEndToEndAndWidenByAnEighth) {
    // One level for each stage count from 2 to 5.
    const struct { int level, stages; } levels[] = {{0, 2}, {2, 3}, {4, 4}, {7, 5}};
    for (const auto& c : levels) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The stage count and the cup list are statics that outlive a turn of the loop, hence the
        // reset before each level is loaded.
        resetLaunchState();
        startLevel(c.level);
        // Both counts must hold before the loop below indexes roots and cups by stage. A failed
        // ASSERT leaves the whole test, so the remaining levels are skipped too.
        ASSERT_EQ(scr_Perm::i_stages, c.stages);
        ASSERT_EQ(scr_Game::scr_cup.size(), static_cast<size_t>(c.stages));

        const scr_Cup& authored = authoredCup();
        const float templateLength = game().pref_stage->transform().child(0)->localScale().z;
        const float length = templateLength + kGroundExtension;
        // The template's own counter, reached by its place in the hierarchy. It gives the
        // unstretched scale that the built counters are compared with.
        const eng::Transform& authoredCounter =
            *game().pref_stage->transform().child(3)->child(0)->child(0);
        const std::vector<eng::Transform*> roots = stageRoots();
        for (int i = 0; i < c.stages; ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            const eng::Transform& stage = *roots[static_cast<size_t>(i)];
            const float w = trackWidth(i);
            // A stage's position is the centre of its ground, hence the half length. Stage 2, for
            // example, lies at kFirstGroundStart + 2.5 * length + 2 * kGap.
            const float z =
                kFirstGroundStart + length / 2 + static_cast<float>(i) * (length + kGap);
            EXPECT_NEAR(stage.position().z, z, 1e-3f);
            EXPECT_FLOAT_EQ(stage.position().x, 0);
            EXPECT_FLOAT_EQ(stage.position().y, -kRootToGround);

            const eng::Transform& ground = *stage.child(0);
            EXPECT_FLOAT_EQ(ground.localScale().x, w);
            EXPECT_FLOAT_EQ(ground.localScale().z, length);
            // z + length / 2 is the far end of this stage's ground; the cup is measured from
            // there, so it moves with the extension too.
            EXPECT_NEAR(cup(i).transform().position().z, z + length / 2 + kCupBeyondEnd, 1e-3f);
            // The cup is scaled in proportion to the track: a stage exactly kTrackWidth wide would
            // leave it at scale 1.
            EXPECT_FLOAT_EQ(cup(i).transform().localScale().x, w / kTrackWidth);
            EXPECT_NEAR(stage.child(2)->localPosition().z, length / 2 - kStopLineBeforeEnd, 1e-4f);
            EXPECT_NEAR(stage.child(3)->child(0)->localPosition().z, length / 2 + kFarPostBeyondEnd,
                        1e-4f);

            // The walls stand on the track's edges and run its whole length.
            EXPECT_NEAR(cup(i).tr_L->position().x, authored.tr_L->localPosition().x - w / 2, 1e-4f);
            EXPECT_NEAR(cup(i).tr_R->position().x, authored.tr_R->localPosition().x + w / 2, 1e-4f);
            // Stretched by the ratio of the lengths instead of by adding the extension, so the
            // result holds whatever length the wall has at scale 1.
            EXPECT_NEAR(cup(i).tr_L->localScale().z,
                        authored.tr_L->localScale().z * length / templateLength, 1e-3f);
            EXPECT_NEAR(cup(i).tr_R->localScale().z,
                        authored.tr_R->localScale().z * length / templateLength, 1e-3f);
            // Only the width follows the track; the other two sizes are fixed.
            EXPECT_EQ(cup(i).stop->localScale(), eng::Vec3(w, 50, 150));

            // The counter over the gap is not stretched with the gap pieces.
            const eng::Transform& counter = *cup(i).txt_ballCount->transform().parent();
            // The counter stays a descendant of a gap piece, so the builder has to cancel that
            // piece's stretch. The world scale compared next shows whether it did.
            EXPECT_TRUE(counter.isChildOf(*stage.child(3)->child(0)));
            EXPECT_NEAR(counter.lossyScale().x, authoredCounter.lossyScale().x, 1e-5f);
            EXPECT_NEAR(counter.position().x, 0, 1e-4f);
        }

        const std::vector<eng::GameObject*> ends = copiesOf(scene(), "End");
        ASSERT_EQ(ends.size(), 1u);
        const eng::Transform& end = ends[0]->transform();
        // Each stage adds a length and a gap, but there is no gap after the last ground, so one is
        // taken off again: two stages end at kFirstGroundStart + 2 * length + kGap.
        const float lastGroundEnd =
            kFirstGroundStart + static_cast<float>(c.stages) * (length + kGap) - kGap;
        // Subtracting half the end piece's depth gives its near edge, which must lie one ordinary
        // gap beyond the last ground.
        EXPECT_NEAR(end.position().z - end.localScale().z / 2, lastGroundEnd + kGap, 1e-3f);
        EXPECT_FLOAT_EQ(end.position().y, -kRootToGround);
    }
}

TEST_F(LevelBuilder, TheSceneryFollowsTheLevelsTier) {
    enum End { kBeach, kHouses, kForest };
    // The levels sit on both sides of the changes at 30, 60 and 90, so a boundary moved by one
    // level fails here. The decoration lasts through level 59, overlapping the single house that
    // starts at 30.
    const struct {
        int level;
        bool deko;
        int houses, forests;
        End end;
    } tiers[] = {
        {0, true, 0, 0, kBeach},    {29, true, 0, 0, kBeach},   {30, true, 1, 0, kHouses},
        {59, true, 1, 0, kHouses},  {60, false, 2, 0, kHouses}, {89, false, 2, 0, kHouses},
        {90, false, 0, 2, kForest},
    };
    for (const auto& t : tiers) {
        SCOPED_TRACE("level " + std::to_string(t.level));
        resetLaunchState();
        startLevel(t.level);
        const std::vector<eng::Transform*> roots = stageRoots();
        for (int i = 0; i < scr_Perm::i_stages; ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            const eng::Transform& stage = *roots[static_cast<size_t>(i)];
            const float w = trackWidth(i);
            const auto dekos = childrenNamed(stage, "Deko");
            ASSERT_EQ(dekos.size(), t.deko ? 1u : 0u);
            if (t.deko) {
                // On the water line, its two sides on the stage's edges.
                const eng::Transform& deko = dekos[0]->transform();
                // The stage root lies kRootToGround below zero, so adding it back puts the
                // decoration at world height kWaterLevel.
                EXPECT_EQ(deko.localPosition(), eng::Vec3(0, kRootToGround + kWaterLevel, 0));
                EXPECT_NEAR(deko.child(0)->localPosition().x, -w / 2, 1e-4f);
                EXPECT_NEAR(deko.child(1)->localPosition().x, w / 2, 1e-4f);
            }

            // Side pieces: the first on the -x side, the second on +x turned to face the track;
            // houses keep 10 clear of the edge, forest strips stand on it.
            const auto houses = childrenNamed(stage, "Haus");
            const auto forests = childrenNamed(stage, "Forest");
            ASSERT_EQ(houses.size(), static_cast<size_t>(t.houses));
            ASSERT_EQ(forests.size(), static_cast<size_t>(t.forests));
            // No tier has both kinds. Where it has neither, this picks the empty forest list and
            // the loop below does nothing.
            const auto& sides = t.houses ? houses : forests;
            const float clearance = t.houses ? kHouseClearance : 0.0f;
            for (size_t j = 0; j < sides.size(); ++j) {
                const eng::Transform& piece = sides[j]->transform();
                // The clearance is halved along with both widths. A track 12 wide, a piece 8 wide
                // and a clearance of 20 give x = 20: the piece's inner side is at 16, 10 beyond
                // the track's edge at 6.
                const float x = (clearance + w + piece.localScale().x) / 2;
                EXPECT_NEAR(piece.localPosition().x, j == 0 ? -x : x, 1e-4f);
                EXPECT_NEAR(piece.localPosition().z, 0, 1e-6f);
                const float turn = j == 0 ? 0.0f : 180.0f;
                EXPECT_LT(eng::angleBetween(piece.localRotation(), eng::fromEuler({0, turn, 0})),
                          0.01f);
            }
        }
        const auto ends = copiesOf(scene(), "End");
        ASSERT_EQ(ends.size(), 1u);
        // All three pools are checked for each level, so the end piece must match its tier's pool
        // and neither of the others.
        EXPECT_EQ(drawnFrom(*ends[0], game().pref_end), t.end == kBeach);
        EXPECT_EQ(drawnFrom(*ends[0], game().pref_endHouse), t.end == kHouses);
        EXPECT_EQ(drawnFrom(*ends[0], game().pref_endForest), t.end == kForest);
    }
}

// The world box of every mesh drawn under `root`, with the name of its object.
std::vector<std::pair<std::string, eng::Bounds>> drawnBoxes(const eng::Transform& root) {
    std::vector<std::pair<std::string, eng::Bounds>> out;
    for (const eng::MeshFilter* f : root.gameObject().getComponentsInChildren<eng::MeshFilter>()) {
        const eng::Bounds local = eng::meshBounds(f->mesh->drawn());
        const eng::Mat4& world = f->transform().localToWorld();
        // Starts inside out, so the first corner sets both min and max.
        eng::Bounds box{eng::Vec3(1e9f), eng::Vec3(-1e9f)};
        // Each bit of the number picks min or max on one axis: corner 5, binary 101, is max x, min
        // y, max z. All eight are needed because a turned piece can have its extreme at any of
        // them. For such a piece the box may be larger than the mesh, which makes the checks
        // stricter, never looser.
        for (int corner = 0; corner < 8; ++corner) {
            const eng::Vec3 p((corner & 1 ? local.max : local.min).x,
                              (corner & 2 ? local.max : local.min).y,
                              (corner & 4 ? local.max : local.min).z);
            const eng::Vec3 q(world * eng::Vec4(p, 1));
            box.min = glm::min(box.min, q);
            box.max = glm::max(box.max, q);
        }
        out.emplace_back(f->gameObject().name(), box);
    }
    return out;
}

// The camera follows the machine, which never leaves the track, so a piece wholly to one side of
// the track's ground can never hide the track ahead, its balls or its cup on any screen: what
// lies behind it along a line of sight is further out still.
TEST_F(LevelBuilder, SceneryStandsCloseBesideTheTrackButNeverOverIt) {
    // One level from each tier, plus level 4 for its bonus stage.
    for (int level : {0, 4, 30, 60, 90}) {
        SCOPED_TRACE("level " + std::to_string(level));
        resetLaunchState();
        startLevel(level);
        const std::vector<eng::Transform*> roots = stageRoots();
        for (int i = 0; i < scr_Perm::i_stages; ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            const eng::Transform& stage = *roots[static_cast<size_t>(i)];
            const float edge = trackWidth(i) / 2;
            std::vector<const eng::Transform*> scenery = {stage.child(3)};  // the floaties
            for (std::string_view kind : {"Deko", "Haus", "Forest"})
                for (const eng::GameObject* piece : childrenNamed(stage, kind))
                    scenery.push_back(&piece->transform());
            for (const eng::Transform* piece : scenery) {
                for (const auto& [name, box] : drawnBoxes(*piece)) {
                    // The group also holds the counter over the gap, which is centred on x 0 and
                    // belongs over the track's line, so only the floaties are held to the rule.
                    if (piece == stage.child(3) && name != "Floaty") continue;
                    // Touching the edge is allowed, since forest strips stand exactly on it; the
                    // tolerance absorbs rounding there.
                    EXPECT_TRUE(box.max.x <= -edge + 1e-3f || box.min.x >= edge - 1e-3f)
                        << name << " spans x " << box.min.x << " .. " << box.max.x
                        << " over a track " << 2 * edge << " wide";
                }
            }
            // The decoration's islands come to within a few units of each rail.
            for (const eng::GameObject* deko : childrenNamed(stage, "Deko")) {
                const auto sides = drawnBoxes(deko->transform());
                ASSERT_EQ(sides.size(), 2u);
                // The distance from the rail to the island's inner side: a box ending at x -9
                // beside an edge at 6 is 3 away. The check above already keeps it off the track,
                // so only the upper limit is needed here.
                EXPECT_LT(-sides[0].second.max.x - edge, 5.0f);
                EXPECT_LT(sides[1].second.min.x - edge, 5.0f);
            }
        }
    }
}

// The bonus stage is the level's last: level 4 has four stages, so its index is 3. Levels 3 and 5
// flank it to catch a rule that is off by one.
TEST_F(LevelBuilder, EveryFifthLevelEndsInTheBonusStage) {
    const struct {
        int level;
        int bonusStage;  // -1: none
    } levels[] = {{4, 3}, {9, 4}, {0, -1}, {3, -1}, {5, -1}};
    for (const auto& c : levels) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        resetLaunchState();
        startLevel(c.level);
        const scr_Game& g = game();
        const auto isBonusMaterial = [&](const std::shared_ptr<eng::Material>& m) {
            return m == g.mat_bonusLineGround || m == g.mat_bonusLineMarkierung;
        };
        for (int i = 0; i < scr_Perm::i_stages; ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            const bool bonus = i == c.bonusStage;
            EXPECT_EQ(cup(i).bl_bonusLine, bonus);
            int markings = 0;
            // The ground and both walls change their look. The get() calls turn the cup's
            // references into plain pointers, because a braced list in a range loop needs entries
            // of one type.
            for (eng::Transform* part : {stageRoots()[static_cast<size_t>(i)]->child(0),
                                         cup(i).tr_L.get(), cup(i).tr_R.get()}) {
                for (const eng::MeshRenderer* r :
                     part->gameObject().getComponentsInChildren<eng::MeshRenderer>()) {
                    const bool marking = r->gameObject().compareTag("bonuslinerand");
                    markings += marking;
                    // The null for ordinary stages is never compared; their branch only rules out
                    // the two bonus materials.
                    const auto expected = !bonus    ? nullptr
                                          : marking ? g.mat_bonusLineMarkierung
                                                    : g.mat_bonusLineGround;
                    if (bonus) {
                        EXPECT_EQ(r->material, expected) << r->gameObject().name();
                    } else {
                        EXPECT_FALSE(isBonusMaterial(r->material)) << r->gameObject().name();
                    }
                }
            }
            // Without at least one tagged marking the material checks above could pass without
            // ever testing a marking.
            EXPECT_GT(markings, 0);
            // The cup itself keeps its look.
            for (const eng::MeshRenderer* r :
                 cup(i).gameObject().getComponentsInChildren<eng::MeshRenderer>())
                EXPECT_FALSE(isBonusMaterial(r->material)) << r->gameObject().name();
            if (bonus) {
                EXPECT_EQ(cup(i).txt_ballCount->text, "FINISH");
                EXPECT_TRUE(looksLike(cup(i).psHell->startColor, {1, 0, 1, 1}));
            }
        }
    }
}

}  // namespace
}  // namespace ruzar::test
