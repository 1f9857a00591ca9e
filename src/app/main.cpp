#include "app/memopad.h"
#include "app/messageboxprompts.h"
#include "app/platformtranslations.h"
#include "app/unexpectedexit.h"
#include "commands/wayout.h"
#include "platform/deferredclipboardtransport.h"
#include "platform/foreground.h"
#include "platform/instancelock.h"
#include "platform/makeclipboardtransport.h"
#include "platform/processsetup.h"
#include "platform/showrequests.h"
#include "platform/terminationsignals.h"
#include "platform/uifont.h"
#include "platform/windowclosewatch.h"
#include "storage/recoveryfile.h"
#include "storage/texts.h"
#include "storage/vlpadlog.h"
#include "window/applicationstyle.h"
#include "window/caretblink.h"
#include "window/prompts.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    ProcessSetup::beforeApplication();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vlpad"));
    installPlatformTranslations(app);
    // Fusion for the memos, the menu and the boxes; the button column has a
    // style of its own, with faces in their back colours.
    QApplication::setStyle(makeApplicationStyle());
    UiFont::apply();
    QApplication::setQuitOnLastWindowClosed(false);
    // The memo pad sits on screen all day: the caret blinks only while the
    // user works, so a memo with a very long line is not laid out anew twice
    // a second while nobody types.
    CaretBlink caretBlink;

    MessageBoxPrompts boxes;
    InstanceLock instance(InstanceLock::defaultName());
    const InstanceLock::Result lock = instance.acquire();
    if (lock == InstanceLock::HeldElsewhere) {
        // The running copy shows itself; the notice says why this one ends.
        // Closing the notice leaves the keyboard where the window manager
        // likes, so the running copy is asked once more to take it. Each
        // time this copy, which the user started and answered, hands it the
        // foreground first.
        Foreground::handOver();
        ShowRequests::request(ShowRequests::defaultName());
        Prompts(boxes, nullptr).tell(Prompts::alreadyRunning, Texts::alreadyRunning());
        Foreground::handOver();
        ShowRequests::request(ShowRequests::defaultName());
        return 0;
    }
    // A lock that cannot be made says nothing of another copy: refusing
    // would leave the user no memo pad, with a notice that is not true.
    if (lock == InstanceLock::Unavailable)
        qCWarning(lcVlpad).noquote()
            << "Running without the single-instance lock:" << instance.errorString();
    ShowRequests showRequests;
    QObject::connect(&showRequests, &ShowRequests::trouble,
                     [](const QString &what) { qCWarning(lcVlpad).noquote() << what; });
    if (!showRequests.listen(ShowRequests::defaultName()))
        qCWarning(lcVlpad).noquote()
            << "A second start cannot bring this copy back:" << showRequests.errorString();

    // The X server's or Windows' clipboard, asked without waiting on the GUI
    // thread for its owner; Qt's elsewhere. Opened once the window shows.
    DeferredClipboardTransport clipboard(makeClipboardTransport);
    // Where the memo file and the picture file are kept is chosen once, here:
    // beside the program, or in the user's folder where the program's folder
    // is not the user's.
    MemoPad pad(AppFiles::choose(AppFiles::programFolder(), AppFiles::userFolder()),
                StoredSettings::forUser(), RecoveryFile::defaultFolder(), clipboard, boxes);
    TerminationSignals termination;
    // A signal ends the program its one way out, and so does the window
    // manager's close, also while a question or a notice is open: the
    // unsaved text is kept.
    const auto end = [&pad] { pad.wayOut().end(WayOut::Memo::Keep); };
    QObject::connect(&termination, &TerminationSignals::received, &app, end);
    WindowCloseWatch windowClose(&pad.window());
    QObject::connect(&windowClose, &WindowCloseWatch::closeRequested, &app, end);
    QObject::connect(&showRequests, &ShowRequests::showRequested, &pad, &MemoPad::bringBack);
    // What start-up tells or asks comes from the event loop, which a
    // termination signal then ends.
    pad.start();
    // Qt's X11 plugin ends the program with exit(1) from inside the event
    // loop when the connection to the X server breaks. The way out then
    // stores the settings where they still can be and puts the unsaved text
    // in the recovery copy; it is the last of the program's code that runs.
    UnexpectedExit windowSystemLost(
        [&pad] { pad.wayOut().end(WayOut::Memo::Keep, WayOut::WindowSystem::Gone); });
    const int status = app.exec();
    // A loop ended from outside (the session manager) ends the program the
    // same way: the settings are stored and the unsaved text kept.
    pad.wayOut().end(WayOut::Memo::Keep);
    return status;
}
