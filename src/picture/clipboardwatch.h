#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class ClipboardQuestion;
class ClipboardTransport;

// Knows whether the clipboard holds a picture that Clip can take, asking
// once per clipboard change. The question goes to the program that owns the
// clipboard, which may never answer; the watch asks without waiting and
// counts a question unanswered as no picture, so a timer that runs all day
// never waits on it.
class ClipboardWatch : public QObject {
    Q_OBJECT
public:
    ClipboardWatch(ClipboardTransport &clipboard, QObject *parent = nullptr);

    bool holdsPicture() const { return m_holdsPicture; }

private:
    void askOwner();
    void ownerAnswered(const QStringList &formats);

    ClipboardTransport &m_clipboard;
    bool m_holdsPicture = false;
    QPointer<ClipboardQuestion> m_question;
};
