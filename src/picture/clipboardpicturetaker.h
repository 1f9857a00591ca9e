#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class X11ClipboardTransfer;

// Takes the clipboard's picture, in the best of the offered formats. On X11
// the program that owns the clipboard answers in its own time, if at all, so
// the picture comes later, while the window goes on taking input; elsewhere
// the clipboard answers at once.
class ClipboardPictureTaker : public QObject {
    Q_OBJECT
public:
    explicit ClipboardPictureTaker(QObject *parent = nullptr);

    // Starts taking the picture, giving up one still under way. Where the
    // clipboard answers at once, taken comes before this returns.
    void take();
    // Gives up a picture still under way: taken does not come for it.
    void cancel();

signals:
    // The picture, once it has come and been read. Never comes where the
    // clipboard holds no picture that can be read, its owner sends more
    // than a picture can take, or does not answer in time.
    void taken(const QImage &picture);

private:
    void askPicture(const QByteArray &formats);
    void pass(const QImage &picture);

    QPointer<X11ClipboardTransfer> m_question;
};
