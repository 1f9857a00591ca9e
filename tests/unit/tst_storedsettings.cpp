#include "storage/storedsettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads a settings file whole, or "<missing>"; with '\n' line ends, which
// Qt writes as CR LF on Windows.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().replace("\r\n", "\n")
                                          : QByteArray("<missing>");
}

// Puts ini into KWR.conf in dir and gives its path.
QString settingsFile(const QTemporaryDir &dir, const QByteArray &ini) {
    const QString path = dir.filePath(QStringLiteral("KWR.conf"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(ini);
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
    const StoredSettings settings(dir.filePath(QStringLiteral("KWR.conf")));
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.font(), 9);
}

void TestStoredSettings::writtenAsPlainDigits() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KWR.conf"));
    QVERIFY(StoredSettings(path).write(3, 12));
    const QByteArray ini = contents(path);
    QVERIFY2(ini.contains("[vl]\n"), ini.constData());
    QVERIFY2(ini.contains("\nsize=3\n"), ini.constData());
    QVERIFY2(ini.contains("\nfont=12\n"), ini.constData());
}

void TestStoredSettings::storedValuesReadBack() {
    QTemporaryDir dir;
    const QString path = settingsFile(dir, "[vl]\nsize=4\nfont=30\n");
    const StoredSettings settings(path);
    QCOMPARE(settings.size(), 4);
    QCOMPARE(settings.font(), 30);
}

void TestStoredSettings::garbageFileGivesDefaults() {
    QTemporaryDir dir;
    const QString path =
        settingsFile(dir, QByteArrayLiteral("\x00\xFF[vl\nsize=\"3\nfont=1,2\n\x89PNG"));
    const StoredSettings settings(path);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.font(), 9);
    QVERIFY(settings.write(2, 10));
    QByteArrayList lines = contents(path).split('\n');
    std::sort(lines.begin() + 1, lines.end());
    QCOMPARE(lines, QByteArrayList({"[vl]", "", "font=10", "size=2"}));
}

void TestStoredSettings::hugeFileIsNotParsedAndIsReplaced() {
    QTemporaryDir dir;
    const QString path =
        settingsFile(dir, "[vl]\nsize=3\nfont=12\n[junk]\nx=" + QByteArray(1024 * 1024, 'z'));
    const StoredSettings settings(path);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.font(), 9);
    QVERIFY(settings.write(4, 20));
    QVERIFY(QFileInfo(path).size() < 100);
    QCOMPARE(StoredSettings(path).size(), 4);
    QCOMPARE(StoredSettings(path).font(), 20);
}

void TestStoredSettings::otherGroupsSurviveAWrite() {
    QTemporaryDir dir;
    const QString path = settingsFile(dir, "[other]\nkey=kept\n[vl]\nsize=2\n");
    QVERIFY(StoredSettings(path).write(3, 10));
    QVERIFY(contents(path).contains("[other]\nkey=kept\n"));
}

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
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.font(), 9);
    QVERIFY(settings.write(3, 12));
    QCOMPARE(registryValue(application.key(), L"size"), std::make_pair(DWORD(REG_SZ), u"3"_s));
    QCOMPARE(registryValue(application.key(), L"font"), std::make_pair(DWORD(REG_SZ), u"12"_s));
    QCOMPARE(StoredSettings::inRegistry(application.name).size(), 3);
    QCOMPARE(StoredSettings::inRegistry(application.name).font(), 12);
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
    const StoredSettings settings = StoredSettings::inRegistry(application.name);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.font(), 9);
}
#endif

QTEST_APPLESS_MAIN(TestStoredSettings)
#include "tst_storedsettings.moc"
