#pragma once
#include "casino/CasinoPanel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// The casino window: holds the chosen player's cash and bet, hosts the game panels and
// takes every stake. At most one exists; reach it through instance().
class JacksScrn : public QWidget, public CasinoHost
{
    Q_OBJECT
public:
    // The open casino window; when none is open, builds one (settings, controls, Open)
    // and returns it.
    static JacksScrn *instance();
    // The open casino window, or null; never builds one.
    static JacksScrn *existing();

    ~JacksScrn() override;

    // CasinoHost
    qint32 getCurBet() const override;
    QString getCurPlayer() const override;
    bool playerSet() const override;
    bool decreCash() override;

private:
    JacksScrn();
    void Open();

    qint32 theBet = 0;
    double curCash = 0.0;
    QString curPlayer;
    int WhichGame = -1;

    static QPointer<JacksScrn> instance_;
};
