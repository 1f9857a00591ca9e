#include "commands/recoverywriter.h"
#include "platform/system/userplaces.h"
#include "storage/recoveryfile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#endif

using namespace Qt::StringLiterals;

class TestRecoveryFile : public QObject {
    Q_OBJECT
private slots:
    void folder_data();
    void folder();
    void namesTellMemoFilesApart();
    void roundTrip_data();
    void roundTrip();
#ifdef Q_OS_UNIX
    void copiesArePrivateWhateverTheUmask();
    void linkInTheFoldersPlaceIsRefused();
#endif
#ifdef Q_OS_WIN
    void copiesArePrivateToTheUser();
#endif
    void unreadableCopies_data();
    void unreadableCopies();
    void removingNoCopyIsNoFailure();
    void unreadableCopiesAreSetAside();
    void putOffCopiesComeBackOneAtATime();
    void writerLeavesTheLastStateAskedFor();
};

namespace {

#ifdef Q_OS_UNIX
using TestFiles::modeOf;
#endif

#ifdef Q_OS_WIN
// Whom the access list of a file or folder lets in ("user", "system",
// "administrators" or, for anyone else, the SID's text); or, for a folder,
// whom it lets into the files made in it.
enum class Into { Itself, NewFiles };
QStringList grantedTo(const QString &path, Into into = Into::Itself) {
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    char userBuffer[256];
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, userBuffer, sizeof userBuffer, &size);
    CloseHandle(token);
    const PSID user = reinterpret_cast<TOKEN_USER *>(userBuffer)->User.Sid;

    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    if (GetNamedSecurityInfoW(native.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
        return {u"<unreadable>"_s};
    QStringList granted;
    if (!dacl)
        granted.append(u"<no access list: everyone>"_s);
    for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
        void *ace = nullptr;
        GetAce(dacl, i, &ace);
        const ACE_HEADER *header = static_cast<ACE_HEADER *>(ace);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        const bool applies = into == Into::Itself ? !(header->AceFlags & INHERIT_ONLY_ACE)
                                                  : bool(header->AceFlags & OBJECT_INHERIT_ACE);
        if (!applies)
            continue;
        const PSID sid = &static_cast<ACCESS_ALLOWED_ACE *>(ace)->SidStart;
        if (EqualSid(sid, user)) {
            granted.append(u"user"_s);
        } else if (IsWellKnownSid(sid, WinLocalSystemSid)) {
            granted.append(u"system"_s);
        } else if (IsWellKnownSid(sid, WinBuiltinAdministratorsSid)) {
            granted.append(u"administrators"_s);
        } else {
            wchar_t *text = nullptr;
            ConvertSidToStringSidW(sid, &text);
            granted.append(QString::fromWCharArray(text));
            LocalFree(text);
        }
    }
    LocalFree(descriptor);
    granted.removeDuplicates();
    return granted;
}
#endif

} // namespace

