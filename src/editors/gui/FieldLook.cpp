#include "editors/gui/FieldLook.h"

#include <QFont>
#include <QWidget>

namespace FieldLook {

void tint(QWidget& control, QPalette::ColorRole from)
{
    QPalette palette = control.palette();
    const QColor colour = palette.color(from);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    // A disabled field keeps its grey text, so that it does not look open for typing.
    if (from == QPalette::ToolTipBase)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Text, palette.color(group, QPalette::ToolTipText));
    control.setPalette(palette);
}

void setBold(QWidget& control)
{
    QFont font = control.font();
    font.setBold(true);
    control.setFont(font);
}

}  // namespace FieldLook
