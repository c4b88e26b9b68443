#include "formats/in4/In4ChangedValues.h"

#include <QStringList>

namespace {

// Each field names this many of its objects and counts the rest: a quarter's rents written
// with a decimal comma would otherwise fill the screen.
constexpr qsizetype kNamedObjects = 5;

QString fieldName(std::string_view code, int partCount, int part)
{
    const QString record = QString::fromLatin1(code.data(), qsizetype(code.size()));
    return partCount > 1 ? QStringLiteral("%1, часть %2").arg(record).arg(part) : record;
}

// A character as the warning shows it: itself between quotes, or its code where it
// cannot be seen (a control or formatting character, a lone mark).
QString shownCharacter(char32_t c)
{
    const QString character = QString::fromUcs4(&c, 1);
    if (QChar::isPrint(c) && !QChar::isMark(c)) return u'«' + character + u'»';
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// "«ʼ» на «’»" for each character replaced, "U+200B опущен" for one left out.
QString codePageText(const QString& characters)
{
    QStringList said;
    for (const char32_t c : characters.toUcs4()) {
        const QString form = In4Record::codePageForm(c);
        said << shownCharacter(c) + (form.isEmpty() ? QStringLiteral(" опущен") : QStringLiteral(" на «%1»").arg(form));
    }
    return QStringLiteral("знаки вне кодировки Windows-1251 заменены: ") + said.join(QStringLiteral(", "));
}

QString changesText(const In4Record::Alteration& made)
{
    using namespace In4Record;
    const Changes changes = made.changes;
    QStringList said;
    if (changes & CommaReplaced) said << QStringLiteral("запятая заменена на «\u201A»");
    if (changes & BarReplaced) said << QStringLiteral("вертикальная черта заменена на «\u00A6»");
    if (changes & LineBreakReplaced) said << QStringLiteral("перевод строки заменён пробелом");
    if (changes & DashReplaced) said << QStringLiteral("одиночный дефис заменён на «\u2013»");
    if (changes & BackslashLeftOut) said << QStringLiteral("обратная косая черта перед кавычкой опущена");
    if (changes & CodePageReplaced) said << codePageText(made.characters);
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
            m_entries[*known].made.add(alteration);
            continue;
        }
        m_entryOf.insert(key, m_entries.size());
        // A name of a value's own (a parcel's number) may hold a line break: one line each.
        m_entries.push_back({object.simplified(), field, alteration});
    }
}

QString In4ChangedValues::warning(const QString& file) const
{
    if (m_entries.empty()) return {};
    // The fields in the order they were first changed, each with its objects.
    QStringList fields;
    QHash<QString, QStringList> objectsOf;
    QHash<QString, In4Record::Alteration> changesOf;
    for (const Entry& entry : m_entries) {
        if (!objectsOf.contains(entry.field)) fields << entry.field;
        objectsOf[entry.field] << entry.object;
        changesOf[entry.field].add(entry.made);
    }
    QStringList lines{QStringLiteral("Знаки, которых запись IN4 не может содержать, заменены в файле %1 (в проекте "
                                     "значения остались прежними):")
                          .arg(file)};
    for (const QString& field : fields) {
        const QStringList& objects = objectsOf.value(field);
        QString named = objects.mid(0, kNamedObjects).join(QStringLiteral("; "));
        if (objects.size() > kNamedObjects)
            named += QStringLiteral(" и ещё %1").arg(objects.size() - kNamedObjects);
        lines << QStringLiteral("%1 (%2): %3.").arg(field, changesText(changesOf.value(field)), named);
    }
    return lines.join(u'\n');
}
