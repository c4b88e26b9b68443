#pragma once

#include "formats/in4/In4Line.h"
#include "formats/in4/In4Section.h"

// What the line parser finds, in the order of the lines. Every call may throw; the
// parse stops there.
class In4ParserSink {
public:
    virtual ~In4ParserSink() = default;

    // A section key opened a section (every key opens a new one, even the same kind again).
    virtual void sectionOpened(In4Section section) = 0;
    // A line with at least one part inside a section, the section line itself included
    // ("SR,SC", "CL,CI", "BL,BC" carry the section's first record). Point lines come
    // through pointLine instead.
    virtual void fieldLine(In4Section section, const In4Line& line) = 0;
    // A point line ("N" with parts) inside a section.
    virtual void pointLine(In4Section section, const In4Line::Point& point) = 0;
    // A line with parts before the first section key, the header's "#" lines aside: no
    // object can take it. A sink that does not care lets it pass.
    virtual void lineOutsideSections(const In4Line& /*line*/) {}
    // After the last line.
    virtual void linesEnded() = 0;
};
