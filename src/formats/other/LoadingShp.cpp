/*
 * Reads a shapefile's geometry into one row per record, in record order, and says why a row yields
 * no polygon. ReadShpGeometry checks the path, the file and its index, then opens the file and
 * copies each record's vertices. It then refuses rows with non-finite coordinates and tests the
 * whole extent for plane metres, dropping every row if that test fails. When no coordinate system
 * is known, it also refuses rows that look like degrees. m_shapeFile records how far the reading
 * got, and beyondShapes turns that into a reason for table rows with no record. ShapesMade sums
 * the counts from several files and turns them into notices.
 */
#include "formats/other/LoadingShp.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "formats/ReadContour.h"
#include "formats/other/ShapelibFiles.h"
#include "formats/other/ShpCadDrawing.h"
#include "formats/other/ShpPlaneMetres.h"

namespace {

// Closes the shapefile when the reading is over, whatever happens.
struct OpenShapes {
    // Null when opening failed, so the destructor closes only a real handle.
    SHPHandle handle;
    ~OpenShapes()
    {
        if (handle) SHPClose(handle);
    }
};

// The plain form of a Z or M shape type (their codes are the plain one's plus 10 or 20);
// other types as they are.
int planType(int type)
{
    // Polygon + 10 (its Z form) and Polygon + 20 (its M form) both map to Polygon, so later checks
    // compare only plain types.
    for (const int plain : {LoadingShp::Point, LoadingShp::Polyline, LoadingShp::Polygon, LoadingShp::MultiPoint})
        if (type == plain || type == plain + 10 || type == plain + 20) return plain;
    return type;
}

// Called after planType, so the Z and M forms count too; vertices of other types are not kept.
bool hasVertices(int type)
{
    return type == LoadingShp::Point || type == LoadingShp::Polyline || type == LoadingShp::Polygon ||
           type == LoadingShp::MultiPoint;
}

// A record shapelib cannot read keeps its row as a null shape, so the rows after it keep
// their record numbers.
LoadingShp::Shape readShape(SHPHandle file, int index, int& unreadable)
{
    LoadingShp::Shape shape;
    SHPObject* object = SHPReadObject(file, index);
    // The row stays in place, refused as Unreadable, and is counted for the closing message.
    if (!object) {
        ++unreadable;
        shape.refused = ShpRecordsWithoutContour::Reason::Unreadable;
        return shape;
    }
    shape.type = planType(object->nSHPType);
    // A shape with no vertices keeps empty coordinates. Part starts are offsets into X and Y and
    // are kept only for lines and polygons.
    if (hasVertices(shape.type) && object->nVertices > 0) {
        shape.X.assign(object->padfX, object->padfX + object->nVertices);
        shape.Y.assign(object->padfY, object->padfY + object->nVertices);
        if (shape.type == LoadingShp::Polyline || shape.type == LoadingShp::Polygon)
            shape.parts.assign(object->panPartStart, object->panPartStart + object->nParts);
    }
    // Freed only after the vertices are copied out, since the copies read the object's arrays.
    SHPDestroyObject(object);
    return shape;
}

// Every record of the file, a row each in record order.
std::vector<LoadingShp::Shape> readShapes(SHPHandle file, int& unreadable)
{
    int count = 0;
    SHPGetInfo(file, &count, nullptr, nullptr, nullptr);
    std::vector<LoadingShp::Shape> shapes;
    // A negative count is clamped to zero for the reservation, and the loop then reads nothing.
    shapes.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) shapes.push_back(readShape(file, index, unreadable));
    return shapes;
}

// Each row whose coordinates are such becomes a null shape refused for reason.
template <class Such>
void refuseRows(std::vector<LoadingShp::Shape>& shapes, Such such, ShpRecordsWithoutContour::Reason reason)
{
    // A row refused earlier keeps its first reason; a newly refused row loses its coordinates and
    // parts.
    for (LoadingShp::Shape& shape : shapes)
        if (!shape.refused && such(shape.X, shape.Y)) shape = {{}, {}, {}, LoadingShp::NullShape, reason};
}

bool notFinite(std::span<const double> x, std::span<const double> y)
{
    return !ReadContour::finite(x, y);
}

void tell(QString* failure, const QString& text)
{
    // A null failure drops the text. Each call overwrites the last, so only one message reaches
    // the caller.
    if (failure) *failure = text;
}

// shapelib looks for the index in either letter case of its extension.
QString missingIndex(const QString& shpPath)
{
    // The caller has checked the ".shp" ending. "a/b.shp" checks "a/b.shx" and then "a/b.SHX", and
    // reports "a/b.shx" when neither exists.
    const QString stem = shpPath.chopped(4);
    for (const char* extension : {".shx", ".SHX"})
        if (QFileInfo(stem + QLatin1String(extension)).isFile()) return {};
    return stem + QStringLiteral(".shx");
}

}  // namespace

LoadingShp::LoadingShp() = default;
LoadingShp::~LoadingShp() = default;

QString LoadingShp::unreadableFile(const QString& path)
{
    return QStringLiteral("Не удалось прочитать файл ") + QDir::toNativeSeparators(path);
}

