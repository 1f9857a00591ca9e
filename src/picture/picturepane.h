#pragma once

#include <QImage>
#include <QLabel>

// The picture pane: shows its picture one pixel to one screen pixel and
// takes the picture's size. A click on it is reported.
class PicturePane : public QLabel {
    Q_OBJECT
public:
    explicit PicturePane(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};
