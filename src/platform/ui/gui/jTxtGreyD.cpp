/*
 * Turns the line edit's inherited font italic and its text colour dark grey.
 */
#include "platform/ui/gui/jTxtGreyD.h"

jTxtGreyD::jTxtGreyD(QWidget* parent) : QLineEdit(parent)
{
    QFont italic = font();
    italic.setItalic(true);
    setFont(italic);
    QPalette grey = palette();
    grey.setColor(QPalette::Text, QColor(Qt::darkGray));
    setPalette(grey);
}
