#pragma once

class QToolBar;
class QWidget;

// The two-button toolbar of the editors' document lists: "add" ("Добавить документ") and
// "del" ("Удалить документ"); each action's data is its key.
namespace DocumentToolbar {

QToolBar* make(QWidget* parent, const char* name);

}  // namespace DocumentToolbar
