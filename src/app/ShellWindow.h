#pragma once

// What the rest of the program asks of the main window without knowing its widgets.
class ShellWindow {
public:
    virtual ~ShellWindow() = default;
    // Refreshes the base and network icons of the status bar.
    virtual void statusUpdate() = 0;
    // Enables or disables the file list, the object tree and their toolbars.
    virtual void setWorkingControlsEnabled(bool enabled) = 0;
};
