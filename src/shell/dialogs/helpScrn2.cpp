/*
 * Shows the program's help pages in a resizable window. It has an index list on the left, an HTML
 * viewer, a Hide/Show Index button and a Close button, all on a page widget placed under a copy of
 * the shared menu bar. Pages are loaded by getHelpText, and only as plain file names inside the
 * help folder; anything else brings up the missing-file message. Clicking a link in the index or
 * the viewer leads back to getHelpText, while https links go to the browser. The viewer's left
 * edge, its right-hand gap and the Close button's bottom gap are recorded by _CreateControls0 and
 * placeViewer. followLocks uses them each time the page is resized. Return or Enter closes the
 * window from the window itself, the viewer or the index list.
 */
#include "shell/dialogs/helpScrn2.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "cards/AppPaths.h"
#include "cards/Globals.h"
#include "cards/Notifier.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/WindowKit.h"
#include "shell/dialogs/indexCtnr.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 580;
const QString kMissing = QStringLiteral("That help file is damaged or missing.");

// A page name is a plain file name inside the help folder, never a path.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

helpScrn2::helpScrn2(int helpTopic, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();

    // setVisibles flips this flag. Starting from true, opening a topic hides the index and gives
    // the page the full width. With no topic, the index stays shown.
    indexVisible_ = true;
    // Topics start at 1; a topic below 1 or an empty result from getTopic leaves the viewer empty.
    const QString page = (helpTopic >= 1) ? myIndexCtnr_->getTopic(helpTopic) : QString();
    if (page.isEmpty()) {
        // Topic 0 or less (or past the index): the index with an empty viewer.
        hideBtn_->setCaption(QStringLiteral("Hide Index"), false);
    } else {
        setVisibles();
        getHelpText(page);
    }
}

helpScrn2::~helpScrn2() = default;

void helpScrn2::Layout()
{
    setObjectName(QStringLiteral("helpScrn2"));
    setWindowTitle(QStringLiteral("Instructions"));
    // These flags give the window a title, a system menu, minimise and close buttons, but no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar sits above page_ through the layout, so page_ gets the whole area beneath it.
    QMenuBar *bar = MenuBar1::instance()->createMenuBarFor(this);
    layout->setMenuBar(bar);
    page_ = new QWidget(this);
    page_->setObjectName(QStringLiteral("page"));
    page_->resize(kWidth, kHeight);
    page_->installEventFilter(this);
    layout->addWidget(page_);

    const int barHeight = bar->sizeHint().height();
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The bar's height is added so that page_ itself gets the full 800×580 design size.
    resize(kWidth, kHeight + barHeight);
    WindowKit::centreOnScreen(this);
}

void helpScrn2::CreateControls()
{
    _CreateControls0();
}

void helpScrn2::_CreateControls0()
{
    myIndexCtnr_ = new indexCtnr(page_);
    myIndexCtnr_->setObjectName(QStringLiteral("myIndexCtnr"));
    myIndexCtnr_->setGeometry(0, 0, 200, 540);
    connect(myIndexCtnr_, &indexCtnr::linkClicked, this, &helpScrn2::myIndexCtnr_linkClicked);

    myHTML_ = new QTextBrowser(page_);
    myHTML_->setObjectName(QStringLiteral("myHTML"));
    // Links are followed here, one by one: only between the help pages.
    myHTML_->setOpenLinks(false);
    myHTML_->setOpenExternalLinks(false);
    connect(myHTML_, &QTextBrowser::anchorClicked, this, &helpScrn2::viewerLinkClicked);
    myHTML_->installEventFilter(this);
    myIndexCtnr_->list()->installEventFilter(this);
    myHTML_->setGeometry(200, 0, 600, 540);
    htmlLeft_ = 200;
    // With the default geometry, 800 − (200 + 600) gives a right-hand gap of 0.
    htmlRightGap_ = kWidth - (200 + 600);
    // 580 − (544 + 29) leaves the Close button 7 pixels above the page's bottom edge.
    closeBottomGap_ = kHeight - (544 + 29);

    hideBtn_ = new newCnvBtn(page_);
    hideBtn_->setObjectName(QStringLiteral("hideBtn"));
    hideBtn_->setGeometry(40, 544, 120, 29);
    connect(hideBtn_, &newCnvBtn::MouseUp, this, &helpScrn2::hideBtn_MouseUp);

    closeBtn_ = new newCnvBtn(page_);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setGeometry(340, 544, 120, 29);
    connect(closeBtn_, &newCnvBtn::Open, this, &helpScrn2::closeBtn_Open);
    connect(closeBtn_, &newCnvBtn::MouseUp, this, &helpScrn2::closeBtn_MouseUp);
}

void helpScrn2::myIndexCtnr_linkClicked(const QString &fileName)
{
    getHelpText(fileName);
}

void helpScrn2::hideBtn_MouseUp()
{
    hideBtn_->hndlMouseUp();
    setVisibles();
}

void helpScrn2::closeBtn_Open()
{
    closeBtn_->setCaption(QStringLiteral("Close"), true);
    closeBtn_->update();
}

void helpScrn2::closeBtn_MouseUp()
{
    closeBtn_->hndlMouseUp();
    close();
}

void helpScrn2::setVisibles()
{
    if (indexVisible_) {
        myIndexCtnr_->hide();
        // The right-hand gap is measured against the page's current width. At the default 800,
        // both (0, 800) and (196, 604) give a gap of 0.
        placeViewer(0, 800);
        hideBtn_->setCaption(QStringLiteral("Show Index"), false);
    } else {
        myIndexCtnr_->show();
        // Shown again, the viewer overlaps half of the index's separator strip.
        placeViewer(196, 604);
        hideBtn_->setCaption(QStringLiteral("Hide Index"), false);
    }
    hideBtn_->update();
    indexVisible_ = !indexVisible_;
}

