#pragma once

#include <QHash>
#include <QSet>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/XmlOpening.h"
#include "formats/xml/LoadingXML.h"
#include "support/XmlSaveFixture.h"

// Saving as XML and reading the file back into a new project.
class XmlRoundTripFixture : public XmlSaveFixture {
public:
    // Texts of a file and what replaces each.
    using Replaced = std::vector<std::pair<QString, QString>>;

    // Whether a leaf of a file (XmlLeaves) is what a save computes anew, which is not the
    // file's to keep.
    static bool computedBySave(const QString& leaf);

protected:
    // Reads the saved file name; the test fails when it does not open or warns.
    std::shared_ptr<mProj> readBack(const QString& name);

    // xmllint's complaints about each of the files, from one run, each without its place
    // (withoutPlace): none for a file that validates.
    static QHash<QString, QSet<QString>> schemaErrorsOfEach(const QStringList& files);
    // The schema errors of the saved file that the file read did not hold, one a line.
    static std::string addedSchemaErrors(const QString& read, const QString& saved);

    // Opens the file (a bare name is one of tests/data/xmlexchange) and saves it as name;
    // the saved bytes.
    QByteArray openAndSave(const QString& file, const QString& name);
    // Opens the file, saves it as IN4 (its warnings in in4Warnings), opens that and saves
    // it as name; the bytes.
    QByteArray throughIn4(const QString& file, const QString& name);

    // The IN4 file with each text given replaced, opened as the project: the XML file it
    // saves as name (".xml" added), empty when it could not be written or read.
    QByteArray saveIn4Variant(const QString& in4File, const QString& name, const Replaced& replaced);

    // What the last IN4 save warned of.
    QString in4Warnings;

    LoadingXML loader;
    XmlOpening reader{loader};
    LoadingXML::Outcome outcome;
};
