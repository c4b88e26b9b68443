/*
 * Edits a land use's IN4 and XML values on one form, where each of four kinds has its own outer
 * frame with IN4 bindings, area and perimeter boxes and a recompute button, all described in
 * kFrames. ReadSemUgodie fills the kind's IN4 controls and measures. Outside group mode it also
 * fills the restriction, payment and tenancy pages through the RestrictionFields, PaymentFields
 * and TenancyFields helpers, then keeps snapshots of what those pages show. WriteSemUgodie stores
 * the IN4 fields that are edited, or in group mode differ from their tags, plus the measures and
 * the XML values that differ from those snapshots, and marks the project modified only on a
 * change. m_filling is raised while controls are filled, so their change signals do not rename the
 * tree node.
 */
#include "editors/gui/frmUgodie.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <vector>

#include "app/AppState.h"
#include "editors/LoadingCSV.h"
#include "editors/PaymentFields.h"
#include "editors/RestrictionFields.h"
#include "editors/TenancyFields.h"
#include "editors/gui/SemControls.h"
#include "editors/gui/SemPages.h"
#include "formats/mIOfile.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"
#include "platform/ui/gui/ControlTag.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "tree/mTreManipulate.h"

namespace {

using SemControls::setValue;
using SemControls::Value;
using SemControls::valueOf;

// An IN4 field of a kind and the control that shows it. A grouped control keeps its
// Tag in group mode and is written into a group's members when it differs from it; an
// area part is stored with its decimal comma turned into a point.
struct In4Binding {
    const char* control;
    Value value;
    // Pointer to the mUgodie string read and written through landUse.*field.
    QString mUgodie::*field;
    // Only LCTDomKvart clears this, so in group mode that box is neither tagged nor written into
    // members.
    bool grouped = true;
    // Set only for the lease and sublease area parts, LE9TOrSqU and SL6TSbOrSqU.
    bool areaPart = false;
};

}  // namespace

// Each kind's outer frame, its IN4 fields, its area and perimeter boxes and the button
// that recomputes them. A tenancy's area box is also its IN4 area part.
struct KindFrame {
    // Refers to the mUgodie kind constant that frameOf matches against a land use's StrOpis.
    const QString& kind;
    // Outer frame raised by ShowUgodieFrame and searched by ActivateFlashControl.
    const char* frame;
    std::vector<In4Binding> bindings;
    // For lease and sublease this is the same box as the area-part binding, so one edit can reach
    // both the IN4 field and AL_PlosadUg.
    const char* area;
    const char* perimeter;
    // Tool button whose click runs recompute for this frame.
    const char* recompute;
};

