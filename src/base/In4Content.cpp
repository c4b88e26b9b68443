/*
 * Keeps an IN4 file's fields in two forms: as text, one line per section key or field, and as a
 * list of codes with their parts for lookups. Every lookup uses the first field with the code.
 */
#include "base/In4Content.h"

void In4Content::addSection(const QString& key)
{
    addLine(key);
}

void In4Content::addField(const QString& code, QStringList parts)
{
    addLine(code + u'=' + parts.join(u','));
    m_fields.push_back({code, std::move(parts)});
}

void In4Content::addLine(const QString& line)
{
    // CR LF goes only between lines, never after the last one.
    if (!m_fieldList.isEmpty()) m_fieldList += QStringLiteral("\r\n");
    m_fieldList += line;
}

const In4Content::Field* In4Content::first(const QString& code) const
{
    for (const Field& field : m_fields)
        if (field.code == code) return &field;
    return nullptr;
}

QString In4Content::FieldValue(const QString& code, bool join) const
{
    const Field* field = first(code);
    if (!field) return {};
    if (!join) return field->parts.value(0);
    QStringList given = field->parts;
    // For the parts {"Київ", "", "вул. Січова"}, the result is "Київ, вул. Січова".
    given.removeAll(QString());
    return given.join(QStringLiteral(", "));
}

QString In4Content::part(const QString& code, int index) const
{
    const Field* field = first(code);
    return field ? field->parts.value(index) : QString();
}
