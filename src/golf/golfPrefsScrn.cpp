/*
 * Builds and runs the golf preferences dialog. It places controls at fixed window coordinates,
 * fills them from PrefsModule, and on confirmation writes the values back and asks the golf window
 * to start a new game. Only one dialog is open at a time: open_ holds it until done clears it.
 * Confirmation comes from a release on the Play button or Enter, and goes through hndlClosing,
 * which saves and closes. Escape or any other close reaches done unconfirmed, which tells the host
 * through setupDismissed. The confirmed_ and finished_ flags keep a second confirmation, or a late
 * one, from acting.
 */
#include "golf/golfPrefsScrn.h"

#include "cards/Globals.h"
#include "cards/PrefsModule.h"
#include "golf/GolfGameHost.h"
#include "golf/GolfRules.h"
#include "shell/MenuBar1.h"
#include "shell/TableStyle.h"
#include "shell/controls/newCnvBtn.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QValidator>

namespace {

// Keeps a tab and "^" out of a seat name, typed or pasted: either would change
// the shape of the stored seat list. Everything else stays as typed.
class SeatNameValidator : public QValidator
{
public:
    using QValidator::QValidator;

    // Walks backwards so that removing a character never shifts the ones still to be checked. The
    // cursor moves left for each removal before it: "ab^c" with pos 4 becomes "abc" with pos 3.
    // The result is always Acceptable.
    State validate(QString &input, int &pos) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            const QChar c = input.at(i);
            if (c == QLatin1Char('\t') || c == QLatin1Char('^')) {
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        }
        return Acceptable;
    }
};

// Places a control given in window coordinates, whatever box it sits in.
void placeAt(QWidget *control, int left, int top, int width, int height)
{
    QPoint origin(left, top);
    // Subtracts each ancestor's position up to the window, so parents must already be placed. A
    // radio at window (62, 84) sits in a row box at (6, 37) within the Players box at (50, 46), so
    // it lands at (6, 1).
    for (QWidget *p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        origin -= p->pos();
    control->setGeometry(QRect(origin, QSize(width, height)));
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Qt::Alignment align,
                  const QRect &place)
{
    auto *label = new QLabel(parent);
    placeAt(label, place.x(), place.y(), place.width(), place.height());
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(align | Qt::AlignVCenter);
    // A heading wider than its narrow column is set smaller rather than spilling into
    // its neighbour.
    QFont font = label->font();
    // Shrinks in half-point steps and stops at 7 points even if the text still does not fit.
    while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(text) > place.width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
    // The text is forced black whatever the style's palette says.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

// Headings of neighbouring narrow columns read as a row: one size for all, the
// largest at which each keeps a little room on both sides of its column.
void fitHeadings(QFont font, std::initializer_list<QLabel *> headings)
{
    // Each heading must leave 2 pixels on each side. All headings get the shrunk font, even those
    // that already fit at the larger size.
    const auto fits = [&font, &headings] {
        for (const QLabel *h : headings)
            if (QFontMetrics(font).horizontalAdvance(h->text()) > h->width() - 4)
                return false;
        return true;
    };
    while (font.pointSizeF() > 7 && !fits())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QLabel *h : headings)
        h->setFont(font);
}

QRadioButton *makeRadio(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &place)
{
    auto *button = new QRadioButton(caption, parent);
    placeAt(button, place.x(), place.y(), place.width(), place.height());
    button->setObjectName(name);
    return button;
}

QGroupBox *makeBox(QWidget *parent, const QString &name, const QString &title, const QRect &place)
{
    auto *box = new QGroupBox(title, parent);
    placeAt(box, place.x(), place.y(), place.width(), place.height());
    box->setObjectName(name);
    return box;
}

} // namespace

// A QPointer, so it becomes null by itself when the dialog is deleted.
QPointer<golfPrefsScrn> golfPrefsScrn::open_;

golfPrefsScrn *golfPrefsScrn::instance(GolfGameHost *golfWindow)
{
    // A second request raises no new dialog; the open one is returned as it is.
    if (golfPrefsScrn *open = existing())
        return open;
    open_ = new golfPrefsScrn(golfWindow);
    return open_;
}

golfPrefsScrn *golfPrefsScrn::existing()
{
    return open_;
}

