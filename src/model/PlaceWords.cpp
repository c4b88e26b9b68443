#include "model/PlaceWords.h"

#include <QList>
#include <QRegularExpression>
#include <optional>

namespace PlaceWords {
namespace {

// The comma as an IN4 record carries it: a place read from an IN4 file holds it where the
// user wrote a comma.
constexpr QChar kCarriedComma = u'\u201A';

const QStringList& citiesOfSpecialStatus()
{
    static const QStringList kCities = {QStringLiteral("київ"), QStringLiteral("севастополь")};
    return kCities;
}

// A stretch of a text, from its first character to the one after its last.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;

    QString of(const QString& text) const { return text.mid(from, to - from); }
};

bool endsAPlace(QChar c)
{
    return c == u',' || c == kCarriedComma;
}

// Text pasted from a document or a spreadsheet parts words by a no-break, a narrow or a
// thin space, a tab or several blanks as often as by one blank.
bool endsAWord(QChar c)
{
    return c.isSpace() || endsAPlace(c);
}

// The stretches of the text between the characters that end one, none of them empty.
template <typename Ends>
QList<Span> stretchesOf(const QString& text, Ends ends)
{
    QList<Span> stretches;
    qsizetype from = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !ends(text.at(at))) continue;
        if (at > from) stretches.append({from, at});
        from = at + 1;
    }
    return stretches;
}

QList<Span> wordsOf(const QString& text)
{
    return stretchesOf(text, endsAWord);
}

// The places a text names one after another, parted by commas: each without the blanks
// around it, and none that is blank (a comma at the end, or two in a row).
QList<Span> placesOf(const QString& text)
{
    QList<Span> places;
    for (Span place : stretchesOf(text, endsAPlace)) {
        while (place.from < place.to && text.at(place.from).isSpace()) ++place.from;
        while (place.to > place.from && text.at(place.to - 1).isSpace()) --place.to;
        if (place.to > place.from) places.append(place);
    }
    return places;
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

// The kind's word the token spells, in full; empty when it spells none.
QString kindSpelled(const QString& token)
{
    const QString written = spelling(token);
    if (written == Region || written == u"обл") return Region;
    if (written == District || written == u"р-н" || written == u"р") return District;
    return {};
}

bool spellsTheWord(const QString& token, const QString& word)
{
    const QString kind = kindSpelled(token);
    return kind.isEmpty() ? spelling(token) == word : kind == word;
}

bool holdsTheWord(const QString& place, const QString& word)
{
    for (const Span token : wordsOf(place))
        if (spellsTheWord(token.of(place), word)) return true;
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
    static const QStringList kRepublic = {QStringLiteral("крим"), QStringLiteral("республіка"), QStringLiteral("ар"),
                                          QStringLiteral("арк")};
    return citiesOfSpecialStatus().contains(token) || kRepublic.contains(token);
}

// The text before a word and the text after it: one blank between them, or, where a comma
// follows the word, what stood before the comma as well, so that putting the word back
// after the place gives the text as it stood ("Роменський район ," gives "Роменський ,").
QString joinedAround(const QString& before, const QString& after)
{
    const QString name = before.trimmed();
    const QString rest = after.trimmed();
    if (!rest.isEmpty() && endsAPlace(rest.front())) return (name + after).trimmed();
    if (name.isEmpty() || rest.isEmpty()) return name + rest;
    return name + u' ' + rest;
}

// Which of the places of a text that holds none of them takes the kind's word: a name
// alone takes it, whatever it says; of several places, the first that names no place of
// the other kind ("Сумська, Роменський р-н" is an oblast and a district).
std::optional<qsizetype> placeTakingTheWord(const QString& text, const QList<Span>& places, const QString& word)
{
    if (places.size() == 1) return 0;
    const QString other = word == Region ? District : word == District ? Region : QString();
    for (qsizetype i = 0; i < places.size(); ++i)
        if (other.isEmpty() || !holdsTheWord(places.at(i).of(text), other)) return i;
    return std::nullopt;
}

// A place that holds its kind's word, as a document writes the word.
QString withWrittenWord(const Parted& place, const QString& word, const QString& written)
{
    if (place.name.isEmpty()) return place.word;
    const bool keepsAbbreviation = written == word && spelling(place.word) != word;
    return place.name + u' ' + (keepsAbbreviation ? place.word : written);
}

}  // namespace

Parted parted(const QString& name, const QString& word)
{
    std::optional<Span> last;
    for (const Span token : wordsOf(name))
        if (spellsTheWord(token.of(name), word)) last = token;
    if (!last) return {name.trimmed(), QString()};
    return {joinedAround(name.left(last->from), name.mid(last->to)), last->of(name)};
}

bool takesNoWord(const QString& name, const QString& word)
{
    const QString lower = name.toLower();
    for (const Span span : wordsOf(lower)) {
        const QString token = span.of(lower);
        if (namesACity(token) || namesAPlaceOfItsOwnKind(token) || spellsTheWord(token, word)) return true;
    }
    return false;
}

QString withWord(const QString& name, const QString& word)
{
    const QString given = name.trimmed();
    if (given.isEmpty() || takesNoWord(given, word)) return given;
    const QList<Span> places = placesOf(given);
    const auto taking = placeTakingTheWord(given, places, word);
    if (!taking) return given;
    const qsizetype end = places.at(*taking).to;
    return given.left(end) + u' ' + word + given.mid(end);
}

QString withoutWord(const QString& name, const QString& word)
{
    const QString given = name.trimmed();
    const Parted place = parted(given, word);
    if (place.word.isEmpty() || place.name.isEmpty() || withWord(place.name, word) != given) return given;
    return place.name;
}

QStringList printed(const QString& name, const QString& word, const QString& written)
{
    const QList<Span> places = placesOf(name);
    QStringList printedPlaces;
    bool wordHeld = false;
    for (const Span span : places) {
        const Parted place = parted(span.of(name), word);
        wordHeld = wordHeld || !place.word.isEmpty();
        printedPlaces << (place.word.isEmpty() ? place.name : withWrittenWord(place, word, written));
    }
    if (wordHeld || takesNoWord(name, word)) return printedPlaces;
    if (const auto taking = placeTakingTheWord(name, places, word)) printedPlaces[*taking] += u' ' + written;
    return printedPlaces;
}

QString cityNamed(const QString& place)
{
    static const QRegularExpression kCity(QStringLiteral("^(?:м\\.\\s*|м\\s+|місто\\s+)(\\S.*)$"));
    const QString text = place.simplified().toLower();
    const QRegularExpressionMatch city = kCity.match(text);
    if (city.hasMatch()) return city.captured(1);
    return citiesOfSpecialStatus().contains(text) ? text : QString();
}

QString identity(const QString& place)
{
    const QString city = cityNamed(place);
    if (!city.isEmpty()) return city;
    QStringList words;
    for (const Span token : wordsOf(place)) {
        const QString kind = kindSpelled(token.of(place));
        words << (kind.isEmpty() ? spelling(token.of(place)) : kind);
    }
    return words.join(u' ');
}

}  // namespace PlaceWords
