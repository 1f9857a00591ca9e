#include "app/platformtranslations.h"
#include "memowindowfixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The entries of the open context menu, without their shortcuts; the menu
// is closed.
QStringList takeOpenMenuEntries() {
    QStringList entries;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    menu->close();
    return entries;
}

// The entries of the context menu that a right click on the widget opens.
QStringList contextMenuEntries(QWidget *widget) {
    // A text box's right clicks land on its viewport, and its menu pops up
    // and returns; a bar's menu runs an event loop of its own until closed.
    QStringList entries;
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] { entries = takeOpenMenuEntries(); });
    whileOpen.start(0);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    if (entries.isEmpty())
        entries = takeOpenMenuEntries();
    return entries;
}

} // namespace

class TestPlatformTranslations : public QObject {
    Q_OBJECT
private slots:
    void contextMenusSpeakTheUsersLanguage_data();
    void contextMenusSpeakTheUsersLanguage();
    void cleanup();
};

void TestPlatformTranslations::contextMenusSpeakTheUsersLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("memoEntries");
    QTest::addColumn<QStringList>("barEntries");
    QTest::newRow("Japanese")
        << QLocale(QLocale::Japanese, QLocale::Japan)
        << QStringList{u"元に戻す(&U)"_s, u"やり直す(&R)"_s, u"切り取り(&T)"_s, u"コピー(&C)"_s,
                       u"貼り付け(&P)"_s, u"削除"_s,         u"すべてを選択"_s}
        << QStringList{u"ここにスクロール"_s,       u"左端にスクロール"_s,
                       u"右端にスクロール"_s,       u"１ページ左へスクロール"_s,
                       u"１ページ右へスクロール"_s, u"左へスクロール"_s,
                       u"右へスクロール"_s};
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringList{u"&Undo"_s,  u"&Redo"_s,  u"Cu&t"_s,      u"&Copy"_s,
                                            u"&Paste"_s, u"Delete"_s, u"Select All"_s}
                             << QStringList{u"Scroll here"_s, u"Left edge"_s,  u"Right edge"_s,
                                            u"Page left"_s,   u"Page right"_s, u"Scroll left"_s,
                                            u"Scroll right"_s};
}

void TestPlatformTranslations::contextMenusSpeakTheUsersLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, memoEntries);
    QFETCH(QStringList, barEntries);
    QLocale::setDefault(locale);
    installPlatformTranslations(*qApp);

    MemoWindowFixture fixture;
    MemoWindow &window = fixture.start();
    for (const char *memo : {"Text1", "Text2"})
        QCOMPARE(contextMenuEntries(window.findChild<QPlainTextEdit *>(QLatin1String(memo))),
                 memoEntries);
    for (const char *bar : {"HScroll1", "HScroll2", "HScroll3"}) {
        auto *scrollBar = window.findChild<QScrollBar *>(QLatin1String(bar));
        QVERIFY2(scrollBar, bar);
        QCOMPARE(contextMenuEntries(scrollBar), barEntries);
    }
}

void TestPlatformTranslations::cleanup() {
    // A translator removes itself from the application when it goes.
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(TestPlatformTranslations)
#include "tst_platformtranslations.moc"
