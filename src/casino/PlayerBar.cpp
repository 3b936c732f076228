#include "casino/PlayerBar.h"

#include "cards/Pictures.h"
#include "casino/CasinoMoney.h"
#include "casino/CasinoSession.h"
#include "casino/CasinoWidgets.h"
#include "casino/newPlayerScrn.h"
#include "shell/DBManager.h"
#include "shell/TableStyle.h"
#include "shell/controls/Canvas.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString kSelectRow = QStringLiteral("Select A Player");
const QString kAddRow = QStringLiteral("Add New Player...");
const QString kArrowTip = QStringLiteral("Hold 'shift' key to increment by 10.");
using TableStyle::kTitleBlue;

// A bet arrow: the shared arrow picture that *picture points to once the pictures are
// loaded.
Canvas *makeArrow(QWidget *parent, const QString &name, const QRect &r, QPixmap *const *picture)
{
    auto *arrow = new Canvas(parent);
    arrow->setObjectName(name);
    arrow->setGeometry(r);
    arrow->setToolTip(kArrowTip);
    arrow->setPaint([arrow, picture](QPainter &g) {
        if (*picture)
            g.drawPixmap(arrow->rect(), **picture);
    });
    // Each click is a step, however quick.
    arrow->setCountsEveryClick(true);
    arrow->setCursor(Qt::PointingHandCursor);
    return arrow;
}

} // namespace

PlayerBar::PlayerBar(CasinoSession &session, QWidget *surface, std::function<bool()> tablesClear,
                     QObject *parent)
    : QObject(parent)
    , session_(session)
    , tablesClear_(std::move(tablesClear))
{
    QWidget *s = surface;
    LArrowBtn = makeArrow(s, QStringLiteral("LArrowBtn"), QRect(101, 420, 32, 32), &Globals::gLarrow);
    LArrowBtn->hide();

    betFld = CasinoWidgets::whiteField(s, QRect(139, 429, 60, 22));
    betFld->setObjectName(QStringLiteral("betFld"));
    betFld->setReadOnly(true);
    betFld->setAlignment(Qt::AlignCenter);
    betFld->setFocusPolicy(Qt::NoFocus);

    RArrowBtn = makeArrow(s, QStringLiteral("RArrowBtn"), QRect(206, 420, 32, 32), &Globals::gRarrow);

    StaticText1 = CasinoWidgets::namedLabel(s, QStringLiteral("StaticText1"), QStringLiteral("$Bet$"),
                                            QRect(139, 404, 60, 20), kTitleBlue);
    StaticText2 = CasinoWidgets::namedLabel(s, QStringLiteral("StaticText2"), QStringLiteral("CASH"),
                                            QRect(350, 404, 100, 20), kTitleBlue);

    cashCnv = new Canvas(s, [this](QPainter &g) { cashCnv_Paint(g); });
    cashCnv->setObjectName(QStringLiteral("cashCnv"));
    cashCnv->setGeometry(320, 430, 160, 60);

    PlayerMenu = new QComboBox(s);
    PlayerMenu->setObjectName(QStringLiteral("PlayerMenu"));
    PlayerMenu->setGeometry(300, 44, 200, 20);
    // The keyboard belongs to the table (Return deals, 1 to 5 hold); the menu is worked
    // with the mouse, so typed digits never pick a player.
    PlayerMenu->setFocusPolicy(Qt::NoFocus);
    // A wheel tick over a closed combo box steps its row and reports it as a choice, which
    // would switch players or open the add-player sheet unasked: eventFilter drops it.
    PlayerMenu->installEventFilter(this);

    StaticText9 = CasinoWidgets::namedLabel(s, QStringLiteral("StaticText9"),
                                            QStringLiteral("CURRENT PLAYER"), QRect(300, 16, 200, 20),
                                            kTitleBlue);

    keyNoticeTxt = CasinoWidgets::namedLabel(s, QStringLiteral("keyNoticeTxt"), QString(),
                                             QRect(90, 458, 160, 20), Qt::black, 9);
    keyNoticeTxt_Open();
}

void PlayerBar::keyNoticeTxt_Open()
{
    keyNoticeTxt->setText(QStringLiteral("Hold 'shift' key to change by 10s"));
}

