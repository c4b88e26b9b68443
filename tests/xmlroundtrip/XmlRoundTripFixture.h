#pragma once

#include <memory>

#include "app/XmlOpening.h"
#include "formats/xml/LoadingXML.h"
#include "support/XmlSaveFixture.h"

// Saving as XML and reading the file back into a new project.
class XmlRoundTripFixture : public XmlSaveFixture {
protected:
    // Reads the saved file name; the test fails when it does not open or warns.
    std::shared_ptr<mProj> readBack(const QString& name);

    LoadingXML loader;
    XmlOpening reader{loader};
    LoadingXML::Outcome outcome;
};
