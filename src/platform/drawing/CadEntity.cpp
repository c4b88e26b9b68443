/*
 * Implements the behaviour shared by all entities: each setter checks the current layer's lock,
 * validates its value, stores it and bumps the document's revision through changed, while views
 * are told only when Update is called. Layers and linetypes are held as pointers to records of the
 * owning document, looked up by name.
 */
#include "platform/drawing/CadEntity.h"

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadLinetype.h"
#include "platform/drawing/CadNames.h"

CadEntity::CadEntity(CadDocument& document)
    : m_document(&document)
    , m_layer(&document.activeLayerRecord())
    , m_linetype(&document.activeLinetypeRecord())
{
}

QString CadEntity::Layer() const
{
    return m_layer->Name();
}

void CadEntity::setLayer(const QString& name)
{
    // The lock is checked on the layer the entity is on now, so moving off a locked layer is
    // refused while moving onto a locked one is not.
    checkWritable();
    CadLayer* layer = m_document->Layers().find(name);
    if (!layer) throw CadError::refused(QStringLiteral("Слой не найден: %1").arg(name));
    m_layer = layer;
    changed();
}

void CadEntity::setColor(int color)
{
    checkWritable();
    // Accepts 0 through 256 inclusive; -1 and 257 are refused.
    if (color < 0 || color > 256) throw CadError::refused(QStringLiteral("Недопустимый цвет: %1").arg(color));
    m_color = color;
    changed();
}

QString CadEntity::Linetype() const
{
    // A null linetype reads as ByLayer.
    return m_linetype ? m_linetype->Name() : QStringLiteral("ByLayer");
}

void CadEntity::setLinetype(const QString& name)
{
    checkWritable();
    CadLinetype* linetype = m_document->Linetypes().find(name);
    if (!linetype) throw CadError::refused(QStringLiteral("Тип линий не найден: %1").arg(name));
    m_linetype = linetype;
    changed();
}

void CadEntity::setLineweight(int lineweight)
{
    checkWritable();
    if (!CadNames::isLineweight(lineweight, true))
        throw CadError::refused(QStringLiteral("Недопустимый вес линий: %1").arg(lineweight));
    m_lineweight = lineweight;
    changed();
}

void CadEntity::Update()
{
    m_document->notifyUpdated();
}

void CadEntity::GetBoundingBox(CadPoint& minPoint, CadPoint& maxPoint) const
{
    const CadBox box = extents();
    // An entity with empty extents, such as a foreign entity that shows nothing and carries no
    // points, is refused rather than given a degenerate box.
    if (box.isEmpty()) throw CadError::refused(QStringLiteral("У объекта нет габаритов"));
    minPoint = box.min;
    maxPoint = box.max;
}

void CadEntity::SetXData(const std::vector<int>& codes, const QVariantList& values)
{
    checkWritable();
    m_xdata.set(codes, values, *m_document);
    changed();
}

void CadEntity::GetXData(const QString& application, std::vector<int>& codes, QVariantList& values) const
{
    m_xdata.get(application, codes, values);
}

void CadEntity::Erase()
{
    checkWritable();
    m_document->ModelSpace().remove(*this);
}

void CadEntity::checkWritable() const
{
    if (m_layer->Lock()) throw CadError::refused(QStringLiteral("Объект на блокированном слое: %1").arg(m_layer->Name()));
}

void CadEntity::changed()
{
    m_document->touch();
}
