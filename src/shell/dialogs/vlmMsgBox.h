#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class newCnvBtn;

// The program's own message box: a bold alert beside the note icon, a one-line
// message under it and a Close button. The box grows with the lines the alert
// wraps into, 16 pixels a line for every line past the third. It is modal,
// stays above the other windows, and closes on its button or Return/Enter;
// every other key is swallowed. Both texts are shown as plain text.
class vlmMsgBox : public QDialog
{
    Q_OBJECT
public:
    // Fills and sizes the box; exec() or show() it. isCaution shows the caution
    // icon instead of the note icon.
    vlmMsgBox(bool isCaution, const QString &alert, const QString &message,
              QWidget *parent = nullptr);

    // Builds a box that deletes itself when closed, shows it application-modal
    // without waiting, and returns it (the caller need not keep it).
    static vlmMsgBox *showBox(bool isCaution, const QString &alert, const QString &message);

    // How many lines the alert takes when wrapped at the measuring width in the
    // default font, not bold; every line break starts a new line.
    static int alertLineCount(const QString &alert);
    static constexpr int kMeasureWidth = 270; // 288 less the border and a scroll bar
    static constexpr int kLineHeight = 16;
    static constexpr int kMinLines = 3;

    bool isCaution() const { return isCautionIcon_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void closeBtn_Open();
    void closeBtn_MouseUp();

    bool isCautionIcon_ = false;
    QWidget *Canvas1_ = nullptr;
    QLabel *alertFld_ = nullptr;
    QLabel *msgTxt_ = nullptr;
    newCnvBtn *closeBtn_ = nullptr;
};
