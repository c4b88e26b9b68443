#pragma once

#include <QString>

class LookupDictionary;
class ModelContext;

// Names from the code dictionaries, looked up by code, and codes by name. The
// dictionaries are the context's (ModelContext); LoadDictionaries fills them once at
// start. Every lookup gives the empty text when its dictionary lacks the key (so also
// before loading) and never fails; keys are compared without regard to letter case.
namespace mdlPreobr {

// Fills the context's lookups from the dictionary files below its program folder:
// "Base/Regions.csv", "Base/Raions2.csv", "Base/KOATU2.csv", "Base/TipPasport.csv" (both
// ways), "Base/PidstNad.csv", the councils of the first three (their column "Rada"), then
// "Base/xml/DocumentListDictionary.xml". A file that cannot be read, or lacks a column a
// lookup reads, leaves that lookup as it was; the first row of a key wins.
void LoadDictionaries(ModelContext& context);
// Reads one CSV dictionary of the folder "Base" into a lookup: the key column's cell
// becomes the key, the value column's the value, both without outer blanks. Blank lines
// and rows that lack either cell are passed over; a file without either column adds nothing.
void LoadCsvCollection(const QString& programFolder, const QString& fileName, const QString& valueColumn,
                       const QString& keyColumn, LookupDictionary& collection);
// Reads the document kinds (Key to Title) of "Base/xml/DocumentListDictionary.xml".
void LoadDocumentList(const QString& programFolder, LookupDictionary& collection);

// The region of a KOATUU code (its first two characters).
QString GetRegionName(const ModelContext& context, const QString& koatuu);
// The district of a KOATUU code (its first five characters).
QString GetRaionName(const ModelContext& context, const QString& koatuu);
// The settlement or council of a KOATUU code (its first eight characters).
QString GetKoatuName(const ModelContext& context, const QString& koatuu);

// The council whose decisions a KOATUU code's land falls under, named as the dictionaries
// name it ("Бахмацька міська"), and the length of the part of the code whose unit it is: 8
// for a settlement's council; 5 for a district's or a city's, where the code stops at the
// district ("…000") or names a district of that city, which has none of its own; 2 for a
// region's, likewise, so the cities of special status answer for their districts. None
// (an empty name) for a code whose settlement or district the dictionaries do not know,
// or whose region has no council of this form.
struct CouncilOfCode {
    QString name;
    int codeLength = 0;
};
CouncilOfCode GetCouncil(const ModelContext& context, const QString& koatuu);
// The description of an identity-document type code, and the code of a description.
QString GetTipPasportName(const ModelContext& context, const QString& code);
QString GetTipPasportKod(const ModelContext& context, const QString& description);
// The description of a basis-of-acquisition code.
QString GetPidstavaName(const ModelContext& context, const QString& code);
// The basis code whose description is exactly the text (the first such row of the
// dictionary): what the XML reader turns a written description back into.
QString GetPidstavaKod(const ModelContext& context, const QString& description);
// The title of a document kind.
QString GetDocumentTitle(const ModelContext& context, const QString& key);

// The letter of a restriction's document kind: "01" gives "З", "02" to "04" give "Д",
// any other text (compared exactly) the empty text.
QString DocKindLetter(const QString& documentType);
// The document kind a letter stands for, the first of its kinds: "З" gives "01", "Д"
// "02", any other text the empty text.
QString DocKindType(const QString& letter);

}  // namespace mdlPreobr