void helpScrn2::placeViewer(int left, int width)
{
    // Absolute values whatever the window's size; the locks carry them on from here.
    myHTML_->setGeometry(left, 0, width, myHTML_->height());
    htmlLeft_ = left;
    htmlRightGap_ = page_->width() - (left + width);
}

void helpScrn2::followLocks()
{
    // The viewer follows all four edges; the Close button follows the bottom edge.
    const int pageW = page_->width();
    const int pageH = page_->height();
    // The viewer keeps 40 pixels (580 − 540) free below it for the buttons. On a page 700 high,
    // the viewer is 660 high and Close moves to y = 700 − 7 − 29 = 664.
    myHTML_->setGeometry(htmlLeft_, 0, qMax(0, pageW - htmlLeft_ - htmlRightGap_),
                        qMax(0, pageH - (kHeight - 540)));
    closeBtn_->move(closeBtn_->x(), pageH - closeBottomGap_ - closeBtn_->height());
}

void helpScrn2::getHelpText(const QString &fileName)
{
    const QDir folder(AppPaths::helpDir());
    const QFileInfo page(folder.filePath(fileName));
    QFile file(page.absoluteFilePath());
    // The file is opened only to check that it can be read, and is closed straight away. If any
    // check fails, the message is shown and the current page stays as it was.
    if (!isPlainFileName(fileName) || !folder.exists() || !page.isFile()
        || !file.open(QIODevice::ReadOnly)) {
        Notifier::showMessage(kMissing);
        return;
    }
    file.close();
    myHTML_->setSource(QUrl::fromLocalFile(page.absoluteFilePath()), QTextDocument::HtmlResource);
    // This is recorded only after a successful load, and viewerLinkClicked compares against it.
    currentPage_ = fileName;
}

void helpScrn2::viewerLinkClicked(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https")) {
        WindowKit::openUrl(url);
        return;
    }
    // Any scheme other than https or file is ignored, as is a link without a scheme but not a
    // relative one.
    if (!url.scheme().isEmpty() && url.scheme() != QLatin1String("file"))
        return;

    // A link within the page, or to another help page in the same folder.
    const QUrl target = myHTML_->source().resolved(url);
    if (!target.isLocalFile())
        return;
    const QFileInfo info(target.toLocalFile());
    const QString helpFolder = QFileInfo(AppPaths::helpDir()).canonicalFilePath();
    // The target must be an .html file directly inside the canonical help folder. A link such as
    // "../x.html" leaves the folder and is ignored.
    if (helpFolder.isEmpty() || info.absoluteDir().canonicalPath() != helpFolder
        || info.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) != 0)
        return;
    if (info.fileName() != currentPage_)
        getHelpText(info.fileName());
    // The scroll happens only once the target is the current page, which means after a successful
    // load. A link to "rules.html#bets" from another page therefore loads rules.html and then
    // scrolls to "bets".
    if (info.fileName() == currentPage_ && target.hasFragment())
        myHTML_->scrollToAnchor(target.fragment());
}

// These are the edit items this window answers through menuItemAction.
QStringList helpScrn2::menuItemNames() const
{
    return {QStringLiteral("EditCut"), QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
            QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
}

// Returns false for any name outside menuItemNames, so the item is not treated as handled here.
bool helpScrn2::menuItemAction(const QString &itemName)
{
    if (itemName == QLatin1String("EditCut"))
        myHTML_->cut();
    else if (itemName == QLatin1String("EditCopy"))
        myHTML_->copy();
    else if (itemName == QLatin1String("EditPaste"))
        myHTML_->paste();
    else if (itemName == QLatin1String("EditClear")) {
        if (!myHTML_->isReadOnly())
            myHTML_->textCursor().removeSelectedText();
    } else if (itemName == QLatin1String("EditSelectAll"))
        myHTML_->selectAll();
    else
        return false;
    return true;
}

void helpScrn2::enableMenuItems()
{
    // The viewer shows pages and cannot be edited: only copying applies.
    const bool editable = !myHTML_->isReadOnly();
    MenuBar1 *bar = MenuBar1::instance();
    // Cut, Paste and Clear follow whether the viewer can be edited; Copy and Select All are left
    // untouched here.
    for (const char *name : {"EditCut", "EditPaste", "EditClear"})
        if (QAction *item = bar->item(QString::fromLatin1(name)))
            item->setEnabled(editable);
}

bool helpScrn2::Event_KeyDown(const QString &key)
{
    if (Globals::gIsEnterKey(key))
        close();
    return false;
}

void helpScrn2::keyPressEvent(QKeyEvent *event)
{
    Event_KeyDown(Globals::gKeyText(event->key(), event->text()));
    event->ignore();
}

bool helpScrn2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == page_ && event->type() == QEvent::Resize) {
        followLocks();
        // Returning false lets the page carry out its own resize as well.
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == myHTML_ || watched == myIndexCtnr_->list())) {
        // Return and Enter close the window from wherever the focus is; the
        // viewer and the list keep every other key.
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = Globals::gKeyText(key->key(), key->text());
        if (Globals::gIsEnterKey(text)) {
            Event_KeyDown(text);
            // The key is consumed, so neither the viewer nor the list acts on it after the window
            // closes.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
