#include "storage/storedsettings.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads a settings file whole, or "<missing>"; with '\n' line ends, which
// Qt writes as CR LF on Windows.
QByteArray contents(const QString &path) {
    return TestFiles::read(path, "<missing>").replace("\r\n", "\n");
}

// Puts ini into KWR.conf in dir and gives its path.
QString settingsFile(const QTemporaryDir &dir, const QByteArray &ini) {
    const QString path = dir.filePath(QStringLiteral("KWR.conf"));
    TestFiles::write(path, ini);
    return path;
}

} // namespace

class TestStoredSettings : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void missingFileGivesDefaults();
    void writtenAsPlainDigits();
    void storedValuesReadBack();
    void garbageFileGivesDefaults();
    void hugeFileIsNotParsedAndIsReplaced();
    void otherGroupsSurviveAWrite();
    void noRegularFileIsNeitherReadNorReplaced_data();
    void noRegularFileIsNeitherReadNorReplaced();
#ifdef Q_OS_UNIX
    void linkIsWrittenThrough_data();
    void linkIsWrittenThrough();
#endif
#ifdef Q_OS_WIN
    void registryHoldsStrings();
    void registryValuesOfOtherKindsGiveDefaults();
#endif
};

void TestStoredSettings::parse_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("value");

    // Font bar: 9 to 30, default 9.
    QTest::newRow("in range") << "12" << 12;
    QTest::newRow("lowest") << "9" << 9;
    QTest::newRow("highest") << "30" << 30;
    QTest::newRow("below range") << "8" << 9;
    QTest::newRow("above range") << "31" << 9;
    QTest::newRow("negative") << "-12" << 9;
    QTest::newRow("decimal point") << "12.5" << 9;
    QTest::newRow("not a number") << "abc" << 9;
    QTest::newRow("trailing junk") << "12px" << 9;
    QTest::newRow("empty") << "" << 9;
    QTest::newRow("overflows 16 bits") << "65548" << 9;
    QTest::newRow("huge digit run") << "120000000000000000000" << 9;
    QTest::newRow("surrounding blanks") << " 12 " << 12;
    QTest::newRow("full-width digits") << "１２" << 9;
}

void TestStoredSettings::parse() {
    QFETCH(QString, stored);
    QFETCH(int, value);
    QCOMPARE(parseSetting(stored, 9, 30, 9), value);
}

void TestStoredSettings::missingFileGivesDefaults() {
    QTemporaryDir dir;
    const StoredSettings::Values values =
        StoredSettings(dir.filePath(QStringLiteral("KWR.conf"))).read();
    QCOMPARE(values.size, 1);
    QCOMPARE(values.font, 9);
    QCOMPARE(values.whyDefaults, QString());
}

void TestStoredSettings::writtenAsPlainDigits() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KWR.conf"));
    QCOMPARE(StoredSettings(path).write(3, 12), QString());
    const QByteArray ini = contents(path);
    QVERIFY2(ini.contains("[vl]\n"), ini.constData());
    QVERIFY2(ini.contains("\nsize=3\n"), ini.constData());
    QVERIFY2(ini.contains("\nfont=12\n"), ini.constData());
}

void TestStoredSettings::storedValuesReadBack() {
    QTemporaryDir dir;
    const QString path = settingsFile(dir, "[vl]\nsize=4\nfont=30\n");
    const StoredSettings::Values values = StoredSettings(path).read();
    QCOMPARE(values.size, 4);
    QCOMPARE(values.font, 30);
}

void TestStoredSettings::garbageFileGivesDefaults() {
    QTemporaryDir dir;
    const QString path =
        settingsFile(dir, QByteArrayLiteral("\x00\xFF[vl\nsize=\"3\nfont=1,2\n\x89PNG"));
    const StoredSettings settings(path);
    QCOMPARE(settings.read().size, 1);
    QCOMPARE(settings.read().font, 9);
    QCOMPARE(settings.write(2, 10), QString());
    QByteArrayList lines = contents(path).split('\n');
    std::sort(lines.begin() + 1, lines.end());
    QCOMPARE(lines, QByteArrayList({"[vl]", "", "font=10", "size=2"}));
}

