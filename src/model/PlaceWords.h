#pragma once

#include <QString>

// An exchange file names a region and a district with their kind's word after the name
// ("Полтавська область", "Гадяцький район"); a printed address may abbreviate the word
// ("Сумська обл."). Only an oblast and a district take it, and once: a name that says
// its kind already, by the word or by the abbreviation users and other programs write
// ("Полтавська обл.", "Гадяцький р-н"), takes no second word, and neither does a city
// ("м. Київ", "м.Бровари"), a city of special status named alone ("Київ", "Севастополь")
// or the autonomous republic ("Автономна Республіка Крим", "АР Крим").
namespace PlaceWords {

inline const QString Region = QStringLiteral("область");
inline const QString District = QStringLiteral("район");

// True when the name takes no word of the kind word (Region or District): it says its
// kind already, or it is a place of no such kind.
bool takesNoWord(const QString& name, const QString& word);
// The trimmed name with one blank and the word after it; the trimmed name alone when it
// is empty or takes no word.
QString withWord(const QString& name, const QString& word);
// For a printed text that keeps the name as stored: the name as given, followed by one
// blank and written (the word, or the card's "обл.") unless it is blank or takes no word.
QString asGivenWithWord(const QString& name, const QString& word, const QString& written);

}  // namespace PlaceWords
