#pragma once

#include <QStringList>

#include "platform/ui/WaitWindow.h"
#include "platform/ui/WindowActivation.h"

// The wait window of tests: records what it was told as "show: line1 | line2",
// "line2: text" and "hide". A test plays the user's Esc by setting `cancel` while the
// work runs; it counts only while a cancel is offered.
class RecordingWaitWindow : public WaitWindow {
public:
    void show(const QString& line1, const QString& line2) override;
    void setLine2(const QString& line2) override;
    void hide() override;
    void allowCancel(bool allowed) override { cancelOffered = allowed; }
    bool cancelRequested() const override { return cancelOffered && cancel; }

    QStringList events;
    bool shown = false;
    bool cancelOffered = false;
    bool cancel = false;
};

// Window activation in tests: the titles of the windows that exist, and every title asked
// for, in order.
class RecordingWindowActivation : public WindowActivation {
public:
    bool activate(const QString& title) override;

    QStringList existing;
    QStringList asked;
    QStringList activated;
};
