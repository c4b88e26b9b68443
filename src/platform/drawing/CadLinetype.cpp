/*
 * Stores a linetype's description text and reports the change.
 */
#include "platform/drawing/CadLinetype.h"

void CadLinetype::setDescription(const QString& text)
{
    m_description = text;
    changed();
}
