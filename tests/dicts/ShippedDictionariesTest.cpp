#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include "platform/text/CsvDictionaryFile.h"
#include "platform/xml/XmlDictionaryFile.h"
#include "support/ExternalReader.h"

// The dictionaries shipped beside the program: every file the editors and the lookups
// read, with the columns they ask for, in the format the loader reads; the classifiers
// complete.
namespace {

QString shipped(const QString& relative)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relative);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// file, the columns the program reads from it
const QHash<QString, QStringList> kCsvColumns = {
    {"UzliKoor.csv", {"Opis", "Kod_sposib"}},        {"UsersF6zem.csv", {"Opis", "Shifr_str", "Nom_str"}},
    {"UmovNad.csv", {"Opis", "Kod_umovi"}},          {"UKFVZ.csv", {"Opis", "Kod_formvlas"}},
    {"UKCVZ.csv", {"Opis", "Prizn_f"}},              {"KVCPZ.csv", {"Opis", "Prizn_f"}},
    {"UgodieF6zem.csv", {"Opis", "Kod_ugid"}},       {"TipTehDok.csv", {"Opis", "Kod_tiptehdok"}},
    {"TipPilg.csv", {"Opis", "Kod_tip"}},            {"TipPasport.csv", {"Opis", "Kod_tippasp"}},
    {"TipOcenki.csv", {"Opis", "Kod_ocinki"}},       {"Obmeg.csv", {"Opis", "Kod_tipObmeg"}},
    {"Servituty.csv", {"Opis", "Kod_Serv"}},         {"Regions.csv", {"Name", "REG_CODE"}},
    {"Raions2.csv", {"Name", "TER_CODE_Koatu"}},     {"PravDok.csv", {"Opis", "Kod_pravdok"}},
    {"Pilgi.csv", {"Opis", "Kod_pilgi"}},            {"PidstServ.csv", {"Opis", "Kod_pidstserv"}},
    {"TipServitut.csv", {"Opis", "Kod_serv"}},       {"PidstNad.csv", {"Opis", "Kod_pidstav"}},
    {"TipObmeg.csv", {"Opis", "Kod_tipobmeg"}},      {"Country.csv", {"Opis", "CN_ID"}},
    {"OrendaDoc.csv", {"Opis", "Kod_Orenda"}},       {"EdIzmerenia.csv", {"Opis", "Kod_ed"}},
    {"SystKoord.csv", {"Opis", "Kod_sys"}},          {"SystVisot.csv", {"Opis", "Kod_Vis"}},
    {"KOATU2.csv", {"Opis", "Kod_koat"}},
};

const QStringList kXmlFiles = {
    "DocumentationTypeDictionary.xml", "UgodKVZU.xml", "OwnershipInfoDictionary.xml", "CategoryDictionary.xml",
    "ParcelLocation.xml", "PropertyAcquisitionJustificationTypeDictionary.xml", "ExpertiseRequired.xml",
    "ExpertOpinion.xml", "RestrictionEntitlementTypeDictionary.xml", "RestrictionCodeDictionary.xml",
    "StateActTypeDictionary.xml", "LegalModeType.xml", "DocumentListDictionary.xml", "LandCode6ZemDictionary.xml",
};

// code -> text of a CSV dictionary, read as the program reads it.
QHash<QString, QString> csvRows(const QString& name, const QString& codeColumn, const QString& textColumn)
{
    CsvDictionaryFile file;
    EXPECT_TRUE(file.load(shipped("Base/" + name))) << name.toStdString();
    QHash<QString, QString> rows;
    const int code = file.column(codeColumn);
    const int text = file.column(textColumn);
    file.forEachRow([&](const CsvDictionaryFile::Cells& cells) {
        rows.insert(cells.value(code).toString(), cells.value(text).toString());
        return true;
    });
    return rows;
}

QHash<QString, QString> xmlItems(const QString& name, const QString& codeElement)
{
    XmlDictionaryFile file;
    EXPECT_TRUE(file.load(shipped("Base/xml/" + name))) << name.toStdString();
    QHash<QString, QString> items;
    for (const XmlElem item : file.items())
        items.insert(XmlDictionaryFile::childText(item, file.childPosition(codeElement)),
                     XmlDictionaryFile::childText(item, file.childPosition(u"Title")));
    return items;
}

