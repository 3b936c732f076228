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
    // The open setup window, or nullptr.
    static golfPrefsScrn *current();

    // Controls, for the golf window's tests and screenshots.
    QLineEdit *plName(int i) const { return PlName.at(size_t(i)); }
    QRadioButton *human(int i) const { return Human.at(size_t(i)); }
    QRadioButton *comp(int i) const { return Comp.at(size_t(i)); }
    QRadioButton *gameType(int i) const { return gameTypeBtn.at(size_t(i)); }
    QRadioButton *scoreType(int i) const { return scoreTypeBtn.at(size_t(i)); }
    QSlider *speed() const { return speedScale; }
    newCnvBtn *playButton() const { return playBtn; }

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

    QLabel *StaticText1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    std::array<QLineEdit *, 4> PlName{};
    std::array<QGroupBox *, 4> rowBox{}; // GroupBox4 to GroupBox7
    std::array<QRadioButton *, 4> Human{};
    std::array<QRadioButton *, 4> Comp{};
    QGroupBox *GroupBox2 = nullptr;
    std::array<QRadioButton *, 3> gameTypeBtn{};
    QGroupBox *GroupBox3 = nullptr;
    std::array<QRadioButton *, 2> scoreTypeBtn{};
    newCnvBtn *playBtn = nullptr;
    QSlider *speedScale = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *StaticText6 = nullptr;
    QLabel *StaticText7 = nullptr;

    static QPointer<golfPrefsScrn> open_;
};
