#pragma once
#include <QColor>
#include <QSize>

// The colours and the card size that the card tables and the windows around them share,
// so that every table and window draws them alike.
namespace TableStyle {

// Titles and captions on the light windows and dialogs.
inline constexpr QColor kTitleBlue{0x41, 0x75, 0xBD};
// The felt where a card place holds no card.
inline constexpr QColor kEmptySlot{0x70, 0x8A, 0x7D};
// Names and text written on the felt.
inline constexpr QColor kLightYellow{0xFF, 0xF7, 0x7B};

// A card picture and every place that shows one.
inline constexpr int kCardWidth = 72;
inline constexpr int kCardHeight = 96;
inline constexpr QSize kCardSize{kCardWidth, kCardHeight};

} // namespace TableStyle
