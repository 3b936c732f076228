#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
class newCnvBtn;

// The About box: icon, two-colour heading, maker's name, web link, build number
// and a Close button. At most one exists; closing it destroys it.
class AboutScrn : public QWidget
{
    Q_OBJECT
public:
    // The open box, or a new one, shown at once.
    static AboutScrn *instance();
    // The open box without creating one (nullptr when none is open).
    static AboutScrn *current();

    // The address the link shows and opens.
    static QString websiteUrl();
    // Test hook: receives the address instead of the desktop's browser.
    static void setUrlOpener(void (*opener)(const QString &url));

    QLabel *buildLabel() const { return StaticText1; }
    QLabel *urlLabel() const { return URLText; }
    newCnvBtn *closeButton() const { return closeBtn; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AboutScrn();
    ~AboutScrn() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void Canvas1_Paint(QPainter &g);
    void StaticText1_Open();
    void closeBtn_Open();
    void closeBtn_MouseUp();
    void URLText_MouseEnter();
    void URLText_MouseExit();
    bool URLText_MouseDown();
    void URLText_MouseUp();
    void Canvas2_Paint(QPainter &g);
    bool Event_KeyDown(const QString &key);

    QWidget *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    newCnvBtn *closeBtn = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *URLText = nullptr;
    QWidget *Canvas2 = nullptr;
    bool urlPressed_ = false;

    static QPointer<AboutScrn> open_;
};
