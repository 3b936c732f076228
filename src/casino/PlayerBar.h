#pragma once
#include <QObject>
#include <QString>
#include <Qt>
#include <functional>

class Canvas;
class CasinoSession;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QWidget;

// The casino window's player bar: the player menu, the bet field with its two arrows and
// their note, the cash display, their titles, and Refinance. It builds those controls on
// the window's surface and is the only one to change them; the window binds their events
// to its handlers, which forward here. The money itself is the session's: the bar shows
// it and asks the session for every change, which the session stores. Nothing changes
// while a table has a hand on it (tablesClear false): the stake stays the staking player's.
class PlayerBar : public QObject
{
    Q_OBJECT
public:
    PlayerBar(CasinoSession &session, QWidget *surface, std::function<bool()> tablesClear,
              QObject *parent = nullptr);

    // Controls, by their names.
    Canvas *LArrowBtn = nullptr;
    QLineEdit *betFld = nullptr;
    Canvas *RArrowBtn = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    Canvas *cashCnv = nullptr;
    QComboBox *PlayerMenu = nullptr;
    QLabel *StaticText9 = nullptr;
    QLabel *keyNoticeTxt = nullptr;

    // The prompt row, the stored players in order and the add-player row; the prompt row
    // is chosen.
    void fillPlayerMenu();

    // What choosing a row of the player menu did.
    enum class Choice {
        // Nothing for the window: a hand is on a table (the row shown goes back, with a
        // beep), the add-player sheet was cancelled, or the row has no stored player.
        Unchanged,
        // The prompt row, chosen or shown again after the add-player sheet added a
        // player: the player stays, but no game is dealt until one is chosen.
        Prompt,
        // The outgoing player was stored and the chosen one loaded.
        Loaded,
    };
    Choice choose(int row);

    // One step of the bet: 10 with Shift (or Alt, which window managers often take with a
    // click), else 1; refused with a beep while a hand is on a table.
    void stepBet(bool up, Qt::KeyboardModifiers modifiers);

    // The File menu's Refinance: the cash back to $1,000, asked first above that.
    void refinance();

    // Show the bet (with its arrows) and the cash as the session has them now.
    void setBetFlds();
    void showCash();

private:
    // The add-player sheet, over the bar's window; true when it stored a player.
    bool addNewPlayer();
    // A player the add-player sheet stored: its row goes above the add-player row, and the
    // prompt row is shown.
    void insertNewPlayer(const QString &name);
    // Stores the outgoing player, loads the one at that index of the stored list, and
    // shows its bet and cash. False, with nothing changed, for an index without a player.
    bool getPlayerData(int index);
    void cashCnv_Paint(QPainter &g);
    void keyNoticeTxt_Open();
    bool askChange();
    bool eventFilter(QObject *watched, QEvent *event) override;

    CasinoSession &session_;
    std::function<bool()> tablesClear_;
    // The player menu row last shown by a choice the bar accepted; a refused choice goes
    // back to it.
    int shownRow_ = 0;
};