bool PlayerBar::eventFilter(QObject *watched, QEvent *event)
{
    // A player is chosen only by picking a row from the open list.
    if (watched == PlayerMenu && event->type() == QEvent::Wheel) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void PlayerBar::fillPlayerMenu()
{
    const QSignalBlocker block(PlayerMenu);
    PlayerMenu->clear();
    PlayerMenu->addItem(kSelectRow);
    for (const QString &name : DBManager::playerNames)
        PlayerMenu->addItem(name);
    PlayerMenu->addItem(kAddRow);
    PlayerMenu->setCurrentIndex(0);
}

PlayerBar::Choice PlayerBar::choose(int row)
{
    const int lastRow = PlayerMenu->count() - 1;
    if (!tablesClear_()) {
        // A hand on the table was staked by the current player; it stays theirs.
        const QSignalBlocker block(PlayerMenu);
        PlayerMenu->setCurrentIndex(shownRow_);
        QApplication::beep();
        return Choice::Unchanged;
    }
    if (row == lastRow) {
        // The money state is untouched; a player added shows the prompt row.
        shownRow_ = row;
        return addNewPlayer() ? Choice::Prompt : Choice::Unchanged;
    }
    shownRow_ = row;
    if (row <= 0)
        return Choice::Prompt;
    return getPlayerData(row - 1) ? Choice::Loaded : Choice::Unchanged;
}

bool PlayerBar::getPlayerData(int index)
{
    if (!session_.choosePlayer(index))
        return false;
    setBetFlds();
    return true;
}

bool PlayerBar::addNewPlayer()
{
    newPlayerScrn *sheet = newPlayerScrn::instance(PlayerMenu->window());
    // The row goes in as soon as the player is stored, before the sheet closes.
    connect(sheet, &newPlayerScrn::playerAdded, this, &PlayerBar::insertNewPlayer);
    QPointer<PlayerBar> self(this);
    const bool added = sheet->exec() == QDialog::Accepted;
    // The window may have closed meanwhile (Quit, a quitting signal).
    return self && added;
}

void PlayerBar::insertNewPlayer(const QString &name)
{
    {
        const QSignalBlocker block(PlayerMenu);
        PlayerMenu->insertItem(PlayerMenu->count() - 1, name);
        PlayerMenu->setCurrentIndex(0);
    }
    shownRow_ = 0;
}

void PlayerBar::setBetFlds()
{
    CasinoWidgets::setFittingText(betFld, CasinoMoney::betText(session_.bet()));
    cashCnv->update();
    LArrowBtn->setVisible(session_.bet() > 1);
    RArrowBtn->setVisible(session_.cash() >= session_.bet());
}

void PlayerBar::showCash()
{
    cashCnv->update();
}

void PlayerBar::stepBet(bool up, Qt::KeyboardModifiers modifiers)
{
    // Hidden tables count too: a hand left on the table keeps its bet.
    if (!tablesClear_()) {
        QApplication::beep();
        return;
    }
    const qint32 step = (modifiers & (Qt::AltModifier | Qt::ShiftModifier)) ? 10 : 1;
    if (up)
        session_.raiseBet(step);
    else
        session_.lowerBet(step);
    setBetFlds();
}

void PlayerBar::cashCnv_Paint(QPainter &g)
{
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(24);
    const QString text = CasinoMoney::formatCash(session_.cash());
    // A fortune wider than the canvas is drawn smaller rather than cut off.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) + 22 > cashCnv->width())
        f.setPixelSize(f.pixelSize() - 1);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(22, 42, text);
    g.setPen(QColor(0x00, 0x00, 0xFF));
    g.drawText(20, 40, text);
}

bool PlayerBar::askChange()
{
    QMessageBox box(cashCnv->window());
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QStringLiteral("Quorvel"));
    // The refinance total in whole dollars, once plain and once with "," between thousands.
    const qint64 total = qint64(CasinoMoney::kRefinanceCash);
    box.setText(QStringLiteral("You have more than the refinance total of $%1. "
                               "Do you want to change your cash to $%2?")
                    .arg(QString::number(total),
                         QLocale(QLocale::English, QLocale::UnitedStates).toString(total)));
    box.setInformativeText(QStringLiteral("Click 'Cancel' to leave your current cash. "));
    QPushButton *change = box.addButton(QStringLiteral("Change $"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(change);
    box.exec();
    return box.clickedButton() == change;
}

void PlayerBar::refinance()
{
    if (!session_.playerSet())
        return;
    // With a stake on the table a refinance would be paid on top of the hand's result,
    // so it is refused like a change of player.
    if (!tablesClear_()) {
        QApplication::beep();
        return;
    }
    QPointer<PlayerBar> self(this);
    bool change = true;
    if (session_.refinanceAsks())
        change = askChange();
    if (!self || !tablesClear_())
        return;
    if (change)
        session_.refinance();
    setBetFlds();
}
