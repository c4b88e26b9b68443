#pragma once

#include "platform/xml/XmlPrintedChildren.h"

class mProj;

// The segments of a save by edges (XmlSegments), printed under "Polyline": one two-point
// "PL" per segment of colSegmentsAll, in its order, with the ULID, the two running
// numbers and the length ("," written as ".") the segment holds.
class XmlSegmentLines : public XmlPrintedChildren {
public:
    explicit XmlSegmentLines(const mProj& project) : m_project(project) {}

    std::size_t size() const override;
    void print(pugi::xml_writer& out, unsigned depth) const override;
    QStringList lostFields() const override;
    // Each line names its two points.
    const char* listName() const override { return "Points"; }
    void eachListSize(const std::function<void(std::size_t)>& size) const override;

private:
    const mProj& m_project;
};
