#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ClipboardQuestion;
class ClipboardTransport;

// Takes the clipboard's picture, in the best of the offered formats. The
// program that owns the clipboard answers in its own time, if at all, so the
// picture comes later, while the window goes on taking input.
class ClipboardPictureTaker : public QObject {
    Q_OBJECT
public:
    ClipboardPictureTaker(ClipboardTransport &clipboard, QObject *parent = nullptr);

    // Starts taking the picture, giving up one still under way. taken comes
    // after this returns, at the earliest.
    void take();
    // Gives up a picture still under way: taken does not come for it.
    void cancel();

signals:
    // The picture, once it has come and been read. Never comes where the
    // clipboard holds no picture that can be read, its owner sends more
    // than a picture can take, or does not answer in time.
    void taken(const QImage &picture);

private:
    void askPicture(const QStringList &formats);
    void pass(const QImage &picture);

    ClipboardTransport &m_clipboard;
    QPointer<ClipboardQuestion> m_question;
};
