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
    static void setHandover(std::function<void()> handover);

    QTimer *closeTimer() const { return closeTimer_; }
    QLabel *versionLabel() const { return StaticText1; }
    QLabel *makerLabel() const { return CoName; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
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
    bool Event_MouseDown(int x, int y);
    void Event_Close();
    void Event_MouseUp(int x, int y);

    QTimer *closeTimer_ = nullptr;
    QWidget *Canvas1 = nullptr;
    QLabel *CoName = nullptr;
    QLabel *StaticText1 = nullptr;
    QElapsedTimer opened_;
    bool pressed_ = false;
    bool closed_ = false;

    static QPointer<splashScrn> open_;
};
