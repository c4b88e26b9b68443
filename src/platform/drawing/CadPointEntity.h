/*
 * Declares a point entity at one stored location, named POINT in files and AcDbPoint to scripts.
 * Its box is that single point, and its selection shape is a one-point chain.
 */
#pragma once

#include "platform/drawing/CadEntity.h"

// A point object (DXF "POINT") at one location of the drawing.
class CadPointEntity : public CadEntity {
public:
    CadPointEntity(CadDocument& document, const CadPoint& location);

    QString dxfName() const override { return QStringLiteral("POINT"); }
    QString EntityName() const override { return QStringLiteral("AcDbPoint"); }
    CadPoint Coordinates() const { return m_location; }
    void setCoordinates(const CadPoint& location);

    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    CadPoint m_location;
};
