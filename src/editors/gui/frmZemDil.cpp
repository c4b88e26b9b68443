/*
 * Edits one parcel, or a group of selected parcels, through controls found by object name in a
 * table built once in the constructor. ReadSemDilanka fills the IN4-bound rows of
 * ParcelFieldTable, the cadastral-number boxes from the project and parcel, and the XML controls
 * from the parcel's built ParcelInfo block, then snapshots what the controls show. WriteSemDilanka
 * stores back only values that differ from that snapshot or, in group mode, from each control's
 * "Tag" property. AppState's flagSemLoaded gates writing: a read sets it and a clear resets it, so
 * a write after a clear does nothing. Signal handlers rebuild the number from the parcel part,
 * rename the tree node, swap the number lock and fill purpose descriptions.
 */
#include "editors/gui/frmZemDil.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

#include "app/AppState.h"
#include "editors/gui/ParcelEditorLayout.h"
#include "editors/gui/SemControls.h"
#include "editors/gui/SemPages.h"
#include "model/ContourMeasure.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"
#include "platform/ui/gui/jTComboD.h"
#include "tree/TreeNodeText.h"
#include "tree/mTreManipulate.h"

namespace {

using ParcelFieldTable::Binding;
using ParcelFieldTable::Kind;

// Dynamic property name: in group mode each IN4 control keeps under it the value the read showed,
// and the number box always keeps the parcel's stored number; writeIn4 and parcelPartChanged read
// it back.
const char* const kParcelTag = "Tag";

// The XML controls, which clearing empties after the IN4 ones.
const char* const kXmlLists[] = {"CategoryZemel", "CelevoeNew", "FormaVlasnosti", "jTCParcelLocation"};

// The purpose codes that bring a description of their own.
const struct {
    const char* code;
    const char* description;
} kPurposeTexts[] = {
    {"1.2", "Для ведення садівництва"},
    {"1.8", "Для будівництва і обслуговування жилого будинку, господарських будівель і споруд (присадибна "
            "ділянка)"},
};

// Pairs of control names passed to setEnterChain; several names may lead to the same one, as
// AD4TKvartira and TxtDBAdrKorpus both lead to PV1CRejPrava.
const std::vector<SemForm::EnterStep> kParcelEnterChain = {
    {"txtCadastr(6)", "AD11TNazvaPunkt"}, {"AD11TNazvaPunkt", "AD2TNazProezd(0)"}, {"AD3TBud", "AD4TKvartira"},
    {"AD4TKvartira", "PV1CRejPrava"},     {"TxtDBAdrKorpus", "PV1CRejPrava"},      {"PV1CRejPrava", "CVCKodCelIsp"},
    {"CVCKodCelIsp", "PFCKodFormiVL"},    {"MPCOpredUzlKoord", "AD11TNazvaPunkt"},
};

const std::vector<const char*> kParcelSelectAll = {"AD11TNazvaPunkt", "AD3TBud", "AD4TKvartira"};

}  // namespace

frmZemDil::frmZemDil(QWidget* parent) : SemForm(QStringLiteral("frmZemDil"), QStringLiteral("Ділянка"), parent)
{
    auto* pages = new SemPages(QStringLiteral("TabDil"), QStringLiteral("frameDil"), this);
    fillForm(pages);
    ParcelEditorLayout::build(*pages);
    // Must run after the pages are filled and laid out: control() looks only in this table, so a
    // widget created later, or one with no object name, is never found.
    for (QWidget* child : findChildren<QWidget*>())
        if (!child->objectName().isEmpty()) m_byName.insert(child->objectName(), child);
    m_parcelPart = box("txtCadastr(6)");
    m_number = box("SCTxtNomerDil");
    m_unfixed = findChild<QToolButton*>(QStringLiteral("imgUnFixCdstr"));
    m_fixed = findChild<QToolButton*>(QStringLiteral("imgFixCdstr"));
    connect(m_parcelPart, &QLineEdit::textChanged, this, &frmZemDil::parcelPartChanged);
    connect(m_number, &QLineEdit::textChanged, this, &frmZemDil::numberChanged);
    connect(m_unfixed, &QToolButton::clicked, this, &frmZemDil::unlockNumber);
    connect(m_fixed, &QToolButton::clicked, this, &frmZemDil::lockNumber);
    connect(list("CVCKodCelIsp"), &jTComboD::valueChosen, this, &frmZemDil::purposeChosen);
    // The filters route a double-click on TXTDopOpis, a mouse release on lblCompSQ2 and focus on
    // the parcel part into eventFilter.
    control("TXTDopOpis")->installEventFilter(this);
    control("lblCompSQ2")->installEventFilter(this);
    m_parcelPart->installEventFilter(this);
    selectAllOnFocus(kParcelSelectAll);
    setEnterChain(kParcelEnterChain);
    setKeyPreview(true);
}

