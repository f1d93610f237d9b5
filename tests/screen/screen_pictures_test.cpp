// Pictures of the game screen for docs/: the map with the interface over it, in landscape
// and portrait, at the start of a campaign and on a page of the review. Written only when
// IRONSTRAIT_DOCS_PICTURES=1; otherwise the test checks that a frame draws.
#include <gtest/gtest.h>

#include "pictures_fixture.h"

namespace ironstrait::testing {
namespace {

TEST(ScreenPictures, StartAndReviewInBothOrientations) {
  struct Case {
    int w, h;
    const char* name;
  };
  for (const Case c : {Case{1280, 720, "landscape"}, Case{720, 1280, "portrait"}}) {
    SCOPED_TRACE(c.name);
    PictureGame g;
    ASSERT_NO_FATAL_FAILURE(g.Start(c.w, c.h, "CoralSea"));
    const std::string base = "game_screen_" + std::string(c.name);
    g.Draw(2, DocsPicture(base + "_start.png"));
    g.ui().ConfirmEndTurn();
    g.Draw(3, DocsPicture(base + "_review.png"));
    EXPECT_EQ(g.ui().mode, UIManager::MODE_REVIEW);
    // The first location page, or the reinforcements page when nothing happened.
    g.Draw(1, DocsPicture(base + "_review.png"));
  }
}

}  // namespace
}  // namespace ironstrait::testing
