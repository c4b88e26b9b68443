#pragma once

#include <QPointer>

#include "plan/PlanUnderlays.h"

class QWidget;
class frmRez;

// The plan's results window for base records: "Выбранные", made on first use beside the
// main window and kept while the main window lives.
class RezWindowLink : public PlanResultsWindow {
public:
    explicit RezWindowLink(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    void show() override;
    void RefreshlistF() override;
    frmRez* window() const;

private:
    frmRez& made();

    QPointer<QWidget> m_mainWindow;
    QPointer<frmRez> m_window;
};
