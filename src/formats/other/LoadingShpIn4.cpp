// A shapefile converted into IN4 files: one one-parcel project per dBase record.
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

#include "formats/other/LoadingShp.h"
#include "formats/other/ShpColumn.h"
#include "formats/other/ShpContourMaker.h"
#include "formats/other/ShpIn4Names.h"
#include "formats/other/ShpIn4Writer.h"
#include "formats/other/ShpPolygonParts.h"
#include "formats/other/ShpRecord.h"
#include "formats/other/cDBF.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"

namespace {

// The path less its last four characters (the extension of a three-letter one).
QString stemOf(const QString& path)
{
    return path.left(std::max<qsizetype>(path.size() - 4, 0));
}

// The folder part of the path, with its separator.
QString folderOf(const QString& path)
{
    return path.left(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

// The record's fields, and its shape when that is a polygon: the first outer ring as the
// parcel's contour and the quarter's outline, each further one a parcel of its own in the
// same file. IN4 has no inner contours, so holes are only counted. A record whose rings make
// no sound contour is written without one, and its row is counted by its flaw.
ShpRecord fillProject(mProj& project, const cDBF& table, const QString& shpPath, const LoadingShp::Shape* shape,
                      int record, bool fillPolygons, LoadingShp::ShapesMade& made)
{
    project.setIFullFileName(stemOf(shpPath) + QStringLiteral(".in4"));
    ShpRecord objects = ShpRecord::add(project, fillPolygons);
    for (const ShpColumn& column : ShpColumn::converterFields()) column.read(table, objects);
    if (shape) made.notPolygons.count(shape->type);
    if (shape && shape->type == LoadingShp::Polygon) {
        const auto parts = ShpPolygonParts::of(shape->X, shape->Y, shape->parts);
        ShpContourMaker maker(project, made);
        if (maker.refuses(parts, record)) return objects;
        maker.placeOuter(*objects.parcel, parts.front());
        maker.leaveRecordRest(*objects.parcel, maker.placeFurther(*objects.parcel, parts, QString::number(record), false));
        project.ColMetric = objects.parcel->ColMetric;
    }
    return objects;
}

// Holes, further parts and refused rings, told once for the run.
QStringList partNotices(const LoadingShp::ShapesMade& made)
{
    QStringList lines = made.flawNotices(QString());
    if (made.innerContours > 0)
        lines << QStringLiteral("Дыры полигонов (%1) не записаны: формат IN4 не содержит внутренних контуров.")
                     .arg(made.innerContours);
    if (made.furtherParts > 0)
        lines << QStringLiteral("Вторые и следующие части многоконтурных полигонов записаны отдельными участками в "
                                "файлы своих записей: %1.")
                     .arg(made.furtherParts);
    if (made.notPolygons.total() > 0)
        lines << QStringLiteral("Записи, фигуры которых не полигоны, записаны без контура: %1 (%2).")
                     .arg(made.notPolygons.total())
                     .arg(made.notPolygons.kinds());
    return lines;
}

// The records whose KOATUU code, zone and parcel number give no name, the first few named.
QStringList byRecordNumber(const ShpIn4Names& names)
{
    constexpr qsizetype Named = 10;
    const QStringList& files = names.byRecordNumber();
    if (files.isEmpty()) return {};
    QString list = files.first(std::min(files.size(), Named)).join(QStringLiteral(".in4, ")) + QStringLiteral(".in4");
    if (files.size() > Named) list += QStringLiteral(" и ещё %1").arg(files.size() - Named);
    return {QStringLiteral("Записи без кадастрового номера записаны в файлы по номеру записи (%1): %2.")
                .arg(files.size())
                .arg(list)};
}

}  // namespace

LoadingShp::In4Run LoadingShp::ReadSHPfExpToin4(const QString& shpPath, ShpIn4Writer& writer, bool fillPolygons)
{
    In4Run run;
    QString failure;
    ReadShpGeometry(shpPath, &failure);
    if (!failure.isEmpty()) run.failures << failure;
    curVsegoU = QString::number(m_shapes.size());
    ShpDbfToIn4(shpPath, writer, fillPolygons, run);
    return run;
}

void LoadingShp::ShpDbfToIn4(const QString& shpPath, ShpIn4Writer& writer, bool fillPolygons, In4Run& run)
{
    const auto reset = qScopeGuard([this] {
        curNom = 0;
        curKadNom.clear();
        curNm.clear();
    });
    cDBF table;
    if (!table.InitDBF(stemOf(shpPath) + QStringLiteral(".dbf")))
        run.failures << unreadableFile(stemOf(shpPath) + QStringLiteral(".dbf"));
    run.notices << table.notices();
    ShpIn4Names names(QFileInfo(stemOf(shpPath)).fileName());
    ShapesMade made;
    EventLoopYield yield;
    for (int record = 1; !table.Eof(); ++record, table.MoveNext()) {
        const auto project = writer.newProject();
        const auto row = static_cast<std::size_t>(record - 1);
        const Shape* shape = row < m_shapes.size() ? &m_shapes[row] : nullptr;
        const ShpRecord objects = fillProject(*project, table, shpPath, shape, record, fillPolygons, made);
        curKadNom = names.take(ShpIn4Names::stemOf(*project, *objects.parcel), record);
        writer.write(project, folderOf(shpPath) + curKadNom + QStringLiteral(".in4"));
        curNom = record;
        curNm = objects.owner->NM_PibVlasn;
        yield();
    }
    run.renamed = names.renamed();
    run.notices << partNotices(made) << byRecordNumber(names);
}
