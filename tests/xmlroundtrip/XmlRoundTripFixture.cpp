/*
 * Backs the round-trip tests: it finds exchange files, decides which leaves a save computes anew,
 * compares xmllint schema errors between a read file and a saved one, and runs open-and-save
 * chains through XML and IN4. The methods share the fixture's reader, outcome, project and
 * in4Warnings. Each chain opens first and saves only once the open has succeeded.
 */
#include "XmlRoundTripFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "app/AppState.h"
#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/text/Cp1251.h"
#include "support/ExternalReader.h"

namespace {

// A bare name resolves under the xmlexchange test data; QDir::filePath returns an absolute path
// unchanged.
QString exchangeFile(const QString& file)
{
    return QDir(QStringLiteral(SARTOL_TEST_DATA "/xmlexchange")).filePath(file);
}

// What a save computes anew: the leaves below these paths.
const struct {
    const char* path;
    const char* why;
} kComputed[] = {
    {"/AdditionalPart/ServiceInfo/FileID/FileDate", "a save dates the file it writes"},
    {"/AdditionalPart/ServiceInfo/Software", "and names the program that wrote it"},
    {"/AdditionalPart/ServiceInfo/SoftwareVersion", "with that program's version"},
    {"/CadastralQuarterInfo/Externals", "with the zone numbered by KOATUU the quarter carries the parcel's outline"},
};

}  // namespace

bool XmlRoundTripFixture::computedBySave(const QString& leaf)
{
    return std::any_of(std::begin(kComputed), std::end(kComputed), [&](const auto& c) {
        // The path must be followed by '/' or ' ', so a leaf at or below it matches, but not a
        // sibling that only shares its prefix. For example,
        // "/AdditionalPart/ServiceInfo/SoftwareVersion = x" does not match the Software entry.
        return leaf.contains(QLatin1String(c.path) + u'/') || leaf.contains(QLatin1String(c.path) + u' ');
    });
}

std::string XmlRoundTripFixture::addedSchemaErrors(const QString& read, const QString& saved)
{
    const auto held = schemaErrors(read);
    const auto errors = schemaErrors(saved);
    // A non-empty text here makes the callers' EXPECT_EQ against "" fail rather than pass when
    // validation could not run.
    if (!held || !errors) return "no schema or no xmllint";
    QSet<QString> heldErrors;
    // Errors are compared without their place, so an error the read file already held still counts
    // as held when it moves to another line in the saved file.
    for (const QString& error : *held) heldErrors << withoutPlace(error);
    QStringList added;
    for (const QString& error : *errors)
        if (!heldErrors.contains(withoutPlace(error))) added << error;
    return added.join(u'\n').toStdString();
}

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
    // Every file gets an entry, so a file that validates maps to an empty set.
    for (const QString& file : files) errors.insert(file, {});
    if (files.isEmpty()) return errors;
    const ExternalReader::Run run =
        ExternalReader::xmllint(QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"),
                                            QStringLiteral(SARTOL_SCHEMA_FILE)}
                                + files);
    // The lazy match takes the file name up to the first ":<line>: ", and the error is kept only
    // when that name is exactly one of the requested files.
    static const QRegularExpression place(QStringLiteral("^(.*?):[0-9]+: "));
    for (const QString& line : run.errors.split(u'\n')) {
        // Only validity and parser errors count; the other lines xmllint prints are skipped.
        if (!line.contains(QLatin1String("validity error")) && !line.contains(QLatin1String("parser error"))) continue;
        const QRegularExpressionMatch match = place.match(line);
        if (match.hasMatch() && errors.contains(match.captured(1))) errors[match.captured(1)].insert(withoutPlace(line));
    }
    return errors;
}

QByteArray XmlRoundTripFixture::openAndSave(const QString& file, const QString& name)
{
    const auto read = reader.OpenXml(exchangeFile(file), &outcome);
    EXPECT_TRUE(read) << outcome.error.toStdString();
    if (!read) return {};
    const QByteArray saved = saveXml(name);
    EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    return saved;
}

QByteArray XmlRoundTripFixture::throughIn4(const QString& file, const QString& name)
{
    if (!reader.OpenXml(exchangeFile(file), &outcome)) return {};
    QString in4 = path(name + QStringLiteral(".in4"));
    const SavingIn4::Outcome written = app().ioFiles->SavingIn4().WriteIN4File(app().curProj, in4);
    EXPECT_TRUE(written.ok()) << written.error.toStdString();
    in4Warnings = written.warnings.join(u'\n');
    project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4);
    EXPECT_TRUE(project);
    return project ? saveXml(name) : QByteArray();
}

QByteArray XmlRoundTripFixture::saveIn4Variant(const QString& in4File, const QString& name, const Replaced& replaced)
{
    QByteArray text = readFile(in4File);
    // Each replacement is encoded to CP1251 so that it matches the IN4 file's bytes.
    for (const auto& [from, to] : replaced) text.replace(Cp1251::encode(from), Cp1251::encode(to));
    QFile in4(path(name + QStringLiteral(".in4")));
    // An empty or unreadable source, or a short write, yields an empty result instead of opening a
    // partial file.
    if (text.isEmpty() || !in4.open(QIODevice::WriteOnly) || in4.write(text) != text.size()) return {};
    in4.close();
    project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4.fileName());
    return project ? saveXml(name + QStringLiteral(".xml")) : QByteArray();
}