// By name from a table built once: a group write asks for every control of every parcel.
QWidget* frmZemDil::control(const char* name) const
{
    // A name missing from the table gives nullptr; list() and box() also give nullptr when
    // qobject_cast finds the control is not of their type.
    return m_byName.value(QLatin1String(name));
}

jTComboD* frmZemDil::list(const char* name) const
{
    return qobject_cast<jTComboD*>(control(name));
}

QLineEdit* frmZemDil::box(const char* name) const
{
    return qobject_cast<QLineEdit*>(control(name));
}

// --- Values of the controls --------------------------------------------------------------

QString frmZemDil::valueOf(const Binding& row) const
{
    // Reads with Value::Code, the same form show() writes with, so an untouched control gives back
    // exactly the tag a group read left on it.
    return SemControls::valueOf(control(row.control), SemControls::Value::Code);
}

void frmZemDil::show(const Binding& row, const QString& value)
{
    SemControls::setValue(control(row.control), SemControls::Value::Code, value);
}

QString frmZemDil::memberText(const mPolygon& parcel, const Binding& row)
{
    // Area and perimeter are numbers on the parcel and become locale text here, the area rounded
    // by settings.okrSquare and the perimeter with an empty format; every other row names a
    // QString member of mPolygon.
    if (row.kind == Kind::Area) return VbNumber::FormatLocale(parcel.AS_PlosadUch, app().settings.okrSquare);
    if (row.kind == Kind::Perimeter) return VbNumber::FormatLocale(parcel.PS_PerimetrUch, QString());
    return parcel.*row.member;
}

// A number box whose text is no number keeps the parcel's value: nothing typed by mistake
// may cost the stored area.
void frmZemDil::store(mPolygon& parcel, const Binding& row, const QString& value) const
{
    // Only rows with no member pointer reach the number branch; any such row whose kind is not
    // Area writes the perimeter.
    if (row.member) {
        parcel.*row.member = value;
        return;
    }
    // A text TextToNumber cannot read, such as "abc", leaves the stored measure as it was.
    const std::optional<double> number = clsTextUtil().TextToNumber(value);
    if (!number) return;
    (row.kind == Kind::Area ? parcel.AS_PlosadUch : parcel.PS_PerimetrUch) = *number;
}

// --- The contract ------------------------------------------------------------------------

// Reading changes neither the parcel nor the project: it is not marked modified, and
// the parcel's node keeps its caption.
void frmZemDil::ReadSemDilanka(mPolygon& parcel, bool selMode)
{
    AppState& state = app();
    // Set before the project check, so the flag is true after this call whether or not a project
    // is open.
    state.flagSemLoaded = true;
    mProj* project = state.curProj.get();
    if (!project) return;
    // While m_reading is set, numberChanged returns at once, so filling the number box during the
    // read cannot rename the tree node.
    m_reading = true;
    showCadastralParts(*project, parcel);
    for (const Binding& row : ParcelFieldTable::rows()) show(row, memberText(parcel, row));
    // This tag is what parcelPartChanged puts back into the number box when the parcel part is
    // emptied.
    m_number->setProperty(kParcelTag, parcel.SC_NomUch);
    // In group mode each tag takes the value read back from the control rather than the member, so
    // writeIn4 compares like with like.
    if (selMode)
        for (const Binding& row : ParcelFieldTable::rows()) control(row.control)->setProperty(kParcelTag, valueOf(row));
    showXml(ParcelInfoFields::read(parcel.builtParcelInfo()));
    m_reading = false;
    // Taken after showXml and after m_reading is cleared, so changedXml compares the user's edits
    // with exactly what the controls displayed.
    m_shownXml = xmlValues();
    rememberShown();
}

