#pragma once

#include <QPolygonF>

#include "formats/in4/In4ParserSink.h"

class clsIn4Rec;

// Fills an IN4 record from the line parser: every field into its content, the points of
// each parcel record into an outline.
class In4RecordSink : public In4ParserSink {
public:
    explicit In4RecordSink(clsIn4Rec& record) : m_record(record) {}

    void sectionOpened(In4Section section) override;
    void fieldLine(In4Section section, const In4Line& line) override;
    void pointLine(In4Section section, const In4Line::Point& point) override;
    void linesEnded() override;

private:
    void closeOutline();

    clsIn4Rec& m_record;
    QPolygonF m_outline;
};
