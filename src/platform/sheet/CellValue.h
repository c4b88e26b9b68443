#pragma once

#include <QString>

// What one cell holds: nothing, a number, a text, a truth value or an error value such
// as "#DIV/0!" (a failed formula's result).
class CellValue {
public:
    enum class Type : unsigned char { Empty, Number, Text, Boolean, Error };

    CellValue() = default;
    static CellValue number(double value) { return CellValue(Type::Number, value, {}); }
    static CellValue text(QString value) { return CellValue(Type::Text, 0, std::move(value)); }
    static CellValue boolean(bool value) { return CellValue(Type::Boolean, value ? 1 : 0, {}); }
    // code: the error as the sheet shows it ("#N/A", "#VALUE!").
    static CellValue error(QString code) { return CellValue(Type::Error, 0, std::move(code)); }

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == Type::Empty; }
    double toNumber() const { return m_number; }
    bool toBool() const { return m_number != 0; }
    // The text of a text value, the code of an error value, empty otherwise.
    const QString& toText() const { return m_text; }

    bool operator==(const CellValue&) const = default;

private:
    CellValue(Type type, double number, QString text)
        : m_text(std::move(text))
        , m_number(number)
        , m_type(type)
    {
    }

    QString m_text;
    double m_number = 0;
    Type m_type = Type::Empty;
};
