#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "formats/xml/SavingXML.h"
#include "model/mProj.h"
#include "support/FreshApp.h"

// A fresh application whose current project holds the exchange template, a folder to
// save into, and a builder of a complete quarter: a parcel with an inner contour, an
// owner who is a person and one that is a legal entity, a land use, a lease, a
// sublease, a restriction and two adjacent parcels, filled the way the editors fill
// what no IN4 record holds.
class XmlSaveFixture : public FreshApp {
protected:
    void SetUp() override;

    void buildCompleteQuarter();

    // A document of the quarter's firm approved on date ("dd.mm.yyyy") by decision, of the
    // basis code basis.
    std::shared_ptr<mDocument> addFirmsDocument(const QString& basis, const QString& date, const QString& decision);
    // A person with every value the file asks of an owner (tax number, passport, address,
    // category, one document of his grounds), listed by the document, or by none.
    std::shared_ptr<mOwner> addPerson(const QString& name, const QString& taxNumber, mDocument* document);

    // Saves the current project as name (through the IN4 writer, which leaves the IN4
    // text beside it); the bytes of the XML file.
    QByteArray saveXml(const QString& name = QStringLiteral("Квартал.xml"));
    QString path(const QString& name) const { return folder.filePath(name); }
    static QByteArray readFile(const QString& path);

    // Writes value into the first match of a path below element (".//" is added).
    static void put(XmlElem element, const QString& path, const QString& value);
    // The text of the first match of an XPath in a file's bytes.
    static QString textIn(const QByteArray& xml, const QString& path);
    static int countIn(const QByteArray& xml, const QString& path);

    // xmllint's complaints about a file, one per line; empty when it validates. Null
    // when the schema or xmllint is not there.
    static std::optional<QStringList> schemaErrors(const QString& file);
    // One of xmllint's complaints without the file and line it names, so that complaints
    // about two files compare.
    static QString withoutPlace(QString error);

    // The golden file's bytes; with SARTOL_UPDATE_GOLDEN set, actual is stored first.
    static QByteArray golden(const QString& name, const QByteArray& actual);

    std::shared_ptr<mProj> project;
    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mUgodie> landUse;
    std::shared_ptr<mUgodie> lease;
    std::shared_ptr<mUgodie> sublease;
    std::shared_ptr<mUgodie> restriction;
    QTemporaryDir folder;
    QString lastError;
    QStringList lastWarnings;

private:
    void addPoints();
    void addDocument();
    void addParcel();
    void addOwners();
    void addLandUses();
    void addAdjacentParcels();
    static void givePercentShare(mOwner& owner, const QString& share);
    std::shared_ptr<mDocument> m_document;
};
