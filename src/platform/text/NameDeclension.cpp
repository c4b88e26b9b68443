#include "platform/text/NameDeclension.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace NameDeclension {
namespace {

enum PartBit { Surname = 1, FirstName = 2, Patronymic = 4, AnyPart = 7 };
enum GenderBit { Male = 1, Female = 2, AnyGender = 3 };

// One rule: a word of the parts and genders given whose nominative ends in `ending` loses
// `cut` letters and takes the endings of the cases. An ending beginning with "^" is a whole
// word; "+" an ending that may be the whole word too; each leading "*" stands for a consonant
// ("й" included). A null second dative means the rule knows one form. The letters put in take
// the letter case of the letters cut ("Кіт" gives "Кота").
struct Rule {
    int parts;
    int genders;
    const char16_t* ending;
    int cut;
    const char16_t* genitive;
    const char16_t* dative;
    const char16_t* dative2;
};

// Tried in order; the first rule that fits decides.
const Rule kRules[] = {
    // Patronymics: Іванович, Ілліч, Іванівна.
    {Patronymic, Male, u"ич", 0, u"а", u"у", nullptr},
    {Patronymic, Male, u"іч", 0, u"а", u"у", nullptr},
    {Patronymic, Female, u"на", 1, u"и", u"і", nullptr},

    // Words that break the general rules.
    {FirstName, Male, u"^ігор", 0, u"я", u"ю", nullptr},
    {FirstName, Male, u"^лазар", 0, u"я", u"ю", nullptr},
    {FirstName, Female, u"^любов", 0, u"і", u"і", nullptr},
    {FirstName, Male, u"ів", 2, u"ова", u"ову", nullptr},  // Яків
    {Surname, Male, u"^швець", 5, u"шевця", u"шевцю", u"шевцеві"},
    {Surname, Male, u"^бондар", 0, u"я", u"ю", u"еві"},
    {Surname, Male, u"^кобзар", 0, u"я", u"ю", u"еві"},
    {Surname, Male, u"^писар", 0, u"я", u"ю", u"еві"},
    {Surname, Male, u"^шинкар", 0, u"я", u"ю", u"еві"},
    {Surname, Male, u"^лихвар", 0, u"я", u"ю", u"еві"},
    {Surname, Male, u"^корній", 1, u"я", u"ю", u"єві"},

    // Adjectival surnames: Ковальський, Ковальська, Білий, Толстой, Задорожній, Петрова,
    // Толстая.
    {Surname, Male, u"ий", 2, u"ого", u"ому", nullptr},
    {Surname, Male, u"*ній", 2, u"ього", u"ьому", nullptr},
    {Surname, Male, u"ой", 2, u"ого", u"ому", nullptr},
    {Surname, Female, u"ська", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"цька", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"зька", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"ова", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"ева", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"єва", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"іна", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"їна", 1, u"ої", u"ій", nullptr},
    {Surname, Female, u"ая", 2, u"ої", u"ій", nullptr},

    // Possessive surnames: Іванів, Петров, Пушкін.
    {Surname, Male, u"ів", 2, u"ова", u"ову", u"ові"},
    {Surname, Male, u"їв", 2, u"єва", u"єву", u"єві"},
    {Surname, Male, u"ов", 0, u"а", u"у", nullptr},
    {Surname, Male, u"ев", 0, u"а", u"у", nullptr},
    {Surname, Male, u"єв", 0, u"а", u"у", nullptr},
    {Surname, Male, u"ін", 0, u"а", u"у", nullptr},
    {Surname, Male, u"їн", 0, u"а", u"у", nullptr},

    // A vowel of the last syllable that changes once the word grows: Рябокінь, Кіт, Сокіл,
    // Кривоніс, Гребінь; Соловей, Заєць, Стрілець lose theirs.
    {Surname, Male, u"+кінь", 4, u"коня", u"коню", u"коневі"},
    {Surname, Male, u"+кіт", 3, u"кота", u"коту", u"котові"},
    {Surname, Male, u"+сокіл", 5, u"сокола", u"соколу", u"соколові"},
    {Surname, Male, u"+ніс", 3, u"носа", u"носу", u"носові"},
    {Surname, Male, u"+ріг", 3, u"рога", u"рогу", u"рогові"},
    {Surname, Male, u"+хміль", 5, u"хмеля", u"хмелю", u"хмелеві"},
    {Surname, Male, u"+джміль", 6, u"джмеля", u"джмелю", u"джмелеві"},
    {Surname, Male, u"+кисіль", 6, u"киселя", u"киселю", u"киселеві"},
    {Surname, Male, u"+кріль", 5, u"кроля", u"кролю", u"кролеві"},
    {Surname, Male, u"ідь", 3, u"едя", u"едю", u"едеві"},  // Лебідь, Медвідь
    {Surname, Male, u"+журавель", 8, u"журавля", u"журавлю", u"журавлеві"},
    {Surname, Male, u"^орел", 4, u"орла", u"орлу", u"орлові"},
    {Surname, Male, u"^козел", 5, u"козла", u"козлу", u"козлові"},
    {Surname, Male, u"інь", 3, u"еня", u"еню", u"еневі"},
    {Surname, Male, u"овей", 2, u"'я", u"'ю", u"'єві"},
    {Surname, Male, u"авей", 2, u"'я", u"'ю", u"'єві"},
    {Surname, Male, u"єць", 3, u"йця", u"йцю", u"йцеві"},
    {Surname, Male, u"лець", 3, u"ьця", u"ьцю", u"ьцеві"},
    // The "е" between two consonants and a soft "н" drops out: Шершень, Перстень.
    {Surname, Male, u"**ень", 3, u"ня", u"ню", u"неві"},

    // Soft endings: Андрій, Палій, Гай, Кравець, Василь, Коваль.
    {FirstName, Male, u"й", 1, u"я", u"ю", nullptr},
    {Surname, Male, u"ій", 1, u"я", u"ю", u"єві"},
    {Surname, Male, u"й", 1, u"я", u"ю", u"єві"},
    {Surname, Male, u"ець", 3, u"ця", u"цю", u"цеві"},
    {FirstName, Male, u"ь", 1, u"я", u"ю", nullptr},
    {Surname, Male, u"ь", 1, u"я", u"ю", u"еві"},

    // Men's names and surnames in "-о": Петро, Шевченко, Франко.
    {FirstName, Male, u"о", 1, u"а", u"у", nullptr},
    {Surname, Male, u"о", 1, u"а", u"у", u"ові"},

    // Names and surnames in "-а" and "-я" of either gender: Марія, Ілля, Лука, Ольга,
    // Саша, Олена, Дзюба, Сорока; a vowel before "-я" makes it "-ї": Зоя, Майя, Рая.
    {FirstName | Surname, AnyGender, u"ія", 1, u"ї", u"ї", nullptr},
    {FirstName | Surname, AnyGender, u"'я", 1, u"ї", u"ї", nullptr},  // Дар'я
    {FirstName | Surname, AnyGender, u"оя", 1, u"ї", u"ї", nullptr},
    {FirstName | Surname, AnyGender, u"ея", 1, u"ї", u"ї", nullptr},
    {FirstName | Surname, AnyGender, u"уя", 1, u"ї", u"ї", nullptr},
    {FirstName | Surname, AnyGender, u"йя", 1, u"ї", u"ї", nullptr},
    {FirstName, AnyGender, u"ая", 1, u"ї", u"ї", nullptr},
    {FirstName | Surname, AnyGender, u"*я", 1, u"і", u"і", nullptr},
    {FirstName | Surname, AnyGender, u"ка", 2, u"ки", u"ці", nullptr},
    {FirstName | Surname, AnyGender, u"га", 2, u"ги", u"зі", nullptr},
    {FirstName | Surname, AnyGender, u"ха", 2, u"хи", u"сі", nullptr},
    {FirstName | Surname, AnyGender, u"жа", 1, u"і", u"і", nullptr},
    {FirstName | Surname, AnyGender, u"ча", 1, u"і", u"і", nullptr},
    {FirstName | Surname, AnyGender, u"ша", 1, u"і", u"і", nullptr},
    {FirstName | Surname, AnyGender, u"ща", 1, u"і", u"і", nullptr},
    {FirstName | Surname, AnyGender, u"*а", 1, u"и", u"і", nullptr},

    // Men's names and surnames ending in a consonant: Іван, Олег, Ткач, Ткачук.
    {FirstName, Male, u"*", 0, u"а", u"у", nullptr},
    {Surname, Male, u"ж", 0, u"а", u"у", u"еві"},
    {Surname, Male, u"ч", 0, u"а", u"у", u"еві"},
    {Surname, Male, u"ш", 0, u"а", u"у", u"еві"},
    {Surname, Male, u"щ", 0, u"а", u"у", u"еві"},
    {Surname, Male, u"*", 0, u"а", u"у", u"ові"},
};

// Women's surnames that are adjectives, beside those of the rules ("-ська", "-ова", ...): the
// adjectives' suffixes "-н-" after a consonant or a soft sign (Заболотна, Чорна, Вільна) and
// "-ен-" (Зелена, Скажена), but for the nouns of these lists; the diminutive "-еньк-",
// "-оньк-" (Біленька, Тоненька); "-ч-" after a consonant, "я" or "ю" (Осадча, Гаряча,
// Колюча); and the adjectives of the list below (Сіра, Довга, Біла, Весела, Суха).
const Rule kFeminineAdjective{Surname, Female, u"а", 1, u"ої", u"ій", nullptr};
const auto kNounsInNa = std::to_array<const char16_t*>(
    {u"весна", u"сосна", u"струна", u"копна", u"труна", u"казна", u"мошна", u"стерна"});
const auto kNounsInEna = std::to_array<const char16_t*>(
    {u"олена", u"арена", u"сирена", u"сцена", u"гієна", u"вена", u"антена"});
const auto kAdjectiveEndings = std::to_array<const char16_t*>({u"енька", u"онька", u"*ча", u"яча", u"юча"});
const auto kFeminineAdjectives = std::to_array<const char16_t*>(
    {u"біла",   u"сіра",   u"довга",  u"руда",  u"крива",  u"гладка", u"нова",   u"стара",   u"мала",
     u"велика", u"тиха",   u"сива",   u"лиса",  u"глуха",  u"сліпа",  u"кругла", u"гостра",  u"худа",
     u"жовта",  u"рижа",   u"хижа",   u"люта",  u"дика",   u"ряба",   u"гола",   u"товста",  u"бура",
     u"прудка", u"швидка", u"мудра",  u"добра", u"щедра",  u"хитра",  u"багата", u"весела",  u"суха",
     u"мокра",  u"чиста",  u"тверда", u"жива",  u"пряма",  u"тонка",  u"легка",  u"золота",  u"молода",
     u"горда",  u"груба",  u"бліда",  u"люба",  u"мила",   u"тепла",  u"коротка", u"висока", u"широка",
     u"глибока", u"смілива", u"щаслива", u"красива", u"кучерява", u"русява", u"куца", u"німа", u"кирпата",
     u"вусата", u"чубата", u"горбата", u"носата", u"бородата", u"рогата", u"пузата", u"лукава", u"червона",
     u"солона"});
// A consonant before "-ня" makes a woman's surname a soft adjective (Задорожня, Крайня,
// Горішня), but for these nouns.
const Rule kSoftFeminineAdjective{Surname, Female, u"ня", 2, u"ньої", u"ній", nullptr};
const auto kNounsInNya = std::to_array<const char16_t*>(
    {u"вишня", u"черешня", u"пісня", u"кухня", u"сотня", u"бавовня", u"кошня", u"стайня", u"пекарня", u"броварня"});
// Women's surnames in "-ова" that are nouns, not the feminine of "-ов" (Петрова).
const Rule kFeminineNoun{Surname, Female, u"а", 1, u"и", u"і", nullptr};
const auto kFeminineNouns = std::to_array<const char16_t*>(
    {u"підкова", u"діброва", u"дуброва", u"корова", u"основа", u"полова", u"обнова", u"розмова", u"сова",
     u"голова", u"брова", u"вдова", u"удова"});

// Men's first names whose "і" of the closed last syllable is "о" once the name grows: Федір
// Федора, Тиміш Тимоша. The closing consonant does not tell them: the "і" of Філіп, Леонід,
// Гліб, Охрім, Веніамін, Ерік, Дамір stays.
const auto kAlternatingFirstNames =
    std::to_array<const char16_t*>({u"антін", u"григір", u"нестір", u"нечипір", u"никифір", u"ничипір", u"пимін",
                                    u"прокіп", u"прохір", u"сидір", u"тиміш", u"тихін", u"тодір", u"федір", u"хведір"});

// Men's first names in "-а" or "-я", and women's that end in a consonant.
const auto kMaleNamesInA = std::to_array<const char16_t*>({u"микола", u"микита", u"ілля", u"лука", u"кузьма", u"фома",
                                                           u"хома", u"сава", u"савва", u"данила", u"гаврила", u"ілія"});
const auto kFemaleNamesInConsonant = std::to_array<const char16_t*>({u"любов", u"нінель", u"рахіль"});
const auto kFemaleSurnameEndings =
    std::to_array<const char16_t*>({u"ська", u"цька", u"зька", u"ова", u"ева", u"єва", u"іна", u"їна", u"ая"});

bool isConsonant(QChar c)
{
    return QStringView(u"бвгґджзйклмнпрстфхцчшщ").contains(c);
}

bool endsWith(const QString& word, QStringView ending)
{
    if (ending.startsWith(u'^')) return word == ending.mid(1);
    if (ending.startsWith(u'+')) return word.endsWith(ending.mid(1));
    qsizetype consonants = 0;
    while (consonants < ending.size() && ending[consonants] == u'*') ++consonants;
    const QStringView rest = ending.mid(consonants);
    if (word.size() <= rest.size() || word.size() - rest.size() < consonants || !word.endsWith(rest)) return false;
    for (qsizetype i = 1; i <= consonants; ++i)
        if (!isConsonant(word.at(word.size() - rest.size() - i))) return false;
    return true;
}

template <size_t N>
bool isOneOf(const QString& word, const std::array<const char16_t*, N>& words)
{
    for (const char16_t* candidate : words)
        if (word == QStringView(candidate)) return true;
    return false;
}

template <size_t N>
bool endsWithOneOf(const QString& word, const std::array<const char16_t*, N>& endings)
{
    for (const char16_t* ending : endings)
        if (word.endsWith(QStringView(ending))) return true;
    return false;
}

bool isFeminineAdjective(const QString& lowerWord)
{
    if (isOneOf(lowerWord, kFeminineAdjectives)) return true;
    for (const char16_t* ending : kAdjectiveEndings)
        if (endsWith(lowerWord, ending)) return true;
    const qsizetype size = lowerWord.size();
    const bool softOrHardBeforeNa = size > 3 && lowerWord.endsWith(u"на") &&
                                    (isConsonant(lowerWord.at(size - 3)) || lowerWord.at(size - 3) == u'ь');
    if (softOrHardBeforeNa) return !isOneOf(lowerWord, kNounsInNa);
    return size > 3 && lowerWord.endsWith(u"ена") && !isOneOf(lowerWord, kNounsInEna);
}

bool isSoftFeminineAdjective(const QString& lowerWord)
{
    const qsizetype size = lowerWord.size();
    return size > 3 && lowerWord.endsWith(u"ня") && isConsonant(lowerWord.at(size - 3)) && !isOneOf(lowerWord, kNounsInNya);
}

bool isDeclinable(const QString& word)
{
    static const QRegularExpression kLettersOnly(QStringLiteral("^\\p{L}+(['’ʼ-]\\p{L}+)*$"));
    return kLettersOnly.match(word).hasMatch();
}

int capitals(const QString& word)
{
    int count = 0;
    for (QChar c : word) count += c.isUpper() ? 1 : 0;
    return count;
}

// "ТОВ", "ПП", "ПрАТ": the short forms that name organisations, not people. A short word in
// capitals counts only beside words that are not in capitals, so "ІВАН" of a name written
// wholly in capitals is a name.
bool isAbbreviation(const QString& word, bool nameInCapitals)
{
    for (const QString& piece : word.split(u'-')) {
        if (capitals(piece) < 2) continue;
        if (piece != piece.toUpper() || (piece.size() <= 4 && !nameInCapitals)) return true;
    }
    return false;
}

// The case ending in the letter case of the word: capitals for a word written in capitals,
// else a capital where the letter cut in its place was one.
QString inCaseOf(const QString& word, qsizetype cut, const char16_t* ending)
{
    QString text = QString::fromUtf16(ending);
    const bool capitals = word.size() > 1 && word == word.toUpper() && word != word.toLower();
    if (capitals) return text.toUpper();
    const QStringView cutLetters = QStringView(word).right(cut);
    for (qsizetype i = 0; i < std::min(cutLetters.size(), text.size()); ++i)
        if (cutLetters[i].isUpper()) text[i] = text[i].toUpper();
    return text;
}

// The word in small letters with its apostrophes written one way.
QString forMatching(const QString& word)
{
    QString lower = word.toLower();
    return lower.replace(u'’', u'\'').replace(u'ʼ', u'\'');
}

const Rule* ruleFor(const QString& lowerWord, int part, int gender)
{
    if (part == Surname && gender == Female) {
        if (isOneOf(lowerWord, kFeminineNouns)) return &kFeminineNoun;
        if (isFeminineAdjective(lowerWord)) return &kFeminineAdjective;
        if (isSoftFeminineAdjective(lowerWord)) return &kSoftFeminineAdjective;
    }
    for (const Rule& rule : kRules)
        if ((rule.parts & part) && (rule.genders & gender) && endsWith(lowerWord, rule.ending)) return &rule;
    return nullptr;
}

// A man's first name of the alternating ones with the "і" of its last syllable as the cases
// have it, "о": "Никифір" as "Никифор", "Тиміш" as "Тимош"; a compound name goes by its last
// part; other words stay as they are.
QString alternated(const QString& word, int part, int gender)
{
    if (part != FirstName || gender != Male || !isOneOf(forMatching(word).section(u'-', -1), kAlternatingFirstNames))
        return word;
    const qsizetype vowel = word.size() - 2;
    QString base = word;
    base[vowel] = word.at(vowel).isUpper() ? u'О' : u'о';
    return base;
}

// The word in the case, and its second form (the same when the rule knows one).
std::pair<QString, QString> declineWord(const QString& nominative, int part, int gender, Case grammaticalCase)
{
    const QString word = alternated(nominative, part, gender);
    const Rule* rule = isDeclinable(word) ? ruleFor(forMatching(word), part, gender) : nullptr;
    if (!rule) return {nominative, nominative};
    const QString stem = word.left(word.size() - rule->cut);
    const auto formWith = [&](const char16_t* ending) { return stem + inCaseOf(word, rule->cut, ending); };
    if (grammaticalCase == Case::Genitive) {
        const QString form = formWith(rule->genitive);
        return {form, form};
    }
    const QString form = formWith(rule->dative);
    return {form, rule->dative2 ? formWith(rule->dative2) : form};
}

// Each part of a double surname is declined on its own: Квітка-Основ'яненко.
std::pair<QString, QString> declineSurname(const QString& surname, int gender, Case grammaticalCase)
{
    QStringList first;
    QStringList second;
    for (const QString& piece : surname.split(u'-')) {
        const auto [form, form2] = declineWord(piece, Surname, gender, grammaticalCase);
        first << form;
        second << form2;
    }
    return {first.join(u'-'), second.join(u'-')};
}

QStringList wordsOf(const QString& fullName)
{
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    return fullName.split(kBlanks, Qt::SkipEmptyParts);
}

}  // namespace

