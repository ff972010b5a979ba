/*
 * Builds small scenes without a window and checks what a FrameBuilder gathers from them for the
 * main camera. Most tests place cubes in a HeadlessScene, pass it to gather() and then read the
 * opaque and transparent batches, the blob shadows, the edge areas or the counts. A batch holds no
 * matrices itself: its `first` and `count` point into the builder's one list of instances, so the
 * two must come from the same builder. The Camera tests at the end cover what the gathering rests
 * on, namely which camera is the main one and how it projects points.
 */
#include "engine/render/frame_builder.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/primitives.h"
#include "engine/render/render_world.h"
#include "scene_fixture.h"

namespace {

using eng::Vec3;

// Needs a live main camera in the scene, since mainCamera() gives null when there is none and the
// result is used unchecked.
eng::FrameBuilder gather(const HeadlessScene& scene) {
    eng::FrameBuilder builder;
    builder.build(scene.world, *scene.world.mainCamera());
    return builder;
}

TEST(FrameBuilder, CopiesOfOneMeshAndMaterialShareOneBatchNearestFirst) {
    auto shared = unlit({1, 0, 0, 1});
    auto other = unlit({0, 1, 0, 1});
    // One mesh object is passed to all three cubes, so that nothing but the material differs
    // between them.
    auto mesh = eng::makeBox();
    HeadlessScene scene([&](eng::Scene& s) {
        addMainCamera(s);
        addCube(s, "far", shared, {0, 0, 20}, mesh);
        addCube(s, "near", shared, {0, 0, 5}, mesh);
        addCube(s, "other", other, {1, 0, 8}, mesh);
    });
    const eng::FrameBuilder b = gather(scene);
    // Colour travels per copy, so all three are copies of one batch, the nearest first.
    ASSERT_EQ(b.opaque().size(), 1u);
    ASSERT_EQ(b.opaque()[0].count, 3u);
    const auto& copies = b.instances();
    // Column 3 of a glm matrix is its translation, so this reads where the copy stands. The cubes
    // were added as far, near, other and must come out by distance: z 5, then 8, then 20.
    EXPECT_EQ(Vec3(copies[0].model[3]), Vec3(0, 0, 5));
    EXPECT_EQ(copies[1].color, other->color);
    EXPECT_EQ(Vec3(copies[2].model[3]), Vec3(0, 0, 20));
}

// A mesh made on first use is built by the first gathering that draws it, once, and draws its
// built geometry; one whose function makes nothing draws nothing.
TEST(FrameBuilder, BuildsAMeshMadeOnFirstUseWhenItFirstDraws) {
    int builds = 0;
    auto standIn = eng::Mesh::madeOnFirstUse("box", [&] {
        ++builds;
        auto box = std::make_shared<eng::Mesh>("box");
        eng::appendMesh(*box, *eng::makeBox(), eng::Mat4(1.0f));
        return box;
    });
    auto nothing =
        eng::Mesh::madeOnFirstUse("nothing", [] { return std::shared_ptr<eng::Mesh>(); });
    auto m = unlit({1, 1, 1, 1});
    HeadlessScene scene([&](eng::Scene& s) {
        addMainCamera(s);
        addCube(s, "a", m, {0, 0, 5}, standIn);
        addCube(s, "b", m, {0, 0, 8}, standIn);
        addCube(s, "empty", m, {0, 0, 6}, nothing);
    });
    EXPECT_FALSE(standIn->built());
    EXPECT_EQ(builds, 0) << "placing a mesh in a scene builds nothing";
    eng::log::setQuiet(true);
    // The second pass gathers the same scene again, which shows that the built geometry is kept:
    // `builds` is still 1 afterwards.
    for (int frame = 0; frame < 2; ++frame) {
        const eng::FrameBuilder b = gather(scene);
        ASSERT_EQ(b.opaque().size(), 1u);
        EXPECT_EQ(b.opaque()[0].count, 2u);
        EXPECT_EQ(b.opaque()[0].mesh, &standIn->drawn());
        // Two copies of a box with 12 triangles each make 24; the empty mesh adds none.
        EXPECT_EQ(b.stats().triangles, 24);
    }
    eng::log::setQuiet(false);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(standIn->built());
    EXPECT_EQ(nothing->drawn().name(), "nothing");
}

TEST(FrameBuilder, DrawsOnlyLiveRenderersInViewOnTheCamerasLayers) {
    auto m = unlit({1, 1, 1, 1});
    HeadlessScene scene([&](eng::Scene& s) {
        // All layer bits but bit 5, so the cube moved to layer 5 is the only one this mask hides.
        addMainCamera(s).cullingMask = ~(1u << 5);
        addCube(s, "seen", m, {0, 0, 10});
        addCube(s, "behind", m, {0, 0, -30});
        addCube(s, "aside", m, {200, 0, 10});
        addCube(s, "disabled", m, {0, 1, 10}).getComponent<eng::MeshRenderer>()->setEnabled(false);
        addCube(s, "inactive", m, {0, 2, 10}).setActive(false);
        addCube(s, "layer5", m, {0, 3, 10}).setLayer(5);
        // Straight ahead and on a visible layer, but 50 past the default fog end, so distance
        // alone rules it out.
        addCube(s, "fogged", m, {0, 0, eng::RenderSettings{}.fogEnd + 50});
    });
    const eng::FrameBuilder b = gather(scene);
    // Seven cubes less the two that are not live. The count is taken before view, layer and fog
    // are looked at, which leave a single instance.
    EXPECT_EQ(b.stats().renderers, 5);  // the disabled and the inactive ones are not live
    ASSERT_EQ(b.instances().size(), 1u);
    EXPECT_EQ(Vec3(b.instances()[0].model[3]), Vec3(0, 0, 10));
}

// A strip made one unit wide and stretched sideways (forests, house fronts) is as far out of
// view as its stretched shape, not as a sphere swollen by its largest scale.
TEST(FrameBuilder, AStripStretchedSidewaysIsLeftOutWhenItIsBehindTheCamera) {
    auto m = unlit({1, 1, 1, 1});
    auto strip = eng::makeBox({1, 1, 40});
    HeadlessScene scene([&](eng::Scene& s) {
        addMainCamera(s);
        // The strip reaches from z -80 to -40, wholly behind the camera. Its unscaled bounding
        // sphere has a radius of about 20; multiplied by the largest scale, 20, that would be
        // about 400 and reach into view.
        addCube(s, "behind", m, {0, 0, -60}, strip).transform().setLocalScale({20, 1, 1});
        addCube(s, "ahead", m, {0, 0, 60}, strip).transform().setLocalScale({20, 1, 1});
    });
    const eng::FrameBuilder b = gather(scene);
    ASSERT_EQ(b.instances().size(), 1u);
    EXPECT_EQ(Vec3(b.instances()[0].model[3]), Vec3(0, 0, 60));
}

TEST(FrameBuilder, TransparentCopiesComeFarthestFirstAndMirroredOnesApart) {
    auto glass = unlit({1, 1, 1, 0.5f});
    glass->shading = eng::Material::Shading::Transparent;
    auto solid = unlit({1, 1, 1, 1});
    HeadlessScene scene([&](eng::Scene& s) {
        addMainCamera(s);
        addCube(s, "near", glass, {0, 0, 4});
        addCube(s, "far", glass, {0, 0, 12});
        addCube(s, "plain", solid, {2, 0, 8});
        // A negative scale on one axis turns the winding of the triangles round, so this copy
        // cannot share a batch with the plain one when back faces are culled.
        addCube(s, "mirrored", solid, {-2, 0, 8}).transform().setLocalScale({-1, 1, 1});
    });
    const eng::FrameBuilder b = gather(scene);
    ASSERT_EQ(b.transparent().size(), 2u);
    // Blending needs what lies behind to be drawn first, so the cube at z 12 comes before the one
    // at 4, the reverse of the opaque order.
    EXPECT_EQ(Vec3(b.instances()[b.transparent()[0].first].model[3]), Vec3(0, 0, 12));
    EXPECT_EQ(Vec3(b.instances()[b.transparent()[1].first].model[3]), Vec3(0, 0, 4));
    ASSERT_EQ(b.opaque().size(), 2u);
    EXPECT_NE(b.opaque()[0].mirrored, b.opaque()[1].mirrored);
}

TEST(FrameBuilder, BlobShadowsLieOnTheGroundFadeWithHeightAndGoWithTheirRenderers) {
    auto m = unlit({1, 1, 1, 1});
    HeadlessScene scene([&](eng::Scene& s) {
        addMainCamera(s, {0, 10, -10}).transform().setLocalEulerAngles({45, 0, 0});
        for (float y : {0.5f, 3.0f, 100.0f, -2.0f})
            addCube(s, "ball" + std::to_string(y), m, {0, y, 5}).addComponent<eng::BlobShadow>();
        eng::GameObject& hidden = addCube(s, "hidden", m, {3, 0.5f, 5});
        hidden.addComponent<eng::BlobShadow>();
        // The shadow component itself stays enabled, so its absence from the result comes from the
        // renderer alone.
        hidden.getComponent<eng::MeshRenderer>()->setEnabled(false);
    });
    const eng::FrameBuilder b = gather(scene);
    // Too high (past the fade height), below the ground, or without a visible renderer: none.
    ASSERT_EQ(b.shadows().size(), 2u);
    for (const eng::ShadowInstance& shadow : b.shadows()) EXPECT_EQ(shadow.centerRadius.y, 0);
    // Shadow 0 belongs to the ball at height 0.5 and shadow 1 to the one at 3; stretch.w is the
    // strength and centerRadius.w the radius.
    EXPECT_GT(b.shadows()[0].stretch.w, b.shadows()[1].stretch.w) << "higher is fainter";
    EXPECT_LT(b.shadows()[0].centerRadius.w, b.shadows()[1].centerRadius.w) << "and wider";
}

// Only copies whose material asks for smoothed edges have areas; overlapping copies share one.
TEST(FrameBuilder, EdgeAreasHoldTheCopiesThatAskForThemAndMergeWhereTheyOverlap) {
    auto smooth = unlit({1, 0, 0, 1});
    smooth->smoothEdges = true;
    auto plain = unlit({0, 1, 0, 1});
    HeadlessScene scene([&](eng::Scene& s) {
        addMainCamera(s, {0, 0, 0});
        addCube(s, "left of a pair", smooth, {0, 0, 10});
        addCube(s, "right of a pair", smooth, {0.6f, 0, 10});
        addCube(s, "apart", smooth, {1.5f, 3, 10});
        addCube(s, "plain", plain, {-1.5f, -3, 10});
    });
    const eng::FrameBuilder b = gather(scene);
    const eng::Camera& camera = *scene.world.mainCamera();
    // The areas holding a point, in the view's -1..1 with y up.
    const auto holding = [&](Vec3 world) {
        const Vec3 p = camera.worldToScreenPoint(world);
        // Turns pixels with y down into -1..1 with y up, for the 720 by 1280 screen: (360, 640)
        // becomes (0, 0) and (0, 0) becomes (-1, 1).
        const eng::Vec2 at(p.x / 720 * 2 - 1, 1 - p.y / 1280 * 2);
        int n = 0;
        for (const eng::Vec4& a : b.edgeAreas())
            n += a.x < at.x && at.x < a.z && a.y < at.y && at.y < a.w;
        return n;
    };
    // The pair spans x -0.5..0.5 and 0.1..1.1, so it overlaps and shares one area; the cube at
    // height 3 has the second.
    EXPECT_EQ(b.edgeAreas().size(), 2u);
    // The first two points are outer corners of the pair, and holding() compares strictly, so an
    // area has to reach a little past its cubes to pass.
    for (const Vec3 corner : {Vec3(-0.5f, -0.5f, 9.5f), Vec3(1.1f, 0.5f, 9.5f), Vec3(1.5f, 3, 10)})
        EXPECT_EQ(holding(corner), 1) << corner.x << ", " << corner.y;
    EXPECT_EQ(holding({-1.5f, -3, 10}), 0);
}

TEST(Camera, MainIsTheFirstLiveTaggedOrFlaggedCamera) {
    HeadlessScene scene([](eng::Scene& s) {
        // Created first but neither tagged nor flagged, so it is never picked, not even at the end
        // when it is the only live camera left.
        s.create("plain").addComponent<eng::Camera>();
        addMainCamera(s).gameObject().setName("tagged");
        s.create("flagged").addComponent<eng::Camera>().isMain = true;
    });
    EXPECT_EQ(scene.world.mainCamera()->gameObject().name(), "tagged");
    scene.find("tagged").setActive(false);
    EXPECT_EQ(scene.world.mainCamera()->gameObject().name(), "flagged");
    scene.find("flagged").getComponent<eng::Camera>()->setEnabled(false);
    EXPECT_EQ(scene.world.mainCamera(), nullptr);
}

TEST(Camera, AspectFollowsTheScreenAndPointsProjectToPixels) {
    HeadlessScene scene([](eng::Scene& s) { addMainCamera(s, {0, 0, 0}); });
    eng::Camera& camera = *scene.world.mainCamera();
    EXPECT_FLOAT_EQ(camera.aspect(), 720.0f / 1280.0f);
    const Vec3 centre = camera.worldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 360, 1e-3f);
    EXPECT_NEAR(centre.y, 640, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // Up and right in the world are up (smaller y) and right on the screen.
    const Vec3 upRight = camera.worldToScreenPoint({1, 1, 10});
    EXPECT_GT(upRight.x, 360);
    EXPECT_LT(upRight.y, 640);
    EXPECT_LT(camera.worldToScreenPoint({0, 0, -10}).z, 0) << "behind";

    // The new size is expected in the aspect after a frame has run, not straight after the call.
    scene.platform.setScreenSize(1080, 2340);
    scene.frame();
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 2340.0f);
}

}  // namespace
