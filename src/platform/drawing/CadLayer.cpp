/*
 * Keeps a layer's colour, lineweight, visibility flags and linetype. Setters with a valid range
 * refuse values outside it, and every setter reports the change. The linetype is a pointer to a
 * record found by name in the document's linetype table. A new layer points at the Continuous
 * record if the table has one.
 */
#include "platform/drawing/CadLayer.h"

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadLinetype.h"
#include "platform/drawing/CadNames.h"

CadLayer::CadLayer(CadDocument& document, const QString& name) : CadTableRecord(document, name)
{
    // find can give null here; Linetype() then still reports Continuous.
    m_linetype = document.Linetypes().find(QStringLiteral("Continuous"));
}

void CadLayer::setColor(int color)
{
    if (color < 1 || color > 255) throw CadError::refused(QStringLiteral("Недопустимый цвет слоя: %1").arg(color));
    m_color = color;
    changed();
}

void CadLayer::setLineweight(int lineweight)
{
    // Passing false refuses -1 and -2, so only -3 and the fixed list of weights pass.
    if (!CadNames::isLineweight(lineweight, false))
        throw CadError::refused(QStringLiteral("Недопустимый вес линий слоя: %1").arg(lineweight));
    m_lineweight = lineweight;
    changed();
}

void CadLayer::setLayerOn(bool on)
{
    m_on = on;
    changed();
}

void CadLayer::setLock(bool locked)
{
    m_locked = locked;
    changed();
}

void CadLayer::setFreeze(bool frozen)
{
    m_frozen = frozen;
    changed();
}

void CadLayer::setPlottable(bool plottable)
{
    m_plottable = plottable;
    changed();
}

QString CadLayer::Linetype() const
{
    return m_linetype ? m_linetype->Name() : QStringLiteral("Continuous");
}

void CadLayer::setLinetype(const QString& name)
{
    // An unknown name is refused and the current linetype is kept.
    CadLinetype* linetype = document().Linetypes().find(name);
    if (!linetype) throw CadError::refused(QStringLiteral("Тип линий не найден: %1").arg(name));
    m_linetype = linetype;
    changed();
}
