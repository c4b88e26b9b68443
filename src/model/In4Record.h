#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The rules every IN4 field record of every model class shares.
//
// A record is one property of its class, named by the IN4 code and "_L": the getter
// has the property's name (SC_L()), the setter is "set" and the name (setSC_L(parts)).
// The setter takes the parts of one IN4 value as the line parser leaves them: outer
// quotes removed, \" turned into ", cut at every ",", a part that is "-" once trimmed
// made empty. Each part goes into a member named after the code (SC_NomUch); a part
// the list lacks leaves its member as it was. The getter gives the text the writer
// puts after "=": parts joined by "," with "-" for an empty part, the empty text when
// every part is empty, numbers with "." whatever the locale; every text part passes
// the one rule for the record's separators and the code page (carried(), through joinParts
// or textRecord), so that no value can split its record and none reaches the file as a
// control byte. Some getters also write their values into the object's XML elements
// (writeXml), as the members hold them.
//
// A typical record of a class:
//
//   void mPolygon::setTM_L(const In4Record::PartList& parts)
//   {
//       In4Record::setTrimmed(parts, 0, TM_OcenkaDen1_Tip);
//       In4Record::setText(parts, 1, TM_OcenkaDen2_Data);
//       ...
//   }
//   QString mPolygon::TM_L()
//   {
//       return In4Record::joinParts({TM_OcenkaDen1_Tip, In4Record::normalizeDate(TM_OcenkaDen2_Data), ...});
//   }
namespace In4Record {

// The parts of one IN4 value, from index 0.
using PartList = QStringList;

// --- Setters --------------------------------------------------------------------

// Part `index` when the list has it.
std::optional<QString> part(const PartList& parts, int index);

// Stores part `index` unchanged / trimmed; a missing part leaves the member.
void setText(const PartList& parts, int index, QString& member);
void setTrimmed(const PartList& parts, int index, QString& member);
// Stores part `index` read as a number: blanks anywhere are ignored, "." is the decimal
// separator, reading stops at the first character that cannot continue the number,
// a text that does not begin with a number gives 0 ('1 2.5' 12.5, '12,5' 12).
void setNumber(const PartList& parts, int index, double& member);
// The same number rounded to the nearest whole number, halves to even; a number
// outside -32768..32767 fails with ModelError naming the text.
void setInt16(const PartList& parts, int index, qint16& member);

// --- Getters --------------------------------------------------------------------

// What the reader of a record would take for a separator in a part's text. A line break
// ends the record in every reader, so it is never carried; a double quote always is
// (written as a backslash and the quote, which the reader turns back).
enum Separator : unsigned {
    // The reader cuts the value at every ",".
    Comma = 1u << 0,
    // The reader cuts an owner's value at every "|" into the values of co-owners (a
    // co-owner record, and the owner's name, by which the reader finds one).
    Bar = 1u << 1,
    // The reader turns a backslash and a quote into the quote once more (the comment,
    // the free values, the owner's name): a backslash there cannot stand before a quote.
    EscapedQuote = 1u << 2,
    // The reader takes a part that is "-" (blanks around it) for an empty part. Left out
    // for a part whose "-" is the program's own mark of an empty entry.
    Dash = 1u << 3,
};
using Separators = unsigned;
// An ordinary part of a record.
inline constexpr Separators kPart = Comma | Dash;

// What the rule had to change in a part so that its record reads back whole.
enum Change : unsigned {
    CommaReplaced = 1u << 0,       // "," by the low comma-like quote "‚"
    BarReplaced = 1u << 1,         // "|" by the broken bar "¦"
    LineBreakReplaced = 1u << 2,   // a line break by a blank
    DashReplaced = 1u << 3,        // a lone "-" by the dash "–"
    BackslashLeftOut = 1u << 4,    // a backslash before a quote left out
    CodePageReplaced = 1u << 5,    // a character Windows-1251 lacks, or a control character, by codePageForm
};
using Changes = unsigned;

// A part of a record (from 1) that the rule changed, and how.
struct Alteration {
    Alteration(int partNumber = 0, Changes made = 0, QString replaced = {})
        : part(partNumber), changes(made), characters(std::move(replaced))
    {
    }

    int part = 0;
    Changes changes = 0;
    // The characters CodePageReplaced stands for, each once, in the order met.
    QString characters;