void frmZemDil::WriteSemDilanka(mPolygon& parcel, bool selMode)
{
    // Nothing is written unless a read filled the controls since the last clear.
    if (!app().flagSemLoaded) return;
    const bool stored = writeIn4(parcel, selMode);
    const ParcelInfoFields::Typed typed = changedXml();
    // When neither an IN4 row nor an XML value changed, the parcel is not touched and the form is
    // not marked modified.
    if (!stored && !typed.any()) return;
    const Settings& settings = app().settings;
    // The ParcelInfo block is rewritten only when some XML value changed; three settings values go
    // along with the changed ones.
    if (typed.any()) ParcelInfoFields::write(parcel, typed, {settings.Purpose_Value, settings.Use_Value, settings.SectionSave});
    markModified();
}

bool frmZemDil::writeIn4(mPolygon& parcel, bool selMode) const
{
    bool stored = false;
    for (const Binding& row : ParcelFieldTable::rows()) {
        const QWidget* box = control(row.control);
        const QString value = valueOf(row);
        // Group mode skips a row whose value still equals its tag, so each selected parcel keeps
        // its own value there; for one parcel a row is skipped when edited() reports its control
        // unchanged.
        if (selMode ? value == box->property(kParcelTag).toString() : !edited(box)) continue;
        store(parcel, row, value);
        stored = true;
    }
    return stored;
}

void frmZemDil::ClearSemDilanka()
{
    // Reset first so that the number-box changes this clearing causes are ignored by numberChanged
    // and leave the tree caption alone.
    app().flagSemLoaded = false;
    // Empties txtCadastr(0) to txtCadastr(6): the six parts showCadastralParts fills plus the
    // parcel part, whose clearing runs parcelPartChanged and resets the number box from its tag.
    for (int part = 0; part < 7; ++part)
        static_cast<QLineEdit*>(m_byName.value(QStringLiteral("txtCadastr(%1)").arg(part)))->clear();
    box("AD2TNazProezd(1)")->clear();
    for (const Binding& row : ParcelFieldTable::rows()) {
        if (auto* code = qobject_cast<jTComboD*>(control(row.control))) code->setText(QString());
        else show(row, QString());
    }
    for (const char* name : kXmlLists) list(name)->setText(QString());
}

void frmZemDil::FocusParcelNumber()
{
    m_parcelPart->setFocus();
    m_parcelPart->selectAll();
}

// --- Reading helpers ---------------------------------------------------------------------

// Parts of the KOATUU code too short to reach them are empty; the parcel part is the
// number's last four characters while the number lies in the project's quarter.
void frmZemDil::showCadastralParts(const mProj& project, const mPolygon& parcel)
{
    // Slices of DS_KodKOATU for the first four boxes: characters 0–1, 2–4, 5–7 and 8–9. A
    // 7-character code fills the first two whole, gives the third only characters 5 and 6, and
    // leaves the fourth empty.
    static constexpr struct {
        int from;
        int length;
    } kKoatuu[] = {{0, 2}, {2, 3}, {5, 3}, {8, 2}};
    const QString parts[] = {project.DS_KodKOATU.mid(kKoatuu[0].from, kKoatuu[0].length),
                             project.DS_KodKOATU.mid(kKoatuu[1].from, kKoatuu[1].length),
                             project.DS_KodKOATU.mid(kKoatuu[2].from, kKoatuu[2].length),
                             project.DS_KodKOATU.mid(kKoatuu[3].from, kKoatuu[3].length),
                             project.SD_ZonaCadastr,
                             project.BC_KvartalCadastr};
    for (int part = 0; part < 6; ++part) {
        // A part made only of spaces shows as empty.
        const QString shown = parts[part].trimmed().isEmpty() ? QString() : parts[part];
        static_cast<QLineEdit*>(m_byName.value(QStringLiteral("txtCadastr(%1)").arg(part)))->setText(shown);
    }
    // Example: number "0010045" with quarter "001" shows "0045"; with quarter "002" the box is
    // emptied; a number whose last four characters are blank leaves the box as it was. Setting the
    // box runs parcelPartChanged, held off the tree by m_reading.
    const QString parcelPart = parcel.SC_NomUch.right(4).trimmed();
    if (parcelPart.isEmpty()) return;
    m_parcelPart->setText(parcel.SC_NomUch.left(3).trimmed() == project.BC_KvartalCadastr ? parcelPart : QString());
}

