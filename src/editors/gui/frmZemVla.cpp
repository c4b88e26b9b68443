/*
 * Edits one owner, or a group of owners: ReadSemVlasnik fills the IN4-bound controls from
 * kOwnerIn4, the grounds-document rows and boxes, and the XML-only controls, then snapshots and
 * remembers what they show; WriteSemVlasnik stores back only what changed. kOwnerIn4 and
 * m_in4Controls are parallel arrays matched by index, so the table's order governs both reading
 * and writing. The grounds documents live in m_rows, listed in m_lstVDocPid with boxes for the
 * selected row; box edits reach m_rows through the edit wrapper, and m_fillingRows keeps
 * program-driven fills out of it. AppState's flagSemLoaded gates writing, set by a read and reset
 * by a clear.
 */
#include "editors/gui/frmZemVla.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

#include "app/AppState.h"
#include "editors/OwnerXmlFields.h"
#include "editors/gui/SemControls.h"
#include "editors/gui/SemPages.h"
#include "model/mOwner.h"
#include "model/mProj.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "tree/mTreManipulate.h"

namespace {

using SemControls::setValue;
using SemControls::Value;
using SemControls::valueOf;

// The owner's IN4 fields and the controls that show them; group mode compares each
// control's value with its tag. An emptied country is no change in a group. A region or
// district the user gives is written with its word where it takes one (placeWord), also
// for an owner whose file named its places without.
struct OwnerIn4Binding {
    const char* control;
    Value value;
    QString mOwner::*field;
    // For country rows a group write puts an emptied control back to its tag before comparing.
    bool country = false;
    // When set, this bool member becomes true whenever the row is stored.
    bool mOwner::*placeWord = nullptr;
};

// The constructor builds m_in4Controls in this order and readIn4 and writeIn4 pair the two by
// index, so rows may be added or moved only here.
const OwnerIn4Binding kOwnerIn4[] = {
    {"NMTVladName", Value::Text, &mOwner::NM_PibVlasn},
    {"VPTVlDolaVlasn", Value::Text, &mOwner::VP_PravVlasnDola},
    {"AU1CVllAdrCountri", Value::Code, &mOwner::AU_AdressVlasn1_KodStrani, true},
    {"AU2TVlAdrIndex", Value::Text, &mOwner::AU_AdressVlasn2_Index},
    {"AU3CVlAdrOblast", Value::Shown, &mOwner::AU_AdressVlasn3_Oblast, false, &mOwner::AU_OblastWithWord},
    {"AU4CVlAdrRaion", Value::Shown, &mOwner::AU_AdressVlasn4_Raion, false, &mOwner::AU_RaionWithWord},
    {"AU51CVlAdrGorod", Value::Text, &mOwner::AU_AdressVlasn51_SeloNazva},
    {"AU61TVlAdrProezd", Value::Text, &mOwner::AU_AdressVlasn61_PrNazva},
    {"AU7TVlAdrDom", Value::Text, &mOwner::AU_AdressVlasn7_NomBud},
    {"AU8TVlAdrKorpus", Value::Text, &mOwner::AU_AdressVlasn8_NomKorp},
    {"AU9TVlAdrKvartira", Value::Text, &mOwner::AU_AdressVlasn9_NomKv},
    {"KZCVlKategoria", Value::Code, &mOwner::KZ_KodVlasnF6Zem},
    {"jTC_EV(1)", Value::Code, &mOwner::EV_PilgiOpl1_Tip},
    {"mskEV(2)", Value::Text, &mOwner::EV_PilgiOpl2_DataReg},
    {"txtEV(3)", Value::Text, &mOwner::EV_PilgiOpl3_NomReg},
    {"jTC_EV(4)", Value::Code, &mOwner::EV_PilgiOpl4_Realiz},
    {"txtEV(5)", Value::Text, &mOwner::EV_PilgiOpl5_Procent},
    {"mskEV(6)", Value::Text, &mOwner::EV_PilgiOpl6_DataBegin},
    {"mskEV(7)", Value::Text, &mOwner::EV_PilgiOpl7_DataEnd},
    {"KFTVlINKPIPLE", Value::Text, &mOwner::KF_INKfizOsobi},
    {"KUTVlINKorg", Value::Text, &mOwner::KU_INKUredOsobi},
    {"PP1CVlPaspCountri", Value::Code, &mOwner::PP_Pasport1_KodStrani, true},
    {"PP2CVlPaspTip", Value::Code, &mOwner::PP_Pasport2_TipDoc},
    {"PP3TVlPaspSeriaN", Value::Text, &mOwner::PP_Pasport3_SeriaNom},
};

// Dynamic property holding, in group mode, the value each control showed after the read.
const char* const kOwnerTag = "Tag";
// The text of a date mask box left unfilled; it is removed from dates before they are stored or
// tagged, so "__.__.____" becomes empty while "01.02.2003" is kept.
const QString kUnfilledDate = QStringLiteral("__.__.____");

// One closed loop through the first page.
const std::vector<SemForm::EnterStep> kOwnerEnterChain = {
    {"NMTVladName", "AU1CVllAdrCountri"},     {"AU1CVllAdrCountri", "AU3CVlAdrOblast"},
    {"AU3CVlAdrOblast", "AU4CVlAdrRaion"},     {"AU4CVlAdrRaion", "AU51CVlAdrGorod"},
    {"AU51CVlAdrGorod", "AU61TVlAdrProezd"},   {"AU61TVlAdrProezd", "AU7TVlAdrDom"},
    {"AU7TVlAdrDom", "AU8TVlAdrKorpus"},       {"AU8TVlAdrKorpus", "AU9TVlAdrKvartira"},
    {"AU9TVlAdrKvartira", "KZCVlKategoria"},   {"KZCVlKategoria", "PP1CVlPaspCountri"},
    {"PP1CVlPaspCountri", "PP2CVlPaspTip"},    {"PP2CVlPaspTip", "PP3TVlPaspSeriaN"},
    {"PP3TVlPaspSeriaN", "KFTVlINKPIPLE"},     {"KFTVlINKPIPLE", "KUTVlINKorg"},
    {"KUTVlINKorg", "NMTVladName"},
};
const std::vector<const char*> kOwnerSelectAll = {"NMTVladName",      "AU51CVlAdrGorod", "AU61TVlAdrProezd",
                                             "AU7TVlAdrDom",     "AU8TVlAdrKorpus", "AU9TVlAdrKvartira",
                                             "KFTVlINKPIPLE",    "KUTVlINKorg",     "PP3TVlPaspSeriaN"};

// Every data control the clearing empties; the privilege's article and date are no data.
const QStringList kCleared = {
    QStringLiteral("mskPassportIssuedDate"), QStringLiteral("jTxtKemVydan"), QStringLiteral("jTCDocument"),
    QStringLiteral("PZ1CVidDoc"), QStringLiteral("jTxtApprovalAuthority"), QStringLiteral("jTxtDocumentNumber"),
    QStringLiteral("mskDocumentDate"), QStringLiteral("txtPZNomSerBl"), QStringLiteral("txtAdditionalInfo"),
    QStringLiteral("cboLegalModeType"), QStringLiteral("mskStartDate"), QStringLiteral("mskExpirationDate"),
    QStringLiteral("txtGranteeFullName"), QStringLiteral("txtGranteeTaxNumber"),
    QStringLiteral("cboGranteePassportDocumentType"), QStringLiteral("cboGranteePassportSeriesNumber"),
    QStringLiteral("mskGranteePassportIssuedDate"), QStringLiteral("cboGranteePassportIssuanceAuthority"),
    QStringLiteral("cboGranteePassportCitizenship"), QStringLiteral("txtGranteeEDRPOU"),
    QStringLiteral("cboGranteeCountry"), QStringLiteral("cboGranteeRegion"), QStringLiteral("cboGranteeDistrict"),
    QStringLiteral("txtGranteeSettlement"), QStringLiteral("txtGranteeStreet"), QStringLiteral("txtGranteeBuilding"),
    QStringLiteral("txtGranteeBlock"), QStringLiteral("txtGranteeBuildingUnit"), QStringLiteral("txtGranteeZIP")};

// Gathers the owner's six PZO_ members; fillGrounds, the group tags in readIn4 and groundsToWrite
// all start from it.
GroundsFields groundsOf(const mOwner& owner)
{
    return {owner.PZO_PidstNad1_Kod,    owner.PZO_PidstNad_KodXML, owner.PZO_PidstNad2_Data,
            owner.PZO_PidstNad3_NomRih, owner.PZO_PidstNad4_NomBl, owner.PZO_Dop};
}

// The inverse of groundsOf, except that the date loses the unfilled-mask pattern.
void setGrounds(mOwner& owner, const GroundsFields& fields)
{
    owner.PZO_PidstNad1_Kod = fields.in4Kind;
    owner.PZO_PidstNad_KodXML = fields.xmlKind;
    owner.PZO_PidstNad2_Data = QString(fields.date).remove(kUnfilledDate);
    owner.PZO_PidstNad3_NomRih = fields.number;
    owner.PZO_PidstNad4_NomBl = fields.blank;
    owner.PZO_Dop = fields.authority;
}

}  // namespace

