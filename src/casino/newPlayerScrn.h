#pragma once
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class newCnvBtn;

// The add-player sheet: a name and a starting cash. It refuses an empty name, a name
// the database cannot hold exactly, a name already in the player list and a cash
// that is not a plain amount above $0 and at most $1,000,000,000; it stores the new
// player and reports the name (playerAdded) only when the database took it.
class newPlayerScrn : public QDialog
{
    Q_OBJECT
public:
    // The open sheet, or a new one over parent (the window whose player menu opens it).
    // The caller shows it modally (exec); it destroys itself when it closes.
    static newPlayerScrn *instance(QWidget *parent);
    // The open sheet, or null; never builds one.
    static newPlayerScrn *existing();

    // Controls, by their names.
    QLineEdit *nameFld = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *cashFld = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    newCnvBtn *addBtn = nullptr;
    newCnvBtn *cancelBtn = nullptr;
    QLabel *warnFld = nullptr;

signals:
    // The player was stored under this name; the sheet then closes accepted.
    void playerAdded(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit newPlayerScrn(QWidget *parent);
    void _CreateControls0();
    void cashFld_Open();
    void addBtn_Open();
    void addBtn_MouseUp();
    void cancelBtn_Open();
    void cancelBtn_MouseUp();
    void hndlAddingName();
    void warn(const QString &text);

    static QPointer<newPlayerScrn> instance_;
};
