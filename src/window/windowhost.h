#pragma once

#include <functional>

class QWidget;

// What the subsystems need of the memo window, without knowing it: its size
// in twips, its place, hiding and showing it, and whether it was unloaded.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // The top-level window, to parent objects and shortcuts to.
    virtual QWidget *windowWidget() = 0;

    // The client area's size in twips.
    virtual double clientWidthTwips() const = 0;
    virtual double clientHeightTwips() const = 0;
    // Gives the window an outer size in twips, frame included; it keeps
    // whole pixels.
    virtual void setOuterSizeTwips(double width, double height) = 0;

    // Back to the primary screen's top-left corner.
    virtual void moveToCorner() = 0;
    virtual void hideWindow() = 0;
    // Shows the window again, above the others and with the focus.
    virtual void showAgain() = 0;
    // Unloads the window: the program ends.
    virtual void unload() = 0;
    virtual bool isUnloaded() const = 0;

    // Hides the window while prompt runs (a question or a notice, which may
    // unload the window), then shows it again unless it was unloaded
    // meanwhile.
    void whileHidden(const std::function<void()> &prompt);
};
