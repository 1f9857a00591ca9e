#pragma once

#include <QString>

// Where the memo file and the picture file are kept: beside the program, as
// always, or in the user's own data folder where the program's folder is not
// the user's (a package's /usr/bin, C:\Program Files).
enum class MemoFolder { BesideProgram, UserFolder };

// What start-up finds, as plain values.
struct MemoFolderFacts {
    bool memoBesideProgram = false;         // anything named _vl.txt beside the program
    bool memoInUserFolder = false;          // anything named _vl.txt in the user's folder
    bool programFolderTakesNewFile = false; // a new file could be made beside the program
};

MemoFolder chooseMemoFolder(const MemoFolderFacts &facts);

// The files the memo pad keeps: the memo file and the picture file, both in
// one folder, chosen once at start.
struct AppFiles {
    QString dir;

    QString memoFile() const;
    QString pictureFile() const;

    // Finds the facts about the two folders and chooses between them; makes
    // the user's folder when it is chosen and missing. Nothing is left
    // beside the program.
    static AppFiles choose(const QString &programFolder, const QString &userFolder);
    // The folder that holds the running executable.
    static QString programFolder();
    // The user's own data folder for the memo pad: $XDG_DATA_HOME/vlpad,
    // %LOCALAPPDATA%\vlpad.
    static QString userFolder();
};