frmZemVla::frmZemVla(QWidget* parent) : SemForm(QStringLiteral("frmZemVla"), QStringLiteral("Власник"), parent)
{
    buildPages();
    // Filled after buildPages so the named controls exist, and kept index-aligned with kOwnerIn4.
    for (const OwnerIn4Binding& binding : kOwnerIn4) m_in4Controls.push_back(named<QWidget>(QLatin1String(binding.control)));
    connectEvents();
    selectAllOnFocus(kOwnerSelectAll);
    setEnterChain(kOwnerEnterChain);
    setKeyPreview(true);
}

void frmZemVla::connectEvents()
{
    connect(named<QLineEdit>(QStringLiteral("NMTVladName")), &QLineEdit::textChanged, this, &frmZemVla::nameChanged);
    auto* ownerRegion = named<jTComboD>(QStringLiteral("AU3CVlAdrOblast"));
    auto* granteeRegion = named<jTComboD>(QStringLiteral("cboGranteeRegion"));
    // Choosing a region refills the matching district list, separately for the owner and for the
    // grantee.
    connect(ownerRegion, &jTComboD::valueChosen, this,
            [this, ownerRegion] { SemControls::refillDistricts(*ownerRegion, *named<jTComboD>(QStringLiteral("AU4CVlAdrRaion"))); });
    connect(granteeRegion, &jTComboD::valueChosen, this, [this, granteeRegion] {
        SemControls::refillDistricts(*granteeRegion, *named<jTComboD>(QStringLiteral("cboGranteeDistrict")));
    });
    auto* xmlKind = named<jTComboD>(QStringLiteral("jTCDocument"));
    auto* in4Kind = named<jTComboD>(QStringLiteral("PZ1CVidDoc"));
    auto* authority = named<jTComboD>(QStringLiteral("jTxtApprovalAuthority"));
    auto* date = named<MaskEdBox>(QStringLiteral("mskDocumentDate"));
    // Wraps a change to m_rows: it is skipped while m_fillingRows is set, so boxes filled from a
    // joined owner do not copy into the rows; otherwise the change is applied and the current
    // row's cells are redrawn.
    auto edit = [this](auto change) {
        return [this, change] {
            if (m_fillingRows) return;
            change();
            showRow(m_rows.current());
        };
    };
    connect(xmlKind, &jTComboD::valueChosen, this, edit([this, xmlKind] { m_rows.setXmlKind(xmlKind->Code()); }));
    connect(in4Kind, &jTComboD::valueChosen, this, edit([this, in4Kind] { m_rows.setIn4Kind(in4Kind->Code()); }));
    // The authority takes a free text: what is typed counts as much as what is chosen.
    connect(authority, &jTComboD::currentTextChanged, this, edit([this, authority] { m_rows.setAuthority(authority->Text()); }));
    connect(date, &QLineEdit::textChanged, this, edit([this, date] { m_rows.setDate(date->Text()); }));
    auto* number = named<QLineEdit>(QStringLiteral("jTxtDocumentNumber"));
    auto* blank = named<QLineEdit>(QStringLiteral("txtPZNomSerBl"));
    connect(number, &QLineEdit::textChanged, this, edit([this, number] { m_rows.setNumber(number->text()); }));
    connect(blank, &QLineEdit::textChanged, this, edit([this, blank] { m_rows.setBlank(blank->text()); }));
    // indexOfTopLevelItem gives -1 when there is no current item; selectRow then shows empty boxes
    // if select gives no row.
    connect(m_lstVDocPid, &QTreeWidget::itemSelectionChanged, this, [this] {
        selectRow(m_lstVDocPid->indexOfTopLevelItem(m_lstVDocPid->currentItem()));
    });
    // Actions are told apart by their data string; "add" and "del" change the rows, and any action
    // rebuilds the list and selects the last row.
    connect(m_tlbDoc, &QToolBar::actionTriggered, this, [this](QAction* action) { toolbarAction(action->data().toString()); });
}

