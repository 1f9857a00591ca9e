#include "app/memopad.h"
#include "app/messageboxprompts.h"
#include "app/platformtranslations.h"
#include "app/singleinstance.h"
#include "app/unexpectedexit.h"
#include "platform/makeclipboardtransport.h"
#include "platform/terminationsignals.h"
#include "storage/recoveryfile.h"
#include "window/caretblink.h"

#include <QApplication>
#include <QStyleFactory>
#include <csignal>

int main(int argc, char *argv[]) {
#ifdef Q_OS_LINUX
    // The window needs the global pointer position and its own place on the
    // screen, which only X11 gives a client (through XWayland on Wayland).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
#ifdef Q_OS_UNIX
    // A file size limit must make a save fail and say so, not kill the
    // program with the memo unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vlpad"));
    installPlatformTranslations(app);
    // Fusion for the memos, the menu and the boxes; the button column has a
    // style of its own, with faces in their back colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    // The memo pad sits on screen all day: the caret blinks only while the
    // user works, so a memo with a very long line is not laid out anew twice
    // a second while nobody types.
    CaretBlink caretBlink;

    MessageBoxPrompts prompts;
    SingleInstance instance(SingleInstance::defaultLockPath());
    if (!instance.acquire()) {
        prompts.tell(QStringLiteral("既に起動されています"));
        return 0;
    }

    // The X server's or Windows' clipboard, asked without waiting on the GUI
    // thread for its owner; Qt's elsewhere.
    const std::unique_ptr<ClipboardTransport> clipboard = makeClipboardTransport();
    MemoPad pad(AppFiles::besideExecutable(), StoredSettings::forUser(),
                RecoveryFile::defaultFolder(), *clipboard, prompts);
    QObject::connect(&pad, &MemoPad::ended, &app, [] { QCoreApplication::exit(0); });
    TerminationSignals termination;
    // Every signal ends the program, also one that comes once the window
    // was unloaded.
    QObject::connect(&termination, &TerminationSignals::received, &app, [&pad] {
        pad.window().close();
        QCoreApplication::exit(0);
    });
    // What start-up tells or asks comes from the event loop, which a
    // termination signal then ends.
    pad.start();
    // Qt's X11 plugin ends the program with exit(1) from inside the event
    // loop when the connection to the X server breaks.
    UnexpectedExit windowSystemLost([&pad] { pad.windowSystemLost(); });
    const int status = app.exec();
    // A loop ended from outside (the session manager) unloads the window
    // all the same: the settings are stored and the unsaved text kept.
    pad.window().close();
    return status;
}