namespace {

// Tried in order by frameOf; a kind matching none of the four gets no IN4 read or write.
const KindFrame kFrames[] = {
    {mUgodie::kLandUse,
     "fraUg",
     {{"CNCUgKodF6Zem", Value::Code, &mUgodie::CN_KodUgF6Zem},
      {"UgCodKVZU", Value::Code, &mUgodie::CN_KodUgKVZU},
      {"LCTDomKvart", Value::Text, &mUgodie::LC_NomBudKv, false},
      {"txtMO(1)", Value::Text, &mUgodie::MO_Zastava1_InkBank},
      {"MO2DRegDataU", Value::Text, &mUgodie::MO_Zastava2_DataReg},
      {"txtMO(3)", Value::Text, &mUgodie::MO_Zastava3_RegNom},
      {"txtMO(4)", Value::Text, &mUgodie::MO_Zastava4_SummaZast}},
     "ALTAreaUg",
     "PLTPerimetrUg",
     "lblComputSQUg"},
    {mUgodie::kRestriction,
     "fraObmej",
     {{"LM1CKodServitutU", Value::Code, &mUgodie::LM_PravObmKor1_KodServ},
      {"LM2CTerminU", Value::Code, &mUgodie::LM_PravObmKor2_TerminD},
      {"LM3CPidstavaU", Value::Code, &mUgodie::LM_PravObmKor3_PidstVst},
      {"LM4DRegDataU", Value::Text, &mUgodie::LM_PravObmKor4_DataReg},
      {"LM5TRegNomU", Value::Text, &mUgodie::LM_PravObmKor5_regNomD},
      {"LM6TINKU", Value::Text, &mUgodie::LM_PravObmKor6_Ink},
      {"LM7TStoimU", Value::Text, &mUgodie::LM_PravObmKor7_Stoim},
      {"LS1CObmKodU", Value::Code, &mUgodie::LS_ObmPravVlas1_Kod},
      {"LS2CObmTipU", Value::Code, &mUgodie::LS_ObmPravVlas2_PidstVst},
      {"LS3TObmTermU", Value::Text, &mUgodie::LS_ObmPravVlas3_Termin},
      {"LS4DObmRegU", Value::Text, &mUgodie::LS_ObmPravVlas4_DataReg},
      {"LS5TObmRegNomU", Value::Text, &mUgodie::LS_ObmPravVlas5_RegNomDoc},
      {"LS6TObmINKU", Value::Text, &mUgodie::LS_ObmPravVlas6_Ink}},
     "txtArea_Obm",
     "txtPerimetr_Obm",
     "Label1"},
    {mUgodie::kLease,
     "fraOrenda",
     {{"LE1TOrPIBU", Value::Text, &mUgodie::LE_Or1_PIB},
      {"LE2TOrINKpipleU", Value::Text, &mUgodie::LE_Or2_Ink},
      {"LE3COrVikVladaU", Value::Code, &mUgodie::LE_Or3_OrganRih},
      {"LE4DOrPrinDataU", Value::Text, &mUgodie::LE_Or4_DataDoc},
      {"LE5TOrNomDocumU", Value::Text, &mUgodie::LE_Or5_NomDoc},
      {"LE6DOrRegDataU", Value::Text, &mUgodie::LE_Or6_DataReg},
      {"LE7TOrNomRegU", Value::Text, &mUgodie::LE_Or7_RegNomD},
      {"LE8COrEdIzmU", Value::Code, &mUgodie::LE_Or8_EdIzmer},
      {"LE9TOrSqU", Value::Text, &mUgodie::LE_Or9_PlosIzm, true, true},
      {"LE10TOrOplGRNU", Value::Text, &mUgodie::LE_Or10_OplDen},
      {"LE11TOrOplNatU", Value::Text, &mUgodie::LE_Or11_OplNatur},
      {"LE12TOrOplVidU", Value::Text, &mUgodie::LE_Or12_OplOtrab},
      {"LE13TOrOplInhU", Value::Text, &mUgodie::LE_Or13_OplDR}},
     "LE9TOrSqU",
     "LE_Perimetr",
     "lblComputSqOrenda"},
    {mUgodie::kSublease,
     "fraSubOrenda",
     {{"SL1TSbOrPIBU", Value::Text, &mUgodie::SL_SubOr1_PIB},
      {"SL2TSbOrINKU", Value::Text, &mUgodie::SL_SubOr2_Ink},
      {"SL3DSbOrRegU", Value::Text, &mUgodie::SL_SubOr3_DataReg},
      {"SL4TSbOrRegNomU", Value::Text, &mUgodie::SL_SubOr4_RegNomD},
      {"SL5CSbOrEdIzmU", Value::Code, &mUgodie::SL_SubOr5_EdIzmer},
      {"SL6TSbOrSqU", Value::Text, &mUgodie::SL_SubOr6_PlosIzm, true, true},
      {"SL7TSbOrOplGRNU", Value::Text, &mUgodie::SL_SubOr7_OplDen},
      {"SL8TSbOrOplNatU", Value::Text, &mUgodie::SL_SubOr8_OplNatur},
      {"SL9TSbOrOplVidU", Value::Text, &mUgodie::SL_SubOr9_OplOtrab},
      {"SL10TSbOrOplInhU", Value::Text, &mUgodie::SL_SubOr10_OplDR}},
     "SL6TSbOrSqU",
     "SL_Perimetr",
     "lblComputSqSubOrenda"},
};

const KindFrame* frameOf(const QString& kind)
{
    for (const KindFrame& frame : kFrames)
        if (frame.kind == kind) return &frame;
    // Null for a kind outside kFrames; every caller then skips its IN4 work.
    return nullptr;
}

// A text that is no number leaves the stored value.
void takeNumber(const QString& text, double& stored)
{
    if (const auto number = clsTextUtil().TextToNumber(text)) stored = *number;
}

QString areaText(double area)
{
    // Uses the okrSquare setting, so shown and recomputed areas have the same format.
    return VbNumber::FormatLocale(area, app().settings.okrSquare);
}

}  // namespace

frmUgodie::~frmUgodie() = default;

frmUgodie::frmUgodie(QWidget* parent) : SemForm(QStringLiteral("frmUgodie"), QStringLiteral("Угіддя"), parent)
{
    buildFrames();
    connectEvents();
    // A line edit that is a combo box's own editor has the combo as parent and is left out, so
    // only standalone boxes select their text on focus.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget())) selectAllOnFocus(box);
    setKeyPreview(true);
}

