#pragma once

#include "app/memopad.h"
#include "platform/qtclipboardtransport.h"
#include "scriptedprompts.h"
#include "testfiles.h"
#include "window/cornerwatch.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

// A memo pad over a fresh application folder and settings file.
struct MemoWindowFixture {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // The offscreen platform's clipboard, which the tests fill.
    QtClipboardTransport clipboard;
    AppFiles files{dir.path()};
    QString settingsPath = dir.filePath(QStringLiteral("config/KWR.conf"));
    QString recoveryFolder = dir.filePath(QStringLiteral("state/vlpad"));
    std::unique_ptr<MemoPad> pad;
    // How often the program's way out left the event loop.
    int ended = 0;

    MemoWindow &create() {
        // The way out's last step: in the program it leaves the event loop,
        // which ends an open box; the tests run no loop to leave.
        pad = std::make_unique<MemoPad>(files, StoredSettings(settingsPath), recoveryFolder,
                                        clipboard, prompts, [this] {
                                            ++ended;
                                            prompts.toldToEnd = true;
                                        });
        return pad->window();
    }
    MemoWindow &start() {
        create();
        pad->start();
        return pad->window();
    }
    // Starts, and lets start-up tell and ask what it has to, from the event
    // loop.
    MemoWindow &startAndSettle() {
        start();
        QCoreApplication::processEvents();
        return pad->window();
    }
    CornerWatch &cornerWatch() { return pad->cornerWatch(); }
    // The corner watch, ticking fast enough for a test.
    void quickenCornerWatch() { cornerWatch().setInterval(std::chrono::milliseconds(20)); }

    void writeFile(const QString &path, const QByteArray &bytes) const {
        TestFiles::write(path, bytes);
    }
    QByteArray readFile(const QString &path) const { return TestFiles::read(path, "<missing>"); }
    void storeSettings(const QByteArray &ini) const {
        QDir().mkpath(QFileInfo(settingsPath).path());
        writeFile(settingsPath, ini);
    }
    QByteArray memoFileBytes() const { return readFile(files.memoFile()); }
};
