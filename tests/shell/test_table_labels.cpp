// The labels every table writes on: a name the user typed shows as plain text and keeps
// its beginning when it is too long for its label.

#include "shell/TableLabels.h"

#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(TableLabelsNames, ALongNameKeepsItsBeginningAndAShortOneIsWhole)
{
    QWidget parent;
    QLabel *label = TableLabels::label(&parent, QString(), QRect(220, 144, 160, 20), Qt::black);
    const QString longName = QStringLiteral("Bartholomew Maximilian Fitzgerald-Worthington III");
    TableLabels::setNameText(label, longName);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Bartholomew"))) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());

    TableLabels::setNameText(label, QStringLiteral("<b>Ann</b>"));
    EXPECT_EQ(label->text(), QStringLiteral("<b>Ann</b>"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

} // namespace
