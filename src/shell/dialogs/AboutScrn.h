#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

class QUrl;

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
    // Test hook: receives the address instead of the desktop's browser
    // (an empty one restores the browser).
    static void setUrlOpener(std::function<void(const QUrl &url)> opener);

    QLabel *buildLabel() const { return StaticText1; }
    QLabel *urlLabel() const { return URLText; }
    QLabel *makerLabel() const { return StaticText2; }
    QWidget *headingCanvas() const { return Canvas1; }
    QWidget *iconCanvas() const { return Canvas2; }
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
public:
    // Drawing of the two canvases, public so that they can be drawn into a test picture.
    void Canvas1_Paint(QPainter &g);
    void Canvas2_Paint(QPainter &g);

private:
    void StaticText1_Open();
    void closeBtn_Open();
    void closeBtn_MouseUp();
    void URLText_MouseEnter();
    void URLText_MouseExit();
    bool URLText_MouseDown();
    void URLText_MouseUp();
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
