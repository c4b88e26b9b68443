#pragma once

#include <QHash>
#include <QSet>
#include <memory>

#include "app/XmlOpening.h"
#include "formats/xml/LoadingXML.h"
#include "support/XmlSaveFixture.h"

// Saving as XML and reading the file back into a new project.
class XmlRoundTripFixture : public XmlSaveFixture {
protected:
    // Reads the saved file name; the test fails when it does not open or warns.
    std::shared_ptr<mProj> readBack(const QString& name);

    // xmllint's complaints about each of the files, from one run, each without its place
    // (withoutPlace): none for a file that validates.
    static QHash<QString, QSet<QString>> schemaErrorsOfEach(const QStringList& files);

    // Opens the file (a bare name is one of tests/data/xmlexchange) and saves it as name;
    // the saved bytes.
    QByteArray openAndSave(const QString& file, const QString& name);
    // Opens the file, saves it as IN4 (its warnings in in4Warnings), opens that and saves
    // it as name; the bytes.
    QByteArray throughIn4(const QString& file, const QString& name);

    // What the last IN4 save warned of.
    QString in4Warnings;

    LoadingXML loader;
    XmlOpening reader{loader};
    LoadingXML::Outcome outcome;
};