void TestStoredSettings::hugeFileIsNotParsedAndIsReplaced() {
    QTemporaryDir dir;
    const QString path =
        settingsFile(dir, "[vl]\nsize=3\nfont=12\n[junk]\nx=" + QByteArray(1024 * 1024, 'z'));
    const StoredSettings settings(path);
    QCOMPARE(settings.read().size, 1);
    QCOMPARE(settings.read().font, 9);
    QVERIFY(settings.read().whyDefaults.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(settings.write(4, 20), QString());
    QVERIFY(QFileInfo(path).size() < 100);
    QCOMPARE(StoredSettings(path).read().size, 4);
    QCOMPARE(StoredSettings(path).read().font, 20);
}

void TestStoredSettings::otherGroupsSurviveAWrite() {
    QTemporaryDir dir;
    const QString path = settingsFile(dir, "[other]\nkey=kept\n[vl]\nsize=2\n");
    QCOMPARE(StoredSettings(path).write(3, 10), QString());
    QVERIFY(contents(path).contains("[other]\nkey=kept\n"));
}

namespace {

enum class NoFile { Folder, Pipe, Device };

// The kind of what stands at path (a link followed), as the system tells it.
int kindAt(const QString &path) {
#ifdef Q_OS_UNIX
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : -1;
#else
    return QFileInfo(path).isDir() ? 1 : QFileInfo(path).isFile() ? 2 : -1;
#endif
}

// Makes what is no regular file in dir and gives its path. The device is a
// node of the test's own where it may make one (as root), never one of the
// system's that a fault could replace; else /dev/null, which only root could.
QString makeNoFile(const QTemporaryDir &dir, NoFile what) {
    const QString path = dir.filePath(QStringLiteral("thing"));
    switch (what) {
    case NoFile::Folder:
        QDir().mkdir(path);
        break;
    case NoFile::Pipe:
#ifdef Q_OS_UNIX
        mkfifo(QFile::encodeName(path).constData(), 0600);
#endif
        break;
    case NoFile::Device:
#ifdef Q_OS_UNIX
        if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            return QStringLiteral("/dev/null");
#endif
        break;
    }
    return path;
}

} // namespace

// A pipe, a device or a folder in the settings file's place, also behind a
// symbolic link: the start neither waits on it nor reads it, the exit puts
// no file in its place, and each says why.
void TestStoredSettings::noRegularFileIsNeitherReadNorReplaced_data() {
    QTest::addColumn<NoFile>("what");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("kind");

    QTest::newRow("folder") << NoFile::Folder << false << u"a folder"_s;
#ifdef Q_OS_UNIX
    QTest::newRow("link to a folder") << NoFile::Folder << true << u"a folder"_s;
    QTest::newRow("named pipe") << NoFile::Pipe << false << u"a named pipe"_s;
    QTest::newRow("link to a named pipe") << NoFile::Pipe << true << u"a named pipe"_s;
    QTest::newRow("link to a device") << NoFile::Device << true << u"a device"_s;
#endif
}

void TestStoredSettings::noRegularFileIsNeitherReadNorReplaced() {
    QFETCH(NoFile, what);
    QFETCH(bool, throughLink);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString thing = makeNoFile(dir, what);
    const int kindBefore = kindAt(thing);
    QVERIFY(kindBefore != -1);
    const QString path = dir.filePath(u"KWR.conf"_s);
    if (throughLink)
        QVERIFY(QFile::link(thing, path));
    else
        QVERIFY(QFile::rename(thing, path));
    const QString target = throughLink ? thing : path;
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);

    const StoredSettings settings(path);
    const StoredSettings::Values values = settings.read();
    QCOMPARE(values.size, 1);
    QCOMPARE(values.font, 9);
    QVERIFY2(values.whyDefaults.contains(QDir::toNativeSeparators(target) + u" is "_s + kind),
             qPrintable(values.whyDefaults));
    const QString failure = settings.write(3, 12);
    QVERIFY2(failure.contains(kind), qPrintable(failure));

    QCOMPARE(kindAt(target), kindBefore);
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), entries);
}

