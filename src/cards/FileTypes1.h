#pragma once
#include <QString>

// The program's two document types. Linux has no type or creator codes, so
// the codes are kept for reference only and never set on a file.
struct FileType {
    QString name;
    QString extension;
    QString macType;
    QString macCreator;
};

namespace FileTypes1 {

// The player database "Quorvel_data.rbd".
extern const FileType pDatabase;
// The preferences file "zq09.prefs" (its extension is not the file's own).
extern const FileType pPref;

// Registers both types under their names; the start-up calls it once.
void initialize();
// The type registered under name, or nullptr.
const FileType *registered(const QString &name);

} // namespace FileTypes1
