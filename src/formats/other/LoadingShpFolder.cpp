// The folder of a shapefile project: its dBase tables read into a project, and each
// table's polygons given to the objects made from it.
#include <QDir>
#include <exception>

#include "formats/other/DbfDriverValue.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/ShpRecord.h"
#include "formats/other/cDBF.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"

namespace {

// Number fields are read as text too: the kind only decides whether a decimal comma becomes a
// point before the value is split into parts.
enum class Value { Text, Number };
using Parts = QStringList;

// A null field leaves its target as it was; a value its target cannot take spoils only
// that target.
template <class Store>
void readField(const cDBF& table, const QString& name, Value kind, Store store)
{
    std::optional<QString> value = DbfDriverValue::of(table, name);
    if (!value) return;
    // For a Number every comma is replaced, so "12,5" becomes "12.5" and reaches the setter as one
    // part instead of the two parts "12" and "5".
    if (kind == Value::Number) value->replace(u',', u'.');
    // An exception thrown by the setter ends only this field; the record's remaining fields are
    // still read.
    try {
        store(LoadingShp::DbfAnsiList(*value));
    } catch (const std::exception&) {
    }
}

// Only exact names count: letter case matters, so a field "fio" does not mark a parcel table.
bool hasMarkerField(const cDBF& table)
{
    for (const QString& name : table.fieldNames())
        if (name == u"FIO" || name == u"K" || name == u"PRINT") return true;
    return false;
}

// The parcel number also names the parcel for its land uses and its owner.
std::shared_ptr<ContourObject> readParcel(const cDBF& table, mProj& project, bool fillPolygons)
{
    const ShpRecord record = ShpRecord::add(project, fillPolygons);
    mPolygon& parcel = *record.parcel;
    readField(table, QStringLiteral("DIL"), Value::Text, [&](const Parts& parts) {
        parcel.setSC_L(parts);
        // Assigned after setSC_L, so FileName and LinkedFileName take the number that call stored;
        // if setSC_L throws, both keep their old values.
        parcel.FileName = record.owner->LinkedFileName = parcel.SC_NomUch;
    });
    readField(table, QStringLiteral("I"), Value::Text, [&](const Parts& parts) { record.owner->setNM_L(parts); });
    readField(table, QStringLiteral("AREA"), Value::Number, [&](const Parts& parts) { parcel.setAS_L(parts); });
    readField(table, QStringLiteral("PERIMETER"), Value::Number, [&](const Parts& parts) { parcel.setPS_L(parts); });
    return record.parcel;
}

std::shared_ptr<ContourObject> readLandUse(const cDBF& table, mProj& project, bool fillPolygons)
{
    const std::shared_ptr<mUgodie> landUse = project.colUgodies.Add();
    landUse->StrOpis = mUgodie::kLandUse;
    landUse->mVisible = true;
    landUse->mFilling = fillPolygons;
    readField(table, QStringLiteral("DIL"), Value::Text, [&](const Parts& parts) {
        // Only the first part of DIL is kept; a DIL with no parts leaves LinkedFileName as it was.
        if (!parts.isEmpty()) landUse->LinkedFileName = parts.first();
    });
    readField(table, QStringLiteral("AREA"), Value::Number, [&](const Parts& parts) { landUse->setAL_L(parts); });
    readField(table, QStringLiteral("PERIMETER"), Value::Number, [&](const Parts& parts) { landUse->setPL_L(parts); });
    return landUse;
}

using ReadRecord = std::shared_ptr<ContourObject> (*)(const cDBF&, mProj&, bool);

void readRecords(cDBF& table, mProj& project, bool fillPolygons, ReadRecord read,
                 std::vector<std::shared_ptr<ContourObject>>& objects)
{
    EventLoopYield yield;
    // One object per record, pushed in record order, because PairPolygons later pairs shapes with
    // objects by position.
    for (; !table.Eof(); table.MoveNext()) {
        yield();
        objects.push_back(read(table, project, fillPolygons));
    }
}

// The dBase files of the folder, in name order; any letter case of the extension.
QStringList tableFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dbf")}, QDir::Files | QDir::Readable, QDir::Name);
}

// The main file beside a dBase table of the folder.
QString shapePathOf(const QDir& folder, const QString& table)
{
    // chopped(4) drops the extension whatever its case, and the lowercase one is put back: "A.DBF"
    // gives "A.shp".
    return folder.filePath(table.chopped(4) + QStringLiteral(".shp"));
}

}  // namespace

QStringList LoadingShp::FolderRefusals(const QString& folder)
{
    QStringList refusals;
    for (const QString& file : tableFiles(folder)) {
        QString failure;
        // Each reading replaces the shape table, so after the loop the table holds the last file
        // read.
        ReadShpGeometry(shapePathOf(QDir(folder), file), &failure);
        // Only a refusal is collected here; other failures of the reading, such as a missing
        // index, are dropped.
        if (refused()) refusals << failure;
    }
    return refusals;
}

LoadingShp::FolderRead LoadingShp::ReadDaoLandUses(const QString& folder, mProj& project, bool fillPolygons)
{
    ParcelLayerName.clear();
    LandUseLayerName.clear();
    FolderRead read;
    const QDir dir(folder);
    for (const QString& file : tableFiles(folder)) {
        cDBF table;
        // An unreadable table is told and adds no FolderTable, so no contours are looked for in
        // its shapefile.
        if (!table.InitDBF(dir.filePath(file))) {
            read.failures << unreadableFile(dir.filePath(file));
            continue;
        }
        read.failures << table.notices();
        const QString name = file.chopped(4);
        FolderTable made{name, shapePathOf(dir, file), {}};
        // A parcel table without a marker field is still listed, but with no objects, so every
        // polygon of its shapefile goes unpaired in LoadFolderContours.
        if (name.contains(QLatin1String("dil"))) {
            ParcelLayerName = name;
            if (hasMarkerField(table)) readRecords(table, project, fillPolygons, readParcel, made.objects);
            read.parcelTables.push_back(std::move(made));
        } else {
            LandUseLayerName = name;
            readRecords(table, project, fillPolygons, readLandUse, made.objects);
            read.landUseTables.push_back(std::move(made));
        }
    }
    return read;
}

void LoadingShp::LoadFolderContours(mProj& project, FolderRead& read)
{
    // Parcel tables come before land-use tables, each kind in name order; every ReadShpGeometry
    // replaces the shape table, so PairPolygons has to run straight after the reading it uses.
    for (const auto* tables : {&read.parcelTables, &read.landUseTables}) {
        for (const FolderTable& table : *tables) {
            QString failure;
            ReadShpGeometry(table.shapePath, &failure);
            // A failure is added only when the reading wrote one; when no ".shp" is there nothing
            // is read, and PairPolygons names each object that got no contour.
            if (!failure.isEmpty()) read.failures << failure;
            std::vector<ContourObject*> objects;
            for (const auto& object : table.objects) objects.push_back(object.get());
            read.failures << PairPolygons(project, objects).notices(table.shapePath);
        }
    }
}
