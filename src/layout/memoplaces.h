#pragma once

#include "layout/keptrect.h"

// The size of the window's client area, in twips, as the window reports it.
struct ClientSize {
    double width = 0;
    double height = 0;
};

// The places of the main memo and the sub memo, as their controls keep them.
struct MemoPlaces {
    KeptRect main;
    KeptRect sub;
    bool subShown = false;

    friend bool operator==(const MemoPlaces &, const MemoPlaces &) = default;
};

namespace Layout {

// The split bar's modes.
enum SplitMode { Single = 0, SideBySide = 1, Stacked = 2 };

// The main memo fit: the main memo as high as the client area and as wide as
// the client area right of the button column. Height is written first.
KeptRect fittedMainMemo(KeptRect main, ClientSize client, double buttonColumn);

// The memos laid out for a split mode. The sub memo copies what the main memo
// kept, so it is built from whole pixels. A mode outside the split bar's
// range leaves both memos as they were.
MemoPlaces splitPlaces(MemoPlaces places, int mode, ClientSize client, double buttonColumn);

} // namespace Layout
