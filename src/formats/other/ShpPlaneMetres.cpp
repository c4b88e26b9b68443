#include "formats/other/ShpPlaneMetres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/plane/CoordinateUnits.h"

namespace {

const QString NotLoaded = QStringLiteral(
    " Файлы обмена хранят плоские координаты квартала в метрах, а программа координаты не пересчитывает, поэтому "
    "файл не загружен.");
const QString InQuarterSystem = QStringLiteral(" Дайте файл в системе координат квартала");

// The ".prj" beside the main file (either letter case of its extension, as shapelib takes
// the index), when it is a plain file no longer than a coordinate system's text can be;
// empty otherwise. The read is bounded, not the size the file reports: procfs reports none
// for files that never end.
QByteArray projectionText(const QString& shpPath)
{
    constexpr qint64 LongestText = 64 * 1024;
    for (const char* extension : {".prj", ".PRJ"}) {
        QFile file(shpPath.chopped(4) + QLatin1String(extension));
        if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) continue;
        const QByteArray text = file.read(LongestText + 1);
        if (text.size() <= LongestText) return text.trimmed();
    }
    return {};
}

QString withoutSystem(const QString& file)
{
    return QStringLiteral(
               "Файл %1 без описания системы координат (.prj), а все его координаты лежат в пределах "
               "долготы и широты на площади не больше %2 на %2 градусов: по ним это градусы.")
               .arg(file)
               .arg(CoordinateUnits::LargestDegrees) +
           NotLoaded + InQuarterSystem + QStringLiteral(" или положите рядом с ним файл .prj этой системы.");
}

// A geographic ".prj" beside coordinates no longitude or latitude can have: the ".prj" is the
// wrong one, and the coordinates may well be the quarter's.
QString wrongSystem(const CoordinateUnits::Units& units, const QString& file)
{
    return QStringLiteral(
               "Файл %1: его файл .prj называет географические координаты (%2, %3), а координаты файла "
               "лежат вне пределов долготы и широты: файл .prj не подходит к файлу.")
               .arg(file, units.systemName, units.unitName) +
           NotLoaded +
           QStringLiteral(
               " Если это плоские координаты квартала, исправьте или уберите файл .prj, иначе дайте файл в "
               "системе координат квартала.");
}

QString otherUnits(const CoordinateUnits::Units& units, const QString& file)
{
    const QString what =
        units.angular ? QStringLiteral(
                            "Файл %1 задан в географических координатах (%2, %3): его файл .prj называет долготу и "
                            "широту, а не плоские координаты.")
                      : QStringLiteral("Файл %1 задан в системе координат %2 в единицах «%3», а не в метрах.");
    return what.arg(file, units.systemName, units.unitName) + NotLoaded + InQuarterSystem + QLatin1Char('.');
}

}  // namespace

namespace ShpPlaneMetres {

std::optional<CoordinateUnits::Units> systemOf(const QString& shpPath)
{
    return CoordinateUnits::ofWkt(projectionText(shpPath));
}

QString refusal(const QString& shpPath, const std::optional<CoordinateUnits::Units>& system,
                const CoordinateUnits::Extent& extent)
{
    const QString file = QDir::toNativeSeparators(shpPath);
    if (!system) return CoordinateUnits::looksLikeDegrees(extent) ? withoutSystem(file) : QString();
    if (system->metres()) return {};
    const bool lonLat = !extent.any() || CoordinateUnits::withinLongitudeAndLatitude(extent);
    return system->angular && !lonLat ? wrongSystem(*system, file) : otherUnits(*system, file);
}

}  // namespace ShpPlaneMetres