// With no host, the dialog has no parent and no window to restart.
golfPrefsScrn::golfPrefsScrn(GolfGameHost *golfWindow)
    : QDialog(golfWindow ? golfWindow->hostWindow() : nullptr),
      host_(golfWindow),
      hostWindow_(golfWindow ? golfWindow->hostWindow() : nullptr)
{
    // Closing deletes the dialog, which also clears open_.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // Ctrl+Q quits from here too: the golf window's own shortcut is blocked
    // while this window is modal over it.
    if (QAction *quit = MenuBar1::instance()->item(QStringLiteral("FileQuit")))
        addAction(quit);
    Event_Open();
}

golfPrefsScrn::~golfPrefsScrn() = default;

void golfPrefsScrn::Layout()
{
    setObjectName(QStringLiteral("golfPrefsScrn"));
    setWindowTitle(QStringLiteral("Golf Preferences"));
    // This leaves out the maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(500, 480);
    setSizeGripEnabled(false);
}

void golfPrefsScrn::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void golfPrefsScrn::_CreateControls0()
{
    StaticText1_ = makeLabel(this, QStringLiteral("StaticText1"),
                            QStringLiteral("Golf Card Game Setup"), Qt::AlignHCenter,
                            {50, 20, 400, 20});
    QFont italic = StaticText1_->font();
    italic.setItalic(true);
    StaticText1_->setFont(italic);
    QPalette blue = StaticText1_->palette();
    blue.setColor(QPalette::WindowText, TableStyle::kTitleBlue);
    StaticText1_->setPalette(blue);

    GroupBox1_ = makeBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Players"),
                        {50, 46, 400, 172});
    StaticText2_ = makeLabel(GroupBox1_, QStringLiteral("StaticText2"), QStringLiteral("Human"),
                            Qt::AlignHCenter, {52, 66, 40, 16});
    StaticText3_ = makeLabel(GroupBox1_, QStringLiteral("StaticText3"), QStringLiteral("Comp"),
                            Qt::AlignHCenter, {94, 66, 40, 16});
    fitHeadings(GroupBox1_->font(), {StaticText2_, StaticText3_});

    const int rowTop[4] = {84, 116, 148, 180};
    // The name fields sit at the same tops as the rows' radio buttons; setMaxLength and the
    // validator bound what a name can hold.
    const auto makeName = [this, &rowTop](int i) {
        auto *field = new QLineEdit(GroupBox1_);
        field->setObjectName(QStringLiteral("PlName(%1)").arg(i));
        field->setMaxLength(kMaxNameLength);
        field->setValidator(new SeatNameValidator(field));
        placeAt(field, 160, rowTop[i], 254, 22);
        PlName_[size_t(i)] = field;
    };
    makeName(0);
    StaticText4_ = makeLabel(GroupBox1_, QStringLiteral("StaticText4"), QStringLiteral("Names"),
                            Qt::AlignHCenter, {247, 66, 80, 16});
    for (int i = 1; i < 4; ++i)
        makeName(i);

    // Each row's two buttons sit in a box of their own, so that every row is a
    // group of two that leaves the other rows alone.
    const int boxTop[4] = {83, 116, 148, 180};
    // Radio buttons are exclusive among siblings of one parent, so each row box makes its Human
    // and Comp buttons a pair of their own.
    for (size_t i = 0; i < 4; ++i) {
        QGroupBox *box = makeBox(GroupBox1_, QStringLiteral("GroupBox%1").arg(i + 4), QString(),
                                 {56, boxTop[i], 84, 22});
        rowBox_[i] = box;
        Human_[i] = makeRadio(box, QStringLiteral("Human(%1)").arg(i), QString(),
                             {62, rowTop[i], 20, 20});
        Comp_[i] = makeRadio(box, QStringLiteral("Comp(%1)").arg(i), QString(),
                            {104, rowTop[i], 20, 20});
    }
    // Seat 1 is always the user's.
    Comp_[0]->setEnabled(false);

    GroupBox2_ = makeBox(this, QStringLiteral("GroupBox2"), QStringLiteral("Game Type (# Hands)"),
                        {50, 264, 400, 58});
    // Index 0, 1 and 2 stand for 4, 9 and 18 holes, as in scrnSetup and saveSettings, whatever the
    // order of creation.
    gameTypeBtn_[1] = makeRadio(GroupBox2_, QStringLiteral("gameTypeBtn(1)"),
                               QStringLiteral("9 Holes (Med.)"), {190, 288, 118, 20});
    gameTypeBtn_[2] = makeRadio(GroupBox2_, QStringLiteral("gameTypeBtn(2)"),
                               QStringLiteral("18 Holes (Full)"), {320, 288, 118, 20});
    gameTypeBtn_[0] = makeRadio(GroupBox2_, QStringLiteral("gameTypeBtn(0)"),
                               QStringLiteral("4 Holes (Short)"), {60, 288, 118, 20});

    GroupBox3_ = makeBox(this, QStringLiteral("GroupBox3"), QStringLiteral("Scoring"),
                        {50, 346, 400, 58});
    scoreTypeBtn_[0] = makeRadio(GroupBox3_, QStringLiteral("scoreTypeBtn(0)"),
                                QStringLiteral("By Individual"), {62, 370, 139, 20});
    // A doubled ampersand shows as one.
    scoreTypeBtn_[1] = makeRadio(GroupBox3_, QStringLiteral("scoreTypeBtn(1)"),
                                QStringLiteral("As Partners (1&&3, 2&&4)"), {250, 370, 181, 20});

    playBtn_ = new newCnvBtn(this);
    playBtn_->setObjectName(QStringLiteral("playBtn"));
    placeAt(playBtn_, 330, 430, 120, 29);
    // Open sets the caption; a release on the button confirms the dialog.
    connect(playBtn_, &newCnvBtn::Open, this, &golfPrefsScrn::playBtn_Open);
    connect(playBtn_, &newCnvBtn::MouseUp, this, &golfPrefsScrn::playBtn_MouseUp);

    speedScale_ = new QSlider(Qt::Horizontal, this);
    speedScale_->setObjectName(QStringLiteral("speedScale"));
    placeAt(speedScale_, 311, 236, 80, 16);
    // With tracking off, valueChanged comes only once the handle is let go, and
    // speedScale_ValueChanged then snaps it to a multiple of 20.
    speedScale_->setRange(20, 80);
    speedScale_->setValue(40);
    speedScale_->setSingleStep(20);
    speedScale_->setPageStep(20);
    speedScale_->setTracking(false);
    speedScale_->setTickPosition(QSlider::TicksBelow);
    speedScale_->setTickInterval(20);
    connect(speedScale_, &QSlider::valueChanged, this, &golfPrefsScrn::speedScale_ValueChanged);
}