void frmUgodie::connectEvents()
{
    // The two code lists rename the node only while flagSemLoaded is set.
    for (const char* code : {"CNCUgKodF6Zem", "UgCodKVZU"})
        connect(named<jTComboD>(QLatin1String(code)), &jTComboD::valueChosen, this, [this] {
            if (app().flagSemLoaded) refreshNodeText();
        });
    // No flag check is needed here; refreshNodeText's m_filling guard covers reads and clears.
    connect(named<QLineEdit>(QStringLiteral("LCTDomKvart")), &QLineEdit::textChanged, this, &frmUgodie::refreshNodeText);
    for (const KindFrame& frame : kFrames)
        connect(named<QToolButton>(QLatin1String(frame.recompute)), &QToolButton::clicked, this, [this, &frame] { recompute(frame); });
    // Each pattern names a region list at the index and its district list at index+1:
    // jTBenef(1)/(2), jTCDLease(2)/(3) and jTCDSubLease(2)/(3). These are the firstList+1 and
    // firstList+2 slots of PersonControls.
    const std::pair<const char*, int> regions[] = {{"jTBenef(%1)", 1}, {"jTCDLease(%1)", 2}, {"jTCDSubLease(%1)", 2}};
    for (const auto& [names, index] : regions) {
        auto* region = named<jTComboD>(QString::fromLatin1(names).arg(index));
        auto* districts = named<jTComboD>(QString::fromLatin1(names).arg(index + 1));
        connect(region, &jTComboD::valueChosen, this, [region, districts] { SemControls::refillDistricts(*region, *districts); });
    }
    // clicked fires for user clicks, not for setChecked, so code that sets the box calls
    // permanentClicked itself.
    connect(named<QCheckBox>(QStringLiteral("chkPermanent")), &QCheckBox::clicked, this, &frmUgodie::permanentClicked);
    // The filter lets eventFilter catch double-clicks on the lease area box.
    named<QLineEdit>(QStringLiteral("LE9TOrSqU"))->installEventFilter(this);
}

SemPages* frmUgodie::pagesOf(const QString& frameName) const
{
    const QWidget* frame = named<QWidget>(frameName);
    // Null when no widget has that name; otherwise the first SemPages found beneath the frame.
    return frame ? frame->findChild<SemPages*>() : nullptr;
}

void frmUgodie::ShowUgodieFrame(const QString& kind)
{
    const KindFrame* frame = frameOf(kind);
    // An unknown kind leaves the front frame unchanged.
    if (!frame) return;
    // raise() puts this frame on top of its siblings, and m_front keeps its name.
    named<QWidget>(QLatin1String(frame->frame))->raise();
    m_front = QLatin1String(frame->frame);
}

// The flashed control's kind comes to the front with the control's page.
void frmUgodie::ActivateFlashControl()
{
    for (const KindFrame& frame : kFrames) {
        QWidget* outer = named<QWidget>(QLatin1String(frame.frame));
        // Each frame is tested separately, so with no FlashControl set no frame is raised.
        if (FlashControl && outer->isAncestorOf(FlashControl)) ShowUgodieFrame(frame.kind);
    }
    SemForm::ActivateFlashControl();
}

// --- The contract ------------------------------------------------------------------------

void frmUgodie::ClearSemUgodie()
{
    app().flagSemLoaded = false;
    // m_filling stays true until the function returns, so emptying LCTDomKvart does not rename the
    // tree node.
    const QScopedValueRollback<bool> filling(m_filling, true);
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parentWidget())) setValue(box, Value::Text, QString());
    for (jTComboD* list : findChildren<jTComboD*>()) list->setText(QString());
    named<QCheckBox>(QStringLiteral("chkPermanent"))->setChecked(false);
    named<QCheckBox>(QStringLiteral("chkPaid"))->setChecked(false);
    // clearWhenNone is true, so both beneficiary options end up unchecked.
    setChoice(*m_benef, std::nullopt, true);
    // setChecked emits no clicked, so the expiration and duration boxes are re-enabled here by an
    // explicit call.
    permanentClicked();
}

void frmUgodie::ReadSemUgodie(mUgodie& landUse, bool selMode)
{
    AppState& state = app();
    // Lets WriteSemUgodie store again; ClearSemUgodie clears it.
    state.flagSemLoaded = true;
    state.curSemSmejnik.reset();
    const QString kind = kindShown(landUse, selMode);
    releaseBoxes();
    {
        // All filling happens inside this scope, so the change signals it causes do not refresh
        // the node text.
        const QScopedValueRollback<bool> filling(m_filling, true);
        if (const KindFrame* frame = frameOf(kind)) readIn4(*frame, landUse, selMode);
        if (selMode) {
            // Recorded so that WriteSemUgodie can skip group members of another kind.
            m_groupKind = kind;
            ShowUgodieFrame(kind);
        } else {
            // Outside group mode the XML pages are filled for this land use; no frame is raised
            // here.
            readXml(landUse);
        }
    }
    // Snapshots of all four XML groups are taken after filling, in every mode and for every kind,
    // so writeXml's Edited pairs compare with exactly what was shown.
    m_shownRestriction = std::make_unique<RestrictionValues>(restrictionValues());
    m_shownPayment = std::make_unique<PaymentValues>(paymentValues());
    m_shownLease = std::make_unique<TenancyValues>(tenancyValues(Tenancy::Lease));
    m_shownSublease = std::make_unique<TenancyValues>(tenancyValues(Tenancy::Sublease));
    rememberShown();
}

