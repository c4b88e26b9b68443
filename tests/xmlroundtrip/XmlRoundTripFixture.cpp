#include "XmlRoundTripFixture.h"

std::shared_ptr<mProj> XmlRoundTripFixture::readBack(const QString& name)
{
    auto read = reader.OpenXml(path(name), &outcome);
    EXPECT_TRUE(read) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.warnings.isEmpty()) << outcome.warnings.join(QLatin1Char('\n')).toStdString();
    return read;
}
