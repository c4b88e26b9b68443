#include "office/BasisPhrase.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "app/Init.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "office/OwnerXmlText.h"

namespace mdlRegCard {

namespace {

const char16_t* const kCouncilDecision = u"рішення sovet_r ради raion_r району oblast_r області";
const char16_t* const kAdministrationOrder = u"розпорядження r_adm_r районної державної адміністрації oblast_r області";

const std::pair<const char16_t*, const char16_t*> kXmlDocuments[] = {
    {u"001", kCouncilDecision},
    {u"002", kAdministrationOrder},
    {u"003", u"договор"},
    {u"004", u"свідоцтво про право на спадщину"},
    {u"005", u"рішення суду"},
};

struct In4Basis {
    const char16_t* code;
    const char16_t* phrase;
    // Before the date of a single basis; several bases all take " від ".
    const char16_t* dateJoiner;
    // The deeds name the number of their blank as well.
    bool namesBlank;
};

const In4Basis kIn4Bases[] = {
    {u"РС", kCouncilDecision, u" від ", false},
    {u"РА", kAdministrationOrder, u"  від ", false},
    {u"ДД", u"договор купівлі-продажу земельної ділянки", u"  від ", true},
    {u"ДЯ", u"договор дарування земельної ділянки", u"  від ", true},
    {u"СН", u"свідоцтво про право на спадщину за законом", u"  від ", true},
    {u"СЛ", u"свідоцтво про право на спадщину за заповітом", u"  від ", true},
};

// The pieces of one basis, each as stored.
struct BasisPieces {
    QString date;
    QString number;
    QString blank;
};

// The text of the first element the path finds below the owner's block; empty when none.
QString elementText(const mOwner& owner, const QString& path)
{
    return OwnerXmlText(owner, path).value_or(QString());
}

QString xmlDocumentPhrase(const QString& code)
{
    for (const auto& [listed, phrase] : kXmlDocuments)
        if (code == QStringView(listed)) return QString::fromUtf16(phrase);
    return QString();
}

const In4Basis* in4Basis(const QString& code)
{
    const auto found = std::find_if(std::begin(kIn4Bases), std::end(kIn4Bases),
                                    [&code](const In4Basis& basis) { return code == QStringView(basis.code); });
    return found == std::end(kIn4Bases) ? nullptr : found;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The basis's phrase with its date, number and blank number, each only when it is given.
QString basisPhrase(const In4Basis& basis, const BasisPieces& pieces, QStringView dateJoiner)
{
    QString phrase = QString::fromUtf16(basis.phrase);
    const QString date = QString(pieces.date).remove(QStringLiteral("__.__.____"));
    if (!isBlank(date)) phrase.append(dateJoiner).append(date).append(u" р.");
    if (!isBlank(pieces.number)) phrase += QStringLiteral(" №") + pieces.number;
    if (basis.namesBlank && !isBlank(pieces.blank)) phrase += QStringLiteral(", ") + pieces.blank;
    return phrase;
}

QString oneBasis(const mDocument& document)
{
    const In4Basis* basis = in4Basis(document.PZ_PidstNad1_Kod);
    if (!basis) return QString();
    return basisPhrase(*basis, {document.PZ_PidstNad2_Data, document.PZ_PidstNad3_NomRih, document.PZ_PidstNad4_NomBl},
                       basis->dateJoiner);
}

// The phrases of the bases whose code is known, in order.
QStringList knownBases(const mDocument& document)
{
    const QStringList codes = document.PZ_PidstNad1_Kod.split(u'|');
    const QStringList dates = document.PZ_PidstNad2_Data.split(u'|');
    const QStringList numbers = document.PZ_PidstNad3_NomRih.split(u'|');
    const QStringList blanks = document.PZ_PidstNad4_NomBl.split(u'|');
    QStringList phrases;
    for (qsizetype i = 0; i < codes.size(); ++i)
        if (const In4Basis* basis = in4Basis(codes.at(i)))
            phrases << basisPhrase(*basis, {dates.value(i), numbers.value(i), blanks.value(i)}, u" від ");
    return phrases;
}

QString severalBases(const mDocument& document)
{
    QStringList phrases = knownBases(document);
    if (phrases.size() < 2) return phrases.join(QString());
    const QString last = phrases.takeLast();
    return phrases.join(QStringLiteral(", ")) + QStringLiteral(" та ") + last;
}

}  // namespace

QString OsnovanieXML(const mOwner& owner)
{
    if (!owner.linkProj()) return QString();
    QString phrase = xmlDocumentPhrase(elementText(owner, QStringLiteral(".//Document")));
    const QString number = elementText(owner, QStringLiteral(".//DocumentNumber"));
    if (!isBlank(number)) phrase = (phrase + QStringLiteral(" №") + number).trimmed();
    const QString date = Init::DateXmlToDots(elementText(owner, QStringLiteral(".//DocumentDate")));
    if (!isBlank(date)) phrase = (phrase + QStringLiteral(" від ") + date).trimmed();
    return phrase;
}

QString OsnovanieIn4(const mDocument& document)
{
    return document.PZ_PidstNad1_Kod.contains(u'|') ? severalBases(document) : oneBasis(document);
}

}  // namespace mdlRegCard