void golfPrefsScrn::_CreateControls1()
{
    StaticText5_ = makeLabel(this, QStringLiteral("StaticText5"), QStringLiteral("Auto Move Speed"),
                            Qt::AlignLeft, {63, 232, 130, 20});
    StaticText6_ = makeLabel(this, QStringLiteral("StaticText6"), QStringLiteral("Fast"),
                            Qt::AlignRight, {259, 232, 40, 16});
    StaticText7_ = makeLabel(this, QStringLiteral("StaticText7"), QStringLiteral("Slow"),
                            Qt::AlignLeft, {401, 232, 40, 16});
}

void golfPrefsScrn::Event_Open()
{
    scrnSetup();
}

void golfPrefsScrn::scrnSetup()
{
    // Rows are counted from the tab-separated entries. With two entries, rows 3 and 4 keep no
    // button on and an empty name.
    const QStringList entries = PrefsModule::prPlayerNames.split(QLatin1Char('\t'));
    const auto seats = GolfSeatList::parse(PrefsModule::prPlayerNames);
    // A row with no entry keeps neither button on and an empty name.
    const int rows = int(qMin<qsizetype>(entries.size(), Golf::kSeats));
    for (int i = 0; i < rows; ++i) {
        const GolfSeat &seat = seats[size_t(i)];
        (seat.human ? Human_ : Comp_)[size_t(i)]->setChecked(true);
        PlName_[size_t(i)]->setText(seat.name);
    }
    // Any other length leaves all three buttons off. saveSettings then keeps the stored length.
    switch (PrefsModule::prGolfGameLen) {
    case 4:
        gameTypeBtn_[0]->setChecked(true);
        break;
    case 9:
        gameTypeBtn_[1]->setChecked(true);
        break;
    case 18:
        gameTypeBtn_[2]->setChecked(true);
        break;
    default:
        break;
    }
    scoreTypeBtn_[PrefsModule::prUsePairsScoring ? 1 : 0]->setChecked(true);
}

