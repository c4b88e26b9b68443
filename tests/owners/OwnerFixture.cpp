#include "OwnerFixture.h"

#include <sstream>

void OwnerFixture::SetUp()
{
    ProjectFixture::SetUp();
    owner = project->colOwners.Add();
}

QString OwnerFixture::markup(XmlElem element)
{
    std::ostringstream out;
    element.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

QString OwnerFixture::at(const QString& path) const
{
    return textAt(owner->ProprietorInfo(), path);
}
