#pragma once

#include <QStringList>
#include <memory>

#include "app/XmlOpening.h"
#include "formats/xml/LoadingXML.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"
#include "support/FreshApp.h"

// Opens the reader's fixtures (tests/data/xmlread) into fresh projects.
class XmlReadFixture : public FreshApp {
protected:
    static QString fixture(const QString& name);

    // Opens the file; the test fails when it does not open.
    std::shared_ptr<mProj> open(const QString& path);
    std::shared_ptr<mProj> openFixture(const QString& name) { return open(fixture(name)); }

    static mPolygon& parcel(const mProj& project) { return *project.colPolygons.Item(1); }
    static QStringList childNames(XmlElem element);
    static XmlElem find(XmlElem context, const char* path) { return XmlOps::selectSingle(context, QLatin1String(path)); }

    LoadingXML loader;
    XmlOpening reader{loader};
    LoadingXML::Outcome outcome;
};
