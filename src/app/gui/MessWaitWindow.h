#pragma once

#include <QPointer>

#include "platform/ui/WaitWindow.h"

class QWidget;
class frmMess;

// The wait window as the two-line frmMess, made on first use over the main window and kept
// loaded between uses. It is painted at once, since the caller works on without returning
// to the event loop. Esc closes it; when the work offered a cancel, Esc also asks the work
// to stop, and the window is modal meanwhile so that no other window takes input.
class MessWaitWindow : public WaitWindow {
public:
    explicit MessWaitWindow(QWidget* parent = nullptr) : m_parent(parent) {}
    ~MessWaitWindow() override;
    MessWaitWindow(const MessWaitWindow&) = delete;
    MessWaitWindow& operator=(const MessWaitWindow&) = delete;
    void setParent(QWidget* parent) { m_parent = parent; }

    void show(const QString& line1, const QString& line2) override;
    void setLine2(const QString& line2) override;
    void hide() override;
    void allowCancel(bool allowed) override;
    bool cancelRequested() const override { return m_cancelRequested; }

private:
    frmMess& form();

    QWidget* m_parent;
    QPointer<frmMess> m_form;
    bool m_cancellable = false;
    bool m_cancelRequested = false;
};
