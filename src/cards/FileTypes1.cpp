/*
 * Defines the database and preferences file types and a table of pointers to them, keyed by name.
 * registered finds nothing until initialize has filled the table.
 */
#include "cards/FileTypes1.h"

#include <QHash>

namespace FileTypes1 {

const FileType pDatabase{QStringLiteral("database"), QStringLiteral(".rbd"),
                         QStringLiteral("zqDB"), QStringLiteral("zqRB")};
const FileType pPref{QStringLiteral("pref"), QStringLiteral(".txt"), QStringLiteral("????"),
                     QStringLiteral("zqRB")};

namespace {
// A function-local static, so the table exists on first use whatever order file-scope objects are
// built in.
QHash<QString, const FileType *> &registry()
{
    static QHash<QString, const FileType *> types;
    return types;
}
} // namespace

void initialize()
{
    registry().insert(pDatabase.name, &pDatabase);
    registry().insert(pPref.name, &pPref);
}

const FileType *registered(const QString &name) { return registry().value(name, nullptr); }

} // namespace FileTypes1
