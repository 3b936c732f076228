#pragma once
#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPainter;

// The list of the help index: one row per index entry ("title,target"); a
// heading row (target "folder") in bold, a topic row indented by three spaces.
// Each row's tag (Qt::UserRole) is its target.
class indexLB : public QListWidget
{
    Q_OBJECT
public:
    explicit indexLB(QWidget *parent = nullptr);

    // Adds one row per entry, after the rows already there.
    void populateMe(const QStringList &entries);

    // Called before each row's own drawing to fill its background; the rows
    // below the last entry are filled through it too.
    std::function<void(QPainter &g, const QRect &cell, int row, int column)> cellBackgroundPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The help index: the heading "INDEX" over the list of topics. Choosing a topic
// raises linkClicked with the file name of its page.
class indexCtnr : public QWidget
{
    Q_OBJECT
public:
    explicit indexCtnr(QWidget *parent = nullptr);

    // The target of entry n: a page's file name, or "folder" for the heading
    // row; empty for a number outside the index.
    QString getTopic(int n) const;

    indexLB *list() const { return myIndexLB_; }
    QWidget *borderStrip() const { return border_; }

    // Drawing of the heading and of one row's background, public so that they
    // can be drawn into a test picture. The background handler returns false:
    // the list still draws the row's text and selection.
    void titleCnv_Paint(QPainter &g);
    bool myIndexLB_CellBackgroundPaint(QPainter &g, const QRect &cell, int row, int column);

signals:
    void linkClicked(const QString &fileName);

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void myIndexLB_Change();
    void Event_Open();
    void mySetup();

    QWidget *titleCnv_ = nullptr;
    indexLB *myIndexLB_ = nullptr;
    QWidget *border_ = nullptr;
    QStringList topicArray_;
};
