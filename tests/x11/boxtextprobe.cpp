// A Qt plugin that the tests of the installed program load into it
// (QT_QPA_GENERIC_PLUGINS=boxtext) to read what its message boxes say: a
// message box's label cannot be selected or copied on X11. Each box, as it
// is shown, is written to a file in the folder VLPAD_BOX_TEXTS, named by the
// box's X window id: its title on the first line, then its text.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QSaveFile>

namespace {

class BoxTextRecorder : public QObject {
public:
    explicit BoxTextRecorder(const QString &folder)
        : m_folder(folder) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                record(*box);
        }
        return false;
    }

private:
    void record(const QMessageBox &box) {
        // Written whole under its final name, so a reader never sees half.
        QSaveFile file(m_folder.filePath(QString::number(box.winId())));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write((box.windowTitle() + u'\n' + box.text()).toUtf8());
        file.commit();
    }

    QDir m_folder;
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
