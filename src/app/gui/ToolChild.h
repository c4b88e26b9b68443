#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The frame of a tool window in the main window's client area (the plan, the metrics
// editor): made hidden and kept when closed; a close by the frame is handed to the
// window's toggle, so menu tick and toolbar button follow; while the window is open its
// place goes to the layout store as it changes, since the layout is saved at exit when
// the window may still be open.
class ToolChild : public QObject {
public:
    ToolChild(QMdiArea& area, QWidget& content, const QString& form, Qt::WindowFlags buttons,
              std::function<bool()> isOpen, std::function<void()> closeByFrame);

    QMdiSubWindow* subWindow() const { return m_sub; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_form;
    QMdiSubWindow* m_sub = nullptr;
    std::function<bool()> m_isOpen;
    std::function<void()> m_closeByFrame;
};
