/*
 * Turns a synthetic quarter, read through the application's IN4 reader, into a polygon shapefile
 * with a text table holding one shape and one record per parcel, and copies such a shapefile
 * elsewhere. ShpBenchApp installs a fresh application state and restores the previous one when it
 * ends. syntheticQuarter reads the quarter under that state, and writeShapefile takes points,
 * documents and owners from the project it returns.
 */
#include "app/ReaderOptions.h"
#include "support/SyntheticShapefile.h"

#include <QFile>
#include <shapefil.h>
#include <vector>

#include "app/AppState.h"
#include "formats/in4/LoadingIn4.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/SyntheticQuarter.h"

namespace {

void writeField(DBFHandle table, int record, int field, const QString& value)
{
    // Table text is written in Windows-1251, the encoding the quarter uses.
    DBFWriteStringAttribute(table, record, field, Cp1251::encode(value).constData());
}

QString ownerName(const mProj& project, const mPolygon& parcel)
{
    const auto document = project.colDocuments.Item(parcel.LinkDoc);
    // The owner is found by the key at index 1 of the document's owner links; a parcel without a
    // document or an owner gets an empty name.
    const auto owner = document ? project.colOwners.Item(document->LinkOwner.keyAt(1)) : nullptr;
    return owner ? owner->NM_PibVlasn : QString();
}

void writeParcel(mProj& project, mPolygon& parcel, int record, SHPHandle shapes, DBFHandle table)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const QString& key : parcel.ColMetric) {
        const auto point = project.colPoints.Item_ID(key);
        xs.push_back(point->X_Full());
        ys.push_back(point->Y_Full());
    }
    // Without parts the object is a single-ring polygon; -1 as the shape number appends it.
    SHPObject* object = SHPCreateSimpleObject(SHPT_POLYGON, static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr);
    SHPWriteObject(shapes, -1, object);
    SHPDestroyObject(object);
    // Values follow the column order of writeShapefile; areas get a decimal comma, so 0.0400
    // becomes 0,0400.
    const QStringList values = {parcel.SC_NomUch, ownerName(project, parcel), parcel.AD_L(),
                                parcel.AS_L().replace(u'.', u','), project.BC_L(), project.SD_L(),
                                QStringLiteral("32224 86200"), project.AB_L().replace(u'.', u',')};
    for (int field = 0; field < values.size(); ++field) writeField(table, record, field, values[field]);
}

}  // namespace

ShpBenchApp::ShpBenchApp() : m_previous(AppState::install(std::make_unique<AppState>()))
{
    app().setPrompts(&prompts);
    app().ioFiles = std::make_unique<mIOfile>();
    app().colProjs = std::make_unique<cProjs>();
}

ShpBenchApp::~ShpBenchApp()
{
    // The projects go before the former state returns, while the state they were read under is
    // still installed.
    app().curProj.reset();
    app().colProjs.reset();
    AppState::install(std::move(m_previous));
}

std::shared_ptr<mProj> syntheticQuarter(int rows, const QString& folder)
{
    const QString path = folder + QStringLiteral("/synthetic.in4");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return nullptr;
    file.write(makeSyntheticIn4({.parcelsPerRow = 100, .rows = rows, .adjacentParcels = 0}));
    file.close();
    return app().ioFiles->LoadingIn4().OpenIn4(path, ReaderOptions::in4()).project;
}

QString writeShapefile(mProj& project, const QString& folder)
{
    const QByteArray base = QFile::encodeName(folder + QStringLiteral("/parcels"));
    SHPHandle shapes = SHPCreate(base.constData(), SHPT_POLYGON);
    DBFHandle table = DBFCreate(base.constData());
    const std::pair<const char*, int> columns[] = {{"SC", 10}, {"NM", 60}, {"AD", 80}, {"AS", 16},
                                                   {"BC", 10}, {"SD", 10}, {"DS", 20}, {"DAS", 16}};
    for (const auto& [name, width] : columns) DBFAddField(table, name, FTString, width, 0);
    int record = 0;
    for (const auto& parcel : project.colPolygons) writeParcel(project, *parcel, record++, shapes, table);
    SHPClose(shapes);
    DBFClose(table);
    return folder + QStringLiteral("/parcels.dbf");
}

QString copyShapefile(const QString& tablePath, const QString& folder)
{
    // chopped(4) drops the ".dbf" of tablePath to reach its sibling files; QFile::copy does not
    // overwrite, so a copy onto an existing file fails.
    for (const char* extension : {".dbf", ".shp", ".shx"})
        QFile::copy(tablePath.chopped(4) + QLatin1String(extension), folder + QStringLiteral("/parcels") + extension);
    return folder + QStringLiteral("/parcels.shp");
}
