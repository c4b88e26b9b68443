#include "OwnerFixture.h"

#include <QStringList>
#include <sstream>

#include "app/AppState.h"
#include "platform/xml/XmlOps.h"

void OwnerFixture::SetUp()
{
    FreshApp::SetUp();
    project = std::make_shared<mProj>(&app());
    app().curProj = project;
    owner = project->colOwners.Add();
}

QString OwnerFixture::markup(XmlElem element)
{
    std::ostringstream out;
    element.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

QString OwnerFixture::outline(XmlElem element)
{
    QStringList children;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) children << outline(child);
    const QString name = XmlOps::name(element);
    return children.isEmpty() ? name : name + '(' + children.join(',') + ')';
}

QString OwnerFixture::at(const QString& path) const
{
    const XmlElem found = XmlOps::selectSingle(owner->ProprietorInfo, path);
    return found ? XmlOps::text(found) : QStringLiteral("<none>");
}
