/*
 * Out-of-line helpers of XmlReadFixture: fixture paths under the xmlread test data, an open that
 * fails the test when no project comes back and keeps its outcome in the fixture, and an element's
 * child names in order.
 */
#include "XmlReadFixture.h"

QString XmlReadFixture::fixture(const QString& name)
{
    return QStringLiteral(SARTOL_TEST_DATA "/xmlread/") + name;
}

std::shared_ptr<mProj> XmlReadFixture::open(const QString& path)
{
    auto project = reader.OpenXml(path, &outcome);
    EXPECT_TRUE(project) << outcome.error.toStdString();
    return project;
}

QStringList XmlReadFixture::childNames(XmlElem element)
{
    QStringList names;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) names << XmlOps::name(child);
    return names;
}
