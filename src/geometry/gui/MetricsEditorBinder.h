#pragma once

class QObject;

// Makes the metrics editor when the main window has loaded: its toggles (View
// "Редактор метрики" and the toolbar's "metric"), the tree's and the shell's hooks to it,
// the outlets of its commands, and the two clean-up commands of the Edit menu that refill it.
namespace MetricsEditorBinder {

void bind(QObject* mainWindow);
void install();

}  // namespace MetricsEditorBinder