void golfPrefsScrn::saveSettings()
{
    // Each of the Golf::kSeats rows is written, including rows the prefs had no entry for.
    std::array<GolfSeat, Golf::kSeats> seats{};
    for (size_t i = 0; i < seats.size(); ++i) {
        // A row with neither button on counts as a computer seat.
        seats[i].human = Human_[i]->isChecked();
        seats[i].name = PlName_[i]->text();
    }
    PrefsModule::prPlayerNames = GolfSeatList::join(seats);
    // With no game type on, prGolfGameLen keeps its old value.
    if (gameTypeBtn_[0]->isChecked())
        PrefsModule::prGolfGameLen = 4;
    else if (gameTypeBtn_[1]->isChecked())
        PrefsModule::prGolfGameLen = 9;
    else if (gameTypeBtn_[2]->isChecked())
        PrefsModule::prGolfGameLen = 18;
    PrefsModule::prUsePairsScoring = scoreTypeBtn_[1]->isChecked();
    // The snapped positions give 20 → 2, 40 → 3, 60 → 4 and 80 → 5.
    PrefsModule::prGolfGameSpeed = speedScale_->value() / 20 + 1;
    // On failure writePrefs shows its message; the values hold for this run.
    PrefsModule::writePrefs();
}

void golfPrefsScrn::playBtn_Open()
{
    playBtn_->setCaption(QStringLiteral("Let's Play"), true);
    playBtn_->update();
}

void golfPrefsScrn::playBtn_MouseUp(int, int)
{
    // The release confirms wherever the mouse was let go.
    playBtn_->hndlMouseUp();
    hndlClosing();
}

void golfPrefsScrn::speedScale_ValueChanged()
{
    const int v = speedScale_->value();
    // Examples: 30 → 20, 31 → 40, 55 → 60, 71 → 80. Each snapped value maps to itself, so the
    // valueChanged that setValue may raise stops after one more call.
    int snapped = 80;
    if (v < 31)
        snapped = 20;
    else if (v <= 50)
        snapped = 40;
    else if (v <= 70)
        snapped = 60;
    speedScale_->setValue(snapped);
}

bool golfPrefsScrn::Event_KeyDown(const QString &key)
{
    // Every key is reported as unhandled, Enter included.
    if (Globals::gIsEnterKey(key))
        hndlClosing();
    return false;
}

void golfPrefsScrn::keyPressEvent(QKeyEvent *event)
{
    // The base class rejects the dialog, which reaches done unconfirmed, so the host hears of the
    // dismissal.
    if (event->key() == Qt::Key_Escape) {
        QDialog::keyPressEvent(event); // closes, storing nothing
        return;
    }
    // A held key repeats: only its first press counts.
    if (!event->isAutoRepeat())
        Event_KeyDown(Globals::gKeyText(event->key(), event->text()));
    event->ignore();
}

void golfPrefsScrn::hndlClosing()
{
    // Set before saving, so a second Enter or release during the save does nothing, and the close
    // below does not count as a dismissal.
    if (confirmed_ || finished_)
        return;
    confirmed_ = true;
    // The save may run the event loop, so the dialog and its window are watched through guarded
    // pointers, and the host is copied before close schedules deletion.
    QPointer<golfPrefsScrn> self(this);
    QPointer<QWidget> window = hostWindow_;
    GolfGameHost *host = host_;
    saveSettings();
    // The failure message runs the event loop: the program may have been quit
    // meanwhile, which starts no game.
    if (!self || finished_ || !window)
        return;
    // close reaches done with confirmed_ already set, so setupDismissed is not called; the new
    // game follows instead.
    close();
    if (window && host)
        host->gameReinit();
}

void golfPrefsScrn::done(int result)
{
    // Only the first call clears open_ and may tell the host, so instance builds a new dialog next
    // time. The host is copied first, and told only after QDialog::done has finished.
    if (!finished_) {
        finished_ = true;
        if (open_ == this)
            open_ = nullptr;
        if (!confirmed_ && hostWindow_ && host_) {
            GolfGameHost *host = host_;
            QDialog::done(result);
            host->setupDismissed();
            return;
        }
    }
    QDialog::done(result);
}
