#include "model/xml/XmlArea.h"

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/In4Record.h"
#include "platform/text/PlainDecimal.h"
#include "platform/xml/XmlOps.h"

namespace XmlArea {

namespace {

const QString kHectares = QStringLiteral("га");
const QString kSquareMetres = QStringLiteral("кв.м");
constexpr double kSquareMetresInHectare = 10000;

QString unitOf(XmlElem area)
{
    return unitNamed(XmlOps::text(area.child("MeasurementUnit")));
}

std::optional<double> heldSize(XmlElem area)
{
    const QString text = XmlOps::text(area.child("Size")).trimmed();
    return PlainDecimal::read(QStringView(text));
}

// The same size but for the last bits a change of unit may leave.
bool sameSize(double one, double other)
{
    return std::abs(one - other) <= 1e-9 * std::max(1.0, std::abs(other));
}

}  // namespace

QString unitNamed(const QString& text)
{
    if (text.contains(kHectares)) return kHectares;
    if (text.contains(QStringLiteral("кв"))) return kSquareMetres;
    return {};
}

QString quarterUnit(const QString& unitOfArea)
{
    const QString unit = unitNamed(unitOfArea);
    return unit.isEmpty() ? kHectares : unit;
}

double converted(double size, const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || from == to) return size;
    return from == kHectares ? size * kSquareMetresInHectare : size / kSquareMetresInHectare;
}

QString fileUnit(const XmlDoc& doc, XmlElem area)
{
    const XmlElem unit = area.child("MeasurementUnit");
    return doc.heldByFile(unit) ? unitNamed(XmlOps::text(unit)) : QString();
}

double inQuarterUnit(XmlElem area, double size, const QString& quarterUnit)
{
    return converted(size, unitOf(area), quarterUnit);
}

void writeSize(const XmlDoc& doc, XmlElem area, double size, const QString& quarterUnit)
{
    const XmlElem element = area.child("Size");
    if (!element) return;
    const double inItsUnit = converted(size, quarterUnit, fileUnit(doc, area));
    const std::optional<double> held = doc.heldByFile(element) ? heldSize(area) : std::nullopt;
    if (held && sameSize(*held, inItsUnit)) return;
    XmlOps::setText(element, In4Record::area(inItsUnit));
}

namespace {
const QString kNoError = QStringLiteral("0.0001");
}

QString errorText(double error)
{
    return error == 0 ? kNoError : In4Record::formatNumber(error, QStringLiteral("0.0000########"));
}

double errorOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    const std::optional<double> error = PlainDecimal::read(QStringView(trimmed));
    return !error || trimmed == kNoError ? 0 : *error;
}

}  // namespace XmlArea
