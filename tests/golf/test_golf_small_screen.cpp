// The golf window on the smallest screen it fits (1024 by 768, set by
// tests/support/screen_1024x768.json): no room above or below the cards, so its questions
// open in a gap beside them.

#include "screen_fixture.h"

using namespace golftest;

namespace {

using GolfSmallScreen = GolfScreenTest;

TEST_F(GolfSmallScreen, TheQuitQuestionAndTheProgramsBoxesOpenBesideTheCards)
{
    GolfScrn *w = open();
    const QRect screen = w->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1024, 768)) << "runs on the screen of screen_1024x768.json (CTest sets it)";
    ASSERT_TRUE(screen.contains(w->frameGeometry())) << "the window fits the screen";
    deal(w);
    expectBoxesClearOfTheTable(w);
}

} // namespace
