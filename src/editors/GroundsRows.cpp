/*
 * Turns the six grounds fields into editable rows and back. fill splits the fields into rows and
 * makes the first row current. select and the setters read and write that row through currentRow,
 * which gives null when no row is current, so an edit made then is dropped. joined rebuilds the
 * fields from all rows in the joined form. clear and fill reset m_current, and remove clears it
 * when it falls past the end.
 */
#include "editors/GroundsRows.h"

#include <QStringList>

namespace {

const QString kUnfilledDate = QStringLiteral("__.__.____");
const QString kDash = QStringLiteral("-");
const QChar kJoin = u'|';

QStringList parts(const QString& field)
{
    // Splitting an empty QString gives one empty part; returning none instead lets an empty IN4
    // list hand the row count to the exchange-file list.
    return field.isEmpty() ? QStringList() : field.split(kJoin);
}

QString at(const QStringList& list, qsizetype index)
{
    // A missing part reads as empty, so a list shorter than the kinds list pads its rows with
    // empty cells.
    return index < list.size() ? list.at(index) : QString();
}

// A date, number, blank or authority cell of the joined form: a "-" shows empty.
QString cell(const QStringList& list, qsizetype index)
{
    const QString value = at(list, index);
    return value.trimmed() == kDash ? QString() : value;
}

QString withoutMask(const QString& date)
{
    // Only a whole unfilled mask is removed; a partly typed date keeps its underscores.
    return QString(date).remove(kUnfilledDate);
}

QString shownKind(const QString& in4Kind, const QString& xmlKind)
{
    // The IN4 kind is shown when the row has one; otherwise the exchange-file kind is.
    return in4Kind.isEmpty() ? xmlKind : in4Kind;
}

template <class Cell>
QString join(const std::vector<GroundsRows::Row>& rows, Cell cellOf)
{
    QStringList cells;
    for (const GroundsRows::Row& row : rows) {
        const QString value = cellOf(row);
        // An empty cell becomes "-" so that the positions stay aligned: numbers "12" and "" give
        // "12|-".
        cells << (value.isEmpty() ? kDash : value);
    }
    return cells.join(kJoin);
}

template <class Cell>
QString joinKinds(const std::vector<GroundsRows::Row>& rows, Cell cellOf)
{
    for (const GroundsRows::Row& row : rows)
        if (!cellOf(row).isEmpty()) return join(rows, cellOf);
    return {};
}

}  // namespace

void GroundsRows::clear()
{
    m_rows.clear();
    m_current = -1;
}

GroundsFields GroundsRows::fill(const GroundsFields& fields)
{
    clear();
    // Only a "|" in a kind field selects the joined form; a "|" in the other fields alone leaves
    // the single form.
    if (fields.in4Kind.contains(kJoin) || fields.xmlKind.contains(kJoin)) return fillJoined(fields);
    fillSingle(fields);
    // The single form hands back the fields unchanged, while the row holds the date with the mask
    // and dashes removed.
    return fields;
}

void GroundsRows::fillSingle(const GroundsFields& fields)
{
    // The remove call takes out every "-" character in the date, not only a date that is a lone
    // dash.
    const QString date = withoutMask(fields.date).remove(kDash);
    m_rows.push_back({fields.in4Kind, fields.xmlKind, shownKind(fields.in4Kind, fields.xmlKind), date, fields.number,
                      fields.blank, fields.authority});
    m_current = 0;
}

// The IN4 list decides how many rows there are, as the IN4 file does.
GroundsFields GroundsRows::fillJoined(const GroundsFields& fields)
{
    const QStringList in4 = parts(fields.in4Kind);
    const QStringList xml = parts(fields.xmlKind);
    const QStringList dates = parts(fields.date), numbers = parts(fields.number);
    const QStringList blanks = parts(fields.blank), authorities = parts(fields.authority);
    // Example: IN4 "A|B" with exchange "X" gives two rows; the second row's exchange kind is
    // empty, so it shows "B".
    const qsizetype rows = in4.isEmpty() ? xml.size() : in4.size();
    for (qsizetype i = 0; i < rows; ++i)
        m_rows.push_back({at(in4, i), at(xml, i), shownKind(at(in4, i), at(xml, i)), cell(dates, i), cell(numbers, i),
                          cell(blanks, i), cell(authorities, i)});
    m_current = 0;
    // Only the first date goes through cell here; the first number, blank and authority come back
    // as stored, "-" included.
    return {at(in4, 0), at(xml, 0), cell(dates, 0), at(numbers, 0), at(blanks, 0), at(authorities, 0)};
}

std::optional<GroundsFields> GroundsRows::select(int row)
{
    // An out-of-range index leaves no row current, so the setters that follow do nothing.
    m_current = row >= 0 && row < count() ? row : -1;
    const Row* shown = currentRow();
    if (!shown) return std::nullopt;
    const QString date = withoutMask(shown->date);
    return GroundsFields{shown->in4Kind,
                         shown->xmlKind,
                         date.trimmed() == kDash ? QString() : date,
                         shown->number,
                         shown->blank.trimmed() == kDash ? QString() : shown->blank,
                         shown->authority};
}

GroundsRows::Row* GroundsRows::currentRow()
{
    return m_current >= 0 && m_current < count() ? &m_rows[std::size_t(m_current)] : nullptr;
}

void GroundsRows::setIn4Kind(const QString& code)
{
    // Each kind setter also overwrites shownKind, so the kind chosen last is the one listed; the
    // other kind stays as it was.
    if (Row* row = currentRow()) row->in4Kind = row->shownKind = code;
}

void GroundsRows::setXmlKind(const QString& code)
{
    if (Row* row = currentRow()) row->xmlKind = row->shownKind = code;
}

void GroundsRows::setDate(const QString& text)
{
    if (Row* row = currentRow()) row->date = withoutMask(text);
}

void GroundsRows::setNumber(const QString& text)
{
    if (Row* row = currentRow()) row->number = text;
}

void GroundsRows::setBlank(const QString& text)
{
    if (Row* row = currentRow()) row->blank = text;
}

void GroundsRows::setAuthority(const QString& text)
{
    if (Row* row = currentRow()) row->authority = text;
}

void GroundsRows::add()
{
    // The new row is not made current.
    m_rows.push_back({});
}

void GroundsRows::remove(int row)
{
    // The last remaining row cannot be removed.
    if (count() <= 1 || row < 0 || row >= count()) return;
    m_rows.erase(m_rows.begin() + row);
    // m_current keeps its index unless it now lies past the end.
    if (m_current >= count()) m_current = -1;
}

GroundsFields GroundsRows::joined() const
{
    GroundsFields fields;
    fields.in4Kind = joinKinds(m_rows, [](const Row& row) { return row.in4Kind; });
    fields.xmlKind = joinKinds(m_rows, [](const Row& row) { return row.xmlKind; });
    // The mask is stripped after joining, so a row still holding the mask leaves an empty cell
    // between its bars instead of "-".
    fields.date = withoutMask(join(m_rows, [](const Row& row) { return row.date; }));
    fields.number = join(m_rows, [](const Row& row) { return row.number; });
    fields.blank = join(m_rows, [](const Row& row) { return row.blank; });
    fields.authority = join(m_rows, [](const Row& row) { return row.authority; });
    return fields;
}

QStringList GroundsRows::cells(int index) const
{
    // row() uses vector::at, so an index out of range throws std::out_of_range.
    const Row& cells = row(index);
    return {cells.shownKind, cells.date, cells.number, cells.blank, cells.authority};
}
