#pragma once

#include <QString>

// The parts of a person's full name.
struct PersonName {
    QString surname;
    // A second form of the surname where the rules know two (the dative "Шевченку" and
    // "Шевченкові"); otherwise the same as `surname`.
    QString surname2;
    QString firstName;
    QString patronymic;
};

// Ukrainian declension of personal names by rule tables: surnames, first names and
// patronymics in the genitive and the dative, with the alternations of the stem (the "і" of
// the men's names that alternate it, a list, "Никифір" "Никифора"; the fleeting "е",
// "Шершень" "Шершня") and women's adjectival surnames declined as adjectives by their
// suffixes ("Осадча" "Осадчої"); word lists hold the exceptions. The gender comes from the
// patronymic, then from the first name, then from the surname. Only words of letters (with
// apostrophes and hyphens) are declined, so an initial ("І.") or the name of an organisation
// stays as it is; so does a word no rule knows (a foreign surname in "-і", a woman's surname
// ending in a consonant).
namespace NameDeclension {

enum class Case { Genitive, Dative };
enum class Gender { Male, Female };

// Words separated by blanks: the surname, the first name, and the rest as the patronymic
// (a Turkic "Мамед огли" stays whole); missing parts are empty.
PersonName split(const QString& fullName);

// Two to four words of letters, none a short form such as "ТОВ" or "ПП".
bool looksLikePerson(const QString& fullName);

Gender genderOf(const PersonName& name);

// The parts of a name in the nominative, declined.
PersonName decline(const PersonName& name, Case grammaticalCase);

// The split full name, declined when it looks like a person's name and as it stands
// otherwise.
PersonName declineFullName(const QString& fullName, Case grammaticalCase);

}  // namespace NameDeclension