    // Adds the changes and the characters of another alteration of the same part.
    void add(const Alteration& other);
};

// What a record carries in place of a character Windows-1251 lacks, or of a control
// character other than a line break (below U+0020, DEL and U+0080 to U+009F: no byte of a
// text below 0x20 may reach the file, nor DEL):
// its look-alike (Cp1251::lookAlike, "’" for the apostrophe U+02BC), a blank for a tab,
// "?" for any other control character.
QString codePageForm(char32_t c);

// The part as its record carries it. First the code page: a letter typed with a separate
// mark is the one letter (the normal composed form), then each character the code page
// lacks and each control character but a line break is its codePageForm. Then every
// double quote written as a backslash and the quote, and what the record's reader would
// take for one of the separators given replaced by the closest character it keeps, ","
// by "‚", "|" by "¦", a line break by a blank, a part (or a piece between the commas of a
// text whose commas are carried) that is "-" by "–", a backslash before a quote left out.
// made, when given, gets what was replaced (its changes and characters; its part stays).
QString carried(const QString& text, Separators separators, Alteration* made = nullptr);
// The same for a part the record's own closing quote follows (a point's number in its
// line, NP="..."): with EscapedQuote a backslash at its end would stand before that quote,
// so it is left out too.
QString carriedBeforeQuote(const QString& text, Separators separators, Alteration* made = nullptr);

// The parts joined by ",", each carried with the separators (an ordinary part's unless
// given), "-" for an empty part; the empty text when all are empty.
QString joinParts(const QStringList& parts, Separators separators = kPart);
// The same with the separators of each part, in order.
QString joinParts(const QStringList& parts, std::initializer_list<Separators> separatorsOfEach);
// The value of a record of one text part, carried with the separators of its reader.
QString textRecord(const QString& text, Separators separators = kPart);

// The record getters build their texts while a log lives: each part the rule changed is
// noted in the innermost log of the thread (the IN4 writer builds every record inside
// one, to name what it changed); without one nothing is noted.
class AlterationLog {
public:
    AlterationLog();
    ~AlterationLog();
    AlterationLog(const AlterationLog&) = delete;
    AlterationLog& operator=(const AlterationLog&) = delete;

    const std::vector<Alteration>& alterations() const { return m_alterations; }
    // Notes a change the rule made before the record was built (a co-owner value joined
    // once for every record of a document).
    static void note(const Alteration& alteration);

private:
    std::vector<Alteration> m_alterations;
    AlterationLog* m_outer = nullptr;
};

// Each backslash and quote turned into the quote, as the reader takes a quote back.
QString unescapeQuotes(const QString& text);

// Fixed decimals with "." and at least one integer digit: areas "0.0000",
// perimeters and area errors "0.00".
QString formatNumber(double value, const QString& mask);
QString area(double value);
QString length(double value);
// An area error with the decimals it has beyond those two ("0.00", "0.0025"): rounding
// it to a length's two would lose the error a file gave.
QString areaError(double value);

// Date parts, held as "dd.mm.yyyy". The member is normalised in place and the result
// returned: a date with dots and one-digit day or month is completed ("1.3.2004" gives
// "01.03.2004"); four, six or eight digits ddmm[yy[yy]], with or without their dots,
// become "dd.mm." and the rest; a normalised date stays; a text that is not a date
// (letters, other lengths, "12") stays as it is.
QString normalizeDate(QString& member);
// Dates that are dd.mm.yy or dd.mm.yyyy (the owner's privilege): six or eight digits,
// with or without their dots, become "dd.mm.yy" or "dd.mm.yyyy"; any other text stays
// as it is.
QString normalizeShortOrFullDate(QString& member);
// The variant rebuilt only when exactly `digits` digits remain without the dots (eight
// for one lease date); any other text is left without its dots.
QString normalizeDateOfLength(QString& member, int digits);

// --- XML write-through ----------------------------------------------------------

// Writes value as the text of the element that path selects on info (an object's
// info element; a "//" path stays inside the detached element's own tree). A missing
// info element, a path that finds nothing, or any failure is skipped silently.
// Dates go in as "yyyy-mm-dd" through the start module's converter.
void writeXml(XmlElem info, const QString& path, const QString& value);
// writeXml for a value held trimmed: an element whose text, trimmed, is the value already
// keeps the blanks around it (a file's one-blank value among them).
void writeXmlKeepingBlanks(XmlElem info, const QString& path, const QString& value);

}  // namespace In4Record
