// The level bar of a run: one cell per stage between the level's cap and the next level's, and
// a cell filled for each opened bridge.
#include "engine/ui/rect_transform.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

class LevelBar : public TrackTest {
  protected:
    // The bar shows, and builds itself, when the run starts.
    void startRun(int level) {
        startLevel(level);
        game().GameStart();
        frames(1);
    }
    eng::Transform& cap(const char* name) {
        return object(std::string("Canvas/LevelBar/") + name).transform();
    }
    // Each cap draws its text twice, in its first child and in that child's own first child; each
    // read checks that the two agree, so the tests compare only one string.
    static std::string label(const eng::Transform& cap) {
        const eng::Transform& plain = *cap.child(0);
        const std::string& shown = plain.gameObject().getComponent<eng::Text>()->text;
        EXPECT_EQ(plain.child(0)->gameObject().getComponent<eng::Text>()->text, shown);
        return shown;
    }
    static float width(const eng::Transform& t) {
        return t.gameObject().getComponent<eng::RectTransform>()->width();
    }
};

TEST_F(LevelBar, CellsSit40ApartAroundTheMiddleBetweenTheCaps) {
    const struct {
        int level;
        std::vector<float> cells;
    } cases[] = {
        {0, {-20, 20}},
        {2, {-40, 0, 40}},
        {4, {-60, -20, 20, 60}},
        {7, {-80, -40, 0, 40, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells.size()) + " stages");
        // The cell list is static and the size check below expects this case's cells alone, so
        // each case begins from a new launch.
        resetLaunchState();
        startRun(c.level);
        ASSERT_EQ(scr_LevelBar::img_levelS.size(), c.cells.size());
        for (size_t i = 0; i < c.cells.size(); ++i) {
            const eng::Transform& cell = scr_LevelBar::img_levelS[i]->transform();
            EXPECT_EQ(cell.parent(), &object("Canvas/LevelBar").transform());
            EXPECT_EQ(cell.localPosition(), eng::Vec3(c.cells[i], 0, 0));
            // A cell's first child is its fill, hidden until a bridge opens.
            EXPECT_FALSE(cell.child(0)->gameObject().activeSelf());
        }
        const eng::Transform& first = cap("First");
        const eng::Transform& last = cap("Last");
        // A cap's inner edge lies 20, half the cell spacing, beyond the centre of the outermost
        // cell. For level 0 the first cell is at -20, so that edge is at -40 and the cap's centre
        // half its own width further out, whatever that width is.
        EXPECT_EQ(first.localPosition(), eng::Vec3(c.cells.front() - 20 - width(first) / 2, 0, 0));
        EXPECT_EQ(last.localPosition(), eng::Vec3(c.cells.back() + 20 + width(last) / 2, 0, 0));
    }
}

TEST_F(LevelBar, TheCapsShowThisLevelAndTheNextOrANewBeach) {
    // Labels count from 1, so level 4 shows "5"; every fifth level leads to a new beach, and the
    // right cap says so instead of "6".
    const struct {
        int level;
        const char *left, *right;
    } cases[] = {{0, "1", "2"},
                 {4, "5", "NEW BEACH"},
                 {5, "6", "7"},
                 {9, "10", "NEW BEACH"},
                 {13, "14", "15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        resetLaunchState();
        startRun(c.level);
        EXPECT_EQ(label(cap("First")), c.left);
        EXPECT_EQ(label(cap("Last")), c.right);
    }
}

TEST_F(LevelBar, EachOpenedBridgeFillsItsCell) {
    startRun(7);
    const size_t n = scr_LevelBar::img_levelS.size();
    for (int opened = 1; opened <= static_cast<int>(n); ++opened) {
        // No bridge is opened here: the count is set by hand and the bar recoloured from it. With
        // 2 opened, cells 0 and 1 are filled and 2 to 4 are not.
        scr_Game::stageNow = opened;
        scr_LevelBar::ChangeStageColor();
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(scr_LevelBar::img_levelS[i]->transform().child(0)->gameObject().activeSelf(),
                      static_cast<int>(i) < opened)
                << opened << " opened, cell " << i;
    }
}

}  // namespace
}  // namespace ruzar::test
