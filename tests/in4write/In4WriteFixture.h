#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "model/mProj.h"
#include "support/FreshApp.h"

// A fresh application with an empty current project and a folder to save into; helpers
// build the project's objects the way a reader would, and compare what the writer
// produces with the files in tests/data/in4w.
class In4WriteFixture : public FreshApp {
protected:
    void SetUp() override;

    // Points of the pool under the given keys, at (easting, northing) pairs.
    void addPoint(const QString& key, double easting, double northing);

    std::shared_ptr<mDocument> addDocument(const QString& executor = QString());
    // A parcel of the document, numbered, with its boundary keys.
    std::shared_ptr<mPolygon> addParcel(mDocument& document, const QString& number, const QStringList& boundary = {});
    // An owner of the document by name.
    std::shared_ptr<mOwner> addOwner(mDocument& document, const QString& name);
    std::shared_ptr<mUgodie> addLandUse(mPolygon& parcel, const QString& id, const QString& number,
                                        const QStringList& contour = {});

    // Saves the current project under a name in the folder; the bytes of the IN4 text.
    QByteArray save(const QString& name = QStringLiteral("Квартал.in4"));
    QString path(const QString& name) const;
    // The golden file's bytes; with SARTOL_UPDATE_GOLDEN set, the actual bytes are stored
    // as the golden file first.
    static QByteArray golden(const QString& name, const QByteArray& actual);

    std::shared_ptr<mProj> project;
    QTemporaryDir folder;
    QString lastError;
    QStringList lastWarnings;
};
