#pragma once

#include <QImage>
#include <QWidget>

// The picture pane: shows its picture one picture pixel to one screen pixel
// from its top-left corner and takes the picture's size; what reaches past
// the window is cut off by it. Without a picture it keeps its size and shows
// nothing. A click on it is reported.
class PicturePane : public QWidget {
    Q_OBJECT
public:
    explicit PicturePane(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
