/*
 * Gives a contour object the points and number read from its boundary lines through
 * XmlBoundaryLines, and returns the contour's length.
 */
#include "formats/xml/XmlContourReading.h"

#include "formats/xml/XmlBoundaryLines.h"
#include "formats/xml/XmlReadContext.h"
#include "model/ContourObject.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

namespace XmlContourReading {

double readOuter(XmlReadContext& ctx, ContourObject& object, const std::vector<XmlElem>& lines,
                 const QString& what)
{
    XmlBoundaryLines boundaries(ctx);
    const XmlContour contour = boundaries.readLines(lines, what);
    object.ColMetric = contour.keys;
    // With one line, only a ULID whose text is a whole number sets the number; any other ULID
    // leaves UNIDPol as it was.
    if (lines.size() == 1) {
        bool whole = false;
        const qint32 ulid = XmlOps::text(XmlOps::selectSingle(lines.front(), QStringLiteral("ULID"))).toInt(&whole);
        if (whole) object.UNIDPol = ulid;
    } else {
        object.UNIDPol = lines.empty() ? ctx.project().ObjectIDSerial() : contour.UNIDPol;
    }
    return contour.length;
}

}  // namespace XmlContourReading
