#include "formats/in4/In4ChangedValues.h"

#include <QStringList>

namespace {

// The warning names this many fields and counts the rest: a quarter's rents written with
// a decimal comma would otherwise fill the screen.
constexpr std::size_t kNamedFields = 20;

QString fieldName(std::string_view code, int partCount, int part)
{
    const QString record = QString::fromLatin1(code.data(), qsizetype(code.size()));
    return partCount > 1 ? QStringLiteral("%1, часть %2").arg(record).arg(part) : record;
}

QString changesText(In4Record::Changes changes)
{
    using namespace In4Record;
    QStringList said;
    if (changes & CommaReplaced) said << QStringLiteral("запятая заменена на «\u201A»");
    if (changes & BarReplaced) said << QStringLiteral("вертикальная черта заменена на «\u00A6»");
    if (changes & LineBreakReplaced) said << QStringLiteral("перевод строки заменён пробелом");
    if (changes & DashReplaced) said << QStringLiteral("одиночный дефис заменён на «\u2013»");
    if (changes & BackslashLeftOut) said << QStringLiteral("обратная косая черта перед кавычкой опущена");
    return said.join(QStringLiteral(", "));
}

}  // namespace

void In4ChangedValues::add(const QString& object, std::string_view code, int partCount,
                           const std::vector<In4Record::Alteration>& alterations)
{
    for (const In4Record::Alteration& alteration : alterations) {
        const QString field = fieldName(code, partCount, alteration.part);
        const QString key = object + u'\n' + field;
        const auto known = m_entryOf.constFind(key);
        if (known != m_entryOf.constEnd()) {
            m_entries[*known].changes |= alteration.changes;
            continue;
        }
        m_entryOf.insert(key, m_entries.size());
        m_entries.push_back({object, field, alteration.changes});
    }
}

QString In4ChangedValues::warning(const QString& file) const
{
    if (m_entries.empty()) return {};
    QStringList named;
    for (std::size_t i = 0; i < m_entries.size() && i < kNamedFields; ++i) {
        const Entry& entry = m_entries[i];
        named << QStringLiteral("%1, %2: %3").arg(entry.object, entry.field, changesText(entry.changes));
    }
    if (m_entries.size() > kNamedFields)
        named << QStringLiteral("и ещё полей: %1").arg(m_entries.size() - kNamedFields);
    return QStringLiteral("Знаки, которых запись IN4 не может содержать, заменены в файле %1 (в проекте значения "
                          "остались прежними): %2.")
        .arg(file, named.join(QStringLiteral("; ")));
}
