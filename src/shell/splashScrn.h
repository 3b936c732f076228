#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// The first window of every run: the title picture, the maker's line and the
// version on black. It closes 4 seconds after it opened, or on a click (press
// and release), whichever comes first, and its closing hands over to the next window (the
// composition root shows the casino window there).
class splashScrn : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShowMs = 4000;

    // The open splash window, or a new one, shown at once. Its timer waits for
    // armCloseTimer(), so that the start-up loading always finishes first.
    static splashScrn *instance();
    // The open splash window without creating one.
    static splashScrn *existing();

    // Starts the close timer for what is left of kShowMs since the window opened
    // (at once when the loading took longer).
    void armCloseTimer();
    // The same, for loading that took loadingMs since the window opened.
    void armCloseTimer(qint64 loadingMs);

    // What the closing window does: the composition root shows the casino window. Runs
    // once per splash window; without one, closing shows nothing.
    // Returns the one it replaces.
    static std::function<void()> setHandover(std::function<void()> handover);

    QTimer *closeTimer() const { return closeTimer_; }
    QLabel *versionLabel() const { return StaticText1_; }
    QLabel *makerLabel() const { return CoName_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    splashScrn();
    ~splashScrn() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void closeTimer_Action();
    void StaticText1_Open();
    void Event_Open();
    void Event_Close();
    void Event_MouseUp();

    QTimer *closeTimer_ = nullptr;
    QWidget *Canvas1_ = nullptr;
    QLabel *CoName_ = nullptr;
    QLabel *StaticText1_ = nullptr;
    QElapsedTimer opened_;
    bool closed_ = false;

    static QPointer<splashScrn> open_;
};
