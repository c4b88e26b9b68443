#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygonF>
#include <memory>
#include <vector>

#include "base/BaseRecord.h"
#include "model/KeyedList.h"

class QImage;

// What the two record sets of the base (clsIn4Set, clsXmlSet) share: the records keyed by
// their ListName, their drawing on the plan's bitmap and the hit test at a bitmap point.
// Records may hold empty entries (a null record), which every reader passes over.
class BaseRecordSet {
public:
    using Record = std::shared_ptr<BaseRecord>;

    explicit BaseRecordSet(QColor pen) : m_pen(pen) {}
    virtual ~BaseRecordSet() = default;

    KeyedList<Record> Records;

    void Clear();
    // True while a batch of changes is made; the set itself does not look at it.
    bool Filling = false;

    // Draws every record whose box meets the bitmap with the mapping device x = world
    // x × KscX + KpromXl, device y = world y × KscY + KpromYl, which the set keeps for
    // PickAt.
    void Draw(QImage& image, double KscX, double KscY, double KpromXl, double KpromYl);
    // Fills Picked with the records whose outlines hold the bitmap point, by the mapping
    // of the last Draw; none before the first.
    void PickAt(const QPoint& device);
    const std::vector<Record>& Picked() const { return m_picked; }

protected:
    // Keeps the record under its ListName, in place of one of that name.
    void add(const Record& record);
    // A record of the set's kind read from the file and kept; null when unreadable.
    template <class Rec>
    std::shared_ptr<Rec> readRecord(const QString& path)
    {
        auto record = std::make_shared<Rec>();
        if (!record->read(path)) return nullptr;
        add(record);
        return record;
    }
    template <class Rec>
    std::shared_ptr<Rec> recordAs(const QString& listName) const
    {
        return std::static_pointer_cast<Rec>(Records.Item(listName));
    }

private:
    struct Mapping {
        double KscX = 0, KscY = 0, KpromXl = 0, KpromYl = 0;
        QPointF toWorld(const QPointF& device) const;
        QPointF toDevice(const QPointF& world) const;
    };
    void drawRecord(class QPainter& painter, const BaseRecord& record);

    QColor m_pen;
    Mapping m_mapping;
    bool m_mapped = false;
    QPolygonF m_devicePoints;  // reused from outline to outline
    std::vector<Record> m_picked;
};