#ifdef Q_OS_UNIX
// A symbolic link to the settings file is read through and written through,
// as the memo's Save does: the target is replaced, the link stays.
void TestStoredSettings::linkIsWrittenThrough_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("sizeRead");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("to a settings file")
        << "[other]\nkey=kept\n[vl]\nsize=2\n"_ba << 2 << "[other]\nkey=kept\n"_ba;
    QTest::newRow("to a file not made yet") << "<missing>"_ba << 1 << ""_ba;
    QTest::newRow("to a huge file")
        << "[vl]\nsize=2\n[junk]\nx=" + QByteArray(100000, 'z') << 1 << ""_ba;
}

void TestStoredSettings::linkIsWrittenThrough() {
    QFETCH(QByteArray, target);
    QFETCH(int, sizeRead);
    QFETCH(QByteArray, kept);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"dotfiles"_s));
    const QString targetPath = dir.filePath(u"dotfiles/KWR.conf"_s);
    if (target != "<missing>")
        QVERIFY(TestFiles::write(targetPath, target));
    const QString path = dir.filePath(u"KWR.conf"_s);
    QVERIFY(QFile::link(targetPath, path));

    const StoredSettings settings(path);
    QCOMPARE(settings.read().size, sizeRead);
    QCOMPARE(settings.write(3, 12), QString());
    QCOMPARE(QFileInfo(path).symLinkTarget(), targetPath);
    const QByteArray written = contents(targetPath);
    QVERIFY2(written.contains("\nsize=3\n") && written.contains("\nfont=12\n") &&
                 written.contains(kept),
             written.constData());
    QCOMPARE(StoredSettings(path).read().size, 3);
}
#endif

#ifdef Q_OS_WIN
namespace {

// An application of the test's own under HKEY_CURRENT_USER\Software, removed
// afterwards, so that the user's own KWR settings are never touched.
struct TestApplication {
    const QString name = u"KWR-test-%1"_s.arg(GetCurrentProcessId());
    ~TestApplication() {
        RegDeleteTreeW(HKEY_CURRENT_USER, (u"Software\\"_s + name).toStdWString().c_str());
    }
    std::wstring key() const { return (u"Software\\"_s + name + u"\\vl"_s).toStdWString(); }
};

// The registry's value and its type, as the system reads them.
std::pair<DWORD, QString> registryValue(const std::wstring &key, const wchar_t *name) {
    DWORD type = 0;
    wchar_t buffer[64] = {};
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_ANY, &type, buffer, &size) !=
        ERROR_SUCCESS)
        return {REG_NONE, {}};
    return {type, type == REG_SZ ? QString::fromWCharArray(buffer) : QString()};
}

} // namespace

// The settings are strings under HKEY_CURRENT_USER\Software\<application>\vl,
// where other programs and the user can read and edit them.
void TestStoredSettings::registryHoldsStrings() {
    const TestApplication application;
    const StoredSettings settings = StoredSettings::inRegistry(application.name);
    QCOMPARE(settings.read().size, 1);
    QCOMPARE(settings.read().font, 9);
    QCOMPARE(settings.write(3, 12), QString());
    QCOMPARE(registryValue(application.key(), L"size"), std::make_pair(DWORD(REG_SZ), u"3"_s));
    QCOMPARE(registryValue(application.key(), L"font"), std::make_pair(DWORD(REG_SZ), u"12"_s));
    QCOMPARE(StoredSettings::inRegistry(application.name).read().size, 3);
    QCOMPARE(StoredSettings::inRegistry(application.name).read().font, 12);
}

// A number stored as a DWORD or a string out of range is no stored setting.
void TestStoredSettings::registryValuesOfOtherKindsGiveDefaults() {
    const TestApplication application;
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, application.key().c_str(), 0, nullptr, 0,
                             KEY_SET_VALUE, nullptr, &key, nullptr),
             LONG(ERROR_SUCCESS));
    const DWORD four = 4;
    RegSetValueExW(key, L"size", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&four), sizeof four);
    const wchar_t tooLarge[] = L"99";
    RegSetValueExW(key, L"font", 0, REG_SZ, reinterpret_cast<const BYTE *>(tooLarge),
                   sizeof tooLarge);
    RegCloseKey(key);
    const StoredSettings::Values values = StoredSettings::inRegistry(application.name).read();
    QCOMPARE(values.size, 1);
    QCOMPARE(values.font, 9);
}
#endif

QTEST_APPLESS_MAIN(TestStoredSettings)
#include "tst_storedsettings.moc"
