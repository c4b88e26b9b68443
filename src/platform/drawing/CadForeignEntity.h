#pragma once

#include <optional>

#include "platform/drawing/CadEntity.h"
#include "platform/drawing/ShownShape.h"

// An entity of a file that the engine does not model (a block reference, a multiline text,
// a dimension, an arc...). It keeps its groups and is written back as it was read; its
// layer, colour, linetype and lineweight can be changed like any entity's. Its extents and
// what a selection sees are what the workspace shows of it (ForeignShapeBuilder); a type
// that shows nothing is taken by the points its groups carry.
class CadForeignEntity : public CadEntity {
public:
    CadForeignEntity(CadDocument& document, DxfRecord record, QString objectName);

    QString dxfName() const override { return m_record.type; }
    QString EntityName() const override { return m_objectName; }
    const DxfRecord& record() const { return m_record; }
    // Built when first asked: the groups never change.
    const ShownShape& shown() const;

    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    std::vector<CadPoint> points() const;

    DxfRecord m_record;
    QString m_objectName;
    mutable std::optional<ShownShape> m_shown;
};
