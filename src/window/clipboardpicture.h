#pragma once

#include <QObject>
#include <QStringList>

// Whether a clipboard that offers these formats holds a picture that can be
// taken: one in a type the image reader reads, or in Qt's own image format.
bool offersPicture(const QStringList &formats, const QStringList &readableTypes);

// Knows whether the clipboard holds a picture, asking once per clipboard
// change. On X11 every question to the clipboard is a round trip to the
// program that owns it, which may hang; a timer that runs all day must not
// ask it.
class ClipboardPicture : public QObject {
    Q_OBJECT
public:
    explicit ClipboardPicture(QObject *parent = nullptr);

    bool holdsPicture() const { return m_holdsPicture; }

private:
    void update();

    QStringList m_readableTypes;
    bool m_holdsPicture = false;
};
