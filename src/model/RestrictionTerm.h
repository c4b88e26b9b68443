#pragma once

#include <QString>

// A restriction's term as the one text of the IN4 restriction record (LS part 3) carries
// it. A dated term is its duration followed by its dates in brackets,
// "20 років (01.10.2023-01.10.2043)", either date may be missing ("(-01.10.2043)"), so that
// the record read back gives a dated term again; any other text is the term of a
// permanent restriction ("безстроково").
class RestrictionTerm {
public:
    // The term a record's text gives.
    static RestrictionTerm read(const QString& text);
    // A dated term of the duration (without dates) and the dates, "dd.mm.yyyy".
    static RestrictionTerm dated(const QString& duration, const QString& start, const QString& end);

    // The record's text.
    QString text() const;

    bool isDated() const { return m_dated; }
    // The term's text without its dates: a dated term's duration, else the whole text.
    const QString& words() const { return m_words; }
    const QString& start() const { return m_start; }
    const QString& end() const { return m_end; }

private:
    QString m_words;
    QString m_start;
    QString m_end;
    bool m_dated = false;
};
