#pragma once

#include <QString>

class QFrame;
class QGridLayout;
class QLineEdit;
class QWidget;
class MaskEdBox;
class jTComboD;

// What the attribute editors build their pages from and how they reach a control's
// value, whatever kind of control it is.
namespace SemControls {

// Which value of a control: a box's text, a code list's code or its shown text.
enum class Value { Text, Code, Shown };
QString valueOf(const QWidget* control, Value value);
void setValue(QWidget* control, Value value, const QString& text);

// A page's grid of rows: captions left, controls right, taking the room left over.
QGridLayout& grid(QFrame& page);
// A bold caption over the whole row.
void heading(QGridLayout& grid, const QString& caption);
void addRow(QGridLayout& grid, const QString& caption, QWidget* control, const QString& tip = QString());
// A sunken line over the whole row.
void separator(QGridLayout& grid, const QString& name);

QLineEdit* textBox(const QString& name, bool centred = false);
// fromList: the user chooses from the list only. index: the place in its control array.
jTComboD* codeList(const QString& name, bool fromList = true, int index = -1);
MaskEdBox* dateBox(const QString& name);

// The district list refilled with the districts of the region chosen in the region list
// (the dictionary "Raions2.csv"); an unreadable dictionary leaves it empty. The district
// shown stays as it is.
void refillDistricts(const jTComboD& region, jTComboD& districts);

}  // namespace SemControls
