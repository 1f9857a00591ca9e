#include "window/bevel.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <qdrawutil.h>

// The bevels must be Qt's own pixels: the buttons, the column's bars and the
// window's frame all draw through them.
class TestBevel : public QObject {
    Q_OBJECT

private slots:
    void sameAsQt_data();
    void sameAsQt();
};

namespace {

enum class Kind { Button, Panel };
enum class Fill { None, Solid, Pattern };
const char *const faceNames[] = {"no face", "solid face", "patterned face"};

QPalette distinctPalette() {
    // Each role its own colour, so that an edge in the wrong role shows.
    QPalette palette;
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    palette.setColor(QPalette::Midlight, QColor(210, 200, 190));
    palette.setColor(QPalette::Button, QColor(192, 192, 255));
    palette.setColor(QPalette::Dark, QColor(100, 90, 80));
    palette.setColor(QPalette::Shadow, QColor(10, 20, 30));
    return palette;
}

QImage painted(double scale, const QPoint &offset, const std::function<void(QPainter *)> &draw) {
    QImage image(QSize(64, 48) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0, 128, 0));
    QPainter painter(&image);
    painter.translate(offset);
    draw(&painter);
    return image;
}

} // namespace

void TestBevel::sameAsQt_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("sunken");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    // Under 3 pixels Qt draws them itself; the inner edges and the face need
    // more than 4; then a bar's arrow box, a button and the whole window.
    // Scaled by 2 or 1.5 (a high-density screen), Qt draws them too.
    const QList<QSize> sizes = {{1, 1}, {2, 2}, {2, 5},   {5, 2},   {3, 7},  {4, 4},
                                {5, 5}, {6, 4}, {17, 16}, {49, 25}, {64, 48}};
    for (Kind kind : {Kind::Button, Kind::Panel})
        for (bool sunken : {false, true})
            for (Fill fill : {Fill::None, Fill::Solid, Fill::Pattern})
                for (const QSize &size : sizes)
                    for (double scale : {1.0, 2.0, 1.5})
                        QTest::addRow("%s %s %s %dx%d @%.1f",
                                      kind == Kind::Button ? "button" : "panel",
                                      sunken ? "sunken" : "raised", faceNames[int(fill)],
                                      size.width(), size.height(), scale)
                            << kind << sunken << fill << size << scale;
}

void TestBevel::sameAsQt() {
    QFETCH(Kind, kind);
    QFETCH(bool, sunken);
    QFETCH(Fill, fill);
    QFETCH(QSize, size);
    QFETCH(double, scale);

    const QPalette palette = distinctPalette();
    const QBrush solid(QColor(255, 224, 192));
    const QBrush pattern(QColor(40, 40, 200), Qt::Dense4Pattern);
    const QBrush *brush = fill == Fill::None ? nullptr : fill == Fill::Solid ? &solid : &pattern;
    // Where the painter has moved, as the column's bars paint their parts.
    const QPoint offset(3, 2);
    const QRect rect(QPoint(0, 0), size);

    const QImage qt = painted(scale, offset, [&](QPainter *p) {
        if (kind == Kind::Button)
            qDrawWinButton(p, rect, palette, sunken, brush);
        else
            qDrawWinPanel(p, rect, palette, sunken, brush);
    });
    const QImage ours = painted(scale, offset, [&](QPainter *p) {
        if (kind == Kind::Button)
            Bevel::drawButton(p, rect, palette, sunken, brush);
        else
            Bevel::drawPanel(p, rect, palette, sunken, brush);
    });
    QCOMPARE(ours, qt);
}

QTEST_MAIN(TestBevel)
#include "tst_bevel.moc"
