#include "model/PlaceWords.h"

#include <QRegularExpression>
#include <QStringList>

namespace PlaceWords {
namespace {

const QStringList& citiesOfSpecialStatus()
{
    static const QStringList kCities = {QStringLiteral("київ"), QStringLiteral("севастополь")};
    return kCities;
}

// The words of a name, as the spans of its text between blanks and commas.
QRegularExpressionMatchIterator wordsOf(const QString& name)
{
    static const QRegularExpression kWord(QStringLiteral("[^\\s,]+"));
    return kWord.globalMatch(name);
}

// A word in one spelling for every way it is written: lower case, any dash a hyphen, no
// final period ("Р–н." gives "р-н").
QString spelling(const QString& token)
{
    QString text = token.toLower();
    for (QChar& c : text)
        if (c.category() == QChar::Punctuation_Dash) c = u'-';
    while (text.endsWith(u'.')) text.chop(1);
    return text;
}

bool spellsTheWord(const QString& token, const QString& word)
{
    const QString written = spelling(token);
    if (word == Region) return written == Region || written == u"обл";
    if (word == District) return written == District || written == u"р-н" || written == u"р";
    return written == word;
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
    static const QStringList kRepublic = {QStringLiteral("крим"), QStringLiteral("республіка"), QStringLiteral("ар"),
                                          QStringLiteral("арк")};
    return citiesOfSpecialStatus().contains(token) || kRepublic.contains(token);
}

QString joinedByBlank(const QString& before, const QString& after)
{
    if (before.isEmpty() || after.isEmpty()) return before + after;
    return before + u' ' + after;
}

}  // namespace

Parted parted(const QString& name, const QString& word)
{
    QRegularExpressionMatch last;
    for (auto words = wordsOf(name); words.hasNext();) {
        const QRegularExpressionMatch token = words.next();
        if (spellsTheWord(token.captured(), word)) last = token;
    }
    if (!last.hasMatch()) return {name.trimmed(), QString()};
    return {joinedByBlank(name.left(last.capturedStart()).trimmed(), name.mid(last.capturedEnd()).trimmed()),
            last.captured()};
}

bool takesNoWord(const QString& name, const QString& word)
{
    for (auto words = wordsOf(name.toLower()); words.hasNext();) {
        const QString token = words.next().captured();
        if (namesACity(token) || namesAPlaceOfItsOwnKind(token) || spellsTheWord(token, word)) return true;
    }
    return false;
}

QString withWord(const QString& name, const QString& word)
{
    const QString given = name.trimmed();
    if (given.isEmpty() || takesNoWord(given, word)) return given;
    return given + u' ' + word;
}

QString withoutWord(const QString& name, const QString& word)
{
    const QString given = name.trimmed();
    const Parted place = parted(given, word);
    if (place.word.isEmpty() || place.name.isEmpty() || withWord(place.name, word) != given) return given;
    return place.name;
}

QString printed(const QString& name, const QString& word, const QString& written)
{
    const Parted place = parted(name, word);
    if (place.word.isEmpty()) {
        const bool takesNone = place.name.isEmpty() || takesNoWord(place.name, word);
        return takesNone ? place.name : place.name + u' ' + written;
    }
    if (place.name.isEmpty()) return place.word;
    const bool keepsAbbreviation = written == word && spelling(place.word) != word;
    return place.name + u' ' + (keepsAbbreviation ? place.word : written);
}

QString cityNamed(const QString& place)
{
    static const QRegularExpression kCity(QStringLiteral("^(?:м\\.\\s*|м\\s+|місто\\s+)(\\S.*)$"));
    const QString text = place.simplified().toLower();
    const QRegularExpressionMatch city = kCity.match(text);
    if (city.hasMatch()) return city.captured(1);
    return citiesOfSpecialStatus().contains(text) ? text : QString();
}

}  // namespace PlaceWords
