#pragma once

#include "platform/drawing/CadEntity.h"
#include "platform/drawing/PolylinePath.h"

// A lightweight polyline: plan vertices at one elevation.
class CadPolyline : public CadEntity {
public:
    // At least two vertices.
    CadPolyline(CadDocument& document, std::vector<PolyVertex> vertices, double elevation);

    QString dxfName() const override { return QStringLiteral("LWPOLYLINE"); }
    QString EntityName() const override { return QStringLiteral("AcDbPolyline"); }
    bool Closed() const { return m_closed; }
    void setClosed(bool closed);
    // x, y of every vertex in turn.
    std::vector<double> Coordinates() const;
    double Elevation() const { return m_elevation; }
    void setElevation(double elevation);
    double ConstantWidth() const { return m_constantWidth; }
    void setConstantWidth(double width);

    const std::vector<PolyVertex>& vertices() const { return m_vertices; }
    void restore(bool closed, double constantWidth)
    {
        m_closed = closed;
        m_constantWidth = constantWidth;
    }
    // Group 70 beyond the closed bit (linetype generation), as a file had it.
    int plineFlags = 0;
    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    std::vector<PolyVertex> m_vertices;
    double m_elevation;
    double m_constantWidth = 0.0;
    bool m_closed = false;
};
