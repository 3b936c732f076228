/*
 * Builds the game-picker page: four clickable title pictures, a heading, three option boxes loaded
 * from the PrefsModule values, and their labels. A completed click on picture i copies the three
 * boxes back into PrefsModule and writes the preferences. Only then does it emit
 * gameBtnClicked(i), so whoever handles the signal already sees the new options.
 */
#include "casino/Pref_Ctrn.h"

#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "shell/TableLabels.h"
#include "shell/TableStyle.h"
#include "shell/controls/Canvas.h"
#include "shell/controls/vlmCheckBox.h"

#include <QLabel>

Pref_Ctrn::Pref_Ctrn(QWidget *parent)
    : QWidget(parent)
{
    resize(600, 294);
    // The controls must exist before the _Open calls below, which set text and values through box
    // pointers that stay null until here.
    _CreateControls0();
    // The boxes show the stored values from the start.
    soundChkBox_Open();
    BJInsurBox_Open();
    BJShowStatsBox_Open();
}

void Pref_Ctrn::_CreateControls0()
{
    const std::array<QPixmap *, 4> titles = {Res::JoBtitle2(), Res::cardTitle2(), Res::Bjack2(),
                                             Res::Golftitle2()};
    for (int i = 0; i < 4; ++i) {
        // A completed click (press on it, release anywhere) starts its game.
        auto *cnv = new Canvas(this);
        cnv->setObjectName(QStringLiteral("GameCnv%1").arg(i));
        // Picture i sits at y = 50 + 60i, so the tops are 50, 110, 170 and 230, each 44 high with
        // 16 pixels between them; the last ends at 274, inside the page's 294.
        cnv->setGeometry(36, 50 + 60 * i, 320, 44);
        cnv->setBackdrop(titles[size_t(i)]);
        cnv->setCursor(Qt::PointingHandCursor);
        // i is captured by value, so each picture reports its own index, the same index that chose
        // its title picture above, as the game number.
        connect(cnv, &Canvas::clicked, this, [this, i] { GameCnv_MouseUp(i); });
        GameCnv_[size_t(i)] = cnv;
    }
    StaticText1 = TableLabels::label(this, QStringLiteral("SELECT A CARD GAME"),
                                     QRect(36, 16, 320, 20), TableStyle::kTitleBlue);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));

    soundChkBox = new vlmCheckBox(this);
    soundChkBox->setObjectName(QStringLiteral("soundChkBox"));
    soundChkBox->setGeometry(410, 50, 150, 24);
    BJInsurBox = new vlmCheckBox(this);
    BJInsurBox->setObjectName(QStringLiteral("BJInsurBox"));
    BJInsurBox->setGeometry(410, 162, 150, 24);
    BJShowStatsBox = new vlmCheckBox(this);
    BJShowStatsBox->setObjectName(QStringLiteral("BJShowStatsBox"));
    BJShowStatsBox->setGeometry(410, 198, 150, 24);

    StaticText2 = TableLabels::label(this, QStringLiteral("Preferences"),
                                     QRect(410, 16, 150, 20), TableStyle::kTitleBlue);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    // The note sits at y 138, just above the two boxes at 162 and 198 that it heads.
    StaticText3 = TableLabels::label(this, QStringLiteral("Applies to Blackjack only"),
                                     QRect(410, 138, 150, 16), Qt::black);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    QFont f = StaticText3->font();
    f.setPixelSize(10);
    f.setItalic(true);
    StaticText3->setFont(f);
}

void Pref_Ctrn::soundChkBox_Open()
{
    soundChkBox->setMyText(QStringLiteral("Sound On"));
    // The box takes the preference as it stands at construction; it is not refreshed if
    // PrefsModule changes later.
    soundChkBox->setValue(PrefsModule::prSoundOn);
    soundChkBox->groupTotal = 0;
}

void Pref_Ctrn::BJInsurBox_Open()
{
    BJInsurBox->setMyText(QStringLiteral("Provide Insurance Option"));
    BJInsurBox->setValue(PrefsModule::prAskInsurance);
    BJInsurBox->groupTotal = 0;
}

void Pref_Ctrn::BJShowStatsBox_Open()
{
    BJShowStatsBox->setMyText(QStringLiteral("Show Stats"));
    BJShowStatsBox->setValue(PrefsModule::prShowStats);
    BJShowStatsBox->groupTotal = 0;
}

void Pref_Ctrn::GameCnv_MouseUp(int index)
{
    startGame(index);
}

void Pref_Ctrn::setOptions()
{
    // All three values are copied on every game click, whether or not a box was touched.
    PrefsModule::prSoundOn = soundChkBox->value();
    PrefsModule::prAskInsurance = BJInsurBox->value();
    PrefsModule::prShowStats = BJShowStatsBox->value();
    // A failed write has told the user; the values stay in effect for this run.
    PrefsModule::writePrefs();
}

void Pref_Ctrn::startGame(int game)
{
    setOptions();
    emit gameBtnClicked(game);
}
