#pragma once
// Helpers for the drawn-control tests: a temporary application folder with
// hand-made pictures, and pixel probes on grabbed widgets.
#include "cards/AppPaths.h"
#include "cards/Pictures.h"
#include "support/ScopedHook.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

// Points the picture accessors at a fresh folder holding only what a test puts there.
class PictureFolder
{
public:
    PictureFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Resources"));
        Res::releasePictures();
    }
    ~PictureFolder() { Res::releasePictures(); }
    PictureFolder(const PictureFolder &) = delete;
    PictureFolder &operator=(const PictureFolder &) = delete;

    void add(const QString &file, const QImage &image)
    {
        ASSERT_TRUE(image.save(dir.path() + QStringLiteral("/Resources/") + file, "PNG"));
    }

private:
    QTemporaryDir dir;
    ScopedHook<QString> appDir{&AppPaths::setAppDirOverride, dir.path()};
};

inline QImage solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A window-like parent with a known background, so that what a control leaves
// undrawn can be told apart.
inline QWidget *whiteParent(int w, int h)
{
    auto *parent = new QWidget;
    parent->resize(w, h);
    QPalette pal = parent->palette();
    pal.setColor(QPalette::Window, Qt::white);
    parent->setPalette(pal);
    parent->setAutoFillBackground(true);
    return parent;
}

inline QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

inline bool anyPixel(const QImage &image, const QRect &area, QRgb colour)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (rgbAt(image, x, y) == (colour & 0xFFFFFF))
                return true;
    return false;
}

inline bool allPixels(const QImage &image, const QRect &area, QRgb colour)
{
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (rgbAt(image, x, y) != (colour & 0xFFFFFF))
                return false;
    return true;
}