void TestRecoveryFile::folder_data() {
    QTest::addColumn<QString>("xdgStateHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("XDG_STATE_HOME set") << u"/srv/state"_s << u"/srv/state/vlpad"_s;
    QTest::newRow("unset: ~/.local/state") << QString() << u"/home/u/.local/state/vlpad"_s;
    QTest::newRow("a relative path is ignored, as the XDG rules say")
        << u"state"_s << u"/home/u/.local/state/vlpad"_s;
    // The slash must not be doubled in the result.
    QTest::newRow("a trailing slash") << u"/srv/state/"_s << u"/srv/state/vlpad"_s;
}

void TestRecoveryFile::folder() {
    QFETCH(QString, xdgStateHome);
    QFETCH(QString, folder);
    QCOMPARE(RecoveryFile::folder(UserPlaces::xdgStateHome(xdgStateHome, u"/home/u"_s)), folder);
}

void TestRecoveryFile::namesTellMemoFilesApart() {
    const QString home = u"/home/u/.local/opt/vlpad/_vl.txt"_s;
    const QString name = RecoveryFile::fileName(home);
    // With a slash in it, the name would point into a subfolder.
    QVERIFY(!name.contains(u'/'));
    // A person can read which memo file a copy belongs to.
    QCOMPARE(QUrl::fromPercentEncoding(name.toLatin1()), home);
    QVERIFY(name != RecoveryFile::fileName(u"/home/u/other/_vl.txt"_s));
    // The paths differ in a single character outside ASCII. Dropping such characters, or giving
    // them all the same substitute, would make the names equal.
    QVERIFY(RecoveryFile::fileName(u"/opt/表/_vl.txt"_s) !=
            RecoveryFile::fileName(u"/opt/衣/_vl.txt"_s));

    // Long paths that differ only at their ends still get names of their own,
    // short enough for a file system.
    const QString deep = u"/"_s + QString(u"深い"_s).repeated(60);
    // The folder part holds 120 Japanese characters of three UTF-8 bytes each. Percent-encoded
    // that makes 120 * 9 = 1080 characters, far above the 255 bytes that common file systems allow
    // for a name.
    const QString a = RecoveryFile::fileName(deep + u"/a/_vl.txt"_s);
    const QString b = RecoveryFile::fileName(deep + u"/b/_vl.txt"_s);
    QVERIFY(a != b);
    // Below the usual limit of 255 there is then still room for the endings that setAside() adds.
    QVERIFY(a.toUtf8().size() <= 200);
    QVERIFY(!a.contains(u'/'));
    // Never cut inside a percent escape.
    QVERIFY(!QRegularExpression(u"%[0-9A-F]?-"_s).match(a).hasMatch());
}

void TestRecoveryFile::roundTrip_data() {
    QTest::addColumn<QString>("text");
    // An empty text still makes a copy: roundTrip() expects it to exist.
    QTest::newRow("empty") << QString();
    QTest::newRow("Japanese lines") << u"日本語\n今日はいい天気です\n〜"_s;
    // QTextDocument::toPlainText() turns the no-break space into a space and U+2028 into a line
    // feed; the copy must hold the characters themselves.
    QTest::newRow("what toPlainText would change") << u"a\u00A0b\u2028c"_s;
    // Surrogates without a partner are not valid Unicode text, and a conversion to UTF-8 would
    // replace them.
    QTest::newRow("lone surrogates, as stray bytes are kept")
        << QString(QChar(0xDC85)) + u'@' + QChar(0xD800) + QChar(0xDCFF);
    QTest::newRow("an emoji") << u"😀"_s;
    // Six characters 200000 times over, or 2.4 million bytes as UTF-16.
    QTest::newRow("a large memo") << QString(u"あいうえお\n"_s).repeated(200000);
}

void TestRecoveryFile::roundTrip() {
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"state/vlpad/copy"_s);
    // The copy of what was typed before is replaced, private as it is.
    QCOMPARE(RecoveryFile::write(path, u"typed before"_s), QString());
    QCOMPARE(RecoveryFile::write(path, text), QString());
    const RecoveryFile::Read read = RecoveryFile::read(path);
    QVERIFY(read.exists);
    QCOMPARE(read.failure, QString());
    QCOMPARE(read.text, text);
    // Only the copy itself is left: no temporary file beside it.
    QCOMPARE(QDir(dir.filePath(u"state/vlpad"_s)).entryList(QDir::Files), QStringList{u"copy"_s});
}

#ifdef Q_OS_UNIX
void TestRecoveryFile::copiesArePrivateWhateverTheUmask() {
    QTemporaryDir dir;
    const mode_t oldMask = ::umask(0);
    const QString fresh = dir.filePath(u"fresh/vlpad/copy"_s);
    const QString failure = RecoveryFile::write(fresh, u"secret"_s);
    // A folder the user made open to others is closed again.
    QVERIFY(QDir().mkpath(dir.filePath(u"open/vlpad"_s)));
    ::chmod(QFile::encodeName(dir.filePath(u"open/vlpad"_s)).constData(), 0777);
    const QString open = dir.filePath(u"open/vlpad/copy"_s);
    const QString openFailure = RecoveryFile::write(open, u"secret"_s);
    ::umask(oldMask);
    QCOMPARE(failure, QString());
    QCOMPARE(openFailure, QString());
    for (const QString &copy : {fresh, open}) {
        QCOMPARE(modeOf(copy), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(copy).path()), mode_t(0700));
    }
}

// A symbolic link in the copies' folder's place is no folder of the user's
// own: no copy goes through it into a folder that others may read, and that
// folder is left as it is.
void TestRecoveryFile::linkInTheFoldersPlaceIsRefused() {
    QTemporaryDir dir;
    const QString open = dir.filePath(u"open"_s);
    QVERIFY(QDir().mkdir(open));
    QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    const QString folder = dir.filePath(u"vlpad"_s);
    QVERIFY(QFile::link(open, folder));
    QVERIFY(!RecoveryFile::write(folder + u"/copy"_s, u"secret"_s).isEmpty());
    QCOMPARE(QDir(open).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(modeOf(open), mode_t(0777));
}
#endif

#ifdef Q_OS_WIN
// Made in a folder that lets everyone in, the copies' folder lets in the
// user alone (and the system and the administrators, whom Windows lets into
// every profile), and hands the same on to each copy made in it. Wine gives
// a new file a list of its own instead of what its folder hands on, so the
// copies are judged by the folder, as Windows makes them.
void TestRecoveryFile::copiesArePrivateToTheUser() {
    QTemporaryDir dir;
    const QString open = dir.filePath(u"open"_s);
    QVERIFY(QDir().mkdir(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                   QFileDevice::WriteOther | QFileDevice::ExeOther));
    QVERIFY2(grantedTo(open, Into::NewFiles).size() > 1, qPrintable(grantedTo(open).join(u' ')));
    const QString copy = open + u"/vlpad/copy"_s;
    QCOMPARE(RecoveryFile::write(copy, u"secret"_s), QString());
    const QStringList privately = {u"user"_s, u"system"_s, u"administrators"_s};
    const QString folder = QFileInfo(copy).path();
    for (const Into into : {Into::Itself, Into::NewFiles}) {
        const QStringList granted = grantedTo(folder, into);
        QVERIFY2(granted.contains(u"user"_s), qPrintable(granted.join(u' ')));
        for (const QString &whom : granted)
            QVERIFY2(privately.contains(whom), qPrintable(granted.join(u' ')));
    }
}
#endif

void TestRecoveryFile::unreadableCopies_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    QTest::newRow("no byte order mark") << "plain text"_ba << false;
    // The mark FF FE is followed by three bytes: a and NUL make one UTF-16 character, and b is
    // half of the next. The literal is split so that the a is not read as part of the hex escape.
    QTest::newRow("half a character at the end") << "\xFF\xFE"
                                                    "a\0b"_ba
                                                 << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void TestRecoveryFile::unreadableCopies() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"copy"_s);
    if (folder) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QVERIFY(TestFiles::write(path, bytes));
    }
    const RecoveryFile::Read read = RecoveryFile::read(path);
    QVERIFY(read.exists);
    QVERIFY(!read.failure.isEmpty());
}

