#pragma once
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

// The program's picture check box: a checked or unchecked box picture at the
// upper left and a black label beside it, drawn smaller (down to 9 pixels) when it
// is too long for the box. A click turns value over. With
// groupTotal above 0 the box behaves as one radio button of a group: a checked
// member refuses clicks, an unchecked one becomes checked and unchecks the
// first groupTotal entries of myGroup.
class vlmCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit vlmCheckBox(QWidget *parent = nullptr);

    // Setters store without repainting: an owner changing a visible box calls update().
    bool value() const { return value_; }
    void setValue(bool value) { value_ = value; }
    QString myText() const { return myText_; }
    void setMyText(const QString &text) { myText_ = text; }

    // The other boxes of this box's group; entries that have been deleted are skipped.
    QList<QPointer<vlmCheckBox>> myGroup;
    // How many entries of myGroup a click updates; 0 makes the box independent.
    int groupTotal = 0;

signals:
    // Raised once, when the box is first shown and its pictures are ready.
    void Open();
    // Raised after an accepted click has turned the value over and updated the group.
    void MouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void openBox();

    bool value_ = false;
    QString myText_;
    QPixmap *myValuePict_ = nullptr; // shared, owned by the picture cache
    QPixmap *myUnselPict_ = nullptr; // shared, owned by the picture cache
    bool tracking_ = false;
    bool opened_ = false;
};