// --- The contract ------------------------------------------------------------------------

void frmZemVla::ClearSemVlasnik()
{
    app().flagSemLoaded = false;
    QStringList names;
    for (const OwnerIn4Binding& binding : kOwnerIn4) names << QLatin1String(binding.control);
    // Tags, the XML snapshot and the loaded page are left as they are.
    clearControls(names);
    clearControls(kCleared);
    m_rows.clear();
    // Signals are blocked so emptying the list sends no itemSelectionChanged to selectRow.
    const QSignalBlocker quiet(m_lstVDocPid);
    m_lstVDocPid->clear();
}

void frmZemVla::clearControls(const QStringList& names)
{
    // Value::Shown with an empty text is used for every kind of control.
    for (const QString& name : names) setValue(named<QWidget>(name), Value::Shown, QString());
}

void frmZemVla::ReadSemVlasnik(mOwner& owner, bool selMode)
{
    AppState& state = app();
    state.flagSemLoaded = true;
    state.curSemSmejnik.reset();
    // Grounds come first so that readIn4's group tags are set on boxes that already show this
    // owner's grounds.
    fillGrounds(owner);
    readIn4(owner, selMode);
    // The XML values start from what the controls show now, not from an empty set, before
    // OwnerXmlFields::read fills them from the owner.
    OwnerXmlValues shown = xmlValues();
    OwnerXmlFields::read(owner, shown);
    showXml(shown);
    // Taken from the controls after showXml, so it holds what they display rather than the values
    // read.
    m_shownXml = std::make_unique<OwnerXmlValues>(xmlValues());
    rememberShown();
    releaseBoxes();
    // Group mode stops here: the passport and additional-info boxes are locked only for a single
    // owner.
    if (selMode) return;
    if (const auto missing = OwnerXmlFields::missingPassport(owner))
        for (const char* name : {"jTxtKemVydan", "mskPassportIssuedDate"}) lockBox(named<QWidget>(QLatin1String(name)), *missing);
    if (const auto missing = OwnerXmlFields::missingAdditionalInfo(owner))
        lockBox(named<QWidget>(QStringLiteral("txtAdditionalInfo")), *missing);
}

