#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

// Knows whether the clipboard holds a picture that Clip can take, asking
// once per clipboard change. On X11 every question to the clipboard is a
// round trip to the program that owns it, which may hang; a timer that runs
// all day must not ask it.
class ClipboardWatch : public QObject {
    Q_OBJECT
public:
    explicit ClipboardWatch(QObject *parent = nullptr);

    bool holdsPicture() const { return m_holdsPicture; }

private:
    void update();

    QList<QByteArray> m_readableTypes;
    bool m_holdsPicture = false;
};
