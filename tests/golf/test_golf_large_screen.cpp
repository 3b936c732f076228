// The golf window on a screen with room around it (1600 by 1200, set by large_screen.json):
// its questions open clear of the cards.

#include "golf_fixture.h"

#include "shell/App.h"
#include "support/ScopedHook.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

using namespace golftest;

namespace {

class GolfLargeScreen : public GolfWindowTest
{
protected:
    // Every card of the table, on the screen: both piles and each seat's four slots.
    static QList<QPair<QString, QRect>> cardsOnScreen(GolfScrn *w)
    {
        QList<QPair<QString, QRect>> cards;
        const auto add = [&cards](const QWidget *card, const QString &name) {
            cards.append({name, QRect(card->mapToGlobal(QPoint(0, 0)), card->size())});
        };
        add(w->drawPile, QStringLiteral("draw pile"));
        add(w->discardPile, QStringLiteral("discard pile"));
        for (int seat = 1; seat <= Golf::kSeats; ++seat)
            for (int slot = 0; slot < Golf::kSlots; ++slot)
                add(w->myPlayer(seat)->myGCard(slot), QStringLiteral("seat %1 slot %2").arg(seat).arg(slot));
        return cards;
    }
};

TEST_F(GolfLargeScreen, TheQuitQuestionAndTheProgramsBoxesOpenClearOfEveryCard)
{
    GolfScrn *w = open();
    const QRect screen = w->screen()->availableGeometry();
    ASSERT_GE(screen.height(), 1200) << "runs on the screen of large_screen.json (CTest sets it)";
    deal(w);
    // The program's own boxes, not the fixture's recorder.
    ScopedHook<Notifier::Handler> programBoxes(&Notifier::setHandler, {});
    App::installMessageHandler();

    const std::function<void()> opens[] = {
        [w] { EXPECT_TRUE(w->menuItemAction(QStringLiteral("InstructionPreferences"))); },
        [] { Notifier::showMessage(QStringLiteral("Error in getting correct card")); },
    };
    for (const auto &openBox : opens) {
        QRect dialogAt;
        QList<QPair<QString, QRect>> cards;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            dialogAt = box->frameGeometry();
            cards = cardsOnScreen(w);
            box->button(box->button(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        });
        openBox();
        ASSERT_FALSE(dialogAt.isNull());
        ASSERT_EQ(cards.size(), 2 + Golf::kSeats * Golf::kSlots);
        for (const auto &[name, card] : cards)
            EXPECT_FALSE(dialogAt.intersects(card)) << name.toStdString() << " covered";
        EXPECT_TRUE(screen.contains(dialogAt)) << "on the screen";
    }
    EXPECT_EQ(GolfScrn::existing(), w) << "Cancel keeps the game";
}

} // namespace
