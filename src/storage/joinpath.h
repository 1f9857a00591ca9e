#pragma once

#include <QDir>
#include <QString>

// Joins a folder and a file name with exactly one separator between them:
// none is added after a folder that already ends in one. The separator is
// the platform's unless told otherwise.
QString joinPath(const QString &dir, const QString &name, QChar separator = QDir::separator());
