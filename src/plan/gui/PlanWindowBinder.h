#pragma once

class QObject;

// Puts the plan window into the main window when it loads: "План" in the View menu and
// the main toolbar's "plan" open and close it, and "Проверка метрики" runs the point
// analysis of the current project, whose flagged points then blink on the plan.
namespace PlanWindowBinder {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds the plan window to an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace PlanWindowBinder
