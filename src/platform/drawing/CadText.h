#pragma once

#include <array>

#include "platform/drawing/CadEntity.h"
#include "platform/drawing/TextMeasurer.h"

class CadTextStyle;

// A single-line text in the document's active text style. Left-aligned on its baseline it
// stands at its insertion point; with another alignment it is placed at its alignment point
// and the insertion point follows from the measured text (its z stays as it was: sheet
// templates keep a field code there).
class CadText : public CadEntity {
public:
    // The height must be above 0.
    CadText(CadDocument& document, const QString& text, const CadPoint& insertion, double height);

    QString dxfName() const override { return QStringLiteral("TEXT"); }
    QString EntityName() const override { return QStringLiteral("AcDbText"); }

    QString TextString() const { return m_text; }
    void setTextString(const QString& text);
    CadPoint InsertionPoint() const { return m_insertion; }
    void setInsertionPoint(const CadPoint& point);
    // Refused for a text left-aligned on its baseline, which has none.
    CadPoint TextAlignmentPoint() const { return m_alignment; }
    void setTextAlignmentPoint(const CadPoint& point);
    double Height() const { return m_height; }
    void setHeight(double height);
    // Radians counter-clockwise from the x axis.
    double Rotation() const { return m_rotation; }
    void setRotation(double radians);
    // The width factor, above 0 and at most 100.
    double ScaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(double factor);
    double ObliqueAngle() const { return m_oblique; }
    void setObliqueAngle(double radians);
    QString StyleName() const;
    void setStyleName(const QString& name);
    // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit.
    int HorizontalAlignment() const { return m_horizontal; }
    void setHorizontalAlignment(int alignment);
    // 0 baseline, 1 bottom, 2 middle, 3 top.
    int VerticalAlignment() const { return m_vertical; }
    void setVerticalAlignment(int alignment);

    // Engine side.
    CadTextStyle& styleRecord() const { return *m_style; }
    void restoreStyle(CadTextStyle& style) { m_style = &style; }
    // Reading from a file: the placement exactly as the file has it, nothing recomputed.
    void restorePlacement(const CadPoint& insertion, const CadPoint& alignment, int horizontal, int vertical);
    void restoreShape(double rotation, double scaleFactor, double oblique);
    bool hasAlignmentPoint() const;
    // Group 71 (mirrored in x or y) as a file had it.
    int generationFlags = 0;
    // Where the text is shown: its insertion point, or, placed by its alignment point, where
    // the measured text meets that point (another program's file may carry any insertion
    // point beside it).
    QPointF shownInsertion() const;
    // The four corners of the text's box as shown, counter-clockwise from the lower left.
    std::array<QPointF, 4> corners() const;
    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    bool placedByAlignmentPoint() const;
    TextExtents scaledExtents() const;
    void place();

    QString m_text;
    CadPoint m_insertion;
    CadPoint m_alignment;
    double m_height;
    double m_rotation = 0.0;
    double m_scaleFactor = 1.0;
    double m_oblique = 0.0;
    CadTextStyle* m_style;
    int m_horizontal = 0;
    int m_vertical = 0;
};
