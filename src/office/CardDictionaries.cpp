#include "office/CardDictionaries.h"

#include <QDir>

#include "app/AppState.h"
#include "office/RegCardState.h"
#include "platform/text/UkrainianMonths.h"

namespace mdlRegCard {

namespace {

struct DictionarySource {
    const char16_t* file;
    const char16_t* keyColumn;
    CardDictionary State::*table;
};

// In the order they are read.
const DictionarySource kSources[] = {
    {u"PravDok.csv", u"Kod_pravdok", &State::sprPravDok},
    {u"UKFVZ.csv", u"Kod_formvlas", &State::sprUKFVZ},
    {u"UKCVZ.csv", u"Prizn_f", &State::sprUKCVZ},
};

QString dictionaryPath(const char16_t* file)
{
    return QDir(app().programFolder).filePath(QStringLiteral("Base/") + QString::fromUtf16(file));
}

}  // namespace

void InitMonth()
{
    std::array<QString, 12>& names = regCard().monthRod;
    for (int month = 1; month <= 12; ++month) names[static_cast<std::size_t>(month - 1)] = UkrainianMonths::genitive(month);
}

bool LoadCardSpr()
{
    State& state = regCard();
    state.flagCardSpr = false;
    for (const DictionarySource& source : kSources) (state.*source.table).clear();
    for (const DictionarySource& source : kSources)
        if (!(state.*source.table).load(dictionaryPath(source.file), source.keyColumn, u"Opis")) return false;
    state.flagCardSpr = true;
    return true;
}

QString SprOpis(const QString& code, const CardDictionary& table)
{
    for (const CardDictionary::Entry& entry : table.entries())
        if (entry.key == code) return entry.value;
    return QString();
}

}  // namespace mdlRegCard
