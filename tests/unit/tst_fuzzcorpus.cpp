#include "memoproperties.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Replays the fuzzer's corpus, where every input that once broke a property
// of the memo codec or the memo file is kept.
class TestFuzzCorpus : public QObject {
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

void TestFuzzCorpus::replay_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(FUZZ_CORPUS));
    const QStringList inputs = corpus.entryList(QDir::Files);
    QVERIFY(!inputs.isEmpty());
    for (const QString &name : inputs)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestFuzzCorpus::replay() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    checkMemoBytes(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

QTEST_APPLESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