// A group's merged land use has no kind: the group shows its first member's.
QString frmUgodie::kindShown(const mUgodie& landUse, bool selMode) const
{
    if (!selMode) return landUse.StrOpis;
    const auto& selected = treMan().colSelNodes();
    const auto project = app().curProj;
    // keyAt(1) supplies the member taken as first. With no project, no selection or no such land
    // use the kind is empty, and no IN4 is read.
    const auto first = project && !selected.isEmpty() ? project->colUgodies.Item(selected.keyAt(1)) : nullptr;
    return first ? first->StrOpis : QString();
}

// Only what the user changed goes back, and only a change marks the project modified.
void frmUgodie::WriteSemUgodie(mUgodie& landUse, bool selMode)
{
    // With nothing loaded there is nothing to write.
    if (!app().flagSemLoaded) return;
    // In group mode only members of the kind shown are written. For example, in a group shown as a
    // lease, a restriction member is left untouched, so lease fields never land on it.
    if (selMode && landUse.StrOpis != m_groupKind) return;
    bool stored = false;
    if (const KindFrame* frame = frameOf(landUse.StrOpis)) stored = writeIn4(*frame, landUse, selMode);
    // writeXml comes first in the ||, so it runs even when IN4 already stored something.
    if (!selMode) stored = writeXml(landUse) || stored;
    if (stored) markModified();
}

void frmUgodie::readIn4(const KindFrame& frame, const mUgodie& landUse, bool keepTags)
{
    for (const In4Binding& binding : frame.bindings) {
        QWidget* control = named<QWidget>(QLatin1String(binding.control));
        setValue(control, binding.value, landUse.*binding.field);
        // Only grouped controls get a tag, holding the shown value that writeIn4 compares with in
        // group mode.
        if (keepTags && binding.grouped) ControlTag::set(control, valueOf(control, binding.value));
    }
    // The measures are shown in group mode too.
    showMeasures(frame, landUse);
}

// A tenancy's area part left blank or "0" shows the land use's area.
void frmUgodie::showMeasures(const KindFrame& frame, const mUgodie& landUse)
{
    auto* area = named<QLineEdit>(QLatin1String(frame.area));
    const QString shown = area->text().trimmed();
    const bool areaPart = frame.kind == mUgodie::kLease || frame.kind == mUgodie::kSublease;
    // Other kinds always show the land use's area. A lease whose LE9TOrSqU holds "0" shows
    // AL_PlosadUg formatted instead, while one holding "2,5" keeps "2,5".
    if (!areaPart || shown.isEmpty() || shown == QLatin1String("0")) area->setText(areaText(landUse.AL_PlosadUg));
    // The perimeter always has two decimals, e.g. 123.456 shows as 123.46 with the locale's
    // separator.
    named<QLineEdit>(QLatin1String(frame.perimeter))->setText(VbNumber::FormatLocale(landUse.PL_PerimetrUg, QStringLiteral("0.00")));
}

bool frmUgodie::writeIn4(const KindFrame& frame, mUgodie& landUse, bool selMode)
{
    bool stored = false;
    for (const In4Binding& binding : frame.bindings) {
        const QWidget* control = named<QWidget>(QLatin1String(binding.control));
        QString value = valueOf(control, binding.value);
        // Group mode skips ungrouped controls and those still equal to their tag; single mode
        // skips controls not edited.
        if (selMode ? !binding.grouped || value == ControlTag::of(control) : !edited(control)) continue;
        // For example, "2,5" is stored as "2.5".
        if (binding.areaPart) value.replace(u',', u'.');
        landUse.*binding.field = value;
        stored = true;
    }
    // Measures are never written for a group.
    if (selMode) return stored;
    // For a lease the area box is LE9TOrSqU. An edited "2,5" therefore sets LE_Or9_PlosIzm to
    // "2.5" above and AL_PlosadUg to whatever TextToNumber makes of it here.
    for (const auto& [name, measure] : {std::pair{frame.area, &mUgodie::AL_PlosadUg}, std::pair{frame.perimeter, &mUgodie::PL_PerimetrUg}}) {
        const auto* box = named<QLineEdit>(QLatin1String(name));
        if (!edited(box)) continue;
        takeNumber(box->text(), landUse.*measure);
        // stored is set even when takeNumber kept the old number.
        stored = true;
    }
    return stored;
}

