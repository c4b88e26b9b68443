#pragma once

#include "platform/drawing/CadEntity.h"

// An entity of a file that the engine does not model (a block reference, a multiline text,
// a dimension, an arc...). It keeps its groups and is written back as it was read; its
// layer, colour, linetype and lineweight can be changed like any entity's. It is selected
// by the points its groups carry, which for a block reference is its insertion point.
class CadForeignEntity : public CadEntity {
public:
    CadForeignEntity(CadDocument& document, DxfRecord record, QString objectName);

    QString dxfName() const override { return m_record.type; }
    QString EntityName() const override { return m_objectName; }
    const DxfRecord& record() const { return m_record; }

    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    std::vector<CadPoint> points() const;

    DxfRecord m_record;
    QString m_objectName;
};
