#pragma once

#include <QString>
#include <QStringList>

// An exchange file names a region and a district with their kind's word after the name
// ("Полтавська область", "Гадяцький район"); users and other programs also write it short
// ("Полтавська обл", "Полтавська обл.", "Гадяцький р-н", "Гадяцький р–н", "Гадяцький р."),
// or with a stray period ("Сумська область."). Every such spelling counts as the word. Only
// an oblast and a district take it, and once: a name that says its kind already takes no
// second word, and neither does a city ("м. Київ", "м.Бровари"), a city of special status
// named alone ("Київ", "Севастополь") or the autonomous republic ("Автономна Республіка
// Крим", "АР Крим").
//
// Words are found whatever parts them: any blank, a no-break, narrow or thin space, a tab,
// several of them, and a comma. A comma (or "‚", the comma as an IN4 record carries it)
// ends a place: one text may name several ("Сумська обл., Роменський р-н"), each keeps its
// own words, and a comma with nothing after it names none.
namespace PlaceWords {

inline const QString Region = QStringLiteral("область");
inline const QString District = QStringLiteral("район");

// A name and the kind's word it holds (the last, where it holds several), in the
// spelling it was given; word is empty when the name holds none. Both trimmed; what stood
// around the word is joined by one blank, or, where a comma follows it, as it stood.
struct Parted {
    QString name;
    QString word;
};
Parted parted(const QString& name, const QString& word);

// True when the name takes no word of the kind word (Region or District): it says its
// kind already, or it is a place of no such kind (a city anywhere in it).
bool takesNoWord(const QString& name, const QString& word);
// The trimmed name with one blank and the word after the place that takes it: a name of
// one place takes it whatever it says, of several places the first that names no place of
// the other kind ("Сумська, Роменський р-н" gives "Сумська область, Роменський р-н");
// everything else stays as given. The trimmed name alone when it is empty or takes no
// word.
QString withWord(const QString& name, const QString& word);
// The trimmed name without its word where withWord gives the name back exactly
// ("Сумська область" gives "Сумська"); any other name trimmed, its word kept
// ("Сумська обл.", "Сумська область.", "м. Київ").
QString withoutWord(const QString& name, const QString& word);
// The places the name holds as a document prints them, each trimmed, none blank: a place
// that holds the word has it once, after its name, written as the document writes it
// (written: the word itself, or an abbreviation such as the card's "обл."); where no place
// holds it, the place withWord gives it to takes it so. An abbreviation a place holds stays
// where the document writes the word in full; a name that takes no word stays as it is.
QStringList printed(const QString& name, const QString& word, const QString& written);

// The city a place names ("м. Київ", "м.Київ", "місто Київ", the cities of special status
// by name alone), in lower case with single blanks; empty when it names none.
QString cityNamed(const QString& place);
// The place in one form, to tell whether two texts name the same place however each spells
// it: the city it names, or else its words in lower case, one blank apart, each kind's word
// in full and no final period ("Роменський р-н" and "роменський район." are one place).
QString identity(const QString& place);

}  // namespace PlaceWords
