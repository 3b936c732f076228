#pragma once
#include <QWidget>

#include "shell/MenuBar1.h"

class QTextBrowser;
class QUrl;
class indexCtnr;
class newCnvBtn;

// The "Instructions" window: one help page in a viewer, with the help index on
// its left that can be hidden. Every request makes a new window; it destroys
// itself when closed.
class helpScrn2 : public QWidget, public MenuClient
{
    Q_OBJECT
public:
    // Help topic 0 or less opens on the index with an empty viewer; 1 to 4 open
    // that game's page with the index hidden. Call show() afterwards.
    explicit helpScrn2(int helpTopic, QWidget *parent = nullptr);
    ~helpScrn2() override;

    QStringList menuItemNames() const override;
    bool menuItemAction(const QString &itemName) override;
    void enableMenuItems() override;

    indexCtnr *indexContainer() const { return myIndexCtnr_; }
    QTextBrowser *viewer() const { return myHTML_; }
    newCnvBtn *hideButton() const { return hideBtn_; }
    newCnvBtn *closeButton() const { return closeBtn_; }
    bool isIndexVisible() const { return indexVisible_; }
    // The help page the viewer shows ("" while empty).
    QString currentPage() const { return currentPage_; }

    // The area below the menu bar that holds the controls (800 by 580 as laid out).
    QWidget *page() const { return page_; }

    void setVisibles();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void myIndexCtnr_linkClicked(const QString &fileName);
    void hideBtn_MouseUp();
    void closeBtn_Open();
    void closeBtn_MouseUp();
    bool Event_KeyDown(const QString &key);
    void getHelpText(const QString &fileName);
    void viewerLinkClicked(const QUrl &url);
    void placeViewer(int left, int width);
    void followLocks();

    QWidget *page_ = nullptr;
    indexCtnr *myIndexCtnr_ = nullptr;
    QTextBrowser *myHTML_ = nullptr;
    newCnvBtn *hideBtn_ = nullptr;
    newCnvBtn *closeBtn_ = nullptr;
    bool indexVisible_ = false;
    QString currentPage_;
    // Viewer geometry as last set, kept so that the locks carry it through resizes.
    int htmlLeft_ = 200;
    int htmlRightGap_ = 0;
    int closeBottomGap_ = 0;
};