PersonName split(const QString& fullName)
{
    const QStringList words = wordsOf(fullName);
    PersonName name;
    name.surname = words.value(0);
    name.surname2 = name.surname;
    name.firstName = words.value(1);
    name.patronymic = words.mid(2).join(u' ');
    return name;
}

bool looksLikePerson(const QString& fullName)
{
    const QStringList words = wordsOf(fullName);
    if (words.size() < 2 || words.size() > 4) return false;
    const bool inCapitals = fullName == fullName.toUpper();
    for (const QString& word : words)
        if (!isDeclinable(word) || isAbbreviation(word, inCapitals)) return false;
    return true;
}

PersonName declineFullName(const QString& fullName, Case grammaticalCase)
{
    const PersonName parts = split(fullName);
    return looksLikePerson(fullName) ? decline(parts, grammaticalCase) : parts;
}

Gender genderOf(const PersonName& name)
{
    const QString patronymic = name.patronymic.toLower();
    if (patronymic.endsWith(u"ич") || patronymic.endsWith(u"іч") || patronymic.endsWith(u"огли") || patronymic.endsWith(u"оглу")) return Gender::Male;
    if (patronymic.endsWith(u"на") || patronymic.endsWith(u"кизи") || patronymic.endsWith(u"кзи")) return Gender::Female;
    const QString first = name.firstName.toLower();
    if (isOneOf(first, kMaleNamesInA)) return Gender::Male;
    if (isOneOf(first, kFemaleNamesInConsonant)) return Gender::Female;
    if (!first.isEmpty()) return first.endsWith(u'а') || first.endsWith(u'я') ? Gender::Female : Gender::Male;
    return endsWithOneOf(name.surname.toLower(), kFemaleSurnameEndings) ? Gender::Female : Gender::Male;
}

PersonName decline(const PersonName& name, Case grammaticalCase)
{
    const int gender = genderOf(name) == Gender::Male ? Male : Female;
    PersonName declined;
    std::tie(declined.surname, declined.surname2) = declineSurname(name.surname, gender, grammaticalCase);
    declined.firstName = declineWord(name.firstName, FirstName, gender, grammaticalCase).first;
    // A patronymic of several words (a Turkic "Мамед огли") is left as it stands.
    declined.patronymic = name.patronymic.contains(u' ')
                              ? name.patronymic
                              : declineWord(name.patronymic, Patronymic, gender, grammaticalCase).first;
    return declined;
}

}  // namespace NameDeclension
