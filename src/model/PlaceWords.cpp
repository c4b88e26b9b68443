#include "model/PlaceWords.h"

#include <QRegularExpression>
#include <QStringList>

namespace PlaceWords {
namespace {

bool isAbbreviationOf(const QString& token, const QString& word)
{
    if (word == Region) return token == u"обл." || token == u"обл";
    if (word == District) return token == u"р-н" || token == u"р-н.";
    return false;
}

// "м. Київ", "м.Бровари", "м Бровари", "місто Київ".
bool namesACity(const QString& token)
{
    return token.startsWith(u"м.") || token == u"м" || token == u"місто";
}

// The cities of special status by their names alone, and the autonomous republic by its
// name or its abbreviation: none is an oblast or a district.
bool namesAPlaceOfItsOwnKind(const QString& token)
{
    static const QStringList kNames = {QStringLiteral("київ"), QStringLiteral("севастополь"),
                                       QStringLiteral("крим"), QStringLiteral("республіка"),
                                       QStringLiteral("ар"),   QStringLiteral("арк")};
    return kNames.contains(token);
}

}  // namespace

bool takesNoWord(const QString& name, const QString& word)
{
    if (name.contains(word, Qt::CaseInsensitive)) return true;
    static const QRegularExpression kSeparators(QStringLiteral("[\\s,]+"));
    const QStringList tokens = name.toLower().split(kSeparators, Qt::SkipEmptyParts);
    for (const QString& token : tokens)
        if (namesACity(token) || namesAPlaceOfItsOwnKind(token) || isAbbreviationOf(token, word)) return true;
    return false;
}

QString withWord(const QString& name, const QString& word)
{
    return asGivenWithWord(name.trimmed(), word, word);
}

QString asGivenWithWord(const QString& name, const QString& word, const QString& written)
{
    if (name.trimmed().isEmpty() || takesNoWord(name, word)) return name;
    return name + u' ' + written;
}

}  // namespace PlaceWords
