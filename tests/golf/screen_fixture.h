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
    // What a box leaves in sight, on the screen: both piles and each seat's four slots,
    // each seat's hand with its frame (red on the seat whose turn it is), and each seat's
    // points caption and field.
    static QList<QPair<QString, QRect>> tableOnScreen(GolfScrn *w)
    {
        QList<QPair<QString, QRect>> shown;
        const auto add = [&shown](const QWidget *widget, const QString &name) {
            shown.append({name, QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())});
        };
        add(w->drawPile, QStringLiteral("draw pile"));
        add(w->discardPile, QStringLiteral("discard pile"));
        for (int seat = 1; seat <= Golf::kSeats; ++seat)
            for (int slot = 0; slot < Golf::kSlots; ++slot)
                add(w->myPlayer(seat)->myGCard(slot), QStringLiteral("seat %1 slot %2").arg(seat).arg(slot));
        for (int seat = 1; seat <= Golf::kSeats; ++seat)
            add(w->myPlayer(seat), QStringLiteral("seat %1's hand").arg(seat));
        for (int i = 0; i < Golf::kSeats; ++i) {
            add(w->curPtsTxt(i), QStringLiteral("seat %1's points caption").arg(i + 1));
            add(w->PtsTotal(i), QStringLiteral("seat %1's points").arg(i + 1));
        }
        return shown;
    }

    // Opens the quit question and one of the program's boxes over the dealt table and
    // checks that each stands on the screen clear of every card and points field; Cancel
    // keeps the game.
    void expectBoxesClearOfTheTable(GolfScrn *w)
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
            QList<QPair<QString, QRect>> table;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                dialogAt = box->frameGeometry();
                table = tableOnScreen(w);
                box->button(box->button(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok)->click();
            });
            openBox();
            ASSERT_FALSE(dialogAt.isNull());
            ASSERT_EQ(table.size(), 2 + Golf::kSeats * (Golf::kSlots + 3));
            for (const auto &[name, shown] : table)
                EXPECT_FALSE(dialogAt.intersects(shown)) << name.toStdString() << " covered";
            EXPECT_TRUE(screen.contains(dialogAt)) << "on the screen";
        }
        EXPECT_EQ(GolfScrn::existing(), w) << "Cancel keeps the game";
    }
};

} // namespace golftest
