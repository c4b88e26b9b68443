#pragma once

#include <QPalette>

class QWidget;

// The looks the attribute editors give their fields and captions.
namespace FieldLook {

// The field's background (base and button face) in another colour of its palette: the
// info-tip colour of the fields to fill in, or the button face of the secondary ones.
// The info-tip background takes the info-tip text colour with it, so it stays readable.
void tint(QWidget& control, QPalette::ColorRole from);

void setBold(QWidget& control);

}  // namespace FieldLook
