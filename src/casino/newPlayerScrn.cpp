/*
 * Runs one add-player dialog at a time and checks what is typed into it. instance() builds the
 * sheet only when the guarded pointer is null. The dialog deletes itself on close, so the pointer
 * empties and the next call builds a fresh sheet with default fields. The Add Name button and
 * Return in the name field both lead to hndlAddingName, which checks the name, then the cash, then
 * stores the player; each failure leaves the sheet open. Cancel rejects, and keyPressEvent keeps
 * Escape and Return from closing it any other way.
 */
#include "casino/newPlayerScrn.h"

#include "casino/CasinoMoney.h"
#include "casino/CasinoWidgets.h"
#include "shell/DBManager.h"
#include "shell/TableLabels.h"
#include "shell/TableStyle.h"
#include "shell/controls/newCnvBtn.h"
#include "shell/dialogs/WindowKit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// A QPointer, so it reads null once the sheet is deleted; existing() relies on that.
QPointer<newPlayerScrn> newPlayerScrn::instance_;

newPlayerScrn *newPlayerScrn::instance(QWidget *parent)
{
    // While a sheet is alive, the parent argument is ignored and that same sheet comes back.
    if (!instance_)
        instance_ = new newPlayerScrn(parent);
    return instance_;
}

newPlayerScrn *newPlayerScrn::existing()
{
    return instance_;
}

newPlayerScrn::newPlayerScrn(QWidget *parent)
    : QDialog(parent)
{
    // The dialog is freed after it closes, so a raw pointer from instance() must not be used once
    // exec() has returned.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("newPlayerScrn"));
    setWindowTitle(QStringLiteral("Add Name"));
    // No close box: the sheet ends through Add Name or Cancel only. It can be minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint);
    setModal(true);
    setFixedSize(400, 290);
    _CreateControls0();
    cashFld_Open();
    addBtn_Open();
    cancelBtn_Open();
    nameFld->setFocus();
}

void newPlayerScrn::_CreateControls0()
{
    auto label = [this](const QString &text, const QRect &r, const QColor &colour,
                        Qt::Alignment align) {
        return TableLabels::label(this, text, r, colour, align);
    };
    auto field = [this](const QRect &r) { return CasinoWidgets::whiteField(this, r); };

    nameFld = field(QRect(80, 66, 240, 22));
    nameFld->setObjectName(QStringLiteral("nameFld"));
    // Return or Enter in the name field adds the player (nameFld_KeyDown).
    connect(nameFld, &QLineEdit::returnPressed, this, &newPlayerScrn::hndlAddingName);
    StaticText1 = label(QStringLiteral("Player's Name"), QRect(100, 40, 200, 20),
                        TableStyle::kTitleBlue, Qt::AlignCenter);
    cashFld = field(QRect(160, 146, 80, 22));
    cashFld->setObjectName(QStringLiteral("cashFld"));
    StaticText2 = label(QStringLiteral("Starting Cash"), QRect(139, 120, 120, 20),
                        TableStyle::kTitleBlue, Qt::AlignCenter);
    StaticText3 = label(QStringLiteral("$"), QRect(133, 146, 22, 20), Qt::black,
                        Qt::AlignRight | Qt::AlignVCenter);

    addBtn = new newCnvBtn(this);
    addBtn->setObjectName(QStringLiteral("addBtn"));
    addBtn->setGeometry(260, 220, 120, 29);
    connect(addBtn, &newCnvBtn::MouseUp, this, &newPlayerScrn::addBtn_MouseUp);
    cancelBtn = new newCnvBtn(this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setGeometry(105, 220, 120, 29);
    connect(cancelBtn, &newCnvBtn::MouseUp, this, &newPlayerScrn::cancelBtn_MouseUp);

    // Hidden until warn() shows it; no code here hides it again, so after the first failure it
    // keeps showing the latest message.
    warnFld = label(QStringLiteral("Please Enter A Name"), QRect(81, 91, 239, 20), QColor(0xFF, 0, 0),
                    Qt::AlignCenter);
    warnFld->setObjectName(QStringLiteral("warnFld"));
    warnFld->hide();
    setTabOrder(nameFld, cashFld);
}

void newPlayerScrn::cashFld_Open()
{
    cashFld->setText(QStringLiteral("1000"));
}

void newPlayerScrn::addBtn_Open()
{
    addBtn->setCaption(QStringLiteral("Add Name"), true);
}

void newPlayerScrn::cancelBtn_Open()
{
    cancelBtn->setCaption(QStringLiteral("Cancel"), false);
}

void newPlayerScrn::addBtn_MouseUp()
{
    addBtn->hndlMouseUp();
    hndlAddingName();
}

void newPlayerScrn::cancelBtn_MouseUp()
{
    cancelBtn->hndlMouseUp();
    reject();
}

void newPlayerScrn::keyPressEvent(QKeyEvent *event)
{
    // No key closes the sheet (Escape included); Return outside the name field does nothing.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void newPlayerScrn::warn(const QString &text)
{
    warnFld->setText(text);
    warnFld->show();
}

void newPlayerScrn::hndlAddingName()
{
    // The name is used exactly as typed; only a fully empty string is stopped here, so a name of
    // spaces goes on to the storage and duplicate checks.
    const QString name = nameFld->text();
    if (name.isEmpty()) {
        warn(QStringLiteral("Please Enter A Name"));
        return;
    }
    if (!DBManager::isStorableName(name)) {
        warn(QStringLiteral("That name has an invalid character."));
        return;
    }
    if (DBManager::check4DuplName(name)) {
        warn(QStringLiteral("That name is a duplicate."));
        return;
    }
    const CasinoMoney::StartingCash cash = CasinoMoney::parseStartingCash(cashFld->text());
    if (!cash.ok) {
        QPointer<newPlayerScrn> self(this);
        // If the sheet is destroyed while the message is up, self reads null and cashFld is not
        // touched.
        WindowKit::showPlainMessage(cash.error, this);
        if (self)
            cashFld->setFocus();
        return;
    }
    // The database has shown its own error when it refused the row; the sheet stays
    // open, and the player menu gains no row without its player.
    if (!DBManager::insertName(name, cash.text))
        return;
    // Emitted before accept(), so a connected slot adds its menu row while the sheet still exists;
    // accept() then closes the sheet, and it deletes itself.
    emit playerAdded(name);
    accept();
}