void frmUgodie::readXml(mUgodie& landUse)
{
    if (landUse.StrOpis == mUgodie::kRestriction) {
        // The values start from the controls; read replaces what the land use supplies, and the
        // result is shown.
        RestrictionValues values = restrictionValues();
        RestrictionFields::read(landUse, values);
        showRestriction(values);
        // Each box is locked with what missingName or missingTime returns, and only when they
        // return a value.
        if (const auto missing = RestrictionFields::missingName(landUse))
            lockBox(named<QWidget>(QStringLiteral("txtRestrictionName")), *missing);
        if (const auto missing = RestrictionFields::missingTime(landUse))
            for (const char* name : {"mskRestrExpirationDate", "txtRestrDuration"}) lockBox(named<QWidget>(QLatin1String(name)), *missing);
    }
    // Payment is read for every kind.
    PaymentValues payment = paymentValues();
    PaymentFields::read(landUse, payment);
    showPayment(payment);
    for (const Tenancy kind : {Tenancy::Lease, Tenancy::Sublease}) {
        // Only the tenancy matching the kind is read; the other tenancy's controls keep what they
        // show.
        if (landUse.StrOpis != (kind == Tenancy::Lease ? mUgodie::kLease : mUgodie::kSublease)) continue;
        TenancyValues values = tenancyValues(kind);
        TenancyFields::read(landUse, kind, values);
        showTenancy(kind, values);
    }
}

bool frmUgodie::writeXml(mUgodie& landUse)
{
    bool written = false;
    if (landUse.StrOpis == mUgodie::kRestriction) {
        const RestrictionValues typed = restrictionValues();
        const Edited<RestrictionValues> restriction(typed, m_shownRestriction.get());
        RestrictionFields::write(landUse, restriction);
        // Records whether any restriction value differed from its snapshot; write is called
        // whether or not one did.
        written = restriction.any();
    }
    const PaymentValues payment = paymentValues();
    const Edited<PaymentValues> paid(payment, m_shownPayment.get());
    PaymentFields::write(landUse, paid);
    // Payment is written for every kind, as it is read for every kind.
    written = written || paid.any();
    for (const Tenancy kind : {Tenancy::Lease, Tenancy::Sublease}) {
        // Only the tenancy matching the kind is written, compared with its own snapshot.
        if (landUse.StrOpis != (kind == Tenancy::Lease ? mUgodie::kLease : mUgodie::kSublease)) continue;
        const TenancyValues typed = tenancyValues(kind);
        const Edited<TenancyValues> tenancy(typed, kind == Tenancy::Lease ? m_shownLease.get() : m_shownSublease.get());
        TenancyFields::write(landUse, kind, tenancy);
        written = written || tenancy.any();
    }
    return written;
}

// --- Values ------------------------------------------------------------------------------

