#include "memowindowfixture.h"
#include "window/memotext.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;
using Answer = UserPrompts::Answer;

namespace {

QPlainTextEdit *mainMemo(MemoWindow &w) {
    return w.controls().mainMemo;
}

// Lines enough that the undo history of one replacement is beyond what the
// memo keeps of earlier ones.
QString manyLines(const QString &word) {
    QString text;
    for (int i = 0; i < 150000; ++i)
        text += word + QString::number(i) + u'\n';
    return text;
}

} // namespace

class TestMemoFileLimits : public QObject {
    Q_OBJECT
private slots:
    void followedChangesKeepTheLatestUndo();
};

// Each change taken from the file is a step that Ctrl+Z takes back, but a
// memo of many lines followed again and again keeps only the latest: the
// undo history before it is let go once it would hold too much. The memo's
// unsaved edits are still one Ctrl+Z away after はい.
void TestMemoFileLimits::followedChangesKeepTheLatestUndo() {
    MemoWindowFixture f;
    const QString path = f.files.memoFile();
    const QString first = manyLines(u"first "_s);
    const QString second = manyLines(u"second "_s);
    const QString third = manyLines(u"third "_s);
    f.writeFile(path, first.toLatin1());
    MemoWindow &w = f.startAndSettle();
    QPlainTextEdit *memo = mainMemo(w);
    f.writeFile(path, second.toLatin1());
    QTRY_COMPARE(memoText(memo), second);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, u"typed"_s);
    f.prompts.answers = {Answer::Yes};
    f.writeFile(path, third.toLatin1());
    QTRY_COMPARE(memoText(memo), third);
    QCOMPARE(f.prompts.questions.size(), 1);

    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memoText(memo), second + u"typed"_s);
    QVERIFY(!memo->document()->isUndoAvailable());
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memoText(memo), second + u"typed"_s);
}

QTEST_MAIN(TestMemoFileLimits)
#include "tst_memofilelimits.moc"