// Only what the user changed goes back. A group writes only the IN4 fields: the grounds
// and the XML-only data the editor shows are no group's values and would overwrite every
// owner's own.
void frmZemVla::WriteSemVlasnik(mOwner& owner, bool selMode)
{
    if (!app().flagSemLoaded) return;
    // The list of mOwner members writeIn4 set, passed on to OwnerXmlFields::write.
    const OwnerXmlFields::Members stored = writeIn4(owner, selMode);
    if (selMode) {
        // A group marks the form modified only when some IN4 field was stored.
        if (!stored.empty()) markModified();
        return;
    }
    const bool grounds = groundsEdited();
    if (grounds) setGrounds(owner, groundsToWrite(owner));
    const OwnerXmlValues typed = xmlValues();
    // Before any read m_shownXml is empty and a null pointer is passed.
    const Edited<OwnerXmlValues> xml(typed, m_shownXml.get());
    if (stored.empty() && !grounds && !xml.any()) return;
    OwnerXmlFields::write(owner, xml, stored);
    markModified();
}

bool frmZemVla::groundsEdited() const
{
    for (const char* name : {"jTCDocument", "PZ1CVidDoc", "mskDocumentDate", "jTxtDocumentNumber", "txtPZNomSerBl",
                             "jTxtApprovalAuthority"})
        if (edited(named<QWidget>(QLatin1String(name)))) return true;
    // Besides the six grounds boxes, the list of grounds rows is checked as well.
    return edited(m_lstVDocPid);
}