void TestRecoveryFile::removingNoCopyIsNoFailure() {
    QTemporaryDir dir;
    // What counts is that no copy is left, so having nothing to delete is a success.
    QCOMPARE(RecoveryFile::remove(dir.filePath(u"none"_s)), QString());
    QVERIFY(!RecoveryFile::read(dir.filePath(u"none"_s)).exists);
}

void TestRecoveryFile::unreadableCopiesAreSetAside() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"copy"_s);
    QStringList kept;
    for (const QByteArray &bytes : {"first"_ba, "second"_ba}) {
        QVERIFY(TestFiles::write(path, bytes));
        kept.append(RecoveryFile::setAside(path));
        QVERIFY(!QFile::exists(path));
    }
    // A second one set aside never takes the place of the first.
    QCOMPARE(kept, QStringList({path + u".unreadable"_s, path + u".unreadable-2"_s}));
    QCOMPARE(TestFiles::read(kept[0]), "first"_ba);
    QCOMPARE(RecoveryFile::setAside(dir.filePath(u"none"_s)), QString());
}

// A copy whose offer was backed out of is kept beside, and comes back, the
// oldest first, only where no copy of a later run is left; never one of
// another memo file.
void TestRecoveryFile::putOffCopiesComeBackOneAtATime() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"copy"_s);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList putOff;
    for (const QString &text : {u"first"_s, u"second"_s}) {
        QCOMPARE(RecoveryFile::write(path, text), QString());
        putOff.append(RecoveryFile::putOff(path));
        QVERIFY(!QFile::exists(path));
        // A run before the next one.
        QVERIFY(TestFiles::setModified(putOff.last(), now.addSecs(putOff.size() * 60 - 600)));
    }
    QCOMPARE(putOff, QStringList({path + u".later"_s, path + u".later-2"_s}));
    QCOMPARE(RecoveryFile::write(dir.filePath(u"COPY"_s), u"another memo's"_s), QString());
    QVERIFY(!RecoveryFile::putOff(dir.filePath(u"COPY"_s)).isEmpty());

    QCOMPARE(RecoveryFile::write(path, u"a later run's"_s), QString());
    QVERIFY(!RecoveryFile::bringBackPutOff(path));
    QCOMPARE(RecoveryFile::read(path).text, u"a later run's"_s);
    QCOMPARE(RecoveryFile::remove(path), QString());
    for (const QString &text : {u"first"_s, u"second"_s}) {
        QVERIFY(RecoveryFile::bringBackPutOff(path));
        QCOMPARE(RecoveryFile::read(path).text, text);
        QCOMPARE(RecoveryFile::remove(path), QString());
    }
    QVERIFY(!RecoveryFile::bringBackPutOff(path));
    QVERIFY(!RecoveryFile::bringBackPutOff(dir.filePath(u"none/copy"_s)));
}

void TestRecoveryFile::writerLeavesTheLastStateAskedFor() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"vlpad/copy"_s);
    {
        RecoveryWriter writer(path);
        writer.keep(u"first"_s);
        writer.remove();
        writer.keep(u"last"_s);
        // The file is read right after this call, so flush() may return only when the last request
        // has been carried out. Whether the earlier ones ever reached the disk is left open.
        writer.flush();
        QCOMPARE(RecoveryFile::read(path).text, u"last"_s);
        writer.remove();
        writer.flush();
        QVERIFY(!QFile::exists(path));
        // No flush() follows: the end of the block destroys the writer, and that alone has to get
        // this text onto the disk.
        writer.keep(u"left when the writer goes"_s);
    }
    QCOMPARE(RecoveryFile::read(path).text, u"left when the writer goes"_s);
}

// There is no application object and no event loop here, so RecoveryWriter has to do its work
// without them.
QTEST_APPLESS_MAIN(TestRecoveryFile)
#include "tst_recoveryfile.moc"
