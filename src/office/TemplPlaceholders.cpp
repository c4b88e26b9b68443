#include "office/TemplPlaceholders.h"

#include <QSet>
#include <optional>

#include "app/AppState.h"
#include "cad/stateact/ActFieldTexts.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/BasisPhrase.h"
#include "office/CardDictionaries.h"
#include "office/CardNumberFormat.h"
#include "office/OwnerXmlText.h"
#include "office/RegCardState.h"
#include "office/TemplGroupRows.h"
#include "office/TemplPersonRows.h"
#include "office/TemplPlaceRows.h"
#include "platform/text/InitText.h"
#include "platform/wordproc/PackageDocument.h"

namespace mdlRegCard {

namespace {

using Rows = std::vector<PlaceholderRow>;

// What one build reads; a missing object leaves its rows out.
struct PlaceholderSources {
    const mProj& project;
    const mDocument* document;
    const mPolygon* parcel;
    const mOwner* owner;
    TemplFlavour flavour;
};

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

void addIfSet(Rows& rows, const QString& placeholder, const QString& value)
{
    rows.push_back({placeholder, value, false});
}

void addOwnerAndParcelRows(Rows& rows, const PlaceholderSources& in)
{
    if (in.owner) addGenderAndNameRows(rows, *in.owner);
    if (in.parcel) rows.push_back({QStringLiteral("square"), FormatNum(in.parcel->AS_PlosadUch, app().settings.okrSquare)});
    if (in.owner) {
        rows.push_back({QStringLiteral("iofsi"), InitialsFirst(*in.owner)});
        rows.push_back({QStringLiteral("propiska"), Propiska(*in.owner)});
        rows.push_back({QStringLiteral("ident_kod"), IdentKod(*in.owner)});
        rows.push_back({QStringLiteral("pasport"), in.owner->PP_Pasport3_SeriaNom.trimmed()});
    }
    if (!in.parcel) return;
    rows.push_back({QStringLiteral("adresu"), AdresU(*in.parcel)});
    if (in.flavour == TemplFlavour::Word) {
        rows.push_back({QStringLiteral("adreso"), AdresO(*in.parcel)});
        rows.push_back({QStringLiteral("ndil"), in.parcel->AD_AdressUch5_NomBud.trimmed()});
    }
    rows.push_back({QStringLiteral("kadastr"), mdlGAkt::KadNomOrBlanks(in.project, *in.parcel)});
}

// The parcel's turning points: a contour that closes on its first point lists that point
// twice, and it is one point.
qsizetype vertexCount(const QStringList& contour)
{
    const bool closed = contour.size() > 1 && contour.first() == contour.last();
    return contour.size() - (closed ? 1 : 0);
}

void addBasisRows(Rows& rows, const PlaceholderSources& in)
{
    if (in.parcel) {
        addIfSet(rows, QStringLiteral("celevoe"), in.parcel->TX_OpisUch);
        addIfSet(rows, QStringLiteral("col"), QString::number(vertexCount(in.parcel->ColMetric)));
    }
    if (in.project.xmlLoad ? in.owner != nullptr : in.document != nullptr)
        addIfSet(rows, QStringLiteral("osnovanie"), in.project.xmlLoad ? OsnovanieXML(*in.owner) : OsnovanieIn4(*in.document));
}

// The passport's authority and issue date from the owner's XML, only where the element is.
void addPassportRows(Rows& rows, const mOwner& owner)
{
    if (const auto authority = OwnerXmlText(owner, QStringLiteral(".//Passport/IssuanceAuthority")))
        addIfSet(rows, QStringLiteral("pasp_organ"), *authority);
    if (const auto issued = OwnerXmlText(owner, QStringLiteral(".//Passport/PassportIssuedDate")))
        addIfSet(rows, QStringLiteral("pasp_date"), Init::DateXmlToDots(*issued));
}

void addExtraValueRows(Rows& rows, const mDocument& document)
{
    const QString* values[] = {&document.V1, &document.V2, &document.V3, &document.V4, &document.V5,
                               &document.V6, &document.V7, &document.V8, &document.V9, &document.V10};
    for (int k = 1; k <= 10; ++k) addIfSet(rows, QStringLiteral("v%1").arg(k), *values[k - 1]);
}

bool isReplaced(const PlaceholderRow& row)
{
    return row.always || !isBlank(row.value);
}

// What the rows do when each in turn replaces all its occurrences in the document, found in
// one pass: a placeholder takes the value of its first row that is replaced, and the
// placeholders of rows left standing are kept whole. A value holding placeholders of later
// rows (the basis phrase's "sovet_r") has them replaced as those rows would.
class RowExpansion {
public:
    explicit RowExpansion(const Rows& rows) : m_rows(rows), m_values(rows.size()), m_all(matcherFrom(0)) {}

    const PlaceholderMatcher& all() const { return m_all; }

private:
    PlaceholderMatcher matcherFrom(std::size_t first)
    {
        PlaceholderMatcher matcher;
        QSet<QString> standing;
        for (std::size_t i = first; i < m_rows.size(); ++i) {
            if (isReplaced(m_rows[i]))
                matcher.add(m_rows[i].placeholder, value(i));
            else
                standing.insert(m_rows[i].placeholder);
        }
        for (const QString& placeholder : standing) matcher.keep(placeholder);
        return matcher;
    }

    // The row's value with the placeholders of the rows after it replaced.
    const QString& value(std::size_t row)
    {
        std::optional<QString>& expanded = m_values[row];
        if (!expanded) {
            const QString& given = m_rows[row].value;
            const PlaceholderMatcher later = holdsPlaceholder(given) ? matcherFrom(row + 1) : PlaceholderMatcher();
            expanded = later.isEmpty() ? given : later.replaceIn(given);
        }
        return *expanded;
    }

    // Whether any placeholder of the rows stands in the text; most values hold none.
    bool holdsPlaceholder(const QString& text) const
    {
        for (const PlaceholderRow& row : m_rows)
            if (text.contains(row.placeholder)) return true;
        return false;
    }

    const Rows& m_rows;
    std::vector<std::optional<QString>> m_values;
    PlaceholderMatcher m_all;
};

}  // namespace

std::vector<PlaceholderRow> TemplPlaceholders(TemplFlavour flavour)
{
    Rows rows;
    const State& state = regCard();
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return rows;
    const PlaceholderSources in{*project, state.cardDoc.get(), state.cardPolygon.get(), state.cardOwner.get(), flavour};
    addOwnerAndParcelRows(rows, in);
    addBasisRows(rows, in);
    addPlaceRows(rows, *project);
    if (in.owner && flavour == TemplFlavour::Word) addPassportRows(rows, *in.owner);
    if (in.document) addExtraValueRows(rows, *in.document);
    if (in.parcel) addGroupRows(rows);
    addAdjacentRows(rows, *project);
    return rows;
}

int ReplacePlaceholders(PackageDocument& document, const std::vector<PlaceholderRow>& rows)
{
    return document.replace(RowExpansion(rows).all());
}

int FillPlaceholders(PackageDocument& document, TemplFlavour flavour)
{
    if (!regCard().flagCardSpr) LoadCardSpr();
    return ReplacePlaceholders(document, TemplPlaceholders(flavour));
}

}  // namespace mdlRegCard
