#pragma once

#include <QString>

// An exchange file names a region and a district with their kind's word after the name
// ("Полтавська область", "Гадяцький район"). A name that says its kind already, by the
// word or by the abbreviation users and other programs write ("Полтавська обл.",
// "Гадяцький р-н"), or a city in the place of either ("м. Київ"), takes no second word.
namespace PlaceWords {

inline const QString Region = QStringLiteral("область");
inline const QString District = QStringLiteral("район");

// True when the name says its kind already (word: Region or District).
bool saysItsKind(const QString& name, const QString& word);
// The trimmed name with one blank and the word after it; the trimmed name alone when it
// is empty or says its kind already.
QString withWord(const QString& name, const QString& word);

}  // namespace PlaceWords
