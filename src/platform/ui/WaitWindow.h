#pragma once

#include <QString>

// The two-line wait window that long operations show without waiting and remove when done.
// The GUI shows a small window; headless runs use a window that shows nothing, tests one
// that records.
//
// Work that can stop early offers the user a cancel: allowCancel(true) before show(); Esc
// in the window then asks the work to stop, which it learns from cancelRequested() as it
// goes. While the cancel is offered the window alone takes the user's input, so the work
// may let input through without another command starting meanwhile. hide() withdraws the
// offer.
class WaitWindow {
public:
    virtual ~WaitWindow() = default;
    virtual void show(const QString& line1, const QString& line2) = 0;
    // Rewrites the second line of a shown window (progress).
    virtual void setLine2(const QString& line2) = 0;
    virtual void hide() = 0;

    virtual void allowCancel(bool allowed) { (void)allowed; }
    virtual bool cancelRequested() const { return false; }
};
