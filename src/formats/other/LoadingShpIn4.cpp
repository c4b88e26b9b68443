// A shapefile converted into IN4 files: one one-parcel project per dBase record.
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <algorithm>

#include "formats/other/LoadingShp.h"
#include "formats/other/ShpColumn.h"
#include "formats/other/ShpContourMaker.h"
#include "formats/other/ShpIn4Names.h"
#include "formats/other/ShpIn4Writer.h"
#include "formats/other/ShpRecord.h"
#include "formats/other/ShpTableColumns.h"
#include "formats/other/cDBF.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"
#include "platform/text/NamedItems.h"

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

// The record's fields, and its polygon when it has one: the first part's outer ring as the
// parcel's contour and the quarter's outline, each further part a parcel of its own in the
// same file. IN4 has no inner contours, so holes are only counted. A polygon whose rings
// make no sound contour is written without one, and named with its flaw.
ShpRecord fillProject(mProj& project, const ShpTableColumns& columns, const QString& in4Path,
                      const LoadingShp::Shape* shape, int record, bool fillPolygons, ShpContourMaker& maker)
{
    project.setIFullFileName(in4Path);
    ShpRecord objects = ShpRecord::add(project, fillPolygons);
    columns.read(objects);
    if (!shape) return objects;
    const auto parts = maker.partsOf(*shape, record);
    if (!parts) return objects;
    maker.placeRecord(*objects.parcel, *parts, QString::number(record), ShpContourMaker::Holes::Counted,
                      ShpContourMaker::Measures::RecordRest);
    project.ColMetric = objects.parcel->ColMetric;
    return objects;
}

// Holes, further parts and records without a contour, told once for the run.
QStringList partNotices(const LoadingShp::ShapesMade& made)
{
    QStringList lines;
    if (made.innerContours > 0)
        lines << QStringLiteral("Дыры полигонов (%1) не записаны: формат IN4 не содержит внутренних контуров.")
                     .arg(made.innerContours);
    if (made.furtherParts > 0)
        lines << QStringLiteral("Вторые и следующие части многоконтурных полигонов записаны отдельными участками в "
                                "файлы своих записей: %1.")
                     .arg(made.furtherParts);
    if (!made.withoutContour.empty()) lines << made.withoutContour.notice();
    return lines;
}

// The records whose KOATUU code, zone and parcel number give no name.
QStringList byRecordNumber(const ShpIn4Names& names)
{
    QStringList files = names.byRecordNumber();
    if (files.isEmpty()) return {};
    for (QString& file : files) file += QStringLiteral(".in4");
    return {QStringLiteral("Записи без кадастрового номера записаны в файлы по номеру записи (%1): %2.")
                .arg(files.size())
                .arg(NamedItems::listed(files))};
}

// The records whose files a run could not write, by reason, told in one text; "" when it
// wrote them all.
class Unwritten {
public:
    void add(int record, const QString& reason) { m_records[reason].push_back(record); }
    QString told(const QString& folder) const
    {
        if (m_records.isEmpty()) return {};
        QStringList reasons;
        for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
            reasons << QStringLiteral("%1 — %2").arg(ShpRecordsWithoutContour::listedRecords(it.value()), it.key());
        return QStringLiteral("Не удалось записать файлы IN4 в папку %1, записи: %2.")
            .arg(QDir::toNativeSeparators(folder), reasons.join(QStringLiteral("; ")));
    }

private:
    QMap<QString, std::vector<int>> m_records;
};

// What the writer told of the files it wrote (the old content it could not keep above all),
// each sentence as it came; past the first ten only counted, so that the message stays
// readable however many files a run writes.
QString warningsOfWritten(const QStringList& sentences)
{
    constexpr qsizetype kTold = 10;
    if (sentences.size() <= kTold) return sentences.join(u'\n');
    return sentences.first(kTold).join(u'\n')
           + QStringLiteral("\nИ ещё предупреждений о других записанных файлах: %1.").arg(sentences.size() - kTold);
}

