#include "model/mdlPreobr.h"

#include <QDir>
#include <algorithm>

#include "model/ModelContext.h"
#include "platform/text/CsvDictionaryFile.h"
#include "platform/xml/XmlDictionaryFile.h"

namespace mdlPreobr {

namespace {

struct CsvLookup {
    const char* file;
    const char* valueColumn;
    const char* keyColumn;
    LookupDictionary ModelContext::*collection;
};

// In the order they are loaded.
const CsvLookup kCsvLookups[] = {
    {"Regions.csv", "Name", "REG_CODE", &ModelContext::regionNames},
    {"Raions2.csv", "Name", "TER_CODE_Koatu", &ModelContext::raionNames},
    {"KOATU2.csv", "Opis", "Kod_koat", &ModelContext::koatuNames},
    {"TipPasport.csv", "Opis", "Kod_tippasp", &ModelContext::tipPasportNames},
    {"TipPasport.csv", "Kod_tippasp", "Opis", &ModelContext::tipPasportCodes},
    {"PidstNad.csv", "Opis", "Kod_pidstav", &ModelContext::pidstavaNames},
    {"Regions.csv", "Rada", "REG_CODE", &ModelContext::councilNames},
    {"Raions2.csv", "Rada", "TER_CODE_Koatu", &ModelContext::councilNames},
    {"KOATU2.csv", "Rada", "Kod_koat", &ModelContext::councilNames},
};

// The lengths of the KOATUU code's parts that name a settlement, a district and a region.
constexpr int kCodeLengths[] = {8, 5, 2};

// Zeros in the three digits that name a unit of this length below the one above it.
bool stopsAbove(const QString& koatuu, int length)
{
    return koatuu.mid(length - 3, 3) == QLatin1String("000");
}

QString dictionaryPath(const QString& programFolder, const QString& relative)
{
    return QDir(programFolder).filePath(relative);
}

}  // namespace

void LoadDictionaries(ModelContext& context)
{
    for (const CsvLookup& lookup : kCsvLookups)
        LoadCsvCollection(context.programFolder, QString::fromLatin1(lookup.file), QString::fromLatin1(lookup.valueColumn),
                          QString::fromLatin1(lookup.keyColumn), context.*lookup.collection);
    LoadDocumentList(context.programFolder, context.documentTitles);
}

void LoadCsvCollection(const QString& programFolder, const QString& fileName, const QString& valueColumn,
                       const QString& keyColumn, LookupDictionary& collection)
{
    CsvDictionaryFile file;
    if (!file.load(dictionaryPath(programFolder, QStringLiteral("Base/") + fileName))) return;
    if (!file.hasColumn(valueColumn) || !file.hasColumn(keyColumn)) return;
    const int value = file.column(valueColumn);
    const int key = file.column(keyColumn);
    const int needed = std::max(value, key);
    file.forEachRow([&](const CsvDictionaryFile::Cells& cells) {
        if (cells.size() > needed) collection.add(cells[key].trimmed().toString(), cells[value].trimmed().toString());
        return true;
    });
}

void LoadDocumentList(const QString& programFolder, LookupDictionary& collection)
{
    XmlDictionaryFile file;
    if (!file.load(dictionaryPath(programFolder, QStringLiteral("Base/xml/DocumentListDictionary.xml")))) return;
    const int title = file.childPosition(u"Title");
    const int key = file.childPosition(u"Key");
    for (const XmlElem item : file.items())
        collection.add(XmlDictionaryFile::childText(item, key), XmlDictionaryFile::childText(item, title));
}

QString GetRegionName(const ModelContext& context, const QString& koatuu)
{
    return context.regionNames.value(koatuu.left(2));
}

QString GetRaionName(const ModelContext& context, const QString& koatuu)
{
    return context.raionNames.value(koatuu.left(5));
}

QString GetKoatuName(const ModelContext& context, const QString& koatuu)
{
    return context.koatuNames.value(koatuu.left(8));
}

CouncilOfCode GetCouncil(const ModelContext& context, const QString& koatuu)
{
    for (const int length : kCodeLengths) {
        const QString unit = koatuu.left(length);
        const QString council = context.councilNames.value(unit);
        if (!council.isEmpty()) return {council, length};
        // A unit held without a council answers through the unit above, and so does a code
        // that stops above this unit; a unit the dictionaries do not know answers nothing.
        if (!context.councilNames.contains(unit) && !stopsAbove(koatuu, length)) break;
    }
    return {};
}

QString GetTipPasportName(const ModelContext& context, const QString& code)
{
    return context.tipPasportNames.value(code);
}

QString GetTipPasportKod(const ModelContext& context, const QString& description)
{
    return context.tipPasportCodes.value(description);
}

QString GetPidstavaName(const ModelContext& context, const QString& code)
{
    return context.pidstavaNames.value(code);
}

QString GetPidstavaKod(const ModelContext& context, const QString& description)
{
    return description.isEmpty() ? QString() : context.pidstavaNames.keyOf(description);
}

QString GetDocumentTitle(const ModelContext& context, const QString& key)
{
    return context.documentTitles.value(key);
}

QString DocKindLetter(const QString& documentType)
{
    if (documentType == QLatin1String("01")) return QStringLiteral("З");
    for (const char* decision : {"02", "03", "04"})
        if (documentType == QLatin1String(decision)) return QStringLiteral("Д");
    return {};
}

QString DocKindType(const QString& letter)
{
    if (letter == QStringLiteral("З")) return QStringLiteral("01");
    if (letter == QStringLiteral("Д")) return QStringLiteral("02");
    return {};
}

}  // namespace mdlPreobr
