/*
 * Regroups the kept groups of an R12 entity into R2000 subclasses. subclassesOf picks an ordered
 * list of subclass markers by type, and for POLYLINE, VERTEX and DIMENSION by the group-70 flags
 * too; each marker comes with the codes it claims. withMarkers writes each marker followed by its
 * groups in body order, and objectName reads the name off the same list.
 */
#include "platform/drawing/DxfLegacy.h"

#include <algorithm>
#include <initializer_list>

namespace DxfLegacy {

namespace {

// The first subclass lists no codes and takes every code that no later one claims.
struct Subclass {
    const char* marker;
    std::vector<int> codes;  // the codes that belong here rather than to an earlier subclass
};

// Returns 0 when the body has no 70 group or its text is not a number.
int flagsOf(const std::vector<DxfTag>& body)
{
    for (const DxfTag& tag : body)
        if (tag.code == 70) return tag.value.trimmed().toInt();
    return 0;
}

std::vector<Subclass> dimensionSubclasses(int kind)
{
    // The low three bits choose the table: flags 33 give 33 & 7 = 1, the aligned one; 6 and 7 both
    // reach the ordinate table.
    switch (kind & 7) {
    case 0: return {{"AcDbDimension", {}}, {"AcDbAlignedDimension", {12, 22, 32, 13, 23, 33, 14, 24, 34, 50, 52}},
                    {"AcDbRotatedDimension", {}}};
    case 1: return {{"AcDbDimension", {}}, {"AcDbAlignedDimension", {12, 22, 32, 13, 23, 33, 14, 24, 34, 50}}};
    case 2: return {{"AcDbDimension", {}}, {"AcDb2LineAngularDimension", {13, 23, 33, 14, 24, 34, 15, 25, 35, 16, 26, 36}}};
    case 3: return {{"AcDbDimension", {}}, {"AcDbDiametricDimension", {15, 25, 35, 40}}};
    case 4: return {{"AcDbDimension", {}}, {"AcDbRadialDimension", {15, 25, 35, 40}}};
    case 5: return {{"AcDbDimension", {}}, {"AcDb3PointAngularDimension", {13, 23, 33, 14, 24, 34, 15, 25, 35}}};
    default: return {{"AcDbDimension", {}}, {"AcDbOrdinateDimension", {13, 23, 33, 14, 24, 34}}};
    }
}

const char* polylineClass(int flags)
{
    // Bit 64 is tested before bit 16, so flags carrying both give the polyface mesh.
    if (flags & 64) return "AcDbPolyFaceMesh";
    if (flags & 16) return "AcDbPolygonMesh";
    return flags & 8 ? "AcDb3dPolyline" : "AcDb2dPolyline";
}

const char* vertexClass(int flags)
{
    // With bit 64 the vertex is a polyface mesh vertex whatever bit 128 says.
    if ((flags & 128) && !(flags & 64)) return "AcDbFaceRecord";
    if (flags & 64) return "AcDbPolyFaceMeshVertex";
    return flags & 32 ? "AcDb3dPolylineVertex" : "AcDb2dVertex";
}

std::vector<Subclass> subclassesOf(const QString& type, const std::vector<DxfTag>& body)
{
    const QByteArray t = type.toUpper().toLatin1();
    if (t == "POINT") return {{"AcDbPoint", {}}};
    if (t == "BLOCK") return {{"AcDbBlockBegin", {}}};
    if (t == "ENDBLK") return {{"AcDbBlockEnd", {}}};
    if (t == "ARC") return {{"AcDbCircle", {}}, {"AcDbArc", {50, 51}}};
    if (t == "SOLID" || t == "TRACE") return {{"AcDbTrace", {}}};
    if (t == "3DFACE") return {{"AcDbFace", {}}};
    if (t == "SHAPE") return {{"AcDbShape", {}}};
    if (t == "INSERT") return {{"AcDbBlockReference", {}}};
    if (t == "ATTDEF") return {{"AcDbText", {}}, {"AcDbAttributeDefinition", {3, 2, 70, 73, 74}}};
    if (t == "ATTRIB") return {{"AcDbText", {}}, {"AcDbAttribute", {2, 70, 73, 74}}};
    if (t == "POLYLINE") return {{polylineClass(flagsOf(body)), {}}};
    if (t == "VERTEX") return {{"AcDbVertex", {}}, {vertexClass(flagsOf(body)), {10, 20, 30, 40, 41, 42, 50, 70, 71, 72, 73, 74}}};
    if (t == "DIMENSION") return dimensionSubclasses(flagsOf(body));
    return {};
}

size_t subclassOf(const std::vector<Subclass>& subclasses, int code)
{
    // Counts down from the last subclass to the second, so the later of two subclasses listing a
    // code gets it.
    for (size_t i = subclasses.size(); i-- > 1;)
        if (std::find(subclasses[i].codes.begin(), subclasses[i].codes.end(), code) != subclasses[i].codes.end()) return i;
    return 0;
}

}  // namespace

std::vector<DxfTag> withMarkers(const QString& type, const std::vector<DxfTag>& body)
{
    const std::vector<Subclass> subclasses = subclassesOf(type, body);
    // A type without a table passes through unchanged, with no marker.
    if (subclasses.empty()) return body;
    std::vector<DxfTag> out;
    // For ARC with groups 10, 20, 30, 40, 50, 51: "AcDbCircle", 10, 20, 30, 40, then "AcDbArc",
    // 50, 51.
    for (size_t s = 0; s < subclasses.size(); ++s) {
        out.push_back({100, QLatin1String(subclasses[s].marker)});
        for (const DxfTag& tag : body)
            if (subclassOf(subclasses, tag.code) == s) out.push_back(tag);
    }
    return out;
}

QString objectName(const QString& type, const std::vector<DxfTag>& body)
{
    const std::vector<Subclass> subclasses = subclassesOf(type, body);
    // The first letter is raised and the rest lowered: "LWPOLYLINE" gives "AcDbLwpolyline".
    if (subclasses.empty()) return QStringLiteral("AcDb") + type.left(1).toUpper() + type.mid(1).toLower();
    return QLatin1String(subclasses.back().marker);
}

}  // namespace DxfLegacy
