/*
 * Joins a name element's three parts into one text and writes a changed text back split into them.
 */
#include "model/xml/XmlNameParts.h"

#include <QStringList>

#include "platform/xml/XmlOps.h"

namespace XmlNameParts {

namespace {

const char* const kParts[] = {"LastName", "FirstName", "MiddleName"};

}  // namespace

QString given(XmlElem name)
{
    QStringList parts;
    for (const char* part : kParts) parts << XmlOps::text(name.child(part));
    return parts.join(QLatin1Char(' ')).simplified();
}

std::array<QString, 3> split(const QString& fullName)
{
    const QStringList words = fullName.trimmed().split(QLatin1Char(' '));
    // For "A B C D" this gives "A", "B" and "C D"; two blanks in a row make an empty word.
    return {words.value(0).trimmed(), words.value(1).trimmed(), words.mid(2).join(QLatin1Char(' ')).trimmed()};
}

void write(XmlElem name, const QString& fullName)
{
    if (!name || given(name) == fullName.simplified()) return;
    const std::array<QString, 3> texts = split(fullName);
    // A part element that is missing is not created, and its text is skipped.
    for (int i = 0; i < 3; ++i)
        if (const XmlElem part = name.child(kParts[i])) XmlOps::setText(part, texts[i]);
}

}  // namespace XmlNameParts