namespace {

// The controls of a person's address and passport on a page: boxes and lists of one
// control array each, the country, region and district lists from firstList on, the
// settlement, street, building, block and unit boxes from firstBox on, and the ZIP box;
// the passport's citizenship and document type lists, its series, number and authority
// (a box or a list) and its date box.
struct PersonControls {
    // Pattern for the boxes, completed with an index by arg().
    QString boxes;
    // Pattern for the jTComboD lists, completed with an index.
    QString lists;
    // Index of the settlement box; street, building, block and unit follow at +1 to +4.
    int firstBox;
    // Index of the country list; region and district follow at +1 and +2.
    int firstList;
    // Index of the ZIP box within boxes.
    int zip;
    // Index of the citizenship list; the document type list follows at +1.
    int citizenship;
    QString series;
    QString number;
    QString authority;
    QString issuedDate;
};

// Country, region and district are jTBenef(0..2), settlement to unit txtBenef(2..6), ZIP
// txtBenef(7), citizenship and document type jTBenef(3) and (4). txtBenef(0) and (1) carry the
// name and code, which the restriction methods handle.
const PersonControls kBeneficiary{QStringLiteral("txtBenef(%1)"), QStringLiteral("jTBenef(%1)"), 2, 0, 7, 3,
                                  QStringLiteral("txtBenef(8)"),  QStringLiteral("txtBenef(9)"), QStringLiteral("jTBenef(5)"),
                                  QStringLiteral("mskBenef")};

PersonControls tenantControls(Tenancy kind)
{
    const bool lease = kind == Tenancy::Lease;
    const QString boxes = lease ? QStringLiteral("txtLease(%1)") : QStringLiteral("txtSubLease(%1)");
    const QString dates = lease ? QStringLiteral("mskLease(%1)") : QStringLiteral("mskSubLease(%1)");
    // For a lease: country, region and district are jTCDLease(1..3), settlement to unit
    // txtLease(4..8), ZIP txtLease(0), citizenship jTCDLease(9), series to authority
    // txtLease(11..13) and the date mskLease(14). A sublease uses the same indices with the
    // SubLease names.
    return {boxes, lease ? QStringLiteral("jTCDLease(%1)") : QStringLiteral("jTCDSubLease(%1)"), 4, 1, 0, 9,
            boxes.arg(11), boxes.arg(12), boxes.arg(13), dates.arg(14)};
}

QString dates(Tenancy kind)
{
    // Date boxes of a tenancy: index 14 is the passport date, 15 the start and 16 the expiration.
    return kind == Tenancy::Lease ? QStringLiteral("mskLease(%1)") : QStringLiteral("mskSubLease(%1)");
}

template <class Control>
Control* child(const QObject& form, const QString& name)
{
    // The first descendant of that type and name, or null.
    return form.findChild<Control*>(name);
}

QString textOf(const QObject& form, const QString& name)
{
    return valueOf(child<QWidget>(form, name), Value::Text);
}

void showText(const QObject& form, const QString& name, const QString& text)
{
    setValue(child<QWidget>(form, name), Value::Text, text);
}

void readPerson(const QObject& form, const PersonControls& at, PersonValues& person)
{
    const auto box = [&](int index) { return textOf(form, at.boxes.arg(index)); };
    const auto list = [&](int index) { return child<jTComboD>(form, at.lists.arg(index)); };
    // The braces follow AddressValues' member order, not the controls' order, so the ZIP comes
    // second. The country is taken as a code, region and district as shown text.
    person.address = {list(at.firstList)->Code(), box(at.zip),          list(at.firstList + 1)->Text(),
                      list(at.firstList + 2)->Text(), box(at.firstBox), box(at.firstBox + 1),
                      box(at.firstBox + 2),           box(at.firstBox + 3), box(at.firstBox + 4)};
    // Name and code are left as they were; the callers fill them.
    person.passport = {list(at.citizenship)->Code(), list(at.citizenship + 1)->Text(), textOf(form, at.series),
                       textOf(form, at.number),      textOf(form, at.issuedDate),     textOf(form, at.authority)};
}

// A list's shown text, a box's text: the authority is either.
void showPerson(const QObject& form, const PersonControls& at, const PersonValues& person)
{
    const AddressValues& address = person.address;
    child<jTComboD>(form, at.lists.arg(at.firstList))->setCode(address.country);
    child<jTComboD>(form, at.lists.arg(at.firstList + 1))->setText(address.region);
    child<jTComboD>(form, at.lists.arg(at.firstList + 2))->setText(address.district);
    const QString* places[] = {&address.settlement, &address.street, &address.building, &address.block, &address.buildingUnit};
    // The five parts, settlement to unit, go to consecutive boxes starting at firstBox.
    for (int part = 0; part < 5; ++part) showText(form, at.boxes.arg(at.firstBox + part), *places[part]);
    showText(form, at.boxes.arg(at.zip), address.zip);
    const PassportValues& passport = person.passport;
    child<jTComboD>(form, at.lists.arg(at.citizenship))->setCode(passport.citizenship);
    child<jTComboD>(form, at.lists.arg(at.citizenship + 1))->setText(passport.documentType);
    showText(form, at.series, passport.series);
    showText(form, at.number, passport.number);
    showText(form, at.authority, passport.authority);
    showText(form, at.issuedDate, passport.issuedDate);
}

}  // namespace

RestrictionValues frmUgodie::restrictionValues() const
{
    const auto text = [this](const char* name) { return textOf(*this, QLatin1String(name)); };
    const auto* code = named<jTComboD>(QStringLiteral("jTRestrictionCode"));
    // The restriction list gives both its code and its shown text. legalEntity starts unset, and
    // readPerson below fills the beneficiary's address and passport.
    RestrictionValues values{code->Code(), code->Text(), text("txtRestrictionName"),
                             named<jTComboD>(QStringLiteral("jTRestrDocumentType"))->Code(),
                             text("txtRestrDocumentName"), text("mskRestrDocumentDate"),
                             named<QCheckBox>(QStringLiteral("chkPermanent"))->isChecked(), text("mskRestrStartDate"),
                             text("mskRestrExpirationDate"), text("txtRestrDuration"), text("LS3TObmTermU"),
                             std::nullopt, PersonValues{text("txtBenef(0)"), text("txtBenef(1)"), {}, {}}};
    // checkedId() is -1 when neither option is checked, which leaves legalEntity unset; id 1 means
    // a legal entity.
    if (m_benef->checkedId() >= 0) values.legalEntity = m_benef->checkedId() == 1;
    readPerson(*this, kBeneficiary, values.beneficiary);
    return values;
}

