#pragma once

#include <QString>

// The two-line wait window that long operations show without waiting and remove when done.
// The GUI shows a small window; headless runs use a window that shows nothing, tests one
// that records.
class WaitWindow {
public:
    virtual ~WaitWindow() = default;
    virtual void show(const QString& line1, const QString& line2) = 0;
    // Rewrites the second line of a shown window (progress).
    virtual void setLine2(const QString& line2) = 0;
    virtual void hide() = 0;
};
