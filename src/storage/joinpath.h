#pragma once

#include <QDir>
#include <QString>

// Joins a directory and a file name with exactly one separator between them.
// The test looks at the directory's last character, not its last byte, so a
// folder named with a character whose CP932 trail byte is 0x5C (such as 表)
// is not mistaken for one that already ends in a backslash.
QString JoinPath(const QString &dir, const QString &name, QChar separator = QDir::separator());
