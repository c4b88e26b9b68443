/*
 * Sets up an application with a new current project and a fresh mIOfile. Helpers build the
 * project's objects through its collections and link them to their document or parcel. save() runs
 * SavingIn4 on the current project and reads the written file back. Tests call SetUp first, then
 * the add helpers, then save() and golden().
 */
#include "In4WriteFixture.h"

#include <QFile>

#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"

void In4WriteFixture::SetUp()
{
    FreshApp::SetUp();
    project = std::make_shared<mProj>(&app());
    // save() writes app().curProj, so the new project must be the current one.
    app().curProj = project;
    app().ioFiles = std::make_unique<mIOfile>();
}

void In4WriteFixture::addPoint(const QString& key, double easting, double northing)
{
    project->colPoints.Add(easting, northing, 0, 0, 0, 0, key);
}

std::shared_ptr<mDocument> In4WriteFixture::addDocument(const QString& executor)
{
    auto document = project->colDocuments.Add();
    document->TD_TipTechDok3_PidprVikon = executor;
    return document;
}

std::shared_ptr<mPolygon> In4WriteFixture::addParcel(mDocument& document, const QString& number,
                                                     const QStringList& boundary)
{
    auto parcel = project->colPolygons.Add();
    parcel->setSC_L({number});
    parcel->ColMetric = boundary;
    // The parcel is linked to the document with its own Pol_ID as both key and value.
    document.LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    return parcel;
}

std::shared_ptr<mOwner> In4WriteFixture::addOwner(mDocument& document, const QString& name)
{
    auto owner = project->colOwners.Add();
    owner->setNM_L({name});
    document.LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
    return owner;
}

std::shared_ptr<mUgodie> In4WriteFixture::addLandUse(mPolygon& parcel, const QString& id, const QString& number,
                                                     const QStringList& contour)
{
    auto landUse = project->colUgodies.Add();
    landUse->setCI_L({id});
    landUse->setLC_L({number});
    landUse->ColMetric = contour;
    parcel.ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    return landUse;
}

QString In4WriteFixture::path(const QString& name) const
{
    return folder.filePath(name);
}

QByteArray In4WriteFixture::save(const QString& name)
{
    const QString original = path(name);
    // WriteIN4File takes the name by reference, so it gets a copy and the original name is kept
    // for reading back.
    QString target = original;
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(app().curProj, target);
    lastError = outcome.error;
    lastWarnings = outcome.warnings;
    // For a name ending in xml (any case), the last three characters are replaced by tmp, so
    // Квартал.xml reads Квартал.tmp; any other name ends in in4 instead. A file that cannot be
    // opened gives empty bytes.
    const bool xml = original.endsWith(QStringLiteral("xml"), Qt::CaseInsensitive);
    QFile written(original.left(original.size() - 3) + (xml ? QStringLiteral("tmp") : QStringLiteral("in4")));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

QByteArray In4WriteFixture::golden(const QString& name, const QByteArray& actual)
{
    QFile file(QStringLiteral(SARTOL_TEST_DATA "/in4w/") + name);
    if (qEnvironmentVariableIsSet("SARTOL_UPDATE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(actual);
        file.close();
    }
    // A golden file that cannot be read gives fixed text, so the comparison fails instead of
    // matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}
