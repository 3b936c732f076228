#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

// The program's push button: a drawn face stretched to the control with a
// centred, shadowed caption. A press moves the whole control 4 pixels right and
// down and draws the face 5 pixels smaller; the owner springs it back with
// hndlMouseUp() from its MouseUp handler, then acts. Every release after an
// accepted press raises MouseUp, wherever the mouse is.
class newCnvBtn : public QWidget
{
    Q_OBJECT
public:
    explicit newCnvBtn(QWidget *parent = nullptr);

    // Stores the caption and the face (true: action face, false: cancel face).
    // Does not repaint: an owner changing a visible button calls update().
    void setCaption(const QString &caption, bool isAction);
    // Undoes one press: moves back 4 pixels up and left and repaints.
    // Call it once per press, first thing in the MouseUp handler.
    void hndlMouseUp();

    QString myCaption() const { return myCaption_; }
    void setMyCaption(const QString &caption) { myCaption_ = caption; }
    bool isDepr() const { return isDepr_; }
    bool isActBtn() const { return isActBtn_; }

    // Caption pixel size for a button width: 12 below 101, 14 up to 160, 18 above.
    static int getSize(int width);
    // Caption baseline for a button height and the font's ascent.
    static int getHgt(int height, int ascent);

signals:
    // Raised once, when the button is first shown (the owner gives its caption here).
    void Open();
    // Raised on the release that ends an accepted press, inside the button or not.
    void MouseUp(int x, int y);

protected:
    // Colour of the caption's upper copy.
    virtual QColor setMyColor() const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A double-click is one click: its second press does nothing. A button that takes a
    // new caption on its first click (Deal, then Draw) would otherwise act twice.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void cancelPress();

    bool isDepr_ = false;
    QString myCaption_;
    bool isActBtn_ = false;
    bool tracking_ = false; // a press was accepted and its release is still to come
    bool opened_ = false;
};