void frmZemVla::readIn4(const mOwner& owner, bool keepTags)
{
    // keepTags is the group flag: the grounds boxes get the owner's raw grounds as tags, the date
    // without the unfilled pattern.
    if (keepTags) {
        const GroundsFields grounds = groundsOf(owner);
        named<QWidget>(QStringLiteral("jTCDocument"))->setProperty(kOwnerTag, grounds.xmlKind);
        named<QWidget>(QStringLiteral("PZ1CVidDoc"))->setProperty(kOwnerTag, grounds.in4Kind);
        named<QWidget>(QStringLiteral("mskDocumentDate"))->setProperty(kOwnerTag, QString(grounds.date).remove(kUnfilledDate));
        named<QWidget>(QStringLiteral("jTxtDocumentNumber"))->setProperty(kOwnerTag, grounds.number);
        named<QWidget>(QStringLiteral("txtPZNomSerBl"))->setProperty(kOwnerTag, grounds.blank);
        named<QWidget>(QStringLiteral("jTxtApprovalAuthority"))->setProperty(kOwnerTag, grounds.authority);
    }
    for (std::size_t i = 0; i < std::size(kOwnerIn4); ++i) {
        const OwnerIn4Binding& binding = kOwnerIn4[i];
        QWidget* control = m_in4Controls[i];
        setValue(control, binding.value, owner.*binding.field);
        // Read back through valueOf rather than copied from the member, so the tag equals what
        // writeIn4 reads from an untouched control.
        if (keepTags) control->setProperty(kOwnerTag, valueOf(control, binding.value));
    }
}

OwnerXmlFields::Members frmZemVla::writeIn4(mOwner& owner, bool selMode)
{
    OwnerXmlFields::Members stored;
    for (std::size_t i = 0; i < std::size(kOwnerIn4); ++i) {
        const OwnerIn4Binding& binding = kOwnerIn4[i];
        QWidget* control = m_in4Controls[i];
        QString value = valueOf(control, binding.value);
        if (selMode) {
            const QString tag = control->property(kOwnerTag).toString();
            // Example: tag "A" and the user empties the country: the control shows "A" again and
            // the row is skipped.
            if (binding.country && value.isEmpty()) {
                setValue(control, Value::Code, tag);
                value = tag;
            }
            if (value == tag) continue;
        } else if (!edited(control)) {
            continue;
        }
        owner.*binding.field = value;
        // Storing a region or district sets its placeWord flag to true, even when the stored value
        // is empty.
        if (binding.placeWord) owner.*binding.placeWord = true;
        stored.push_back(binding.field);
    }
    return stored;
}

