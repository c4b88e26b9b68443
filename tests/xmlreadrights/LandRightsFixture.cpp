/*
 * Out-of-line helpers of LandRightsFixture: fixture paths under the xmlreadrights test data. Its
 * open fails the test when no project comes back or when the open gives any warning, which it
 * prints one per line.
 */
#include "LandRightsFixture.h"

QString LandRightsFixture::fixture(const QString& name)
{
    return QStringLiteral(SARTOL_TEST_DATA "/xmlreadrights/") + name;
}

std::shared_ptr<mProj> LandRightsFixture::openFixture(const QString& name)
{
    LoadingXML::Outcome outcome;
    auto project = reader.OpenXml(fixture(name), &outcome);
    EXPECT_TRUE(project) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.warnings.isEmpty()) << outcome.warnings.join(QLatin1Char('\n')).toStdString();
    return project;
}

QStringList LandRightsFixture::childNames(XmlElem element)
{
    QStringList names;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) names << XmlOps::name(child);
    return names;
}
