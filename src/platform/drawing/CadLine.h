/*
 * Declares a straight line entity between two stored points, named LINE in files and AcDbLine to
 * scripts.
 */
#pragma once

#include "platform/drawing/CadEntity.h"

class CadLine : public CadEntity {
public:
    /* The points are taken as given, so a line whose ends coincide is accepted. */
    CadLine(CadDocument& document, const CadPoint& start, const CadPoint& end);

    QString dxfName() const override { return QStringLiteral("LINE"); }
    QString EntityName() const override { return QStringLiteral("AcDbLine"); }
    CadPoint StartPoint() const { return m_start; }
    void setStartPoint(const CadPoint& point);
    CadPoint EndPoint() const { return m_end; }
    void setEndPoint(const CadPoint& point);

    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    CadPoint m_start;
    CadPoint m_end;
};
