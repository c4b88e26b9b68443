#pragma once

#include <QString>

// Brings another window to the front by its title: the first whose title equals the text,
// else the first whose title begins with it (compared without regard to case). Returns
// whether a window was found; not finding one is no error.
class WindowActivation {
public:
    virtual ~WindowActivation() = default;
    virtual bool activate(const QString& title) = 0;
};
