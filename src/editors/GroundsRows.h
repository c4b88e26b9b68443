#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The six grounds fields of an owner (or a document): one value each in the single form,
// one value per document joined by "|" in the joined form, "-" standing for an empty one.
struct GroundsFields {
    QString in4Kind;    // IN4 PZ part 1
    QString xmlKind;    // the document kind of the exchange file
    QString date;       // IN4 PZ part 2
    QString number;     // IN4 PZ part 3
    QString blank;      // IN4 PZ part 4
    QString authority;  // the approval authority, exchange file only
};

// The grounds documents as the rows of a list with a current row, apart from any list
// control. A row keeps its IN4 kind and its exchange-file kind apart, so that neither
// code list ends up holding the other's codes; its shown kind is the one chosen last.
class GroundsRows {
public:
    struct Row {
        QString in4Kind;
        QString xmlKind;
        QString shownKind;
        QString date;
        QString number;
        QString blank;
        QString authority;
    };

    // Removes every row; no row is current.
    void clear();
    // Rows from the fields, the first one current; what the edit boxes show then.
    // Single form (no kind joined): one row. Joined form: one row per kind of the IN4
    // list (of the exchange-file list when the IN4 one is empty).
    GroundsFields fill(const GroundsFields& fields);
    // Makes the row current (none for an index out of range); what the edit boxes show:
    // an unfilled date mask and a "-" date or blank number show empty.
    std::optional<GroundsFields> select(int row);

    // The edit boxes' changes, into the current row; nothing without one.
    void setIn4Kind(const QString& code);
    void setXmlKind(const QString& code);
    // An unfilled date mask gives an empty cell.
    void setDate(const QString& text);
    void setNumber(const QString& text);
    void setBlank(const QString& text);
    void setAuthority(const QString& text);

    // An empty row at the end.
    void add();
    // Removes the row while more than one is left.
    void remove(int row);

    // Every row's cells joined by "|" ("-" for an empty cell); a kind field with no kind
    // in any row stays empty; an unfilled date mask is dropped from the dates.
    GroundsFields joined() const;

    int count() const { return int(m_rows.size()); }
    // The texts of a list row's five columns: shown kind, date, number, blank, authority.
    QStringList cells(int index) const;
    const Row& row(int index) const { return m_rows.at(std::size_t(index)); }
    // The current row; -1 for none.
    int current() const { return m_current; }

private:
    Row* currentRow();
    void fillSingle(const GroundsFields& fields);
    GroundsFields fillJoined(const GroundsFields& fields);

    std::vector<Row> m_rows;
    int m_current = -1;
};
