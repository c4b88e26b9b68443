#include "formats/other/LoadingShp.h"

#include <QDir>
#include <QFileInfo>

#include "formats/other/ShapelibFiles.h"
#include "formats/other/ShpCadDrawing.h"

namespace {

// Closes the shapefile when the reading is over, whatever happens.
struct OpenShapes {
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
    for (const int plain : {LoadingShp::Point, LoadingShp::Polyline, LoadingShp::Polygon, LoadingShp::MultiPoint})
        if (type == plain || type == plain + 10 || type == plain + 20) return plain;
    return type;
}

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
    if (!object) {
        ++unreadable;
        return shape;
    }
    shape.type = planType(object->nSHPType);
    if (hasVertices(shape.type) && object->nVertices > 0) {
        shape.X.assign(object->padfX, object->padfX + object->nVertices);
        shape.Y.assign(object->padfY, object->padfY + object->nVertices);
        if (shape.type == LoadingShp::Polyline || shape.type == LoadingShp::Polygon)
            shape.parts.assign(object->panPartStart, object->panPartStart + object->nParts);
    }
    SHPDestroyObject(object);
    return shape;
}

void tell(QString* failure, const QString& text)
{
    if (failure) *failure = text;
}

// shapelib looks for the index in either letter case of its extension.
QString missingIndex(const QString& shpPath)
{
    const QString stem = shpPath.chopped(4);
    for (const char* extension : {".shx", ".SHX"})
        if (QFileInfo(stem + QLatin1String(extension)).isFile()) return {};
    return stem + QStringLiteral(".shx");
}

// "Полигоны … (file) не загружены (записи: 2, 5)." for the rows given, the first few named.
QString refusedRows(const QString& polygons, const QString& file, const std::vector<int>& rows)
{
    constexpr std::size_t Named = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(rows.size(), Named); ++i) numbers << QString::number(rows[i]);
    QString list = numbers.join(QStringLiteral(", "));
    if (rows.size() > Named) list += QStringLiteral(" и ещё %1").arg(rows.size() - Named);
    return QStringLiteral("%1%2 не загружены (записи: %3).").arg(polygons, file, list);
}

}  // namespace

LoadingShp::LoadingShp() = default;
LoadingShp::~LoadingShp() = default;

QString LoadingShp::unreadableFile(const QString& path)
{
    return QStringLiteral("Не удалось прочитать файл ") + QDir::toNativeSeparators(path);
}

void LoadingShp::NotPolygons::count(int type)
{
    if (type == Point || type == MultiPoint)
        ++points;
    else if (type == Polyline)
        ++lines;
    else if (type != Polygon && type != NullShape)
        ++others;
}

QString LoadingShp::NotPolygons::kinds() const
{
    QStringList met;
    if (points > 0) met << QStringLiteral("точки: %1").arg(points);
    if (lines > 0) met << QStringLiteral("линии: %1").arg(lines);
    if (others > 0) met << QStringLiteral("мультипатч и прочие: %1").arg(others);
    return met.join(QStringLiteral(", "));
}

QStringList LoadingShp::ShapesMade::notices(const QString& shapePath) const
{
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
    if (otherRows > 0)
        lines << QStringLiteral("Записи с фигурами, которые не загружаются (мультипатч)%1: %2.").arg(file).arg(otherRows);
    if (unpaired > 0)
        lines << QStringLiteral("Полигонов без записи в таблице DBF%1: %2. Они не загружены.").arg(file).arg(unpaired);
    lines << flawNotices(file);
    if (notPolygons.total() > 0)
        lines << QStringLiteral("Записи, фигуры которых не полигоны, загружены без контура%1: %2 (%3).")
                     .arg(file)
                     .arg(notPolygons.total())
                     .arg(notPolygons.kinds());
    return lines;
}

QStringList LoadingShp::ShapesMade::flawNotices(const QString& file) const
{
    QStringList lines;
    if (!withoutVertices.empty()) lines << refusedRows(QStringLiteral("Полигоны без точек"), file, withoutVertices);
    if (!withoutArea.empty())
        lines << refusedRows(QStringLiteral("Полигоны без площади (меньше трёх точек или все точки на одной прямой)"),
                             file, withoutArea);
    if (!selfIntersecting.empty())
        lines << refusedRows(QStringLiteral("Полигоны с самопересечением контура"), file, selfIntersecting);
    return lines;
}

bool LoadingShp::ReadShpGeometry(const QString& path, QString* failure)
{
    m_shapes.clear();
    if (!path.endsWith(QLatin1String(".shp"))) return false;
    if (!QFileInfo(path).isFile()) return true;
    if (const QString index = missingIndex(path); !index.isEmpty()) {
        tell(failure, QStringLiteral("Не найден индексный файл %1: без него фигуры файла %2 не прочитать.")
                          .arg(QDir::toNativeSeparators(index), QDir::toNativeSeparators(path)));
        return true;
    }
    const OpenShapes file{ShapelibFiles::openShapes(path)};
    if (!file.handle) {
        tell(failure, unreadableFile(path));
        return true;
    }
    int count = 0;
    SHPGetInfo(file.handle, &count, nullptr, nullptr, nullptr);
    m_shapes.reserve(static_cast<std::size_t>(std::max(count, 0)));
    int unreadable = 0;
    for (int index = 0; index < count; ++index) m_shapes.push_back(readShape(file.handle, index, unreadable));
    if (unreadable > 0)
        tell(failure, QStringLiteral("Не удалось прочитать записей файла %1: %2")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(unreadable));
    return true;
}