// "code = title" rows of a section of a reference .ini file.
QList<std::pair<QString, QString>> iniSection(const QString& file, const QString& section)
{
    QFile ini(QStringLiteral(SARTOL_REFERENCE_DIR "/") + file);
    EXPECT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    QList<std::pair<QString, QString>> rows;
    bool inSection = false;
    for (const QString& raw : QString::fromUtf8(ini.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) inSection = line == "[" + section + "]";
        else if (inSection && line.contains(u'=') && !line.startsWith(u'#'))
            rows.append({line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed()});
    }
    EXPECT_FALSE(rows.isEmpty()) << section.toStdString();
    return rows;
}

void expectEveryRow(const QList<std::pair<QString, QString>>& source, const QHash<QString, QString>& shippedRows)
{
    for (const auto& [code, title] : source) EXPECT_EQ(shippedRows.value(code), title) << code.toStdString();
    EXPECT_EQ(shippedRows.size(), source.size());
}

TEST(ShippedDictionaries, CsvFilesAreWindows1251WithCrLfAndTheirColumns)
{
    for (auto it = kCsvColumns.cbegin(); it != kCsvColumns.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QByteArray bytes = bytesOf(shipped("Base/" + it.key()));
        ASSERT_FALSE(bytes.isEmpty());
        QStringDecoder strict("windows-1251");
        const QString text = strict.decode(bytes);
        EXPECT_FALSE(strict.hasError());
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const QStringList header = lines.first().split(u';');
        for (const QString& column : it.value()) EXPECT_TRUE(header.contains(column)) << column.toStdString();
        for (const QString& line : lines.mid(1, lines.size() - 2)) {
            EXPECT_EQ(line.count(u';'), header.size() - 1) << line.toStdString();
            for (const QString& cell : line.split(u';')) EXPECT_EQ(cell, cell.trimmed()) << line.toStdString();
        }
        EXPECT_GT(lines.size(), 2);
    }
}

TEST(ShippedDictionaries, XmlFilesAreWellFormedDictionaries)
{
    for (const QString& name : kXmlFiles) {
        SCOPED_TRACE(name.toStdString());
        const ExternalReader::Run lint = ExternalReader::xmllint({"--noout", shipped("Base/xml/" + name)});
        EXPECT_TRUE(lint.ok()) << lint.errors.toStdString();
        const QHash<QString, QString> items = xmlItems(name, name == "UgodKVZU.xml" ? "Code" : "Key");
        EXPECT_FALSE(items.isEmpty());
        EXPECT_FALSE(items.contains("")) << "every item has its code";
    }
}

TEST(ShippedDictionaries, ClassifierFilesHoldEverySourceRow)
{
    const QString classifiers = QStringLiteral("classifiers.ini");
    expectEveryRow(iniSection(classifiers, "OwnershipForms"), csvRows("UKFVZ.csv", "Kod_formvlas", "Opis"));
    expectEveryRow(iniSection(classifiers, "StateActType"), csvRows("PravDok.csv", "Kod_pravdok", "Opis"));
    auto purposes = iniSection(classifiers, "LandPurposeChapters");
    purposes += iniSection(classifiers, "LandPurposeSubchapters");
    expectEveryRow(purposes, csvRows("UKCVZ.csv", "Prizn_f", "Opis"));
    expectEveryRow(iniSection(classifiers, "LandCategories"), xmlItems("CategoryDictionary.xml", "Key"));
    expectEveryRow(iniSection(classifiers, "OwnershipInfo"), xmlItems("OwnershipInfoDictionary.xml", "Key"));
    expectEveryRow(iniSection(classifiers, "LandsCode"), xmlItems("UgodKVZU.xml", "Code"));
    expectEveryRow(iniSection(classifiers, "StateActType"), xmlItems("StateActTypeDictionary.xml", "Key"));
    expectEveryRow(iniSection(classifiers, "ReasonActDoc"),
                   xmlItems("PropertyAcquisitionJustificationTypeDictionary.xml", "Key"));
    expectEveryRow(iniSection("document-list.ini", "DocsList"), xmlItems("DocumentListDictionary.xml", "Key"));
    expectEveryRow(iniSection("document-list.ini", "DocumentationTypes"),
                   xmlItems("DocumentationTypeDictionary.xml", "Key"));
}

