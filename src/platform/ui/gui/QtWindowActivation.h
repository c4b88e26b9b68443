#pragma once

#include "platform/ui/WindowActivation.h"

// Brings one of the program's own top-level windows to the front by its title (the CAD
// workspace is one of them): an equal title first, else one that begins with the text.
class QtWindowActivation : public WindowActivation {
public:
    bool activate(const QString& title) override;
};
