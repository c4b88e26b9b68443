#pragma once

#include <QString>

// An exchange file names a region and a district with their kind's word after the name
// ("Полтавська область", "Гадяцький район"); users and other programs also write it short
// ("Полтавська обл", "Полтавська обл.", "Гадяцький р-н", "Гадяцький р–н", "Гадяцький р."),
// or with a stray period ("Сумська область."). Every such spelling counts as the word. Only
// an oblast and a district take it, and once: a name that says its kind already takes no
// second word, and neither does a city ("м. Київ", "м.Бровари"), a city of special status
// named alone ("Київ", "Севастополь") or the autonomous republic ("Автономна Республіка
// Крим", "АР Крим").
namespace PlaceWords {

inline const QString Region = QStringLiteral("область");
inline const QString District = QStringLiteral("район");

// A name and the kind's word it holds, in the spelling it was given; word is empty when
// the name holds none. Both trimmed.
struct Parted {
    QString name;
    QString word;
};
Parted parted(const QString& name, const QString& word);

// True when the name takes no word of the kind word (Region or District): it says its
// kind already, or it is a place of no such kind.
bool takesNoWord(const QString& name, const QString& word);
// The trimmed name with one blank and the word after it; the trimmed name alone when it
// is empty or takes no word.
QString withWord(const QString& name, const QString& word);
// The trimmed name without its word where withWord gives the name back exactly
// ("Сумська область" gives "Сумська"); any other name trimmed, its word kept
// ("Сумська обл.", "Сумська область.", "м. Київ").
QString withoutWord(const QString& name, const QString& word);
// The name as a document prints it: the trimmed name with the word written as the document
// writes it (written: the word itself, or an abbreviation such as the card's "обл."), once,
// after the name. An abbreviation the name holds stays where the document writes the word in
// full; a name that takes no word stays as it is.
QString printed(const QString& name, const QString& word, const QString& written);

// The city a place names ("м. Київ", "м.Київ", "місто Київ", the cities of special status
// by name alone), in lower case with single blanks; empty when it names none.
QString cityNamed(const QString& place);

}  // namespace PlaceWords
