#pragma once

#include <QPointer>

#include "platform/ui/WaitWindow.h"

class QWidget;
class frmMess;

// The wait window as the two-line frmMess, made on first use over the main window and kept
// loaded between uses. It is painted at once, since the caller works on without returning
// to the event loop.
class MessWaitWindow : public WaitWindow {
public:
    explicit MessWaitWindow(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void show(const QString& line1, const QString& line2) override;
    void setLine2(const QString& line2) override;
    void hide() override;

private:
    frmMess& form();

    QWidget* m_parent;
    QPointer<frmMess> m_form;
};
