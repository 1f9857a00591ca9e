#include "window/picturepane.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PicturePane::PicturePane(QWidget *parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void PicturePane::setPicture(const QImage &picture) {
    m_picture = picture;
    if (!picture.isNull())
        resize(picture.size());
    update();
}

void PicturePane::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PicturePane::paintEvent(QPaintEvent *event) {
    // Painted from the picture itself, only where exposed: a large picture
    // is not held a second time as a pixmap.
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.drawImage(exposed.topLeft(), m_picture, exposed);
}
