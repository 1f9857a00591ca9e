#include "app/windowmodel.h"

#include "app/memoedit.h"
#include "layout/barstyle.h"
#include "layout/twips.h"
#include "picture/picturepane.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

void place(QWidget *control, double left, double top, double width, double height) {
    control->setGeometry(Twips::toRect(left, top, width, height));
}

void setBackColour(QWidget *control, QPalette::ColorRole role, QColor colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

QPushButton *button(QWidget *client, const char *name, const QString &caption, QColor colour,
                    double top, double height = 375) {
    auto *b = new QPushButton(caption, client);
    b->setObjectName(QLatin1String(name));
    setBackColour(b, QPalette::Button, colour);
    place(b, 0, top, 735, height);
    return b;
}

QScrollBar *bar(QWidget *client, const char *name, int min, int max, int largeChange, int value,
                double top) {
    auto *b = new QScrollBar(Qt::Horizontal, client);
    b->setObjectName(QLatin1String(name));
    b->setRange(min, max);
    b->setSingleStep(1);
    b->setPageStep(largeChange);
    b->setValue(value);
    // A dragged thumb reports its value once, on release.
    b->setTracking(false);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setStyle(Layout::barStyle());
    place(b, 0, top, 735, 250);
    return b;
}

QPlainTextEdit *memo(QWidget *client, const char *name, QColor colour, double left) {
    auto *m = new MemoEdit(client);
    m->setObjectName(QLatin1String(name));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackColour(m, QPalette::Base, colour);
    place(m, left, 0, 1695, 2775);
    return m;
}

QAction *entry(QMenu *menu, const char *name, const QString &caption) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

void separator(QMenu *menu, const char *name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

WindowModel WindowModel::build(QWidget *window, QWidget *client) {
    WindowModel m;
    m.text2 = memo(client, "Text2", QColor(224, 224, 224), 2400);
    m.text2->hide();
    m.command7 = button(client, "Command7", QStringLiteral("G-Save"), QColor(255, 224, 192), 2400);
    m.command7->hide();
    m.picture1 = new PicturePane(client);
    m.picture1->setObjectName(QStringLiteral("Picture1"));
    place(m.picture1, 720, 0, 135, 135);
    m.picture1->hide();
    m.command6 = button(client, "Command6", QStringLiteral("Clip"), QColor(255, 224, 192), 2040);
    m.command6->hide();
    m.check1 = button(client, "Check1", QStringLiteral("Text"), QColor(192, 255, 192), 1680);
    m.check1->setCheckable(true);
    m.command5 = button(client, "Command5", QStringLiteral("Away"), QColor(192, 255, 255), 1320);
    m.command1 = button(client, "Command1", QStringLiteral("End"), QColor(255, 192, 255), 960);
    m.hscroll2 = bar(client, "HScroll2", 9, 30, 3, 9, 2040);
    m.hscroll1 = bar(client, "HScroll1", 1, 4, 1, 2, 2280);
    m.text1 = memo(client, "Text1", QColor(255, 255, 255), 720);
    m.command2 =
        button(client, "Command2", QStringLiteral("Save"), QColor(192, 192, 255), 630, 345);
    m.hscroll3 = bar(client, "HScroll3", 0, 2, 1, 0, 2520);
    m.command4 = button(client, "Command4", QStringLiteral("Menu"), QColor(255, 255, 192), 270);

    // Stacking order, topmost first: raising from the bottom up leaves the
    // first one on top.
    const QList<QWidget *> stacking = {m.text2,    m.command7, m.picture1, m.command6, m.check1,
                                       m.command5, m.command1, m.hscroll2, m.hscroll1, m.text1,
                                       m.command2, m.hscroll3, m.command4};
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
        (*it)->raise();

    const QList<QWidget *> tabOrder = {m.text1,  m.hscroll1, m.hscroll2, m.command1, m.command2,
                                       m.check1, m.command5, m.command6, m.picture1, m.command7,
                                       m.text2,  m.hscroll3, m.command4};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    m.timer1 = new QTimer(window);
    m.timer1->setObjectName(QStringLiteral("Timer1"));
    m.timer1->setInterval(1000);

    m.mmenu = new QMenu(QStringLiteral("Menu"), window);
    m.mmenu->setObjectName(QStringLiteral("mmenu"));
    m.mtime = entry(m.mmenu, "mtime", QStringLiteral("現在時刻の入力"));
    m.msave = entry(m.mmenu, "msave", QStringLiteral("テキストを保存(Saveボタン)"));
    m.maway = entry(m.mmenu, "maway", QStringLiteral("一時待避(Awayボタン)"));
    m.mdelMain = entry(m.mmenu, "mdel", QStringLiteral("テキストを消去（メイン）"));
    m.mdelMain->setData(1);
    m.mdelSub = entry(m.mmenu, "mdel", QStringLiteral("テキストを消去（サブ）"));
    m.mdelSub->setData(2);
    m.gref = entry(m.mmenu, "gref", QStringLiteral("ファイルから画像を読み直す"));
    separator(m.mmenu, "sen0");
    m.send = entry(m.mmenu, "send", QStringLiteral("テキストを保存して終了"));
    m.send->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m.qend = entry(m.mmenu, "qend", QStringLiteral("テキストを保存せずに終了"));
    m.qend->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    separator(m.mmenu, "sen1");
    m.mab = entry(m.mmenu, "mab", QStringLiteral("About"));
    return m;
}