// The files a run wrote when their one sync failed: they are in the folder, whole as far as
// the run knows, but none is known to be on the disk; those that replaced an older file say
// where its content went, which is no more known to be on the disk than they are.
QString unconfirmed(const QStringList& files, const ShpIn4Writer& writer, const QString& reason, const QString& folder)
{
    QStringList names;
    QStringList replaced;
    for (const QString& file : files) {
        names << QFileInfo(file).fileName();
        if (const QString backup = writer.backupOf(file); !backup.isEmpty())
            replaced << QStringLiteral("%1 — в %2").arg(names.last(), QFileInfo(backup).fileName());
    }
    QString told = QStringLiteral("Файлы IN4 записаны в папку %1, но не подтверждены на диске (%2): %3.")
                       .arg(QDir::toNativeSeparators(folder), reason, NamedItems::listed(names));
    if (!replaced.isEmpty())
        told += QStringLiteral("\nПрежнее содержимое заменённых ими файлов — в резервных копиях, тоже не подтверждённых "
                               "на диске: %1.")
                    .arg(NamedItems::listed(replaced));
    return told;
}

}  // namespace

LoadingShp::In4Run LoadingShp::ReadSHPfExpToin4(const QString& shpPath, ShpIn4Writer& writer, bool fillPolygons)
{
    In4Run run;
    QString failure;
    ReadShpGeometry(shpPath, &failure);
    if (!failure.isEmpty()) run.failures << failure;
    curVsegoU = QString::number(m_shapes.size());
    // A file refused writes no IN4 file at all, not one without contours per record.
    if (!refused()) ShpDbfToIn4(shpPath, writer, fillPolygons, run);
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
    const ShpTableColumns columns(table, ShpColumn::converterFields());
    ShpIn4Names names(QFileInfo(stemOf(shpPath)).fileName());
    ShapesMade made;  // what the files written hold beyond one contour each
    made.withoutContour = ShpRecordsWithoutContour(ShpRecordsWithoutContour::Fate::WrittenWithoutContour);
    EventLoopYield yield;
    Unwritten unwritten;
    QStringList written;
    QStringList warnings;
    // Every record's project is named after the shapefile, and its file goes beside it.
    const QString in4Path = stemOf(shpPath) + QStringLiteral(".in4");
    const QString folder = folderOf(shpPath);
    for (int record = 1; !table.Eof(); ++record, table.MoveNext()) {
        const auto project = writer.newProject();
        const auto row = static_cast<std::size_t>(record - 1);
        const Shape* shape = row < m_shapes.size() ? &m_shapes[row] : nullptr;
        const auto reason = shape ? withoutPolygon(*shape) : beyondShapes();
        ShapesMade inFile;
        if (reason) inFile.withoutContour.add(*reason, record);
        ShpContourMaker maker(*project, inFile);
        const ShpRecord objects =
            fillProject(*project, columns, in4Path, reason ? nullptr : shape, record, fillPolygons, maker);
        curKadNom = names.take(ShpIn4Names::stemOf(*project, *objects.parcel), record);
        const QString target = folder + curKadNom + QStringLiteral(".in4");
        if (const ShpIn4Writer::Written outcome = writer.write(project, target); outcome.failure.isEmpty()) {
            made.add(inFile);
            written << target;
            warnings << outcome.warnings;
        } else {
            unwritten.add(record, outcome.failure);
            names.notWritten();
        }
        curNom = record;
        curNm = objects.owner->NM_PibVlasn;
        yield();
    }
    // A file is told as written only once it is on the disk: when the sync fails, the files
    // are told as they are, in the folder but not known to be on the disk.
    const QString unsynced = writer.finish();
    const QString shownFolder = QFileInfo(shpPath).absolutePath();
    if (const QString told = unwritten.told(shownFolder); !told.isEmpty()) run.failures << told;
    if (!warnings.isEmpty()) run.failures << warningsOfWritten(warnings);
    if (!unsynced.isEmpty()) {
        run.failures << unconfirmed(written, writer, unsynced, shownFolder);
        return;
    }
    run.renamed = names.renamed();
    run.notices << partNotices(made) << byRecordNumber(names);
}
