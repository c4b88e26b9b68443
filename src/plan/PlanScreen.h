#pragma once

// What the plan canvas tells the window that shows its screen image. The window
// implements it and hands itself to memObj::InitMem; a canvas without one (headless, or
// the placeholder before the window opens) tells nobody.
class PlanScreen {
public:
    virtual ~PlanScreen() = default;

    // The visible part of the back buffer was copied over the screen image: every
    // preview drawn on it (the rubber line too) is gone, and the picture is to be shown.
    virtual void screenCopied() {}
    // A redraw starts (true: the hourglass over the picture) or has ended (false: the
    // pointer the picture had before).
    virtual void redrawing(bool /*busy*/) {}
};
