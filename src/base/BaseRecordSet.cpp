/*
 * Draws the records' outlines onto a bitmap and keeps the mapping used, so that PickAt can turn a
 * clicked pixel back into world coordinates. Drawing skips records whose box misses the bitmap's
 * world rectangle.
 */
#include "base/BaseRecordSet.h"

#include <QImage>
#include <QPainter>

QPointF BaseRecordSet::Mapping::toWorld(const QPointF& device) const
{
    // This undoes toDevice: with KscX 2 and KpromXl 10, device x 30 gives world x 10.
    return {(device.x() - KpromXl) / KscX, (device.y() - KpromYl) / KscY};
}

QPointF BaseRecordSet::Mapping::toDevice(const QPointF& world) const
{
    return {world.x() * KscX + KpromXl, world.y() * KscY + KpromYl};
}

void BaseRecordSet::Clear()
{
    Records.Clear();
    m_picked.clear();
}

void BaseRecordSet::add(const Record& record)
{
    // The old entry of that name is removed first, so the new record takes its place.
    Records.Remove(record->ListName);
    Records.Add(record->ListName, record);
}

void BaseRecordSet::Draw(QImage& image, double KscX, double KscY, double KpromXl, double KpromYl)
{
    m_mapping = {KscX, KscY, KpromXl, KpromYl};
    // A zero scale would divide by zero in toWorld, so nothing is then drawn or picked.
    m_mapped = KscX != 0 && KscY != 0;
    if (!m_mapped || Records.isEmpty()) return;
    // The bitmap's corners are mapped back and normalized, because a negative KscY flips y.
    const QRectF view =
        QRectF(m_mapping.toWorld(QPointF(0, 0)), m_mapping.toWorld(QPointF(image.width(), image.height()))).normalized();
    QPainter painter(&image);
    painter.setPen(m_pen);
    painter.setBrush(Qt::NoBrush);
    for (const Record& record : Records)
        if (record && record->box().intersects(view)) drawRecord(painter, *record);
}

void BaseRecordSet::drawRecord(QPainter& painter, const BaseRecord& record)
{
    for (const QPolygonF& outline : record.outlines()) {
        m_devicePoints.resize(outline.size());
        for (qsizetype i = 0; i < outline.size(); ++i) m_devicePoints[i] = m_mapping.toDevice(outline[i]);
        painter.drawPolygon(m_devicePoints);
    }
}

void BaseRecordSet::PickAt(const QPoint& device)
{
    m_picked.clear();
    if (!m_mapped) return;
    const QPointF world = m_mapping.toWorld(device);
    for (const Record& record : Records)
        if (record && record->holds(world)) m_picked.push_back(record);
}
