#include "formats/other/gnss/GNSSRecordFill.h"

#include <QStringList>

#include "platform/xml/XmlOps.h"

namespace GNSSRecordFill {

namespace {

using Node = pugi::xml_node;

Node first(const Node& from, const char* query)
{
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
    const QByteArray query = QByteArrayLiteral(".//Feature[@code='") + code + "']";
    return properties(first(from, query.constData()));
}

void setCoords(const Node& element, QString& c1, QString& c2, QString& c3)
{
    const std::array<QString, 3> pieces = threePieces(XmlOps::text(element).trimmed());
    c1 = pieces[0];
    c2 = pieces[1];
    c3 = pieces[2];
}

void fillUnits(const Node& document, GNSSStructure& record)
{
    const Node metric = first(document, ".//Units").first_child();
    if (metric.type() != pugi::node_element || std::string_view(metric.name()) != "Metric") return;
    record.angularUnit = attr(metric, "angularUnit");
    record.areaUnit = attr(metric, "areaUnit");
    record.latLongAngularUnit = attr(metric, "latLongAngularUnit");
    record.linearUnit = attr(metric, "linearUnit");
    record.pressureUnit = attr(metric, "pressureUnit");
    record.temperatureUnit = attr(metric, "temperatureUnit");
    record.volumeUnit = attr(metric, "volumeUnit");
}

void fillCoordinateSystem(const Node& document, GNSSStructure& record)
{
    const Node system = first(document, ".//CoordinateSystem");
    record.csName = attr(system, "name");
    record.ellipsoidName = attr(system, "ellipsoidName");
    record.fileLocation = attr(system, "fileLocation");
    record.horizontalDatum = attr(system, "horizontalDatum");
    record.projectedCoordinateSystemName = attr(system, "projectedCoordinateSystemName");
    record.verticalDatum = attr(system, "verticalDatum");
    if (!system) return;
    record.datumTransformation = feature(system, "datumTransformation");
    record.projection = feature(system, "projection");
    record.ellipsoid = feature(system, "ellipsoid");
}

void fillApplication(const Node& document, GNSSStructure& record)
{
    const Node application = first(document, ".//Application");
    record.appName = attr(application, "name");
    record.appManufacturer = attr(application, "manufacturer");
    record.appVersion = attr(application, "version");
    record.appManufacturerURL = attr(application, "manufacturerURL");
    const Node author = application.first_child();
    record.authorCompany = attr(author, "company");
    record.authorCompanyURL = attr(author, "companyURL");
    record.authorTimeStamp = attr(author, "timeStamp");
}

GNSSCgPoint cgPoint(const Node& element)
{
    GNSSCgPoint point{attr(element, "name"),      attr(element, "oID"),
                      attr(element, "role"),      attr(element, "latitude"),
                      attr(element, "longitude"), attr(element, "ellipsoidHeight"),
                      attr(element, "timeStamp"), {}, {}, {}};
    setCoords(element, point.coord1, point.coord2, point.coord3);
    return point;
}

void fillCgPoints(const Node& document, GNSSStructure& record)
{
    for (const Node& child : first(document, ".//CgPoints").children())
        if (child.type() == pugi::node_element) record.cgPoints.push_back(cgPoint(child));
}

void fillQuality(const Node& position, GNSSSetup& setup)
{
    const Node quality = first(position, ".//GPSQCInfoLevel2");
    setup.covarianceXX = attr(quality, "covarianceXX");
    setup.covarianceXY = attr(quality, "covarianceXY");
    setup.covarianceXZ = attr(quality, "covarianceXZ");
    setup.covarianceYY = attr(quality, "covarianceYY");
    setup.covarianceYZ = attr(quality, "covarianceYZ");
    setup.covarianceZZ = attr(quality, "covarianceZZ");
    setup.RMS = attr(quality, "RMS");
}

GNSSSetup setup(const Node& element)
{
    GNSSSetup made;
    made.antennaHeight = attr(element, "antennaHeight");
    made.id = attr(element, "id");
    made.GPSReceiverDetailsID = attr(element, "GPSReceiverDetailsID");
    made.stationName = attr(element, "stationName");
    const Node position = element.first_child();
    made.pntRef = attr(position, "pntRef");
    made.wgsHeight = attr(position, "wgsHeight");
    made.wgsLatitude = attr(position, "wgsLatitude");
    made.wgsLongitude = attr(position, "wgsLongitude");
    if (position.type() != pugi::node_element) return made;
    const Node target = first(position, ".//TargetPoint");
    made.targetName = attr(target, "name");
    made.targetPntRef = attr(target, "pntRef");
    if (target) setCoords(target, made.targetCoord1, made.targetCoord2, made.targetCoord3);
    fillQuality(position, made);
    made.gpsQuality = feature(position, "GPSQuality");
    made.satelliteInfo = feature(position, "satelliteInfo");
    return made;
}

GNSSVector vector(const Node& element)
{
    GNSSVector made{attr(element, "setupID_A"), attr(element, "setupID_B"), attr(element, "dX"),
                    attr(element, "dY"),        attr(element, "dZ"),        {}, {}, {}, {}, {}};
    const Node target = element.first_child();
    made.name = attr(target, "name");
    made.pntRef = attr(target, "pntRef");
    if (target.type() == pugi::node_element) setCoords(target, made.coord1, made.coord2, made.coord3);
    return made;
}

GNSSSurvey survey(const Node& element)
{
    GNSSSurvey made;
    made.headerName = attr(first(element, ".//SurveyHeader"), "name");
    const Node equipment = first(element, ".//Equipment").first_child();
    made.equipmentId = attr(equipment, "id");
    made.manufacturer = attr(equipment, "manufacturer");
    made.model = attr(equipment, "model");
    made.serialNumber = attr(equipment, "serialNumber");
    for (const Node& found : all(element, ".//GPSSetup")) made.setups.push_back(setup(found));
    for (const Node& found : all(element, ".//GPSVector")) made.vectors.push_back(vector(found));
    return made;
}

}  // namespace

std::array<QString, 3> threePieces(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(' '));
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
    for (const Node& found : all(document, ".//Survey")) record.surveys.push_back(survey(found));
    return record;
}

}  // namespace GNSSRecordFill
