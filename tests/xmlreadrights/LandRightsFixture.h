#pragma once

#include <QStringList>
#include <memory>

#include "app/XmlOpening.h"
#include "formats/xml/LoadingXML.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"
#include "support/FreshApp.h"

// Opens the fixtures of owners, land rights and adjacent parcels (tests/data/xmlreadrights)
// into fresh projects.
class LandRightsFixture : public FreshApp {
protected:
    static QString fixture(const QString& name);
    // Opens the file; the test fails when it does not open.
    std::shared_ptr<mProj> openFixture(const QString& name);

    static QStringList childNames(XmlElem element);
    static XmlElem find(XmlElem context, const char* path) { return XmlOps::selectSingle(context, QLatin1String(path)); }
    static QString textAt(XmlElem context, const char* path) { return XmlOps::text(find(context, path)); }

    LoadingXML loader;
    XmlOpening reader{loader};
};