OwnerXmlValues frmZemVla::xmlValues() const
{
    // showXml uses the same name and Value pairs, and kCleared lists the same controls; a control
    // added to one of the three must be added to the others.
    auto text = [this](const char* name, Value value = Value::Text) {
        return valueOf(named<QWidget>(QLatin1String(name)), value);
    };
    OwnerXmlValues values;
    values.passportAuthority = text("jTxtKemVydan", Value::Shown);
    values.passportIssuedDate = text("mskPassportIssuedDate");
    values.additionalInfo = text("txtAdditionalInfo");
    values.legalModeType = text("cboLegalModeType", Value::Code);
    values.startDate = text("mskStartDate");
    values.expirationDate = text("mskExpirationDate");
    GranteeValues& grantee = values.grantee;
    grantee.name = text("txtGranteeFullName");
    grantee.taxNumber = text("txtGranteeTaxNumber");
    grantee.edrpou = text("txtGranteeEDRPOU");
    grantee.address = {text("cboGranteeCountry", Value::Code), text("txtGranteeZIP"),
                       text("cboGranteeRegion", Value::Shown), text("cboGranteeDistrict", Value::Shown),
                       text("txtGranteeSettlement"),          text("txtGranteeStreet"),
                       text("txtGranteeBuilding"),            text("txtGranteeBlock"),
                       text("txtGranteeBuildingUnit")};
    grantee.passport.citizenship = text("cboGranteePassportCitizenship", Value::Code);
    grantee.passport.documentType = text("cboGranteePassportDocumentType", Value::Shown);
    grantee.seriesNumber = text("cboGranteePassportSeriesNumber");
    grantee.passport.issuedDate = text("mskGranteePassportIssuedDate");
    grantee.passport.authority = text("cboGranteePassportIssuanceAuthority", Value::Shown);
    return values;
}

void frmZemVla::showXml(const OwnerXmlValues& values)
{
    auto show = [this](const char* name, const QString& text, Value value = Value::Text) {
        setValue(named<QWidget>(QLatin1String(name)), value, text);
    };
    show("jTxtKemVydan", values.passportAuthority, Value::Shown);
    show("mskPassportIssuedDate", values.passportIssuedDate);
    show("txtAdditionalInfo", values.additionalInfo);
    show("cboLegalModeType", values.legalModeType, Value::Code);
    show("mskStartDate", values.startDate);
    show("mskExpirationDate", values.expirationDate);
    const GranteeValues& grantee = values.grantee;
    show("txtGranteeFullName", grantee.name);
    show("txtGranteeTaxNumber", grantee.taxNumber);
    show("txtGranteeEDRPOU", grantee.edrpou);
    show("cboGranteeCountry", grantee.address.country, Value::Code);
    show("txtGranteeZIP", grantee.address.zip);
    show("cboGranteeRegion", grantee.address.region, Value::Shown);
    show("cboGranteeDistrict", grantee.address.district, Value::Shown);
    show("txtGranteeSettlement", grantee.address.settlement);
    show("txtGranteeStreet", grantee.address.street);
    show("txtGranteeBuilding", grantee.address.building);
    show("txtGranteeBlock", grantee.address.block);
    show("txtGranteeBuildingUnit", grantee.address.buildingUnit);
    show("cboGranteePassportCitizenship", grantee.passport.citizenship, Value::Code);
    show("cboGranteePassportDocumentType", grantee.passport.documentType, Value::Shown);
    show("cboGranteePassportSeriesNumber", grantee.seriesNumber);
    show("mskGranteePassportIssuedDate", grantee.passport.issuedDate);
    show("cboGranteePassportIssuanceAuthority", grantee.passport.authority, Value::Shown);
}

// --- Grounds -----------------------------------------------------------------------------

// The joined form shows the first row's values in the boxes without copying them back
// into the row; the single form copies them, so its date cell takes the box's layout.
void frmZemVla::fillGrounds(const mOwner& owner)
{
    const GroundsFields fields = groundsOf(owner);
    // Several rows arrive joined by '|' in the kinds; then m_fillingRows stays set through the box
    // fill, so the boxes show the first row without writing back into it.
    m_fillingRows = fields.in4Kind.contains(u'|') || fields.xmlKind.contains(u'|');
    const GroundsFields shown = m_rows.fill(fields);
    showRows();
    showGroundsBoxes(shown);
    // Cleared before the current row's cells are drawn again.
    m_fillingRows = false;
    showRow(m_rows.current());
}