TEST(ShippedDictionaries, PurposeCodesCarryTheirSectionLetter)
{
    const QHash<QString, QString> shippedRows = csvRows("KVCPZ.csv", "Prizn_f", "Opis");
    QHash<QString, QString> bare;
    const QRegularExpression lettered(QStringLiteral("^[A-K]\\.(\\d\\d(\\.\\d\\d)?)$"));
    for (auto it = shippedRows.cbegin(); it != shippedRows.cend(); ++it) {
        const QRegularExpressionMatch match = lettered.match(it.key());
        EXPECT_TRUE(match.hasMatch()) << it.key().toStdString();
        bare.insert(match.captured(1), it.value());
    }
    auto source = iniSection("classifiers.ini", "LandPurposeChapters");
    source += iniSection("classifiers.ini", "LandPurposeSubchapters");
    expectEveryRow(source, bare);
    EXPECT_EQ(shippedRows.value("B.02.01").left(24), "Для будівництва і обслуг");
    EXPECT_TRUE(shippedRows.contains("J.11.02"));
    EXPECT_TRUE(shippedRows.contains("A.01"));
}

// The codes of the KOATUU source, by the selection of each dictionary.
struct Koatuu {
    QStringList regions, districts, councils, headings;
};

Koatuu koatuuCodes()
{
    QFile source(QStringLiteral(SARTOL_REFERENCE_DIR "/koatuu-2019.csv"));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
    Koatuu codes;
    const QRegularExpression row(QStringLiteral("^\"(\\d{10})\",(\"[^\"]*\")?,\"([^\"]*)\""));
    for (const QString& line : QString::fromUtf8(source.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch()) continue;
        const QString code = match.captured(1);
        const QString kind = match.captured(2);
        const QString name = match.captured(3);
        if (code.endsWith("00000000")) codes.regions << code.left(2);
        else if (code.endsWith("00000") && code.mid(3, 2) != "00") codes.districts << code.left(5);
        else if (code.endsWith("00") && code.mid(5, 3) != "000")
            (kind.isEmpty() && !name.contains(u'/') && code.at(7) == u'0' ? codes.headings : codes.councils) << code.left(8);
    }
    return codes;
}

TEST(ShippedDictionaries, TerritorialDictionariesHoldTheirKoatuuCodes)
{
    const Koatuu source = koatuuCodes();
    const QHash<QString, QString> regions = csvRows("Regions.csv", "REG_CODE", "Name");
    const QHash<QString, QString> districts = csvRows("Raions2.csv", "TER_CODE_Koatu", "Name");
    const QHash<QString, QString> councils = csvRows("KOATU2.csv", "Kod_koat", "Opis");
    EXPECT_EQ(QSet<QString>(regions.keyBegin(), regions.keyEnd()), QSet<QString>(source.regions.cbegin(), source.regions.cend()));
    EXPECT_EQ(QSet<QString>(districts.keyBegin(), districts.keyEnd()),
              QSet<QString>(source.districts.cbegin(), source.districts.cend()));
    EXPECT_EQ(QSet<QString>(councils.keyBegin(), councils.keyEnd()),
              QSet<QString>(source.councils.cbegin(), source.councils.cend()));
    EXPECT_EQ(councils.size(), source.councils.size()) << "a code appears once";
    EXPECT_FALSE(source.headings.isEmpty());
    const struct {
        const QHash<QString, QString>& rows;
        const char* code;
        const char* name;
    } names[] = {
        {regions, "01", "Автономна Республіка Крим"}, {regions, "05", "Вінницька"}, {regions, "80", "м.Київ"},
        {districts, "05202", "Барський"}, {districts, "05101", "м. Вінниця"}, {districts, "80361", "Голосіївський"},
        {councils, "01103909", "Ізобільненська/с.Ізобільне"}, {councils, "01101363", "Залізничний"},
    };
    for (const auto& n : names) EXPECT_EQ(n.rows.value(n.code), QString::fromUtf8(n.name)) << n.code;
}

}  // namespace
