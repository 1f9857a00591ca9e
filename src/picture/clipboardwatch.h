#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class X11ClipboardTransfer;

// Knows whether the clipboard holds a picture that Clip can take, asking
// once per clipboard change. On X11 the question goes to the program that
// owns the clipboard, which may never answer; the watch asks without waiting
// and counts a question unanswered as no picture, so a timer that runs all
// day never waits on it.
class ClipboardWatch : public QObject {
    Q_OBJECT
public:
    explicit ClipboardWatch(QObject *parent = nullptr);

    bool holdsPicture() const { return m_holdsPicture; }

private:
    void update();
    void askOwner();
    void ownerAnswered(const QByteArray &formats);

    bool m_holdsPicture = false;
    QPointer<X11ClipboardTransfer> m_question;
};
