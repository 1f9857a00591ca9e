// A Qt plugin that the tests of the installed program load into it
// (QT_QPA_GENERIC_PLUGINS=boxtext) to read what its message boxes and its
// message bar say: a label cannot be selected or copied on X11. Each box is
// written down once it answers, shown with its buttons enabled (a box that
// comes on its own answers nothing for its first moment), to a file in the
// folder VLPAD_BOX_TEXTS, named by the box's X window id: its title on the
// first line, then its text; once the box is closed, the file's name gets a
// number after the id. The message bar, while it is shown and answers, is
// in the folder VLPAD_BAR_TEXTS: its text in the file "bar", its buttons in
// "bar.buttons" (a caption, then the screen point of the button's centre,
// to a line), and a line more in "bar.log" each time it opens.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QSet>

namespace {

// Whether widget is shown and every button of it shown may be pressed.
bool answers(const QWidget &widget) {
    if (!widget.isVisible())
        return false;
    const QList<QAbstractButton *> buttons = widget.findChildren<QAbstractButton *>();
    return std::all_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton *button) {
        return button->isHidden() || button->isEnabled();
    });
}

// Written whole under its final name, so a reader never sees half.
void writeFile(const QString &path, const QString &text) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

class BoxTextRecorder : public QObject {
public:
    BoxTextRecorder(const QString &boxFolder, const QString &barFolder)
        : m_boxes(boxFolder)
        , m_bars(barFolder)
        , m_writesBars(!barFolder.isEmpty()) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::EnabledChange:
            // A box that goes on screen, before it is mapped (its buttons are
            // shown first): a file under its window id that this showing did
            // not write is of a box that had the id before, in a program that
            // ended with it open.
            if (auto *box = qobject_cast<QMessageBox *>(watched);
                box && event->type() == QEvent::Show && !m_recorded.contains(box->winId()))
                closeBox(*box);
            if (auto *box = enclosing<QMessageBox>(watched)) {
                if (answers(*box) && !m_recorded.contains(box->winId()))
                    recordBox(*box);
            } else if (QWidget *bar = messageBar(watched)) {
                if (answers(*bar) && !m_barShown && m_writesBars)
                    recordBar(*bar);
            }
            break;
        case QEvent::Hide:
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                closeBox(*box);
            else if (watched->objectName() == QLatin1String("messageBar") && m_barShown)
                closeBar();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The object, or the widget it belongs to, as a T.
    template <typename T> static T *enclosing(QObject *object) {
        for (; object; object = object->parent()) {
            if (auto *found = qobject_cast<T *>(object))
                return found;
            if (object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
                return nullptr;
        }
        return nullptr;
    }

    static QWidget *messageBar(QObject *object) {
        for (; object && object->isWidgetType(); object = object->parent()) {
            if (object->objectName() == QLatin1String("messageBar"))
                return static_cast<QWidget *>(object);
        }
        return nullptr;
    }

    void recordBox(const QMessageBox &box) {
        m_recorded.insert(box.winId());
        writeFile(m_boxes.filePath(QString::number(box.winId())),
                  box.windowTitle() + u'\n' + box.text());
    }

    // A closed box's file is kept under another name: a box opened later
    // may get the same window id, also in another program, and must not be
    // taken for written down before it answers.
    void closeBox(const QMessageBox &box) {
        m_recorded.remove(box.winId());
        const QString file = m_boxes.filePath(QString::number(box.winId()));
        if (QFile::exists(file))
            QFile::rename(file, QStringLiteral("%1.%2-%3")
                                    .arg(file)
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(++m_closed));
    }

    void recordBar(const QWidget &bar) {
        m_barShown = true;
        QString buttons;
        for (const QAbstractButton *button : bar.findChildren<QAbstractButton *>()) {
            if (button->isHidden())
                continue;
            const QPoint centre = button->mapToGlobal(button->rect().center());
            buttons +=
                QStringLiteral("%1 %2 %3\n").arg(button->text()).arg(centre.x()).arg(centre.y());
        }
        writeFile(m_bars.filePath(QStringLiteral("bar.buttons")), buttons);
        const QLabel *label = bar.findChild<QLabel *>();
        const QString text = label ? label->text() : QString();
        writeFile(m_bars.filePath(QStringLiteral("bar")), text);
        QFile log(m_bars.filePath(QStringLiteral("bar.log")));
        if (log.open(QIODevice::Append))
            log.write(text.section(u'\n', 0, 0).toUtf8() + '\n');
    }

    void closeBar() {
        m_barShown = false;
        QFile::remove(m_bars.filePath(QStringLiteral("bar")));
        QFile::remove(m_bars.filePath(QStringLiteral("bar.buttons")));
    }

    QDir m_boxes;
    QDir m_bars;
    bool m_writesBars;
    // The boxes shown and written down, once each.
    QSet<WId> m_recorded;
    int m_closed = 0;
    bool m_barShown = false;
};

} // namespace

class BoxTextProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "boxtextprobe.json")

public:
    QObject *create(const QString &, const QString &) override {
        const QString boxes = qEnvironmentVariable("VLPAD_BOX_TEXTS");
        if (boxes.isEmpty())
            return nullptr;
        // The application deletes what its plugins create.
        auto *recorder = new BoxTextRecorder(boxes, qEnvironmentVariable("VLPAD_BAR_TEXTS"));
        QCoreApplication::instance()->installEventFilter(recorder);
        return recorder;
    }
};

#include "boxtextprobe.moc"
