#include "platform/uifont.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace {

// Qt takes its default from the system's message font, which a Japanese
// Windows gives as one of its UI faces. Where the system names a face that
// is not there ("MS Shell Dlg" standing for "MS UI Gothic" in Wine), Windows'
// font mapper answers with a serif face, for the buttons' English captions
// and ASCII text too, and so does Qt's sans serif hint. So the Japanese UI
// faces of Windows, newest first, then the Japanese sans of the Noto fonts
// (which Wine finds among the system's fonts), then Windows' Latin UI face;
// Qt takes each glyph from the first that has it.
QStringList faces() {
    return {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
            QStringLiteral("MS UI Gothic"), QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Segoe UI")};
}

} // namespace

namespace UiFont {

void apply() {
    QFont font = QApplication::font();
    font.setFamilies(faces());
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace UiFont
