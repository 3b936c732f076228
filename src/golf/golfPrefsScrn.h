#pragma once
#include <QDialog>
#include <QPointer>
#include <array>

class GolfGameHost;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class newCnvBtn;

// The golf setup window: the four seats (person or computer, and a name), the
// game's length, the scoring and the computer's speed. Shown window-modal over
// the golf window with open(). "Let's Play", Return or Enter stores the choices
// and starts a game there; the close box and Escape store nothing.
class golfPrefsScrn : public QDialog
{
    Q_OBJECT
public:
    // A name holds at most this many characters (a tab or "^" never).
    static constexpr int kMaxNameLength = 32;

    // The open setup window, or a new one over the golf window given (not yet
    // shown: the caller opens it). A window that has closed is never returned.
    static golfPrefsScrn *instance(GolfGameHost *golfWindow);
    // The open setup window, or nullptr; never builds one.
    static golfPrefsScrn *existing();

    // Controls, for the golf window's tests and screenshots.
    QLineEdit *plName(int i) const { return PlName_.at(size_t(i)); }
    QRadioButton *human(int i) const { return Human_.at(size_t(i)); }
    QRadioButton *comp(int i) const { return Comp_.at(size_t(i)); }
    QRadioButton *gameType(int i) const { return gameTypeBtn_.at(size_t(i)); }
    QRadioButton *scoreType(int i) const { return scoreTypeBtn_.at(size_t(i)); }
    QSlider *speed() const { return speedScale_; }
    newCnvBtn *playButton() const { return playBtn_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    void done(int result) override;

private:
    explicit golfPrefsScrn(GolfGameHost *golfWindow);
    ~golfPrefsScrn() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void playBtn_Open();
    void playBtn_MouseUp(int x, int y);
    void speedScale_ValueChanged();
    bool Event_KeyDown(const QString &key);
    void Event_Open();

    void hndlClosing();
    void scrnSetup();
    void saveSettings();

    GolfGameHost *host_ = nullptr;
    QPointer<QWidget> hostWindow_; // the host lives as long as its window
    bool confirmed_ = false;
    bool finished_ = false;

    QLabel *StaticText1_ = nullptr;
    QGroupBox *GroupBox1_ = nullptr;
    QLabel *StaticText2_ = nullptr;
    QLabel *StaticText3_ = nullptr;
    QLabel *StaticText4_ = nullptr;
    std::array<QLineEdit *, 4> PlName_{};
    std::array<QGroupBox *, 4> rowBox_{}; // GroupBox4 to GroupBox7
    std::array<QRadioButton *, 4> Human_{};
    std::array<QRadioButton *, 4> Comp_{};
    QGroupBox *GroupBox2_ = nullptr;
    std::array<QRadioButton *, 3> gameTypeBtn_{};
    QGroupBox *GroupBox3_ = nullptr;
    std::array<QRadioButton *, 2> scoreTypeBtn_{};
    newCnvBtn *playBtn_ = nullptr;
    QSlider *speedScale_ = nullptr;
    QLabel *StaticText5_ = nullptr;
    QLabel *StaticText6_ = nullptr;
    QLabel *StaticText7_ = nullptr;

    static QPointer<golfPrefsScrn> open_;
};
