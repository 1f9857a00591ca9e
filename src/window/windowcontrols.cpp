#include "window/windowcontrols.h"

#include "layout/twips.h"
#include "storage/texts.h"
#include "window/columnstyle.h"
#include "window/memoedit.h"
#include "window/messagebar.h"
#include "window/picturepane.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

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
    // A click leaves the keyboard focus in the memo; Tab still reaches it.
    b->setFocusPolicy(Qt::TabFocus);
    b->setStyle(columnStyle());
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
    b->setFocusPolicy(Qt::TabFocus);
    b->setStyle(columnStyle());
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

// What a screen reader says about a control: its name (a button is named by
// its caption) and what it is for.
void forScreenReaders(QWidget *control, const QString &name, const QString &description) {
    if (!name.isEmpty())
        control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void separator(QMenu *menu, const char *name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

WindowControls WindowControls::build(QWidget *window, QWidget *client) {
    WindowControls m;
    m.subMemo = memo(client, "Text2", QColor(224, 224, 224), 2400);
    m.subMemo->hide();
    m.pictureSaveButton =
        button(client, "Command7", QStringLiteral("G-Save"), QColor(255, 224, 192), 2400);
    m.pictureSaveButton->hide();
    m.picturePane = new PicturePane(client);
    m.picturePane->setObjectName(QStringLiteral("Picture1"));
    place(m.picturePane, 720, 0, 135, 135);
    m.picturePane->hide();
    m.clipButton = button(client, "Command6", QStringLiteral("Clip"), QColor(255, 224, 192), 2040);
    m.clipButton->hide();
    m.modeToggle = button(client, "Check1", QStringLiteral("Text"), QColor(192, 255, 192), 1680);
    m.modeToggle->setCheckable(true);
    m.awayButton = button(client, "Command5", QStringLiteral("Away"), QColor(192, 255, 255), 1320);
    m.endButton = button(client, "Command1", QStringLiteral("End"), QColor(255, 192, 255), 960);
    m.fontBar = bar(client, "HScroll2", 9, 30, 3, 9, 2040);
    m.sizeBar = bar(client, "HScroll1", 1, 4, 1, 2, 2280);
    m.mainMemo = memo(client, "Text1", QColor(255, 255, 255), 720);
    m.saveButton =
        button(client, "Command2", QStringLiteral("Save"), QColor(192, 192, 255), 630, 345);
    m.splitBar = bar(client, "HScroll3", 0, 2, 1, 0, 2520);
    m.menuButton = button(client, "Command4", QStringLiteral("Menu"), QColor(255, 255, 192), 270);

    // Stacking order, topmost first: raising from the bottom up leaves the
    // first one on top.
    const QList<QWidget *> stacking = {
        m.subMemo,    m.pictureSaveButton, m.picturePane, m.clipButton, m.modeToggle,
        m.awayButton, m.endButton,         m.fontBar,     m.sizeBar,    m.mainMemo,
        m.saveButton, m.splitBar,          m.menuButton};
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
        (*it)->raise();
    // Above them all, and hidden until it has something to say.
    m.messageBar = new MessageBar(client);

    const QList<QWidget *> tabOrder = {
        m.mainMemo,   m.sizeBar,    m.fontBar,    m.endButton,   m.saveButton,
        m.modeToggle, m.awayButton, m.clipButton, m.picturePane, m.pictureSaveButton,
        m.subMemo,    m.splitBar,   m.menuButton};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    forScreenReaders(m.mainMemo, Texts::mainMemoName(), Texts::mainMemoDescription());
    forScreenReaders(m.subMemo, Texts::subMemoName(), Texts::subMemoDescription());
    forScreenReaders(m.picturePane, Texts::pictureName(), Texts::pictureDescription());
    forScreenReaders(m.sizeBar, Texts::sizeBarName(), Texts::sizeBarDescription());
    forScreenReaders(m.fontBar, Texts::fontBarName(), Texts::fontBarDescription());
    forScreenReaders(m.splitBar, Texts::splitBarName(), Texts::splitBarDescription());
    forScreenReaders(m.menuButton, {}, Texts::menuButtonDescription());
    forScreenReaders(m.saveButton, {}, Texts::saveButtonDescription());
    forScreenReaders(m.endButton, {}, Texts::endButtonDescription());
    forScreenReaders(m.awayButton, {}, Texts::awayButtonDescription());
    forScreenReaders(m.modeToggle, {}, Texts::modeToggleDescription());
    forScreenReaders(m.clipButton, {}, Texts::clipButtonDescription());
    forScreenReaders(m.pictureSaveButton, {}, Texts::pictureSaveButtonDescription());
    forScreenReaders(m.messageBar, Texts::messageBarName(), Texts::messageBarDescription());

    m.popupMenu = new QMenu(QStringLiteral("Menu"), window);
    m.popupMenu->setObjectName(QStringLiteral("mmenu"));
    m.stampTimeAction = entry(m.popupMenu, "mtime", Texts::stampTimeEntry());
    m.saveAction = entry(m.popupMenu, "msave", Texts::saveEntry());
    m.explainedAwayAction = entry(m.popupMenu, "maway", Texts::explainedAwayEntry());
    m.clearMainAction = entry(m.popupMenu, "mdel", Texts::clearMainEntry());
    m.clearMainAction->setData(1);
    m.clearSubAction = entry(m.popupMenu, "mdel", Texts::clearSubEntry());
    m.clearSubAction->setData(2);
    m.reloadPictureAction = entry(m.popupMenu, "gref", Texts::reloadPictureEntry());
    separator(m.popupMenu, "sen0");
    m.saveAndQuitAction = entry(m.popupMenu, "send", Texts::saveAndQuitEntry());
    m.saveAndQuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m.quitWithoutSavingAction = entry(m.popupMenu, "qend", Texts::quitWithoutSavingEntry());
    m.quitWithoutSavingAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    separator(m.popupMenu, "sen1");
    m.aboutAction = entry(m.popupMenu, "mab", Texts::aboutEntry());
    return m;
}
