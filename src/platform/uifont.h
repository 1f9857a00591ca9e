#pragma once

#include <QStringList>

// The face of the program's own texts: captions, boxes, menus and memos.
namespace UiFont {

// The faces the application font is to take, in turn, or none where the
// platform's default serves.
QStringList faces();

// Gives the application font those faces, at the default font's size.
// Runs before any widget is made.
void apply();

} // namespace UiFont
