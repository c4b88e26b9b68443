#pragma once

#include "platform/drawing/CadEntity.h"
#include "platform/drawing/HatchPatterns.h"
#include "platform/drawing/PolylinePath.h"
#include "platform/drawing/CadRef.h"

// A hatch of a predefined pattern over closed loops. Its loops are copies of the boundary
// objects they were made from, so erasing a boundary afterwards leaves the hatch whole.
class CadHatch : public CadEntity {
public:
    struct Loop {
        std::vector<PolyVertex> vertices;
        int flags = 1;  // group 92 without its polyline bit: 1 external, 4 derived, 16 outermost
    };

    // Pattern type 1 (predefined) of a pattern the engine knows; refused otherwise.
    CadHatch(CadDocument& document, int patternType, const QString& patternName, bool associativity);

    QString dxfName() const override { return QStringLiteral("HATCH"); }
    QString EntityName() const override { return QStringLiteral("AcDbHatch"); }
    QString PatternName() const { return m_patternName; }
    int PatternType() const { return 1; }
    bool AssociativeHatch() const { return m_associative; }
    double PatternScale() const { return m_scale; }
    void setPatternScale(double scale);
    // Radians.
    double PatternAngle() const { return m_angle; }
    void setPatternAngle(double radians);
    // Closed polylines and circles, each one loop.
    void AppendOuterLoop(const std::vector<CadRef<CadEntity>>& objects);
    int NumberOfLoops() const { return int(m_loops.size()); }
    void Evaluate();

    // Engine side.
    bool isSolid() const { return m_lines.empty(); }
    const std::vector<Loop>& loops() const { return m_loops; }
    void restoreLoops(std::vector<Loop> loops) { m_loops = std::move(loops); }
    void restorePattern(double scale, double angle) { m_scale = scale; m_angle = angle; }
    const std::vector<HatchPatternLine>& patternLines() const { return m_lines; }
    double elevation = 0.0;
    CadBox extents() const override;
    SelectionShape selectionShape() const override;

private:
    static Loop loopOf(const CadEntity& object);

    QString m_patternName;
    std::vector<HatchPatternLine> m_lines;
    bool m_associative;
    double m_scale = 1.0;
    double m_angle = 0.0;
    std::vector<Loop> m_loops;
};