void frmZemDil::showXml(const ParcelInfoFields::Shown& shown)
{
    // Category, location and street type keep what they showed when the read gives no value;
    // CelevoeNew and FormaVlasnosti are emptied first, so an earlier parcel's values never remain
    // there.
    if (shown.category) list("CategoryZemel")->setCode(*shown.category);
    list("CelevoeNew")->setText(QString());
    showPurpose(shown.purpose);
    // Use goes into the same control after purpose, so when its rule gives a code or a text it
    // replaces the purpose shown.
    showPurpose(shown.use);
    list("FormaVlasnosti")->setText(QString());
    if (shown.ownership) list("FormaVlasnosti")->setCode(*shown.ownership);
    if (shown.location) list("jTCParcelLocation")->setCode(*shown.location);
    if (shown.streetType) box("AD2TNazProezd(1)")->setText(*shown.streetType);
}

void frmZemDil::showPurpose(const std::optional<QString>& text)
{
    if (!text) return;
    // purposeRule decides from the text and app().purposeSections whether it shows as a code or as
    // free text; any other outcome leaves CelevoeNew as it is.
    const ParcelInfoFields::PurposeShown shown = ParcelInfoFields::purposeRule(*text, app().purposeSections);
    using As = ParcelInfoFields::PurposeShown::As;
    if (shown.as == As::Code) list("CelevoeNew")->setCode(shown.value);
    if (shown.as == As::Text) list("CelevoeNew")->setText(shown.value);
}

// --- Writing helpers ---------------------------------------------------------------------

ParcelInfoFields::Typed frmZemDil::xmlValues() const
{
    const jTComboD* purpose = list("CelevoeNew");
    // The same shape serves the snapshot after a read and the comparison on write; purpose joins
    // the list's code and text with the TXTDopOpis description, so changing only the description
    // counts as a purpose change.
    ParcelInfoFields::Typed typed;
    typed.category = list("CategoryZemel")->Code();
    typed.purpose = ParcelInfoFields::Purpose{purpose->Code(), purpose->Text(),
                                              box("TXTDopOpis")->text()};
    typed.ownership = list("FormaVlasnosti")->Code();
    typed.streetType = box("AD2TNazProezd(1)")->text();
    typed.location = list("jTCParcelLocation")->Code();
    typed.settlement = box("AD11TNazvaPunkt")->text();
    typed.streetName = box("AD2TNazProezd(0)")->text();
    typed.building = box("AD3TBud")->text();
    typed.flat = box("AD4TKvartira")->text();
    return typed;
}

// Only what the user changed since the read: a value the read showed goes back neither
// normalised nor, in the group view (which shows no parcel's own XML values), into every
// selected parcel.
ParcelInfoFields::Typed frmZemDil::changedXml() const
{
    ParcelInfoFields::Typed now = xmlValues();
    // Before the first read there is no snapshot and nothing counts as changed.
    if (!m_shownXml) return {};
    const ParcelInfoFields::Typed& shown = *m_shownXml;
    auto keepChanged = [](std::optional<QString>& value, const std::optional<QString>& before) {
        // Equal values, both empty included, drop the field; a field the user emptied stays as an
        // empty value and is written.
        if (value == before) value.reset();
    };
    for (auto place : {&ParcelInfoFields::Typed::category, &ParcelInfoFields::Typed::ownership,
                       &ParcelInfoFields::Typed::streetType, &ParcelInfoFields::Typed::location,
                       &ParcelInfoFields::Typed::settlement, &ParcelInfoFields::Typed::streetName,
                       &ParcelInfoFields::Typed::building, &ParcelInfoFields::Typed::flat})
        keepChanged(now.*place, shown.*place);
    if (now.purpose == shown.purpose) now.purpose.reset();
    // Set from the snapshot whether or not purpose changed.
    now.purposeShown = shown.purpose;
    return now;
}

// --- Events ------------------------------------------------------------------------------

