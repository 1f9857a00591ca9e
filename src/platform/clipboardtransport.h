#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

// One question to the program that owns the clipboard. It is answered once,
// by the finished signal of its kind, and deletes itself after; deleting it
// before then gives the question up, and no answer comes for it.
class ClipboardQuestion : public QObject {
    Q_OBJECT
public:
    explicit ClipboardQuestion(QObject *parent);
};

// Which formats the owner offers the clipboard in.
class ClipboardFormatsQuestion : public ClipboardQuestion {
    Q_OBJECT
public:
    explicit ClipboardFormatsQuestion(QObject *parent);

signals:
    // The formats, such as "image/png" or "text/plain"; empty where nobody
    // owns the clipboard, the owner refused or did not answer in time.
    void finished(const QStringList &formats);

protected:
    // Sends the answer, then deletes the question.
    void answer(const QStringList &formats);
};

// The clipboard in one format.
class ClipboardDataQuestion : public ClipboardQuestion {
    Q_OBJECT
public:
    explicit ClipboardDataQuestion(QObject *parent);

signals:
    // The owner's data; empty where it refused, sent more than was asked
    // for, or did not answer in time.
    void finished(const QByteArray &data);

protected:
    // Sends the answer, then deletes the question.
    void answer(const QByteArray &data);
};

// The way to the clipboard. Its owner may be another program, which may be
// busy, hung or hostile, so every question is answered later, never before
// it has been asked and its answer connected; the X11 transport takes the
// answer as it comes, so the asker goes on taking input meanwhile.
class ClipboardTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual ClipboardFormatsQuestion *askFormats(QObject *parent) = 0;
    // Asks for the clipboard in one of the offered formats, at most
    // largestBytes of it.
    virtual ClipboardDataQuestion *askData(const QByteArray &format, qsizetype largestBytes,
                                           QObject *parent) = 0;

signals:
    // Another program took the clipboard, or its owner let it go.
    void changed();
};
