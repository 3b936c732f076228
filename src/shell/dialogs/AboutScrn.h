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
    // The open box, or null; never builds one.
    static AboutScrn *existing();

    // The address the link shows and opens.
    static QString websiteUrl();

    QLabel *buildLabel() const { return StaticText1_; }
    QLabel *urlLabel() const { return URLText_; }
    QLabel *makerLabel() const { return StaticText2_; }
    QWidget *headingCanvas() const { return Canvas1_; }
    QWidget *iconCanvas() const { return Canvas2_; }
    newCnvBtn *closeButton() const { return closeBtn_; }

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
    void URLText_MouseUp();
    bool Event_KeyDown(const QString &key);

    QWidget *Canvas1_ = nullptr;
    QLabel *StaticText1_ = nullptr;
    newCnvBtn *closeBtn_ = nullptr;
    QLabel *StaticText2_ = nullptr;
    QLabel *URLText_ = nullptr;
    QWidget *Canvas2_ = nullptr;

    static QPointer<AboutScrn> open_;
};
