// A Qt plugin that the tests of the installed program load into it
// (QT_QPA_GENERIC_PLUGINS=boxtext) to read what its message boxes say: a
// message box's label cannot be selected or copied on X11. Each box is
// written down once it answers, shown with its buttons enabled (a box that
// comes on its own answers nothing for its first moment), to a file in the
// folder VLPAD_BOX_TEXTS, named by the box's X window id: its title on the
// first line, then its text; once the box is closed, the file's name gets a
// number after the id.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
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
    explicit BoxTextRecorder(const QString &folder)
        : m_boxes(folder) {}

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
            }
            break;
        case QEvent::Hide:
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                closeBox(*box);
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

    QDir m_boxes;
    // The boxes shown and written down, once each.
    QSet<WId> m_recorded;
    int m_closed = 0;
};

} // namespace

class BoxTextProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "boxtextprobe.json")

public:
    QObject *create(const QString &, const QString &) override {
        const QString folder = qEnvironmentVariable("VLPAD_BOX_TEXTS");
        if (folder.isEmpty())
            return nullptr;
        // The application deletes what its plugins create.
        auto *recorder = new BoxTextRecorder(folder);
        QCoreApplication::instance()->installEventFilter(recorder);
        return recorder;
    }
};

#include "boxtextprobe.moc"
