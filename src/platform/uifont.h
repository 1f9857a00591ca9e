#pragma once

// The face of the program's own texts: captions, boxes, menus and memos.
namespace UiFont {

// Gives the application font the faces the platform's own texts take, in
// turn, at the default font's size, where the platform's default does not
// serve. Runs before any widget is made.
void apply();

} // namespace UiFont
