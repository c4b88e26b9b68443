/*
 * Checks the dictionary files installed beside the test executable. CSV files must be Windows-1251
 * text with CRLF line ends, one cell per header column on every row and the columns the program
 * reads. XML files must pass xmllint and give every item a code. Named classifiers must match
 * exact row counts, unique non-empty codes and titles, and given spot rows. The tests also check
 * where placeholder rows may appear, that each land-purpose section letter matches its chapter,
 * and that territorial codes nest by prefix. rowsOf turns either file format into a code-to-title
 * hash, and expectClassifier applies the shared checks to it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/text/CsvDictionaryFile.h"
#include "platform/xml/XmlDictionaryFile.h"
#include "support/ExternalReader.h"

// The dictionaries shipped beside the program: every file the editors and the lookups
// read, with the columns they ask for, in the format the loader reads; the classifiers
// complete, checked by their counts, the nesting of their codes and rows written here.
namespace {

// Paths resolve against the executable's directory, not the source tree, so the tests see the
// copies that are shipped with the build.
QString shipped(const QString& relative)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relative);
}

// An unreadable file gives an empty array. The CSV format test then fails on its emptiness check,
// while the placeholder test skips the file because an empty header cannot end in ";Note".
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
    {"Servituty.csv", {"Opis", "Kod_Serv"}},         {"Regions.csv", {"Name", "REG_CODE", "Rada"}},
    {"Raions2.csv", {"Name", "TER_CODE_Koatu", "Rada"}}, {"PravDok.csv", {"Opis", "Kod_pravdok"}},
    {"Pilgi.csv", {"Opis", "Kod_pilgi"}},            {"PidstServ.csv", {"Opis", "Kod_pidstserv"}},
    {"TipServitut.csv", {"Opis", "Kod_serv"}},       {"PidstNad.csv", {"Opis", "Kod_pidstav"}},
    {"TipObmeg.csv", {"Opis", "Kod_tipobmeg"}},      {"Country.csv", {"Opis", "CN_ID"}},
    {"OrendaDoc.csv", {"Opis", "Kod_Orenda"}},       {"EdIzmerenia.csv", {"Opis", "Kod_ed"}},
    {"SystKoord.csv", {"Opis", "Kod_sys"}},          {"SystVisot.csv", {"Opis", "Kod_Vis"}},
    {"KOATU2.csv", {"Opis", "Kod_koat", "Rada"}},
};

const QStringList kXmlFiles = {
    "DocumentationTypeDictionary.xml", "UgodKVZU.xml", "OwnershipInfoDictionary.xml", "CategoryDictionary.xml",
    "ParcelLocation.xml", "PropertyAcquisitionJustificationTypeDictionary.xml", "ExpertiseRequired.xml",
    "ExpertOpinion.xml", "RestrictionEntitlementTypeDictionary.xml", "RestrictionCodeDictionary.xml",
    "StateActTypeDictionary.xml", "LegalModeType.xml", "DocumentListDictionary.xml", "LandCode6ZemDictionary.xml",
};

// Maps each item's code element text to its Title text. A failed load is only an EXPECT, so the
// function goes on and returns whatever items() yields. A repeated code keeps the title of its
// last item.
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

using Row = std::pair<const char*, const char*>;  // code, title

// A dictionary's rows as the program reads them: as many as it must hold, each code given
// once with a title, and the rows given here among them.
struct Classifier {
    // The ".xml" suffix alone decides which format rowsOf reads and which folder it looks in.
    const char* file;  // under Base/, or Base/xml/ for an XML dictionary
    // A CSV header name or an XML child element name.
    const char* codeColumn;
    // The exact number of data rows, duplicates included. Callers that only want the rows pass 0
    // here and never check it.
    int count;
    // Code and title pairs that must be present. A code that is absent reads back as an empty
    // title and so fails the comparison.
    std::vector<Row> spotRows;
};

// rowCount counts every row read, while the hash keeps one entry per code. A file with rows for
// codes "1", "2" and "1" gives rowCount 3 but a hash size of 2, which is how expectClassifier
// detects repeated codes.
QHash<QString, QString> rowsOf(const Classifier& classifier, int& rowCount)
{
    const QString file = QString::fromUtf8(classifier.file);
    const QString code = QString::fromUtf8(classifier.codeColumn);
    // Reset here because callers reuse one counter across several calls.
    rowCount = 0;
    QHash<QString, QString> rows;
    if (file.endsWith(".xml")) {
        XmlDictionaryFile xml;
        EXPECT_TRUE(xml.load(shipped("Base/xml/" + file)));
        for (const XmlElem item : xml.items()) {
            ++rowCount;
            rows.insert(XmlDictionaryFile::childText(item, xml.childPosition(code)),
                        XmlDictionaryFile::childText(item, xml.childPosition(u"Title")));
        }
        return rows;
    }
    CsvDictionaryFile csv;
    EXPECT_TRUE(csv.load(shipped("Base/" + file)));
    const int codeAt = csv.column(code);
    // These two files carry their titles in Name rather than Opis, as kCsvColumns also lists them.
    const bool named = file == u"Regions.csv" || file == u"Raions2.csv";
    const int textAt = csv.column(named ? QStringLiteral("Name") : QStringLiteral("Opis"));
    csv.forEachRow([&](const CsvDictionaryFile::Cells& cells) {
        ++rowCount;
        rows.insert(cells.value(codeAt).toString(), cells.value(textAt).toString());
        return true;
    });
    return rows;
}

// Applies the shared checks to one classifier: exact row count, each code given once, no empty
// code or title, and every spot row present with exactly that title.
void expectClassifier(const Classifier& classifier)
{
    // Every failure below is tagged with the file name, because one test runs many classifiers.
    SCOPED_TRACE(classifier.file);
    int rowCount = 0;
    const QHash<QString, QString> rows = rowsOf(classifier, rowCount);
    EXPECT_EQ(rowCount, classifier.count);
    EXPECT_EQ(rows.size(), rowCount) << "a code appears once";
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        EXPECT_FALSE(it.key().isEmpty());
        EXPECT_FALSE(it.value().isEmpty()) << it.key().toStdString();
    }
    for (const auto& [code, title] : classifier.spotRows)
        EXPECT_EQ(rows.value(QString::fromUtf8(code)), QString::fromUtf8(title)) << code;
}

TEST(ShippedDictionaries, CsvFilesAreWindows1251WithCrLfAndTheirColumns)
{
    for (auto it = kCsvColumns.cbegin(); it != kCsvColumns.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QByteArray bytes = bytesOf(shipped("Base/" + it.key()));
        ASSERT_FALSE(bytes.isEmpty());
        // A byte sequence that is not valid in the codepage surfaces either as a decoder error or
        // as a replacement character in the text, so both are checked.
        QStringDecoder strict("windows-1251");
        const QString text = strict.decode(bytes);
        EXPECT_FALSE(strict.hasError());
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        // A bare LF raises only the first count. For example, "a\r\nb\n" gives 2 against 1.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // The trailing CRLF leaves an empty last element. For "h\r\nr1\r\nr2\r\n" the split yields
        // four pieces, so mid(1, size - 2) selects exactly r1 and r2.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const QStringList header = lines.first().split(u';');
        for (const QString& column : it.value()) EXPECT_TRUE(header.contains(column)) << column.toStdString();
        for (const QString& line : lines.mid(1, lines.size() - 2)) {
            // Separators are counted raw, so a semicolon inside a cell, even a quoted one,
            // misaligns the row and fails.
            EXPECT_EQ(line.count(u';'), header.size() - 1) << line.toStdString();
            // Cells may carry no leading or trailing whitespace.
            for (const QString& cell : line.split(u';')) EXPECT_EQ(cell, cell.trimmed()) << line.toStdString();
        }
        // Header plus trailing empty piece make 2, so more than 2 means at least one data row.
        EXPECT_GT(lines.size(), 2);
    }
}

TEST(ShippedDictionaries, XmlFilesAreWellFormedDictionaries)
{
    for (const QString& name : kXmlFiles) {
        SCOPED_TRACE(name.toStdString());
        // xmllint with --noout prints only problems, and those errors are shown on failure.
        const ExternalReader::Run lint = ExternalReader::xmllint({"--noout", shipped("Base/xml/" + name)});
        EXPECT_TRUE(lint.ok()) << lint.errors.toStdString();
        const QHash<QString, QString> items = xmlItems(name, name == "UgodKVZU.xml" ? "Code" : "Key");
        EXPECT_FALSE(items.isEmpty());
        // An item whose code element text is empty lands under the empty key.
        EXPECT_FALSE(items.contains("")) << "every item has its code";
    }
}

// The counts are exact, so a row added to or dropped from one of these files fails the test.
TEST(ShippedDictionaries, StateClassifiersAreComplete)
{
    const Classifier classifiers[] = {
        {"UKFVZ.csv", "Kod_formvlas", 3, {{"100", "Приватна власність"}, {"300", "Державна власність"}}},
        {"PropertyAcquisitionJustificationTypeDictionary.xml", "Key", 5,
         {{"001", "Рішення органу місцевого самоврядування"}, {"005", "Рішення суду"}}},
        {"CategoryDictionary.xml", "Key", 9,
         {{"100", "Землі сільськогосподарського призначення"}, {"500", "Землі рекреаційного призначення"}}},
        {"OwnershipInfoDictionary.xml", "Key", 3, {{"200", "Комунальна власність"}}},
        {"UgodKVZU.xml", "Code", 50,
         {{"001.01", "Рілля"},
          {"006.04", "Ставки"},
          {"015.03", "Землі, які перебувають у стадії меліоративного освоєння та відновлення родючості"}}},
        // The land use's own code (IN4 CN) and the land-use list's titles take the same
        // classifier.
        {"UgodieF6zem.csv", "Kod_ugid", 50, {{"001.01", "Рілля"}, {"002.02", "Пасовища"}, {"002.03", "Багаторічні насадження"}}},
        {"LandCode6ZemDictionary.xml", "Key", 50, {{"001.01", "Рілля"}, {"002.00", "Рослинний покрив земель і ґрунти"}}},
        {"StateActTypeDictionary.xml", "Key", 8,
         {{"1", "Державний акт на право колективної власності на землю"},
          {"8", "Державний акт на право постійного користування земельною ділянкою"}}},
        {"DocumentListDictionary.xml", "Key", 72,
         {{"001", "Пояснювальна записка"}, {"038", "Акт приймання-передачі межових знаків на зберігання"}}},
        {"DocumentationTypeDictionary.xml", "Key", 35,
         {{"001", "Проект землеустрою щодо меж адміністративно-територіальних одиниць"},
          {"037", "Науково-проектна по охороні культурної спадщини"}}},
    };
    // Each classifier is checked independently, and failures are traced by file name.
    for (const Classifier& classifier : classifiers) expectClassifier(classifier);
}

// The dictionaries behind the IN4 fields hold the codes the format's description lists.
// Coordinate systems 4 and 5 are the program's own, the codes its XML reader gives
// USC2000 and WGS84.
TEST(ShippedDictionaries, In4FieldDictionariesHoldThePublishedCodes)
{
    // Single-letter and two-letter Cyrillic codes must match the spot titles exactly, including
    // case.
    const Classifier classifiers[] = {
        {"UmovNad.csv", "Kod_umovi", 9,
         {{"ВЛ", "Право власності на земельну ділянку"}, {"СО", "Право суборенди землі"}}},
        {"PidstNad.csv", "Kod_pidstav", 42,
         {{"ДА", "Договір про приватизацію майна державних підприємств"},
          {"М", "Свідоцтво про право власності в спільному майні подружжя на частку того із подружжя, хто помер"},
          {"РС", "Рішення сесії місцевої Ради"},
          {"ШК", "Шлюбний контракт"}}},
        {"TipPasport.csv", "Kod_tippasp", 15, {{"ПВ", "Паспорт громадянина України"}, {"УМ", "Посвідчення особи моряка"}}},
        {"PravDok.csv", "Kod_pravdok", 6,
         {{"А", "Державний акт на право приватної власності на землю"},
          {"П", "Державний акт на право власності на земельну ділянку, який видано взамін сертифіката на право на "
                "земельну частку (пай)"}}},
        {"TipTehDok.csv", "Kod_tiptehdok", 4, {{"І", "реєстраційна справа договору оренди землі"}}},
        {"TipOcenki.csv", "Kod_ocinki", 2, {{"Н", "Нормативна"}, {"Е", "Експертна"}}},
        {"TipPilg.csv", "Kod_tip", 2, {{"З", "Згідно з чинним законодавством"}, {"Р", "За рішенням місцевих рад"}}},
        {"Pilgi.csv", "Kod_pilgi", 2, {{"З", "Звільнено"}, {"М", "Зменшено"}}},
        {"TipServitut.csv", "Kod_serv", 2, {{"П", "постійний"}, {"С", "строковий"}}},
        {"PidstServ.csv", "Kod_pidstserv", 2, {{"Д", "договір"}, {"Р", "рішення суду"}}},
        {"TipObmeg.csv", "Kod_tipobmeg", 2, {{"Д", "згідно з договором"}, {"З", "згідно з законом"}}},
        {"OrendaDoc.csv", "Kod_Orenda", 4, {{"РГ", "Розпорядження міського голови"}}},
        {"SystKoord.csv", "Kod_sys", 6,
         {{"0", "СК-42 (6-градусна зона)"}, {"2", "СК-63"}, {"3", "Місцева система координат"}, {"4", "УСК-2000"},
          {"5", "WGS-84"}}},
        {"SystVisot.csv", "Kod_Vis", 3, {{"0", "Балтійська 77"}, {"1", "Балтійська"}, {"2", "Інша"}}},
        {"UzliKoor.csv", "Kod_sposib", 4, {{"0", "геодезичні виміри"}, {"3", "фотограмметричні методи"}}},
    };
    // Each classifier is checked independently, and failures are traced by file name.
    for (const Classifier& classifier : classifiers) expectClassifier(classifier);
}

// Only the dictionaries for which no list is published keep placeholder rows, marked.
TEST(ShippedDictionaries, PlaceholderRowsAreMarkedAndOnlyWhereNoListIsPublished)
{
    QStringList withPlaceholders;
    for (auto it = kCsvColumns.cbegin(); it != kCsvColumns.cend(); ++it) {
        const QByteArray bytes = bytesOf(shipped("Base/" + it.key()));
        // The header is the text before the first CRLF. A file without any CRLF yields the whole
        // file here.
        const QByteArray header = bytes.left(bytes.indexOf("\r\n"));
        // Only files whose last header column is Note are held to the placeholder rule.
        if (!header.endsWith(";Note")) continue;
        withPlaceholders << it.key();
        // Every line after the header must end in ";placeholder". A header and three rows make 4
        // CRLFs, so 3 placeholder endings are required.
        EXPECT_EQ(bytes.count(";placeholder\r\n"), bytes.count("\r\n") - 1) << it.key().toStdString();
    }
    withPlaceholders.sort();
    // Any other file gaining a Note column, or one of these losing it, fails this comparison.
    EXPECT_EQ(withPlaceholders,
              QStringList({"Country.csv", "Obmeg.csv", "Servituty.csv", "UsersF6zem.csv"}));
}

// The land-purpose classifier in two forms: with the section letter of its chapter
// ("B.02.01"), and as the IN4 code stores it ("02.01").
TEST(ShippedDictionaries, PurposeCodesCarryTheirSectionLetter)
{
    int count = 0;
    // Only the rows are wanted here. The shared count and the zero expected count are never
    // checked.
    const QHash<QString, QString> lettered = rowsOf({"KVCPZ.csv", "Prizn_f", 0, {}}, count);
    const QHash<QString, QString> bare = rowsOf({"UKCVZ.csv", "Prizn_f", 0, {}}, count);
    EXPECT_EQ(lettered.size(), 163);
    QHash<QString, QString> withoutLetters;
    // Group 1 is the section letter, group 2 the bare code ("02" or "02.01"), group 3 the chapter
    // and group 4 the optional subcode.
    const QRegularExpression code(QStringLiteral("^([A-K])\\.((\\d\\d)(\\.\\d\\d)?)$"));
    // The last chapter of each section letter.
    const std::pair<int, QChar> sections[] = {{1, u'A'},  {3, u'B'},  {5, u'C'},  {6, u'D'},  {7, u'E'},
                                              {8, u'G'},  {9, u'H'},  {10, u'I'}, {15, u'J'}, {19, u'K'}};
    // Any key that does not fit the pattern stops the test.
    for (auto it = lettered.cbegin(); it != lettered.cend(); ++it) {
        const QRegularExpressionMatch match = code.match(it.key());
        ASSERT_TRUE(match.hasMatch()) << it.key().toStdString();
        const int chapter = match.captured(3).toInt();
        const auto section = std::find_if(std::begin(sections), std::end(sections),
                                          [chapter](const auto& last) { return chapter <= last.first; });
        ASSERT_NE(section, std::end(sections)) << it.key().toStdString();
        EXPECT_EQ(match.captured(1), section->second) << it.key().toStdString();
        // Stripping the letter must reproduce UKCVZ.csv exactly, keys and titles alike.
        withoutLetters.insert(match.captured(2), it.value());
    }
    EXPECT_EQ(withoutLetters, bare);
    // Only the first 24 characters of this title are pinned.
    EXPECT_EQ(lettered.value("B.02.01").left(24), "Для будівництва і обслуг");
    EXPECT_EQ(lettered.value("A.01"), "Земельні ділянки сільськогосподарського призначення");
    EXPECT_TRUE(lettered.contains("J.15.11"));
}

// Regions, districts and councils of the KOATUU: every code of its length, each district
// in a region, each council in a district.
TEST(ShippedDictionaries, TerritorialDictionariesNestInOneAnother)
{
    const Classifier regions{"Regions.csv", "REG_CODE", 27,
                             {{"01", "Автономна Республіка Крим"}, {"05", "Вінницька"}, {"80", "м.Київ"}}};
    const Classifier districts{"Raions2.csv", "TER_CODE_Koatu", 691,
                               {{"05202", "Барський"}, {"05101", "м. Вінниця"}, {"80361", "Голосіївський"}}};
    const Classifier councils{"KOATU2.csv", "Kod_koat", 11530,
                              {{"01103909", "Ізобільненська/с.Ізобільне"}, {"01101363", "Залізничний"}}};
    // First the shared checks, then the nesting checks below, which read the files a second time.
    for (const Classifier* classifier : {&regions, &districts, &councils}) expectClassifier(*classifier);

    int count = 0;
    const QHash<QString, QString> regionRows = rowsOf(regions, count);
    const QHash<QString, QString> districtRows = rowsOf(districts, count);
    const QHash<QString, QString> councilRows = rowsOf(councils, count);
    const QRegularExpression digits(QStringLiteral("^\\d+$"));
    // One row of this table per level: its rows, the code length, the parent level's rows and the
    // prefix length that names the parent.
    const struct {
        const QHash<QString, QString>& rows;
        int length;
        const QHash<QString, QString>* within;
        int parentLength;
    } levels[] = {
        {regionRows, 2, nullptr, 0},
        {districtRows, 5, &regionRows, 2},
        {councilRows, 8, &districtRows, 5},
    };
    for (const auto& level : levels) {
        for (auto it = level.rows.cbegin(); it != level.rows.cend(); ++it) {
            // Codes must be all digits and of exactly the level's length, 2, 5 or 8.
            EXPECT_TRUE(it.key().size() == level.length && digits.match(it.key()).hasMatch()) << it.key().toStdString();
            if (level.within) {
                // The code's prefix must be a parent code. District "05202" needs region "05", and
                // council "01103909" needs district "01103".
                EXPECT_TRUE(level.within->contains(it.key().left(level.parentLength))) << it.key().toStdString();
            }
        }
    }
}

}  // namespace
