#pragma once

class QWidget;

// What the golf setup window needs of the golf window it is shown over.
class GolfGameHost
{
public:
    virtual ~GolfGameHost() = default;
    // The window the setup window is modal over (and owned by).
    virtual QWidget *hostWindow() = 0;
    // Starts a new game with the settings just stored.
    virtual void gameReinit() = 0;
    // The setup window closed without a game's settings (close box, Escape, quitting).
    virtual void setupDismissed() = 0;
};