void frmUgodie::showRestriction(const RestrictionValues& values)
{
    const auto show = [this](const char* name, const QString& text) { showText(*this, QLatin1String(name), text); };
    named<jTComboD>(QStringLiteral("jTRestrictionCode"))->setCode(values.code);
    show("txtRestrictionName", values.name);
    named<jTComboD>(QStringLiteral("jTRestrDocumentType"))->setCode(values.documentType);
    show("txtRestrDocumentName", values.documentName);
    show("mskRestrDocumentDate", values.documentDate);
    show("mskRestrStartDate", values.startDate);
    named<QCheckBox>(QStringLiteral("chkPermanent"))->setChecked(values.permanent);
    // Called after setting the checkbox and before filling the expiration and duration boxes,
    // because setChecked emits no clicked and their enabled state must follow the permanent flag.
    permanentClicked();
    show("mskRestrExpirationDate", values.expirationDate);
    show("LS3TObmTermU", values.in4Term);
    show("txtRestrDuration", values.duration);
    // With no stored choice, both options are unchecked.
    setChoice(*m_benef, values.legalEntity, true);
    show("txtBenef(0)", values.beneficiary.name);
    show("txtBenef(1)", values.beneficiary.code);
    showPerson(*this, kBeneficiary, values.beneficiary);
}

PaymentValues frmUgodie::paymentValues() const
{
    const auto* money = named<QLineEdit>(QStringLiteral("txtMoneyPayment"));
    // amountsEnabled mirrors whether the money box is enabled; showPayment applies it to both
    // boxes.
    return {named<QCheckBox>(QStringLiteral("chkPaid"))->isChecked(), money->isEnabled(), money->text(),
            named<QLineEdit>(QStringLiteral("txtOtherPayment"))->text()};
}

void frmUgodie::showPayment(const PaymentValues& values)
{
    named<QCheckBox>(QStringLiteral("chkPaid"))->setChecked(values.paid);
    for (const auto& [name, text] : {std::pair{"txtMoneyPayment", values.money}, std::pair{"txtOtherPayment", values.other}}) {
        auto* box = named<QLineEdit>(QLatin1String(name));
        box->setEnabled(values.amountsEnabled);
        box->setText(text);
    }
}

// The tenant's name and code are the IN4 page's; the rest the XML page's.
TenancyValues frmUgodie::tenancyValues(Tenancy kind) const
{
    const PersonControls at = tenantControls(kind);
    const bool lease = kind == Tenancy::Lease;
    TenancyValues values;
    const QButtonGroup* options = lease ? m_leasee : m_subLeasee;
    // A checkedId of -1 leaves legalEntity unset.
    if (options->checkedId() >= 0) values.legalEntity = options->checkedId() == 1;
    values.tenant.name = textOf(*this, lease ? QStringLiteral("LE1TOrPIBU") : QStringLiteral("SL1TSbOrPIBU"));
    values.tenant.code = textOf(*this, lease ? QStringLiteral("LE2TOrINKpipleU") : QStringLiteral("SL2TSbOrINKU"));
    readPerson(*this, at, values.tenant);
    values.startDate = textOf(*this, dates(kind).arg(15));
    values.expirationDate = textOf(*this, dates(kind).arg(16));
    values.duration = textOf(*this, at.boxes.arg(17));
    // A sublease has no rent, executive power or approval document, so it stops here.
    if (!lease) return values;
    // The rent comes from the IN4 box LE10TOrOplGRNU, which readIn4 fills.
    values.moneyRent = textOf(*this, QStringLiteral("LE10TOrOplGRNU"));
    values.executivePower = textOf(*this, at.boxes.arg(18));
    values.approvalDocument = named<jTComboD>(at.lists.arg(19))->Code();
    values.approvalDocumentName = textOf(*this, at.boxes.arg(20));
    return values;
}

