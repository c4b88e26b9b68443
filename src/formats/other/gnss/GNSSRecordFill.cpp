/*
 * Fills the survey record from a parsed LandXML document. Each helper runs an XPath search from
 * the node it is given and copies attributes into record members through the `Field` tables.
 * Features become label/value lists. `zapolnitStructuru` calls the single-element helpers first
 * and then builds one survey per Survey element, each with its setups and vectors.
 */
#include "formats/other/gnss/GNSSRecordFill.h"

#include <QStringList>

#include "platform/xml/XmlOps.h"

namespace GNSSRecordFill {

namespace {

using Node = pugi::xml_node;

Node first(const Node& from, const char* query)
{
    // Gives the first match in document order. With no match it gives an empty node, whose
    // attributes and children are empty, so callers can go on without a check.
    return from.select_node(query).node();
}

std::vector<Node> all(const Node& from, const char* query)
{
    std::vector<Node> found;
    for (const pugi::xpath_node& hit : from.select_nodes(query)) found.push_back(hit.node());
    return found;
}

QString attr(const Node& element, const char* name)
{
    return QString::fromUtf8(element.attribute(name).value());
}

// Comments and processing instructions are no entries: only child elements count.
std::vector<GNSSProperty> properties(const Node& feature)
{
    std::vector<GNSSProperty> list;
    for (const Node& child : feature.children())
        if (child.type() == pugi::node_element) list.push_back({attr(child, "label"), attr(child, "value")});
    return list;
}

std::vector<GNSSProperty> feature(const Node& from, const char* code)
{
    // The code goes into the query text unchanged; the callers pass fixed names.
    const QByteArray query = QByteArrayLiteral(".//Feature[@code='") + code + "']";
    // When no Feature matches, `first` gives an empty node with no children, so the list is empty.
    return properties(first(from, query.constData()));
}

void setCoords(const Node& element, QString& c1, QString& c2, QString& c3)
{
    // The element's text is trimmed first, so "1 2 3 " still gives three pieces.
    const std::array<QString, 3> pieces = threePieces(XmlOps::text(element).trimmed());
    c1 = pieces[0];
    c2 = pieces[1];
    c3 = pieces[2];
}

// An attribute and the member its text goes to.
template <class Record>
struct Field {
    const char* attribute;
    // A pointer to a `QString` member of `Record`, applied through `.*` in `copy`.
    QString Record::*member;
};

template <class Record, std::size_t N>
void copy(const Node& element, Record& record, const Field<Record> (&fields)[N])
{
    // Every listed member is overwritten, so copying from an empty node sets each of them to empty
    // text.
    for (const Field<Record>& field : fields) record.*field.member = attr(element, field.attribute);
}

using S = GNSSStructure;
const Field<S> kUnits[] = {{"angularUnit", &S::angularUnit},       {"areaUnit", &S::areaUnit},
                           {"latLongAngularUnit", &S::latLongAngularUnit}, {"linearUnit", &S::linearUnit},
                           {"pressureUnit", &S::pressureUnit},     {"temperatureUnit", &S::temperatureUnit},
                           {"volumeUnit", &S::volumeUnit}};
const Field<S> kCoordinateSystem[] = {{"name", &S::csName},
                                      {"ellipsoidName", &S::ellipsoidName},
                                      {"fileLocation", &S::fileLocation},
                                      {"horizontalDatum", &S::horizontalDatum},
                                      {"projectedCoordinateSystemName", &S::projectedCoordinateSystemName},
                                      {"verticalDatum", &S::verticalDatum}};
const Field<S> kApplication[] = {{"name", &S::appName}, {"manufacturer", &S::appManufacturer},
                                 {"version", &S::appVersion}, {"manufacturerURL", &S::appManufacturerURL}};
const Field<S> kAuthor[] = {{"company", &S::authorCompany}, {"companyURL", &S::authorCompanyURL},
                            {"timeStamp", &S::authorTimeStamp}};

using P = GNSSCgPoint;
const Field<P> kCgPoint[] = {{"name", &P::name},           {"ellipsoidHeight", &P::ellipsoidHeight},
                             {"latitude", &P::latitude},   {"longitude", &P::longitude},
                             {"oID", &P::oID},             {"role", &P::role},
                             {"timeStamp", &P::timeStamp}};

using E = GNSSSurvey;
const Field<E> kEquipment[] = {{"id", &E::equipmentId}, {"manufacturer", &E::manufacturer},
                               {"model", &E::model},    {"serialNumber", &E::serialNumber}};

using U = GNSSSetup;
const Field<U> kSetup[] = {{"antennaHeight", &U::antennaHeight}, {"id", &U::id},
                           {"GPSReceiverDetailsID", &U::GPSReceiverDetailsID}, {"stationName", &U::stationName}};
const Field<U> kPosition[] = {{"pntRef", &U::pntRef}, {"wgsHeight", &U::wgsHeight},
                              {"wgsLatitude", &U::wgsLatitude}, {"wgsLongitude", &U::wgsLongitude}};
const Field<U> kTarget[] = {{"name", &U::targetName}, {"pntRef", &U::targetPntRef}};
const Field<U> kQuality[] = {{"covarianceXX", &U::covarianceXX}, {"covarianceXY", &U::covarianceXY},
                             {"covarianceXZ", &U::covarianceXZ}, {"covarianceYY", &U::covarianceYY},
                             {"covarianceYZ", &U::covarianceYZ}, {"covarianceZZ", &U::covarianceZZ},
                             {"RMS", &U::RMS}};

using V = GNSSVector;
const Field<V> kVector[] = {{"setupID_B", &V::setupID_B}, {"setupID_A", &V::setupID_A},
                            {"dX", &V::dX}, {"dY", &V::dY}, {"dZ", &V::dZ}};
const Field<V> kVectorTarget[] = {{"name", &V::name}, {"pntRef", &V::pntRef}};

void fillUnits(const Node& document, GNSSStructure& record)
{
    const Node metric = first(document, ".//Units").first_child();
    // Units are kept only when the first child is an element named Metric; any other first child
    // leaves every unit empty.
    if (metric.type() == pugi::node_element && std::string_view(metric.name()) == "Metric") copy(metric, record, kUnits);
}

void fillCoordinateSystem(const Node& document, GNSSStructure& record)
{
    const Node system = first(document, ".//CoordinateSystem");
    // Copying from an empty node only writes empty texts. The features are searched only below a
    // system that exists.
    copy(system, record, kCoordinateSystem);
    if (!system) return;
    record.datumTransformation = feature(system, "datumTransformation");
    record.projection = feature(system, "projection");
    record.ellipsoid = feature(system, "ellipsoid");
}

void fillApplication(const Node& document, GNSSStructure& record)
{
    const Node application = first(document, ".//Application");
    copy(application, record, kApplication);
    // The author is the Application's first child, whatever its name.
    copy(application.first_child(), record, kAuthor);
}

void fillCgPoints(const Node& document, GNSSStructure& record)
{
    // Only element children count, so text between them adds no point. Each element's text gives
    // its three coordinates.
    for (const Node& child : first(document, ".//CgPoints").children()) {
        if (child.type() != pugi::node_element) continue;
        GNSSCgPoint& point = record.cgPoints.emplace_back();
        copy(child, point, kCgPoint);
        setCoords(child, point.coord1, point.coord2, point.coord3);
    }
}

GNSSSetup setup(const Node& element)
{
    GNSSSetup made;
    copy(element, made, kSetup);
    // The position is the setup's first child. Its attributes are copied even when it is no
    // element, which then only writes empty texts.
    const Node position = element.first_child();
    copy(position, made, kPosition);
    // Without a position element, the target, quality figures and features stay empty.
    if (position.type() != pugi::node_element) return made;
    const Node target = first(position, ".//TargetPoint");
    copy(target, made, kTarget);
    // Coordinates are read only from a target that exists; otherwise they stay empty.
    if (target) setCoords(target, made.targetCoord1, made.targetCoord2, made.targetCoord3);
    copy(first(position, ".//GPSQCInfoLevel2"), made, kQuality);
    made.gpsQuality = feature(position, "GPSQuality");
    made.satelliteInfo = feature(position, "satelliteInfo");
    return made;
}

GNSSVector vector(const Node& element)
{
    GNSSVector made;
    copy(element, made, kVector);
    const Node target = element.first_child();
    copy(target, made, kVectorTarget);
    // The first child holds the vector's target name, reference and coordinates when it is an
    // element.
    if (target.type() == pugi::node_element) setCoords(target, made.coord1, made.coord2, made.coord3);
    return made;
}

GNSSSurvey survey(const Node& element)
{
    GNSSSurvey made;
    // The header name comes from the first SurveyHeader found below this survey.
    made.headerName = attr(first(element, ".//SurveyHeader"), "name");
    copy(first(element, ".//Equipment").first_child(), made, kEquipment);
    for (const Node& found : all(element, ".//GPSSetup")) made.setups.push_back(setup(found));
    for (const Node& found : all(element, ".//GPSVector")) made.vectors.push_back(vector(found));
    return made;
}

}  // namespace

std::array<QString, 3> threePieces(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(' '));
    // "1  2 3" cuts into four pieces, one of them empty, so it gives three empty texts.
    if (pieces.size() != 3) return {};
    return {pieces[0], pieces[1], pieces[2]};
}

GNSSStructure zapolnitStructuru(const pugi::xml_node& document)
{
    GNSSStructure record;
    fillUnits(document, record);
    fillCoordinateSystem(document, record);
    fillApplication(document, record);
    fillCgPoints(document, record);
    // Each Survey gives one entry, in document order, after the single-element parts are filled.
    for (const Node& found : all(document, ".//Survey")) record.surveys.push_back(survey(found));
    return record;
}

}  // namespace GNSSRecordFill
