#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class ClipboardQuestion;
class ClipboardTransport;

// Knows whether the clipboard holds a picture that Clip can take, asking
// from start() on, once per clipboard change. The question goes to the
// program that owns the clipboard, which may never answer; the watch asks
// without waiting and counts a question unanswered as no picture, so a timer
// that runs all day never waits on it.
class ClipboardWatch : public QObject {
    Q_OBJECT
public:
    ClipboardWatch(ClipboardTransport &clipboard, QObject *parent = nullptr);

    // Asks the clipboard's owner now, and again at every change; once started
    // it goes on, and a second start does nothing.
    void start();

    bool holdsPicture() const { return m_holdsPicture; }

private:
    void askOwner();
    void ownerAnswered(const QStringList &formats);

    ClipboardTransport &m_clipboard;
    bool m_started = false;
    bool m_holdsPicture = false;
    QPointer<ClipboardQuestion> m_question;
};
