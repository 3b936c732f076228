// The golf window on a screen with room around it (1600 by 1200, set by large_screen.json):
// its questions open clear of the cards.

#include "screen_fixture.h"

using namespace golftest;

namespace {

using GolfLargeScreen = GolfScreenTest;

TEST_F(GolfLargeScreen, TheQuitQuestionAndTheProgramsBoxesOpenClearOfEveryCard)
{
    GolfScrn *w = open();
    ASSERT_GE(w->screen()->availableGeometry().height(), 1200)
        << "runs on the screen of large_screen.json (CTest sets it)";
    deal(w);
    expectBoxesClearOfTheTable(w);
}

} // namespace
