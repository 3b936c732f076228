// Generates the application's pictures, sounds and instruction texts.
// Usage: quorvel_resgen <output folder>
#include "gen.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Drawing needs a GUI application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        qWarning("usage: quorvel_resgen <output folder>");
        return 2;
    }
    const QString dir = args.at(1);
    if (!QDir().mkpath(dir)) {
        qWarning("cannot create %s", qPrintable(dir));
        return 1;
    }
    bool ok = gen::writeCardPictures(dir);
    ok = gen::writeOtherPictures(dir) && ok;
    ok = gen::writeSounds(dir) && ok;
    ok = gen::writeTexts(dir) && ok;
    return ok ? 0 : 1;
}