void frmZemDil::parcelPartChanged()
{
    const QString part = m_parcelPart->text();
    if (part.isEmpty()) {
        // An emptied parcel part puts back the number the read stored in the box's tag.
        m_number->setText(m_number->property(kParcelTag).toString());
        return;
    }
    const std::optional<double> number = clsTextUtil().TextToNumber(part);
    const QString quarter = box("txtCadastr(5)")->text();
    // The number is formatted with "0000" and appended to the quarter box's text; a part
    // TextToNumber cannot read, say "4a", goes in as typed, so quarter "001" gives "0014a".
    m_number->setText(quarter + (number ? VbNumber::Format(*number, QStringLiteral("0000")) : part));
}

// The shown parcel's node follows the number being typed, in the form the tree shows
// numbers; a group keeps its captions, and reading or clearing the editor leaves the
// caption alone.
void frmZemDil::numberChanged()
{
    AppState& state = app();
    // Returns during a read, after a clear and with no project open.
    if (!state.flagSemLoaded || m_reading || !state.curProj) return;
    mTreManipulate& tree = treMan();
    const QString key = tree.SelectedItem();
    // Only a single parcel node is renamed: its key must contain 'P' and the tree's set of
    // selected nodes must be empty, which is how a group is told apart.
    if (key.isEmpty() || !key.contains(u'P') || !tree.colSelNodes().isEmpty()) return;
    if (const auto parcel = state.curProj->colPolygons.Item(key))
        tree.setNodeText(key, TreeNodeText::parcelNumbered(*parcel, m_number->text()));
}

void frmZemDil::unlockNumber()
{
    // The flag lives in AppState, where eventFilter reads it; only the visible image swaps, raised
    // above its siblings.
    app().flagNumberUnlocked = true;
    m_fixed->show();
    m_fixed->raise();
    m_unfixed->hide();
}

void frmZemDil::lockNumber()
{
    app().flagNumberUnlocked = false;
    m_unfixed->show();
    m_unfixed->raise();
    m_fixed->hide();
}

void frmZemDil::purposeChosen()
{
    // A typed description is kept; only an empty one, spaces counting as empty, takes the code's
    // text.
    if (!box("TXTDopOpis")->text().trimmed().isEmpty()) return;
    putPurposeText();
}

void frmZemDil::putPurposeText()
{
    // Only codes listed in kPurposeTexts change the box; any other code leaves TXTDopOpis as it
    // is, also on a double-click.
    const QString code = list("CVCKodCelIsp")->Code();
    for (const auto& entry : kPurposeTexts)
        if (code == QLatin1String(entry.code))
            box("TXTDopOpis")->setText(QString::fromUtf8(entry.description));
}

void frmZemDil::recomputeArea()
{
    AppState& state = app();
    const QString key = treMan().SelectedItem();
    // Same parcel-key rule as numberChanged, without the group check.
    if (!state.curProj || key.isEmpty() || !key.contains(u'P')) return;
    const std::shared_ptr<mPolygon> parcel = state.curProj->colPolygons.Item(key);
    if (!parcel) return;
    ContourMeasure::ComputeSq(state.curProj.get(), parcel.get(), nullptr);
    // The parcel holds the measures already: the rounded texts must not be stored over
    // them when the editor is written back.
    for (const auto& [name, text] : {std::pair{"ASTDAreaDil", VbNumber::FormatLocale(parcel->AS_PlosadUch, state.settings.okrSquare)},
                                     std::pair{"PSTDPerimDil", VbNumber::FormatLocale(parcel->PS_PerimetrUch, state.katalog.katFmtDlina)}}) {
        box(name)->setText(text);
        // rememberShown makes edited() report these boxes unchanged, which is how a single-parcel
        // write avoids storing the rounded texts.
        rememberShown(box(name));
    }
    // The parcel itself changed although no control was edited, so the form is marked modified
    // here rather than by a write.
    markModified();
}

bool frmZemDil::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == control("TXTDopOpis")) putPurposeText();
    if (event->type() == QEvent::MouseButtonRelease && watched == control("lblCompSQ2")) recomputeArea();
    // Select-all on focusing the parcel part happens only while the number is unlocked.
    if (event->type() == QEvent::FocusIn && watched == m_parcelPart && app().flagNumberUnlocked)
        m_parcelPart->selectAll();
    // Nothing is consumed here; the base filter decides the result.
    return SemForm::eventFilter(watched, event);
}
