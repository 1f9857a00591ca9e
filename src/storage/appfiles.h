#pragma once

#include <QString>

// The files the memo pad keeps beside its executable.
struct AppFiles {
    QString dir;

    QString memoFile() const;
    QString pictureFile() const;

    // The folder that holds the running executable.
    static AppFiles besideExecutable();
};
