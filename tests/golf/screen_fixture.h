#pragma once
// Shared by the tests of where the golf window's questions and the program's boxes open,
// each binary on a screen of its own size (set by CTest).

#include "golf_fixture.h"

#include "shell/App.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

namespace golftest {

class GolfScreenTest : public GolfWindowTest
{
protected:
    // Every card of the table, on the screen: both piles and each seat's four slots, and
    // each seat's hand with its frame (red on the seat whose turn it is).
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
        for (int seat = 1; seat <= Golf::kSeats; ++seat)
            add(w->myPlayer(seat), QStringLiteral("seat %1's hand").arg(seat));
        return cards;
    }

    // Opens the quit question and one of the program's boxes over the dealt table and
    // checks that each stands on the screen clear of every card; Cancel keeps the game.
    void expectBoxesClearOfEveryCard(GolfScrn *w)
    {
        const QRect screen = w->screen()->availableGeometry();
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
            ASSERT_EQ(cards.size(), 2 + Golf::kSeats * (Golf::kSlots + 1));
            for (const auto &[name, card] : cards)
                EXPECT_FALSE(dialogAt.intersects(card)) << name.toStdString() << " covered";
            EXPECT_TRUE(screen.contains(dialogAt)) << "on the screen";
        }
        EXPECT_EQ(GolfScrn::existing(), w) << "Cancel keeps the game";
    }
};

} // namespace golftest