void frmUgodie::showTenancy(Tenancy kind, const TenancyValues& values)
{
    const PersonControls at = tenantControls(kind);
    // clearWhenNone is false, so with no stored choice the options keep their state.
    setChoice(kind == Tenancy::Lease ? *m_leasee : *m_subLeasee, values.legalEntity, false);
    showPerson(*this, at, values.tenant);
    showText(*this, dates(kind).arg(15), values.startDate);
    showText(*this, dates(kind).arg(16), values.expirationDate);
    showText(*this, at.boxes.arg(17), values.duration);
    // Only a lease has the executive power and approval fields.
    if (kind != Tenancy::Lease) return;
    showText(*this, at.boxes.arg(18), values.executivePower);
    named<jTComboD>(at.lists.arg(19))->setCode(values.approvalDocument);
    showText(*this, at.boxes.arg(20), values.approvalDocumentName);
}

// With no choice the pair keeps its state, or has both options off.
void frmUgodie::setChoice(QButtonGroup& options, const std::optional<bool>& legalEntity, bool clearWhenNone)
{
    if (legalEntity) {
        // Button id 1 is the legal entity and id 0 the other option.
        options.button(*legalEntity ? 1 : 0)->setChecked(true);
        return;
    }
    if (!clearWhenNone) return;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared.
    options.setExclusive(false);
    for (QAbstractButton* option : options.buttons()) option->setChecked(false);
    options.setExclusive(true);
}

// --- Events ------------------------------------------------------------------------------

// The shown land use's node text: "kind number (code)" for a land use, the kind alone for
// the others; nothing while a group is selected.
void frmUgodie::refreshNodeText()
{
    if (m_filling) return;
    mTreManipulate& tree = treMan();
    const QString key = tree.SelectedItem();
    const auto project = app().curProj;
    // Only a selected key containing 'U' is handled, and nothing is renamed while colSelNodes
    // holds a group.
    if (!project || key.isEmpty() || !key.contains(u'U') || !tree.colSelNodes().isEmpty()) return;
    const auto landUse = project->colUgodies.Item(key);
    if (!landUse) return;
    QString text = landUse->StrOpis;
    if (text == mUgodie::kLandUse) {
        // flagUgKVZU chooses which code list supplies the code in parentheses. For example, number
        // "12" and code "001" give the kind followed by " 12 (001)".
        const char* code = app().settings.flagUgKVZU ? "UgCodKVZU" : "CNCUgKodF6Zem";
        text += u' ' + named<QLineEdit>(QStringLiteral("LCTDomKvart"))->text() + QStringLiteral(" (") +
                named<jTComboD>(QLatin1String(code))->Code() + u')';
    }
    tree.setNodeText(key, text);
}

void frmUgodie::recompute(const KindFrame& frame)
{
    const auto project = app().curProj;
    const QString key = treMan().SelectedItem();
    // Same key guard as refreshNodeText, without the group check.
    if (!project || key.isEmpty() || !key.contains(u'U')) return;
    const auto landUse = project->colUgodies.Item(key);
    if (!landUse) return;
    // ComputeSq writes the area and perimeter into the land use itself.
    ContourMeasure::ComputeSq(project.get(), nullptr, landUse.get());
    // The land use holds the measures already: the rounded texts are not stored over them.
    auto* area = named<QLineEdit>(QLatin1String(frame.area));
    auto* perimeter = named<QLineEdit>(QLatin1String(frame.perimeter));
    area->setText(areaText(landUse->AL_PlosadUg));
    perimeter->setText(VbNumber::FormatLocale(landUse->PL_PerimetrUg, QStringLiteral("0.00")));
    rememberShown(area);
    rememberShown(perimeter);
    // Marked modified here because the computed measures changed the land use, whether or not the
    // form is written later.
    markModified();
}


void frmUgodie::permanentClicked()
{
    // A permanent restriction disables the expiration date and duration boxes; unchecking enables
    // them again.
    const bool limited = !named<QCheckBox>(QStringLiteral("chkPermanent"))->isChecked();
    named<QWidget>(QStringLiteral("mskRestrExpirationDate"))->setEnabled(limited);
    named<QWidget>(QStringLiteral("txtRestrDuration"))->setEnabled(limited);
}

void frmUgodie::copyLeaseArea()
{
    auto* lease = named<QLineEdit>(QStringLiteral("LE9TOrSqU"));
    const QString landUseArea = named<QLineEdit>(QStringLiteral("ALTAreaUg"))->text();
    // Copies only into an empty lease box and only a non-empty land use area, so a typed lease
    // area is never overwritten.
    if (lease->text().trimmed().isEmpty() && !landUseArea.trimmed().isEmpty()) lease->setText(landUseArea);
}

bool frmUgodie::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to SemForm, so the double-click is not consumed.
    if (event->type() == QEvent::MouseButtonDblClick && watched == named<QObject>(QStringLiteral("LE9TOrSqU"))) copyLeaseArea();
    return SemForm::eventFilter(watched, event);
}
