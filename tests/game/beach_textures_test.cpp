// The beach of the loaded level on the shared scenery: the scenery palette, the house set and
// the tree season, on the materials every placed decoration, house and forest piece shows.
#include "content/textures/textures.h"
#include "game_fixture.h"

namespace ruzar::test {
namespace {

using BeachTextures = GameTest;

// Lets the tables give hue in degrees; the engine's function takes a fraction of a full turn, so
// 120 becomes one third.
eng::Color hsv(float hueDegrees, float s, float v) {
    return eng::hsvToRgb(hueDegrees / 360.0f, s, v);
}

// Returns a plain pointer for comparing identity: the tests ask for the very same texture object,
// not one that looks alike.
const eng::Texture* mainTexture(const std::shared_ptr<eng::Material>& material) {
    return material->getTexture("_MainTex").get();
}

// The first renderer at or under `root`.
const eng::MeshRenderer* firstRenderer(const eng::Transform& root) {
    // The object's own renderer wins over those below it, and the children are searched depth
    // first. Null means the whole branch draws nothing.
    if (const auto* renderer = root.gameObject().getComponent<eng::MeshRenderer>()) return renderer;
    for (const eng::Transform* child : root.children())
        if (const eng::MeshRenderer* r = firstRenderer(*child)) return r;
    return nullptr;
}

// The material drawn by the first placed piece whose name starts with `name`.
const eng::Material* placedMaterial(const eng::Transform& root, std::string_view name) {
    // A matching name is not enough: if nothing under that object has a renderer, the search goes
    // on into its children. The match is a case-sensitive prefix, so "Deko" also finds a longer
    // name that begins with it.
    if (root.gameObject().name().starts_with(name))
        if (const eng::MeshRenderer* renderer = firstRenderer(root))
            return renderer->material.get();
    for (const eng::Transform* child : root.children())
        if (const eng::Material* m = placedMaterial(*child, name)) return m;
    return nullptr;
}

// Tries the scene's roots in order and gives null when no piece with that prefix is drawn.
const eng::Material* placedMaterial(const eng::Scene& scene, std::string_view name) {
    for (const eng::Transform* root : scene.roots())
        if (const eng::Material* m = placedMaterial(*root, name)) return m;
    return nullptr;
}

// The rows follow level / 5 % 6: level 4 still has environment 0, 5 moves to 1, 29 gives 5, and 30
// and 64 are back at 0. Rows at both ends of a group catch a boundary that is off by one.
TEST_F(BeachTextures, TheLevelPicksTheColoursAndTexturesOfItsBeach) {
    const GameTextures& t = gameTextures();
    const struct {
        int level, environment;
        eng::Color markierung, bridge;
        const eng::Texture* objects;
        const HouseTextureSet* houses;
        int tree;
    } cases[] = {
        {0, 0, hsv(25, 1, 0.375f), hsv(25, 1, 0.625f), t.t_normal.get(), &t.txt_red, 3},
        {4, 0, hsv(25, 1, 0.375f), hsv(25, 1, 0.625f), t.t_normal.get(), &t.txt_red, 3},
        {5, 1, hsv(20, 1, 0.375f), hsv(20, 1, 0.625f), t.t_orange.get(), &t.txt_lila, 0},
        {12, 2, hsv(160, 1, 0.375f), hsv(120, 0.625f, 0.625f), t.t_dark.get(), &t.txt_yellow, 1},
        {17, 3, hsv(350, 1, 0.375f), hsv(350, 0.75f, 0.625f), t.t_pink.get(), &t.txt_lila, 2},
        {24,
         4,
         {0.25f, 0.25f, 0.25f, 1},
         {0.375f, 0.375f, 0.375f, 1},
         t.t_ice.get(),
         &t.txt_orange,
         4},
        {29, 5, hsv(205, 1, 0.375f), hsv(205, 0.75f, 0.625f), t.t_blue.get(), &t.txt_red, 3},
        {30, 0, hsv(25, 1, 0.375f), hsv(25, 1, 0.625f), t.t_normal.get(), &t.txt_red, 3},
        {64, 0, hsv(25, 1, 0.375f), hsv(25, 1, 0.625f), t.t_normal.get(), &t.txt_red, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The save is written before startGame because the level under test reaches the game
        // through it.
        writeSave({c.level, 0, 0, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
        startGame();
        EXPECT_EQ(scr_Perm::environment, c.environment);
        EXPECT_EQ(scr_Perm::c_markierung, c.markierung);
        EXPECT_EQ(scr_Perm::c_bridge, c.bridge);
        // The colour is checked twice, as the stored value above and on the material that shows
        // it.
        EXPECT_EQ(game().mat_markierung->color, c.markierung);
        EXPECT_EQ(game().mat_bridge->color, c.bridge);

        scr_Perm& p = perm();
        EXPECT_EQ(mainTexture(p.mat_objects), c.objects);
        // These arrays are filled after startGame in each round, so they point at the materials of
        // the game just started.
        const std::shared_ptr<eng::Material>* houses[] = {&p.mat_haus1, &p.mat_haus2, &p.mat_haus3};
        const std::shared_ptr<eng::Material>* trees[] = {&p.mat_baum1, &p.mat_baum2, &p.mat_baum3};
        const TreeTextureSet* seasons[] = {&t.txt_baum1, &t.txt_baum2, &t.txt_baum3};
        // The two sets are indexed differently. House material k takes texture k of the one chosen
        // set, while each tree material takes the same season index from its own set. Level 12
        // thus expects txt_yellow[0], [1] and [2] on the houses, but entry 1 of all three tree
        // sets.
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(mainTexture(*houses[k]), (*c.houses)[k].get()) << "house material " << k;
            EXPECT_EQ(mainTexture(*trees[k]), (*seasons[k])[static_cast<size_t>(c.tree)].get())
                << "tree material " << k;
        }
    }
}

// The materials are the ones the placed pieces draw with: what the profile sets shows on the
// decorations, the end piece, houses and forest strips alike.
TEST_F(BeachTextures, PlacedSceneryShowsTheBeachTextures) {
    const GameTextures& t = gameTextures();
    const struct {
        int level;
        const char* piece;
        const eng::Texture* texture;
    } cases[] = {
        {17, "Deko", t.t_pink.get()},         {17, "End", t.t_pink.get()},
        {40, "Walls", t.txt_yellow[0].get()}, {40, "Trim", t.txt_yellow[2].get()},
        {65, "Roof", t.txt_lila[1].get()},    {110, "Needles", t.txt_baum1[4].get()},
        {110, "Wood", t.txt_baum3[4].get()},  {115, "Leaves", t.txt_baum2[3].get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " " + c.piece);
        writeSave({c.level, 0, 0, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
        startGame();
        // The search starts from the scene instead of perm(), so a piece drawing with a separate
        // copy of the material would fail here.
        const eng::Material* placed = placedMaterial(scene(), c.piece);
        // Null means no drawn piece has this prefix. The assertion ends the test before the
        // pointer is used.
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->getTexture("_MainTex").get(), c.texture);
    }
}

}  // namespace
}  // namespace ruzar::test
