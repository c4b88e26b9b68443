/*
 * Declares the circle entity, with DXF type CIRCLE and object name AcDbCircle; its centre and
 * radius setters are refused on a locked layer, and a radius not above 0 is refused.
 */
#pragma once

#include "platform/drawing/CadEntity.h"

class CadCircle : public CadEntity {
public:
    // The radius must be above 0.
    CadCircle(CadDocument& document, const CadPoint& centre, double radius);

    QString dxfName() const override { return QStringLiteral("CIRCLE"); }
    QString EntityName() const override { return QStringLiteral("AcDbCircle"); }
    CadPoint Center() const { return m_centre; }
    void setCenter(const CadPoint& centre);
    double Radius() const { return m_radius; }
    void setRadius(double radius);

    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    CadPoint m_centre;
    double m_radius;
};
