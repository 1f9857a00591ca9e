#include "layout/memoplaces.h"

namespace Layout {

KeptRect fittedMainMemo(KeptRect main, ClientSize client, double buttonColumn) {
    main.setHeight(client.height);
    main.setWidth(client.width - buttonColumn);
    return main;
}

MemoPlaces splitPlaces(MemoPlaces places, int mode, ClientSize client, double buttonColumn) {
    KeptRect &main = places.main;
    KeptRect &sub = places.sub;
    switch (mode) {
    case Single:
        // The sub memo is only hidden: it keeps its place for the next split.
        main = fittedMainMemo(main, client, buttonColumn);
        places.subShown = false;
        break;
    case SideBySide:
        main.setHeight(client.height);
        main.setWidth((client.width - buttonColumn) / 2.0);
        sub.setWidth(main.width());
        sub.setHeight(main.height());
        sub.setLeft(main.width() + buttonColumn);
        sub.setTop(main.top());
        places.subShown = true;
        break;
    case Stacked:
        main.setHeight(client.height / 2.0);
        main.setWidth(client.width - buttonColumn);
        sub.setWidth(main.width());
        sub.setHeight(main.height());
        sub.setTop(main.height());
        sub.setLeft(main.left());
        places.subShown = true;
        break;
    }
    return places;
}

} // namespace Layout
