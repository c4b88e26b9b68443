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

bool hasVertices(int type)
{
    return type == LoadingShp::Point || type == LoadingShp::Polyline || type == LoadingShp::Polygon;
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
    shape.type = object->nSHPType;
    if (hasVertices(shape.type) && object->nVertices > 0) {
        shape.X.assign(object->padfX, object->padfX + object->nVertices);
        shape.Y.assign(object->padfY, object->padfY + object->nVertices);
    }
    SHPDestroyObject(object);
    return shape;
}

void tell(QString* failure, const QString& text)
{
    if (failure) *failure = text;
}

}  // namespace

LoadingShp::LoadingShp() = default;
LoadingShp::~LoadingShp() = default;

QString LoadingShp::unreadableFile(const QString& path)
{
    return QStringLiteral("Не удалось прочитать файл ") + QDir::toNativeSeparators(path);
}

QString LoadingShp::unpairedPolygons(int count, const QString& shapePath)
{
    const QString file =
        shapePath.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(shapePath));
    return QStringLiteral("Полигонов без записи в таблице DBF%1: %2. Они не загружены.").arg(file).arg(count);
}

bool LoadingShp::ReadShpGeometry(const QString& path, QString* failure)
{
    m_shapes.clear();
    if (!path.endsWith(QLatin1String(".shp"))) return false;
    if (!QFileInfo(path).isFile()) return true;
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
