#include "platform/uifont.h"

// The desktop's font settings (fontconfig) choose a sans face with Japanese
// glyphs for Qt's default: nothing to change.
namespace UiFont {

void apply() {}

} // namespace UiFont
