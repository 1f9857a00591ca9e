#include "storage/storedsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads a settings file whole, or "<missing>".
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
    QCOMPARE(contents(path), QByteArray("[vl]\nfont=10\nsize=2\n"));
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

QTEST_APPLESS_MAIN(TestStoredSettings)
#include "tst_storedsettings.moc"
