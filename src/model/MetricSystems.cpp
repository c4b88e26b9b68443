/*
 * Maps IN4 coordinate-system codes to exchange-file element names and back through one table, and
 * writes a project's systems into an XML document. writeProjectSystems looks up the element, adds
 * a zone letter for SC63, and hands both to putSystem. putSystem replaces the holder's first child
 * only when that child names a different system or zone.
 */
#include "model/MetricSystems.h"

#include <array>
#include <utility>

#include "model/HeightSystem.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

namespace MetricSystems {

namespace {

// The IN4 code of each coordinate system with its element in the exchange file.
constexpr std::array<std::pair<const char*, const char*>, 6> kCoordinateSystems{{
    {"0", "SC42"}, {"1", "SC42_3"}, {"2", "SC63"}, {"3", "Local"}, {"4", "USC2000"}, {"5", "WGS84"},
}};

// Whether the holder names the system already: its first element is the system's, and
// for a zone given, that element's first element is the zone's.
bool names(XmlElem holder, const QString& element, const QString& zone)
{
    const XmlElem held = XmlOps::firstElementChild(holder);
    if (XmlOps::name(held) != element) return false;
    return zone.isEmpty() || XmlOps::name(XmlOps::firstElementChild(held)) == zone;
}

void putSystem(const XmlDoc& doc, const QString& holderPath, const QString& element, const QString& zone = {})
{
    // With no document root, or no element at the holder path, nothing is written.
    const XmlElem holder = doc.root() ? XmlOps::selectSingle(doc.root(), holderPath) : XmlElem();
    // An empty element, which is what an unknown code yields, leaves the document as it is; a
    // system already named keeps whatever its element holds.
    if (!holder || element.isEmpty() || names(holder, element, zone)) return;
    XmlOps::replaceFirstChild(holder, element, zone);
}

}  // namespace

QString coordinateElementOf(const QString& code)
{
    for (const auto& [systemCode, element] : kCoordinateSystems)
        if (code == QLatin1String(systemCode)) return QLatin1String(element);
    return {};
}

QString coordinateCodeOf(const QString& element)
{
    for (const auto& [systemCode, systemElement] : kCoordinateSystems)
        if (element == QLatin1String(systemElement)) return QLatin1String(systemCode);
    return {};
}

QString zoneLetterOf(const QString& parameter)
{
    // Each Latin letter is paired with its Cyrillic look-alike. The whole text must be the one
    // letter, so "x" or "X " gives the empty text.
    static const std::array<std::pair<char16_t, char16_t>, 4> kLetters{{
        {u'X', u'Х'}, {u'C', u'С'}, {u'P', u'Р'}, {u'T', u'Т'},
    }};
    for (const auto& [latin, cyrillic] : kLetters)
        if (parameter == QChar(latin) || parameter == QChar(cyrillic)) return QString(QChar(latin));
    return {};
}

void writeProjectSystems(const XmlDoc& doc, const mProj& project)
{
    const QString coordinates = coordinateElementOf(project.CS_Systkoord1Kod);
    // Only SC63 takes a zone; for code "2" with parameter "Р" (Cyrillic), the element is "SC63"
    // and the zone is "P". For the other systems, names() checks the system element alone.
    const QString zone = coordinates == QLatin1String("SC63") ? zoneLetterOf(project.CS_Systkoord2Param) : QString();
    putSystem(doc, QStringLiteral("//InfoPart/MetricInfo/CoordinateSystem"), coordinates, zone);
    // A height code that HeightSystem does not know leaves the document's height system untouched.
    if (HeightSystem::isKnown(project.HS_SystVisot))
        putSystem(doc, QStringLiteral("//InfoPart/MetricInfo/HeightSystem"), HeightSystem::elementOf(project.HS_SystVisot));
}

}  // namespace MetricSystems