// Several rows give every field from the rows; one row gives them from the boxes, a kind
// box that shows nothing keeping the owner's kind.
GroundsFields frmZemVla::groundsToWrite(const mOwner& owner) const
{
    // With more than one row every field is the rows' joined value.
    if (m_rows.count() > 1) return m_rows.joined();
    GroundsFields fields = groundsOf(owner);
    const auto* xmlKind = named<jTComboD>(QStringLiteral("jTCDocument"));
    const auto* in4Kind = named<jTComboD>(QStringLiteral("PZ1CVidDoc"));
    // A kind box with no text keeps the owner's kind; the date, number, blank and authority always
    // come from the boxes, empty or not.
    if (!xmlKind->Text().isEmpty()) fields.xmlKind = xmlKind->Code();
    if (!in4Kind->Text().isEmpty()) fields.in4Kind = in4Kind->Code();
    fields.date = named<MaskEdBox>(QStringLiteral("mskDocumentDate"))->Text();
    fields.number = named<QLineEdit>(QStringLiteral("jTxtDocumentNumber"))->text();
    fields.blank = named<QLineEdit>(QStringLiteral("txtPZNomSerBl"))->text();
    fields.authority = named<jTComboD>(QStringLiteral("jTxtApprovalAuthority"))->Text();
    return fields;
}

void frmZemVla::showGroundsBoxes(const GroundsFields& shown)
{
    named<jTComboD>(QStringLiteral("jTCDocument"))->setCode(shown.xmlKind);
    named<jTComboD>(QStringLiteral("PZ1CVidDoc"))->setCode(shown.in4Kind);
    // The date, number and blank boxes emit textChanged on setText, so outside fillGrounds's flag
    // these fills also write into the current row.
    named<MaskEdBox>(QStringLiteral("mskDocumentDate"))->setText(shown.date);
    named<QLineEdit>(QStringLiteral("jTxtDocumentNumber"))->setText(shown.number);
    named<QLineEdit>(QStringLiteral("txtPZNomSerBl"))->setText(shown.blank);
    named<jTComboD>(QStringLiteral("jTxtApprovalAuthority"))->setText(shown.authority);
}

void frmZemVla::showRows()
{
    // The blocker lasts to the end of the method, so neither the rebuild nor setCurrentItem runs
    // selectRow; the boxes are not refreshed here.
    const QSignalBlocker quiet(m_lstVDocPid);
    m_lstVDocPid->clear();
    for (int row = 0; row < m_rows.count(); ++row) {
        new QTreeWidgetItem(m_lstVDocPid);
        showRow(row);
    }
    if (QTreeWidgetItem* current = m_lstVDocPid->topLevelItem(m_rows.current())) m_lstVDocPid->setCurrentItem(current);
}

void frmZemVla::showRow(int row)
{
    QTreeWidgetItem* item = m_lstVDocPid->topLevelItem(row);
    // Returns for a row with no list item or past m_rows.count(), such as -1.
    if (!item || row >= m_rows.count()) return;
    const QStringList cells = m_rows.cells(row);
    for (int column = 0; column < cells.size(); ++column) item->setText(column, cells.at(column));
}

void frmZemVla::selectRow(int row)
{
    const auto shown = m_rows.select(row);
    // When select gives no row, the boxes are emptied with default fields.
    showGroundsBoxes(shown.value_or(GroundsFields{}));
}

void frmZemVla::toolbarAction(const QString& key)
{
    if (key == QLatin1String("add")) m_rows.add();
    if (key == QLatin1String("del")) m_rows.remove(m_lstVDocPid->indexOfTopLevelItem(m_lstVDocPid->currentItem()));
    showRows();
    // Becomes -1 when no rows remain.
    const int last = m_rows.count() - 1;
    if (QTreeWidgetItem* item = m_lstVDocPid->topLevelItem(last)) {
        const QSignalBlocker quiet(m_lstVDocPid);
        m_lstVDocPid->setCurrentItem(item);
    }
    selectRow(last);
}

// --- Events ------------------------------------------------------------------------------

// The shown owner's node caption follows its name, but not while a group is selected.
void frmZemVla::nameChanged()
{
    mTreManipulate& tree = treMan();
    const QString key = tree.SelectedItem();
    // Owner nodes are told apart by an 'O' in their key; a group selection leaves the captions
    // alone.
    if (key.isEmpty() || !key.contains(u'O') || !tree.colSelNodes().isEmpty()) return;
    tree.setNodeText(key, named<QLineEdit>(QStringLiteral("NMTVladName"))->text());
}
