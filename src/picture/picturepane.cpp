#include "picture/picturepane.h"

#include <QMouseEvent>
#include <QPixmap>

PicturePane::PicturePane(QWidget *parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::TabFocus);
}

void PicturePane::setPicture(const QImage &picture) {
    m_picture = picture;
    if (picture.isNull()) {
        clear();
    } else {
        setPixmap(QPixmap::fromImage(picture));
        resize(picture.size());
    }
}

void PicturePane::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
