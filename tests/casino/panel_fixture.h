#pragma once
// Shared by the game panel tests: one table on its own with the test's small host, every
// card face a flat colour of its own (so a canvas tells which card it shows), and the
// results the table reports, in order.

#include "cards/AppPaths.h"
#include "cards/Pictures.h"
#include "cards/PrefsModule.h"
#include "cards/Resources.h"
#include "casino/CasinoPanel.h"
#include "support/TestEnv.h"

#include <QColor>
#include <QChar>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace paneltest {

// Every card code of a deck: clubs, spades, hearts, diamonds, each ace to king.
inline QStringList allCodes()
{
    QStringList codes;
    for (const char *suit : {"c", "s", "h", "d"})
        for (int rank = 1; rank <= 13; ++rank)
            codes << QString::fromLatin1(suit) + QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'));
    return codes;
}

// Every face its own flat colour, so a canvas tells which card it shows.
inline std::vector<std::unique_ptr<QPixmap>> installFlatFaces()
{
    std::vector<std::unique_ptr<QPixmap>> faces;
    cardPics::d.clear();
    int n = 0;
    for (const QString &code : allCodes()) {
        faces.push_back(std::make_unique<QPixmap>(72, 96));
        faces.back()->fill(QColor(20 + n, 200 - n, 60 + 3 * n));
        cardPics::d.insert(code, faces.back().get());
        ++n;
    }
    return faces;
}

// The table Panel, shown, with host as its host; events gets "addWinnings(<amount>)" for
// each result it reports. A test adds the table's own events in its SetUp.
template <typename Panel, typename Host>
class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrefsModule::prSoundOn = false;
        // The card back, the hold marker and the table pictures come from the built pictures.
        AppPaths::setAppDirOverride(TestEnv::builtAppDir());
        faces = installFlatFaces();
        owner = std::make_unique<Panel>();
        panel = owner.get();
        panel->setHost(&host);
        panel->show();
        QObject::connect(panel, &CasinoPanel::addWinnings, panel,
                         [this](double amount) { events << QStringLiteral("addWinnings(%1)").arg(amount); });
    }

    void TearDown() override
    {
        owner.reset();
        cardPics::d.clear();
        faces.clear();
        Res::releasePictures();
    }

    Host host;
    std::vector<std::unique_ptr<QPixmap>> faces;
    // Built after the picture folder is set, as the program builds it after start-up.
    std::unique_ptr<Panel> owner;
    Panel *panel = nullptr;
    QStringList events;
};

} // namespace paneltest
