#include "XmlRoundTripFixture.h"

#include <QRegularExpression>

#include "support/ExternalReader.h"

std::shared_ptr<mProj> XmlRoundTripFixture::readBack(const QString& name)
{
    auto read = reader.OpenXml(path(name), &outcome);
    EXPECT_TRUE(read) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.warnings.isEmpty()) << outcome.warnings.join(QLatin1Char('\n')).toStdString();
    return read;
}

QHash<QString, QSet<QString>> XmlRoundTripFixture::schemaErrorsOfEach(const QStringList& files)
{
    QHash<QString, QSet<QString>> errors;
    for (const QString& file : files) errors.insert(file, {});
    if (files.isEmpty()) return errors;
    const ExternalReader::Run run =
        ExternalReader::xmllint(QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"),
                                            QStringLiteral(SARTOL_SCHEMA_FILE)}
                                + files);
    static const QRegularExpression place(QStringLiteral("^(.*?):[0-9]+: "));
    for (const QString& line : run.errors.split(u'\n')) {
        if (!line.contains(QLatin1String("validity error")) && !line.contains(QLatin1String("parser error"))) continue;
        const QRegularExpressionMatch match = place.match(line);
        if (match.hasMatch() && errors.contains(match.captured(1))) errors[match.captured(1)].insert(withoutPlace(line));
    }
    return errors;
}