QStringList LoadingShp::ShapesMade::notices(const QString& shapePath) const
{
    // The file name is added only when a path is given, and each line appears only when its count
    // is positive.
    const QString file =
        shapePath.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(shapePath));
    QStringList lines;
    if (innerContours > 0)
        lines << QStringLiteral("Дыры полигонов загружены как внутренние контуры%1: %2.").arg(file).arg(innerContours);
    if (furtherParts > 0)
        lines << QStringLiteral("Вторые и следующие части многоконтурных фигур загружены отдельными объектами%1: %2.")
                     .arg(file)
                     .arg(furtherParts);
    if (points > 0) lines << QStringLiteral("Точки загружены в список точек проекта%1: %2.").arg(file).arg(points);
    if (unpaired > 0)
        lines << QStringLiteral("Полигонов без записи в таблице DBF%1: %2. Они не загружены.").arg(file).arg(unpaired);
    if (!withoutContour.empty()) lines << withoutContour.notice(shapePath);
    return lines;
}

void LoadingShp::ShapesMade::add(const ShapesMade& other)
{
    innerContours += other.innerContours;
    furtherParts += other.furtherParts;
    points += other.points;
    unpaired += other.unpaired;
    withoutContour.add(other.withoutContour);
}

bool LoadingShp::ReadShpGeometry(const QString& path, QString* failure)
{
    // Cleared first, so a failed read leaves no rows from an earlier file.
    m_shapes.clear();
    m_shapeFile = ShapeFile::Missing;
    // Returns false only for a path not ending in lower-case ".shp". Every other outcome returns
    // true and is told through m_shapeFile and failure.
    if (!path.endsWith(QLatin1String(".shp"))) return false;
    // A missing file stays Missing, with no message.
    if (!QFileInfo(path).isFile()) return true;
    m_shapeFile = ShapeFile::Unread;
    if (const QString index = missingIndex(path); !index.isEmpty()) {
        tell(failure, QStringLiteral("Не найден индексный файл %1: без него фигуры файла %2 не прочитать.")
                          .arg(QDir::toNativeSeparators(index), QDir::toNativeSeparators(path)));
        return true;
    }
    // From here on, every return closes the file.
    const OpenShapes file{ShapelibFiles::openShapes(path)};
    if (!file.handle) {
        tell(failure, unreadableFile(path));
        return true;
    }
    m_shapeFile = ShapeFile::Read;
    int unreadable = 0;
    m_shapes = readShapes(file.handle, unreadable);
    using Reason = ShpRecordsWithoutContour::Reason;
    // A coordinate that is no number says nothing of the file's units.
    refuseRows(m_shapes, notFinite, Reason::NotFinite);
    const auto system = ShpPlaneMetres::systemOf(path);
    // Runs after the non-finite rows are refused, so their coordinates cannot distort the extent.
    if (refusedUnlessInPlaneMetres(path, system, failure)) return true;
    // The extent speaks for the file, not for each record: one in degrees among records in
    // metres, or beside one out of every range, is no less in degrees.
    if (!system) refuseRows(m_shapes, ReadContour::looksLikeDegrees, Reason::LooksLikeDegrees);
    // Reached only when the extent passed, so this message never replaces a refusal.
    if (unreadable > 0)
        tell(failure, QStringLiteral("Не удалось прочитать записей файла %1: %2")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(unreadable));
    return true;
}

bool LoadingShp::refusedUnlessInPlaneMetres(const QString& path, const std::optional<CoordinateUnits::Units>& system,
                                            QString* failure)
{
    CoordinateUnits::Extent extent;
    // Refused and unreadable rows have no coordinates, so only kept vertices shape the extent.
    for (const Shape& shape : m_shapes) extent.take(shape.X, shape.Y);
    const QString refusal = ShpPlaneMetres::refusal(path, system, extent);
    if (refusal.isEmpty()) return false;
    // The refusal drops every row, and the table rows are then told ShapeFileUnread.
    m_shapes.clear();
    m_shapeFile = ShapeFile::Refused;
    tell(failure, refusal);
    return true;
}

ShpRecordsWithoutContour::Reason LoadingShp::beyondShapes() const
{
    switch (m_shapeFile) {
    case ShapeFile::Missing: return ShpRecordsWithoutContour::Reason::NoShapeFile;
    case ShapeFile::Unread:
    case ShapeFile::Refused: return ShpRecordsWithoutContour::Reason::ShapeFileUnread;
    case ShapeFile::Read: break;
    }
    // With the file read, a table row past the last record simply has no shape.
    return ShpRecordsWithoutContour::Reason::NoShape;
}

std::optional<ShpRecordsWithoutContour::Reason> LoadingShp::withoutPolygon(const Shape& shape)
{
    using Reason = ShpRecordsWithoutContour::Reason;
    // A refusal reason outranks the type; a kept row is then judged by its plain type, and only
    // Polygon passes.
    if (shape.refused) return *shape.refused;
    switch (shape.type) {
    case Polygon: return std::nullopt;
    case NullShape: return Reason::NullShape;
    case Point:
    case MultiPoint: return Reason::Points;
    case Polyline: return Reason::Lines;
    default: return Reason::OtherKind;
    }
}
