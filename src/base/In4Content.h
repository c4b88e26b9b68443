#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The fields of an IN4 file in the order of its lines: the section keys ("BL", "SR", "CL",
// "NB") and every field line with its parts. Point lines are not fields.
class In4Content {
public:
    void addSection(const QString& key);
    void addField(const QString& code, QStringList parts);

    // One field a line ("NM=Іванов Іван Іванович", a section key alone), CR LF between.
    const QString& FieldList() const { return m_fieldList; }
    // The first field with the code: its first part, or with join its given parts (the
    // empty ones left out) joined with ", "; empty when the file has none.
    QString FieldValue(const QString& code, bool join) const;
    // The part at a 0-based index of the first field with the code; empty when absent.
    QString part(const QString& code, int index) const;

private:
    struct Field {
        QString code;
        QStringList parts;
    };
    const Field* first(const QString& code) const;
    void addLine(const QString& line);

    std::vector<Field> m_fields;
    QString m_fieldList;
};
