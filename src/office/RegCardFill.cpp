/*
 * Fills the registration card's tables 2 to 9 from the card objects in regCard() and the current
 * project. FillCard checks the objects, loads the dictionaries when needed, and gathers everything
 * with the cadastral number into one Sources. fillTables then writes the tables in a fixed order.
 * Every writer throws CardFault when a table, row or cell cannot be reached or the data cannot be
 * placed. FillCard catches it and returns false, leaving the cells already written. fillOwners
 * replaces state.cardOwner as it goes, and fillTitle reads it first.
 */
#include "office/RegCardFill.h"

#include <algorithm>

#include "app/AppState.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/CardAreaSums.h"
#include "office/CardCadastralNumber.h"
#include "office/CardDictionaries.h"
#include "office/CardNumberFormat.h"
#include "office/CardObmeg.h"
#include "office/CardOwnerText.h"
#include "office/RegCardState.h"
#include "platform/wordproc/DocxDocument.h"

namespace mdlRegCard {

namespace {

// The card cannot be filled further: the template lacks what the fill writes, or the data
// cannot stand where the card wants it.
struct CardFault {};

// Owners beyond nine are left off the card.
constexpr int kMaxOwners = 9;
// Rows above the body rows in the owner and encumbrance tables, so body row i is table row i + 2.
constexpr int kHeadingRows = 2;
// The height given to each encumbrance row through setRowHeight.
constexpr double kObmegRowHeight = 17;

bool present(const QString& value)
{
    // A blank or whitespace-only value counts as absent.
    return !value.trimmed().isEmpty();
}

QString orEmpty(const QString& value)
{
    return present(value) ? value : QString();
}

// What every table of one fill reads.
struct Sources {
    State& state;
    const mProj& project;
    const mDocument& document;
    const mPolygon& parcel;
    // Computed once in FillCard and written into both the areas table and the basis table.
    QString cadastralNumber;
};

DocxTable cardTable(DocxDocument& card, int number)
{
    std::optional<DocxTable> table = card.table(number);
    // A table the card lacks aborts the whole fill.
    if (!table) throw CardFault{};
    return *table;
}

void put(DocxTable& table, int row, int column, const QString& text)
{
    if (!table.setCellText(row, column, text)) throw CardFault{};
}

void putRow(DocxTable& table, int row, const QStringList& cells)
{
    // Item k of the list goes to column k, starting at column 1. The row must already exist, or
    // put throws.
    for (int column = 1; column <= cells.size(); ++column) put(table, row, column, cells[column - 1]);
}

// Adds rows until the body rows below the headings can hold `count`.
void growTo(DocxTable& table, int count)
{
    // Appends rows until rowCount reaches count + 2. For example, a table of 3 rows with count 4
    // gets 3 new rows.
    while (table.rowCount() < count + kHeadingRows)
        if (!table.appendRow()) throw CardFault{};
}

void shrinkTo(DocxTable& table, int count)
{
    while (table.rowCount() > count + kHeadingRows)
        if (!table.deleteRow(count + kHeadingRows + 1)) throw CardFault{};
}

void fillTitle(DocxDocument& card, const Sources& in)
{
    DocxTable table = cardTable(card, 2);
    const QString& kind = in.document.GA_DocumNaPravo1_Vid;
    // A blank kind writes the lease-agreement text, and a blank form writes a single space.
    put(table, 1, 2, present(kind) ? SprOpis(kind, in.state.sprPravDok) : QStringLiteral("Договір оренди землі"));
    const QString& form = in.parcel.PF_KodUKFVZ;
    put(table, 2, 2, present(form) ? SprOpis(form, in.state.sprUKFVZ) : QStringLiteral(" "));
    // cardOwner is still the owner chosen for the card here, because fillOwners, which overwrites
    // it, runs later. The category is written only when OwnerCategory gives one.
    if (const std::optional<QString> category = OwnerCategory(*in.state.cardOwner)) put(table, 3, 2, *category);
}

QStringList ownerCells(int number, const mOwner& owner)
{
    return {QString::number(number),
            orEmpty(owner.NM_PibVlasn),
            present(owner.PP_Pasport1_KodStrani) ? owner.PP_Pasport1_KodStrani : QStringLiteral("804"),
            OwnerIdentCode(owner),
            orEmpty(owner.PP_Pasport2_TipDoc),
            orEmpty(owner.PP_Pasport3_SeriaNom),
            OwnerAddress(owner),
            orEmpty(owner.VP_PravVlasnDola)};
}

void fillOwners(DocxDocument& card, const Sources& in)
{
    DocxTable table = cardTable(card, 3);
    // Owner keys are read 1-based through keyAt.
    const int count = std::min(in.document.LinkOwner.Count(), kMaxOwners);
    for (int i = 1; i <= count; ++i) {
        // Calling growTo on every pass is harmless, since it adds nothing once count body rows
        // exist.
        growTo(table, count);
        std::shared_ptr<mOwner> owner = in.project.colOwners.Item(in.document.LinkOwner.keyAt(i));
        // A key that names no owner of the project aborts the fill.
        if (!owner) throw CardFault{};
        // Left at the last owner written, which is what FillCard's callers see afterwards.
        in.state.cardOwner = owner;
        putRow(table, i + kHeadingRows, ownerCells(i, *owner));
    }
    // With no owners, every body row is removed and only the headings stay.
    shrinkTo(table, count);
}

// Characters `from` (1-based) on of the code when its trimmed text reaches `needed`.
QString codePart(const QString& code, int from, int length, int needed)
{
    // Reads from the untrimmed code. For a 10-character KOATUU, the parts (1,2), (3,3), (6,3) and
    // (9,2) are taken whole. A code 7 characters long after trimming fills only the first two
    // parts, since 8 and 10 are not reached.
    return code.trimmed().size() >= needed ? code.mid(from - 1, length) : QString();
}

QString parcelInQuarter(const Sources& in)
{
    const QString& number = in.parcel.SC_NomUch;
    // The parcel counts as lying in the quarter when its first three characters equal the
    // project's quarter and its trimmed length is 7. Its last four characters are then written;
    // for example, "0120045" in quarter "012" gives "0045".
    const bool inQuarter = number.left(3) == in.project.BC_KvartalCadastr && number.trimmed().size() == 7;
    return inQuarter ? number.right(4) : QString();
}

void fillLocation(DocxDocument& card, const Sources& in)
{
    DocxTable table = cardTable(card, 4);
    const QString& koatu = in.project.DS_KodKOATU;
    const QString& zone = in.project.SD_ZonaCadastr;
    const QString& quarter = in.project.BC_KvartalCadastr;
    // Row 5 of table 4. The zone and quarter are written only at exact trimmed lengths of 2 and 3,
    // and the street is trimmed rather than blanked.
    putRow(table, 5,
           {QStringLiteral("1"), codePart(koatu, 1, 2, 2), codePart(koatu, 3, 3, 5), codePart(koatu, 6, 3, 8),
            codePart(koatu, 9, 2, 10), zone.trimmed().size() == 2 ? zone : QString(),
            quarter.trimmed().size() == 3 ? quarter : QString(), parcelInQuarter(in), orEmpty(in.parcel.AD_AdressUch2_NasNaz),
            in.parcel.AD_AdressUch4_PrNazva.trimmed(), orEmpty(in.parcel.AD_AdressUch5_NomBud),
            orEmpty(in.parcel.AD_AdressUch6_NomKv)});
}

void fillAreas(DocxDocument& card, const Sources& in)
{
    DocxTable table = cardTable(card, 5);
    const QString& pattern = app().settings.okrSquare;
    // Refreshes state.ugodSum. Its five group sums fill the columns after the total area, and a
    // zero sum leaves its cell empty.
    CardUgodSum(in.state.ugodSum);
    QStringList cells{QStringLiteral("1"), in.cadastralNumber, FormatNum(in.parcel.AS_PlosadUch, pattern)};
    for (double sum : in.state.ugodSum) cells << (sum != 0 ? FormatNum(sum, pattern) : QString());
    putRow(table, 4, cells);
}

// The basis date typed as dd.mm.yyyy or ddmmyyyy, as dd.mm.yyyy; the empty mask gives nothing.
QString basisDate(const QString& stored)
{
    if (!present(stored)) return QString();
    QString digits = stored;
    digits.remove(u'.');
    // Fewer than four digits once the dots are removed aborts the fill.
    if (digits.size() < 4) throw CardFault{};
    // For example, "05032020" gives "05.03.2020". A value that is only the empty input mask comes
    // out as "__.__.____" and is then removed entirely.
    QString date = digits.left(2) + u'.' + digits.mid(2, 2) + u'.' + digits.mid(4);
    return date.remove(QStringLiteral("__.__.____"));
}

QString purpose(const Sources& in)
{
    const QString& code = in.parcel.CV_CelevoeIsp;
    // With a purpose code, the code and its dictionary description are written; otherwise the
    // parcel's description text is used.
    if (present(code)) return code + u' ' + SprOpis(code, in.state.sprUKCVZ);
    return orEmpty(in.parcel.TX_OpisUch);
}

void fillBasis(DocxDocument& card, const Sources& in)
{
    DocxTable table = cardTable(card, 6);
    putRow(table, 3,
           {QStringLiteral("1"), in.cadastralNumber, orEmpty(in.document.PZ_PidstNad1_Kod), purpose(in),
            basisDate(in.document.PZ_PidstNad2_Data), orEmpty(in.document.PZ_PidstNad3_NomRih)});
    // Column 7 is written only when a block number is present, so the template's text stays
    // otherwise.
    if (present(in.document.PZ_PidstNad4_NomBl)) put(table, 3, 7, in.document.PZ_PidstNad4_NomBl);
}

void fillObmeg(DocxDocument& card)
{
    DocxTable table = cardTable(card, 7);
    const std::vector<ObmegRow> rows = FillCardObmeg();
    const int count = static_cast<int>(rows.size());
    // Hidden when FillCardObmeg gives no rows, and the table is still cut back to its headings.
    table.setHidden(count < 1);
    for (int r = 1; r <= count; ++r) {
        growTo(table, count);
        QStringList cells;
        // Each cell of a row is trimmed before it is written.
        for (const QString& cell : rows[static_cast<std::size_t>(r - 1)]) cells << cell.trimmed();
        putRow(table, r + kHeadingRows, cells);
        if (!table.setRowHeight(r + kHeadingRows, kObmegRowHeight)) throw CardFault{};
    }
    shrinkTo(table, count);
}

void fillLessee(DocxDocument& card, const Sources& in)
{
    DocxTable table = cardTable(card, 8);
    const QString& lessee = in.parcel.LE_Or1_PIB;
    put(table, 3, 1, present(lessee) ? QStringLiteral("Орендар: ") + lessee : QString());
    // The cell is emptied even when the table is hidden for lack of a lessee.
    table.setHidden(!present(lessee));
}

void fillDate(DocxDocument& card)
{
    // With autoDate off, table 9 is not touched and need not exist.
    if (!app().settings.autoDate) return;
    DocxTable table = cardTable(card, 9);
    const QDate today = app().now().date();
    // InitMonth fills monthRod, which is indexed from 0, so month m reads entry m − 1.
    InitMonth();
    put(table, 1, 2, QString::number(today.day()) + u' ' + regCard().monthRod[static_cast<std::size_t>(today.month() - 1)]);
    // Only the last digit of the year goes into column 4.
    put(table, 1, 4, QString::number(today.year()).right(1));
}

void fillTables(DocxDocument& card, const Sources& in)
{
    // The order matters, because fillTitle must read cardOwner before fillOwners replaces it.
    fillTitle(card, in);
    fillOwners(card, in);
    fillLocation(card, in);
    fillAreas(card, in);
    fillBasis(card, in);
    fillObmeg(card);
    fillLessee(card, in);
    fillDate(card);
}

}  // namespace

bool FillCard(DocxDocument& card)
{
    State& state = regCard();
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project || !state.cardDoc || !state.cardPolygon || !state.cardOwner) return false;
    // Protection is removed before any cell is written.
    if (card.isProtected()) card.unprotect();
    // The dictionaries are loaded once; flagCardSpr skips the load on later fills.
    if (!state.flagCardSpr && !LoadCardSpr()) return false;
    const Sources in{state, *project, *state.cardDoc, *state.cardPolygon,
                     CardCadastralNumber(*project, *state.cardPolygon)};
    try {
        fillTables(card, in);
    } catch (const CardFault&) {
        return false;
    }
    return true;
}

}  // namespace mdlRegCard
