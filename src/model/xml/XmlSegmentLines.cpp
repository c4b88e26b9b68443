/*
 * Prints the project's segments as two-point polylines straight from colSegmentsAll, with no state
 * of its own, and reports which fields would lose characters in the saved form.
 */
#include "model/xml/XmlSegmentLines.h"

#include <string>

#include "model/mProj.h"
#include "model/mSegment.h"
#include "platform/xml/XmlPrintBuffer.h"
#include "platform/xml/XmlSavedForm.h"

namespace {

QString lengthText(const mSegment& segment)
{
    // Decimal commas become points: "12,34" prints as "12.34".
    return QString(segment.Length_s).replace(QLatin1Char(','), QLatin1Char('.'));
}

}  // namespace

std::size_t XmlSegmentLines::size() const
{
    return std::size_t(m_project.colSegmentsAll.Count());
}

void XmlSegmentLines::eachListSize(const std::function<void(std::size_t)>& size) const
{
    // Every segment names exactly two points, FP_xml and TP_xml.
    for (std::size_t line = 0; line < this->size(); ++line) size(2);
}

void XmlSegmentLines::print(pugi::xml_writer& out, unsigned depth) const
{
    XmlPrintBuffer buffer(out);
    std::string printed;
    const auto leaf = [&](unsigned at, const char* name, const QString& text) {
        // One string buffer is reused for every text, converted to the saved form before each
        // leaf.
        XmlSavedForm::printedText(text, printed);
        buffer.leaf(at, name, printed);
    };
    for (const auto& segment : m_project.colSegmentsAll) {
        buffer.open(depth, "PL");
        leaf(depth + 1, "ULID", segment->UIDLName_Numb);
        buffer.open(depth + 1, "Points");
        leaf(depth + 2, "P", segment->FP_xml);
        leaf(depth + 2, "P", segment->TP_xml);
        buffer.close(depth + 1, "Points");
        leaf(depth + 1, "Length", lengthText(*segment));
        buffer.close(depth, "PL");
    }
}

QStringList XmlSegmentLines::lostFields() const
{
    QStringList fields;
    std::string printed;
    const auto check = [&](const char* field, const QString& text) {
        if (XmlSavedForm::losesCharacters(text, printed)) fields << QLatin1String(field);
    };
    for (const auto& segment : m_project.colSegmentsAll) {
        check("PL/ULID", segment->UIDLName_Numb);
        check("Points/P", segment->FP_xml);
        check("Points/P", segment->TP_xml);
        check("PL/Length", lengthText(*segment));
    }
    // A field that loses characters in many segments is listed once.
    fields.removeDuplicates();
    return fields;
}
