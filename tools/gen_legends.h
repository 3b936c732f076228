#pragma once
// The texts the table pictures print, built from the pay table the games pay by, so that
// a legend never promises more (or less) than its game pays.
#include <QList>
#include <QPair>
#include <QString>

namespace gen::legend {

// A row of a pay legend: the hand and what it pays.
using Row = QPair<QString, QString>;

// Jacks or Better: every paying hand, best first, with its multiple ("Royal Flush", "250").
QList<Row> jacksPays();

// Three-card poker: the pair-plus rows, best first, each value stake included
// ("Straight Flush", "40 for 1"); the box's heading; the dealer's qualifying rule.
QString pairPlusHeading();
QList<Row> pairPlusPays();
QString dealerQualifies();
QString qualifyingHand();

// Blackjack: the three texts on the table.
QString blackjackPays();
QString dealerStands();
QString insurancePays();

} // namespace gen::legend
