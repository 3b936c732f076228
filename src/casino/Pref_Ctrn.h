#pragma once
#include <QWidget>
#include <array>

class QLabel;
class vlmCheckBox;

// The casino window's start page: the four games' title pictures and the three stored
// option boxes. A click on a title picture stores the boxes in the preferences, writes
// the preferences file and then reports the game number (0 Jacks or Better, 1 three-card
// poker, 2 blackjack, 3 golf); whether the game can start is the host's decision.
class Pref_Ctrn : public QWidget
{
    Q_OBJECT
public:
    explicit Pref_Ctrn(QWidget *parent = nullptr);

    // Controls, by their names.
    QWidget *GameCnv(int index) const { return GameCnv_.at(size_t(index)); }
    QLabel *StaticText1 = nullptr;
    vlmCheckBox *soundChkBox = nullptr;
    vlmCheckBox *BJInsurBox = nullptr;
    vlmCheckBox *BJShowStatsBox = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;

signals:
    void gameBtnClicked(int game);

private:
    void _CreateControls0();
    void GameCnv_MouseUp(int index);
    void soundChkBox_Open();
    void BJInsurBox_Open();
    void BJShowStatsBox_Open();
    void setOptions();
    void startGame(int game);

    std::array<QWidget *, 4> GameCnv_{};
};
