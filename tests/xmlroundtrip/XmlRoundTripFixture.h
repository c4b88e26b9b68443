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

    LoadingXML loader;
    XmlOpening reader{loader};
    LoadingXML::Outcome outcome;
};
