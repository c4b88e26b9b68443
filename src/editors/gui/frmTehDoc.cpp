/*
 * Edits a document's IN4 fields and the documentation values of its exchange-file block through
 * tables that pair each control name with a field, so reading, writing and clearing are loops over
 * kIn4, kXml and kIn4InXml. The constructor builds the pages and the hidden frame, then indexes
 * every named child widget so control() can find controls by name. ReadSemDoc shows the document
 * and takes a snapshot of the XML values in m_shownXml. WriteSemDoc stores only the IN4 fields
 * that changed: in group mode it compares them with their tags, otherwise it uses edited(). It
 * also stores the XML values that differ from that snapshot. The grounds rows live in m_grounds,
 * and their boxes write each change straight into the current row and its tree item.
 */
#include "editors/gui/frmTehDoc.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

#include "app/AppState.h"
#include "editors/DeliveryPersonCopy.h"
#include "editors/DocumentationXmlFields.h"
#include "editors/gui/SemControls.h"
#include "editors/gui/SemPages.h"
#include "editors/gui/TehDocLayout.h"
#include "model/mDocument.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "tree/mTreManipulate.h"

namespace {

using Values = DocumentationXmlValues;
using SemControls::setValue;
using SemControls::Value;
using SemControls::valueOf;

// Name of the dynamic property in which readIn4, in group mode, keeps each IN4 control's shown
// value. writeIn4 then skips a control whose value still equals it, and ClearSemDoc empties it.
const char* const kTag = "Tag";

// The IN4 fields of the document and their controls; a group writes those whose control
// no longer shows what its tag kept.
const struct {
    const char* control;
    // Tells SemControls whether to read and set the control as a code or as plain text.
    Value as;
    // Pointer to the mDocument string that readIn4 shows and writeIn4 assigns, both through
    // document.*member.
    QString mDocument::*member;
} kIn4[] = {
    {"FLTNomDoc", Value::Text, &mDocument::FL_RegNomTechDoc},
    {"TD1CTehDocKod", Value::Code, &mDocument::TD_TipTechDok1_Tip},
    {"TD2Dsklad", Value::Text, &mDocument::TD_TipTechDok2_Data},
    {"GA1CDocKod", Value::Code, &mDocument::GA_DocumNaPravo1_Vid},
    {"GA2TNomSerBlanka", Value::Text, &mDocument::GA_DocumNaPravo2_SerNomBl},
    {"GA3TNomRegBookRada", Value::Text, &mDocument::GA_DocumNaPravo3_NomBookReg},
    {"GA4TNomRegAkt", Value::Text, &mDocument::GA_DocumNaPravo4_RegNom},
    {"GA5DDocDatReg", Value::Text, &mDocument::GA_DocumNaPravo5_DataReg},
};

// The controls of the exchange file's values. Delivery rows are the ones the button
// "Читать данные из владельца" shows again.
struct XmlBinding {
    const char* control;
    Value as;
    // Returns a reference into the Values struct, so one entry serves both xmlValues, which
    // assigns through it, and showXml, which reads through it.
    QString& (*field)(Values&);
    // Set only on the delivery-person rows; showXml with deliveryOnly and readDeliveryFromOwner
    // touch just these.
    bool delivery = false;
};

// GA3TNomRegBookRada is also in kIn4, so its single text feeds both the IN4 member and
// registrationBookNumber. The rows marked Value::Code are read and set as codes.
const XmlBinding kXml[] = {
    {"DocumentationTypeTag", Value::Code, [](Values& v) -> QString& { return v.documentationType; }},
    {"mskApprovalActDate", Value::Text, [](Values& v) -> QString& { return v.approvalActDate; }},
    {"mskRegistrationDate", Value::Text, [](Values& v) -> QString& { return v.registrationDate; }},
    {"txtRegistrationAuthority", Value::Text, [](Values& v) -> QString& { return v.registrationAuthority; }},
    {"txtApprovalAuthority", Value::Text, [](Values& v) -> QString& { return v.approvalAuthority; }},
    {"txtApprovalNumber", Value::Text, [](Values& v) -> QString& { return v.approvalNumber; }},
    {"mskApprovalDate", Value::Text, [](Values& v) -> QString& { return v.approvalDate; }},
    {"txtApprovalDocument", Value::Text, [](Values& v) -> QString& { return v.approvalDocument; }},
    {"ExpertiseRequired", Value::Code, [](Values& v) -> QString& { return v.expertiseRequired; }},
    {"txtExpertiseAuthority", Value::Text, [](Values& v) -> QString& { return v.expertiseAuthority; }},
    {"ExpertOpinion", Value::Code, [](Values& v) -> QString& { return v.expertOpinion; }},
    {"mskExpertiseDate", Value::Text, [](Values& v) -> QString& { return v.expertiseDate; }},
    {"txtExpertiseNumber", Value::Text, [](Values& v) -> QString& { return v.expertiseNumber; }},
    {"jTCActInfo(0)", Value::Code, [](Values& v) -> QString& { return v.stateActType; }},
    {"GA3TNomRegBookRada", Value::Text, [](Values& v) -> QString& { return v.registrationBookNumber; }},
    {"txtActInfo(8)", Value::Text, [](Values& v) -> QString& { return v.sectionNumber; }},
    {"txtActInfo(0)", Value::Text, [](Values& v) -> QString& { return v.signerNames[0]; }},
    {"txtActInfo(1)", Value::Text, [](Values& v) -> QString& { return v.signerPositions[0]; }},
    {"txtActInfo(2)", Value::Text, [](Values& v) -> QString& { return v.signerNames[1]; }},
    {"txtActInfo(3)", Value::Text, [](Values& v) -> QString& { return v.signerPositions[1]; }},
    {"txtActInfo(4)", Value::Text, [](Values& v) -> QString& { return v.registeredBy; }},
    {"txtActInfo(5)", Value::Text, [](Values& v) -> QString& { return v.registeredByPosition; }},
    {"jTCActInfo(1)", Value::Code, [](Values& v) -> QString& { return v.entitlementDocument; }},
    {"txtActInfo(6)", Value::Text, [](Values& v) -> QString& { return v.entitlementAuthority; }},
    {"txtActInfo(7)", Value::Text, [](Values& v) -> QString& { return v.entitlementNumber; }},
    {"mskActInfo", Value::Text, [](Values& v) -> QString& { return v.entitlementDate; }},
    {"txtDeliveryPerson(0)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.name; }, true},
    {"txtDeliveryPerson(1)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.code; }, true},
    {"jTxtDeliveryPerson(0)", Value::Code, [](Values& v) -> QString& { return v.delivery.person.address.country; }, true},
    {"jTxtDeliveryPerson(1)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.region; }, true},
    {"jTxtDeliveryPerson(2)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.district; }, true},
    {"txtDeliveryPerson(2)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.settlement; }, true},
    {"txtDeliveryPerson(3)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.street; }, true},
    {"txtDeliveryPerson(4)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.building; }, true},
    {"txtDeliveryPerson(5)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.block; }, true},
    {"txtDeliveryPerson(6)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.buildingUnit; }, true},
    {"txtDeliveryPerson(7)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.address.zip; }, true},
    {"jTxtDeliveryPerson(3)", Value::Code, [](Values& v) -> QString& { return v.delivery.person.passport.citizenship; }, true},
    {"jTxtDeliveryPerson(4)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.passport.documentType; }, true},
    {"txtDeliveryPerson(8)", Value::Text, [](Values& v) -> QString& { return v.delivery.seriesNumber; }, true},
    {"mskDeliveryPersonPassportIssuedDate", Value::Text,
     [](Values& v) -> QString& { return v.delivery.person.passport.issuedDate; }, true},
    {"jTxtDeliveryPerson(5)", Value::Text, [](Values& v) -> QString& { return v.delivery.person.passport.authority; }, true},
    {"txtDeliveryPerson(9)", Value::Text, [](Values& v) -> QString& { return v.delivery.additionalInfo; }, true},
};

// The IN4 boxes whose values the exchange file holds as well; written, never shown from it.
const XmlBinding kIn4InXml[] = {
    {"TD2Dsklad", Value::Text, [](Values& v) -> QString& { return v.draftingDate; }},
    {"FLTNomDoc", Value::Text, [](Values& v) -> QString& { return v.bookNumber; }},
    {"GA2TNomSerBlanka", Value::Text, [](Values& v) -> QString& { return v.blankSeriesNumber; }},
    {"GA4TNomRegAkt", Value::Text, [](Values& v) -> QString& { return v.registrationNumber; }},
    {"GA5DDocDatReg", Value::Text, [](Values& v) -> QString& { return v.issueDate; }},
};

// One closed loop, through fields of pages 1 and 2 and of the hidden frame.
const std::vector<SemForm::EnterStep> kEnterChain = {
    {"TD1CTehDocKod", "TD3TDocNameOrgVikon"}, {"TD3TDocNameOrgVikon", "TD4TDocPIBvikon"},
    {"TD4TDocPIBvikon", "GA1CDocKod"},        {"GA1CDocKod", "PZ1CVidDoc"},
    {"PZ1CVidDoc", "PZ3TNomDoc"},             {"PZ3TNomDoc", "PZ4TNomSerBl"},
    {"PZ4TNomSerBl", "PZ2DPrin"},             {"PZ2DPrin", "TD1CTehDocKod"},
};
// Boxes handed to selectAllOnFocus in the constructor; all three are also steps of kEnterChain.
const std::vector<const char*> kSelectAll = {"TD4TDocPIBvikon", "PZ3TNomDoc", "PZ4TNomSerBl"};

}  // namespace

// Order matters here. The pages and the hidden frame must exist before the loop below indexes the
// named children, because control() only finds widgets present in m_byName. The region lookup,
// connectGrounds and the tables all depend on that index.
frmTehDoc::frmTehDoc(QWidget* parent) : SemForm(QStringLiteral("frmTehDoc"), QStringLiteral("Документація"), parent)
{
    m_pages = new SemPages(QStringLiteral("TabDoc"), QStringLiteral("FrameDoc"), this);
    fillForm(m_pages);
    TehDocLayout::build(*m_pages);
    TehDocLayout::buildHiddenFrame(*this);
    // If two widgets share an object name, the later one replaces the earlier in the hash, because
    // QHash::insert overwrites.
    for (QWidget* child : findChildren<QWidget*>())
        if (!child->objectName().isEmpty()) m_byName.insert(child->objectName(), child);
    m_documentList = findChild<QTreeWidget*>(QStringLiteral("lstVDocumentList"));
    m_groundsList = findChild<QTreeWidget*>(QStringLiteral("lstVDocPid"));
    // Each toolbar action carries its key in its data; documentListAction acts on "add" and "del"
    // only.
    connect(findChild<QToolBar*>(QStringLiteral("Toolbar1")), &QToolBar::actionTriggered, this,
            [this](QAction* action) { documentListAction(action->data().toString()); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdDelivery")), &QPushButton::clicked, this,
            &frmTehDoc::readDeliveryFromOwner);
    // Choosing a region refills the district list jTxtDeliveryPerson(2) for that region.
    auto* region = static_cast<jTComboD*>(control("jTxtDeliveryPerson(1)"));
    connect(region, &jTComboD::valueChosen, this,
            [region, this] { SemControls::refillDistricts(*region, *static_cast<jTComboD*>(control("jTxtDeliveryPerson(2)"))); });
    connectGrounds();
    selectAllOnFocus(kSelectAll);
    setEnterChain(kEnterChain);
}

frmTehDoc::~frmTehDoc() = default;

// Returns null for a name the constructor did not index. Callers cast or dereference the result
// directly, so every name in the tables has to exist on the built form.
QWidget* frmTehDoc::control(const char* name) const
{
    return m_byName.value(QString::fromUtf8(name));
}

// --- The contract ------------------------------------------------------------------------

void frmTehDoc::ReadSemDoc(mDocument& document, bool selMode)
{
    AppState& state = app();
    // Marks the form as loaded. WriteSemDoc writes nothing until this is set, and ClearSemDoc
    // resets it.
    state.flagSemLoaded = true;
    // Tags are kept only in group mode, where writeIn4 compares against them.
    readIn4(document, selMode);
    mProj* project = state.curProj.get();
    // No XML is shown in group mode or without a project. A null block leaves the XML controls as
    // they were.
    const XmlElem block = project && !selMode ? DocumentationXmlFields::builtBlockOf(*project, document) : XmlElem();
    if (block) {
        // The values start from what the controls show, so a field the block does not supply keeps
        // its shown value. The list is emptied so that values holds only the block's codes.
        Values values = xmlValues();
        values.documentList.clear();
        DocumentationXmlFields::read(block, values);
        showXml(values, false);
        // Appends rows to the tree; existing rows are removed only by ClearSemDoc or by the
        // toolbar's "del".
        showDocumentList(values.documentList);
    }
    // The snapshot is taken after showing, in every mode. WriteSemDoc's Edited is therefore built
    // against exactly what the user was shown.
    m_shownXml = std::make_unique<Values>(xmlValues());
    // Records the shown control values as the baseline for the later edited() checks.
    rememberShown();
}

// Only what the user changed goes back, and only a change marks the project modified.
void frmTehDoc::WriteSemDoc(mDocument& document, bool selMode)
{
    AppState& state = app();
    // With nothing loaded (after ClearSemDoc, or before any read) nothing is written, so emptied
    // controls never overwrite a document.
    if (!state.flagSemLoaded) return;
    // IN4 is written first. As a result the IN4 blank number stores the untrimmed text, while the
    // trimmed text set below reaches the XML through kIn4InXml's blankSeriesNumber.
    const bool stored = writeIn4(document, selMode);
    auto* blank = static_cast<QLineEdit*>(control("GA2TNomSerBlanka"));
    // Trims only an edited box outside group mode, e.g. " AB 123 " becomes "AB 123".
    if (!selMode && edited(blank)) blank->setText(blank->text().trimmed());
    const Values typed = xmlValues();
    // Built from the typed values and the snapshot ReadSemDoc took; write receives the whole pair.
    const Edited<Values> xml(typed, m_shownXml.get());
    // Group mode never writes XML, just as ReadSemDoc never shows it there.
    const bool anyXml = !selMode && state.curProj && xml.any();
    if (anyXml) DocumentationXmlFields::write(DocumentationXmlFields::blockOf(*state.curProj, document), xml);
    // The project is marked modified only when an IN4 field or an XML value was actually stored.
    if (stored || anyXml) markModified();
}

void frmTehDoc::ClearSemDoc()
{
    // Cleared first, so a WriteSemDoc before the next read does nothing.
    app().flagSemLoaded = false;
    for (const auto& binding : kIn4) {
        // Every control is emptied as text, code lists included. Its tag is emptied too, so no old
        // group value is compared later.
        setValue(control(binding.control), Value::Text, QString());
        control(binding.control)->setProperty(kTag, QString());
    }
    // m_shownXml keeps the last snapshot until the next ReadSemDoc replaces it.
    for (const XmlBinding& binding : kXml) setValue(control(binding.control), Value::Text, QString());
    m_documentList->clear();
}

void frmTehDoc::readIn4(const mDocument& document, bool keepTags)
{
    for (const auto& binding : kIn4) {
        QWidget* box = control(binding.control);
        setValue(box, binding.as, document.*binding.member);
        // The tag stores what the control shows after setValue, not the raw member, so writeIn4
        // compares a shown value with a shown value.
        if (keepTags) box->setProperty(kTag, valueOf(box, binding.as));
    }
}

bool frmTehDoc::writeIn4(mDocument& document, bool selMode) const
{
    bool stored = false;
    for (const auto& binding : kIn4) {
        const QWidget* box = control(binding.control);
        const QString value = valueOf(box, binding.as);
        // In group mode, a control still equal to its tag is skipped; in single mode, only edited
        // controls are stored. For example, with tag "12" and box "12" the member is left alone,
        // while box "13" stores "13".
        if (selMode ? value == box->property(kTag).toString() : !edited(box)) continue;
        document.*binding.member = value;
        stored = true;
    }
    return stored;
}

DocumentationXmlValues frmTehDoc::xmlValues() const
{
    Values values;
    // kIn4InXml is filled after kXml, so the fields shared with IN4 come from their IN4 boxes.
    for (const XmlBinding& binding : kXml) binding.field(values) = valueOf(control(binding.control), binding.as);
    for (const XmlBinding& binding : kIn4InXml) binding.field(values) = valueOf(control(binding.control), binding.as);
    // Column 0 of each top-level row, the code, becomes one entry of documentList.
    for (int row = 0; row < m_documentList->topLevelItemCount(); ++row)
        values.documentList << m_documentList->topLevelItem(row)->text(0);
    return values;
}

// Takes a non-const reference only because the field accessors return QString&; the values are
// only read.
void frmTehDoc::showXml(DocumentationXmlValues& values, bool deliveryOnly)
{
    // When deliveryOnly is true, only the delivery rows are set and every other control keeps what
    // it shows.
    for (const XmlBinding& binding : kXml)
        if (binding.delivery || !deliveryOnly) setValue(control(binding.control), binding.as, binding.field(values));
}

// Rows read from the exchange file: the code and its title, no key and no tag.
void frmTehDoc::showDocumentList(const QStringList& codes)
{
    // Needs a current project. ReadSemDoc reaches this only with a block, and it looks a block up
    // only when curProj is set.
    const ModelContext& context = app().curProj->context();
    for (const QString& code : codes)
        new QTreeWidgetItem(m_documentList, {code, mdlPreobr::GetDocumentTitle(context, code)});
}

// --- The delivery person -----------------------------------------------------------------

void frmTehDoc::readDeliveryFromOwner()
{
    AppState& state = app();
    mTreManipulate& tree = treMan();
    const QString node = tree.SelectedItem();
    // Nothing happens without a project or a selected node, or when the selected node key contains
    // "Root".
    if (!state.curProj || node.isEmpty() || node.contains(QLatin1String("Root"))) return;
    const auto document = DeliveryPersonCopy::documentOfNode(*state.curProj, node, tree.nodes().parentKey(node));
    // The delivery controls are emptied before the document check, so a node without a document
    // leaves them blank.
    for (const XmlBinding& binding : kXml)
        if (binding.delivery) setValue(control(binding.control), Value::Text, QString());
    if (!document) return;
    // Starts from the controls, whose delivery rows are now blank, so any delivery field
    // readDelivery leaves unset is shown empty.
    Values values = xmlValues();
    DocumentationXmlFields::readDelivery(DeliveryPersonCopy::copy(*state.curProj, *document), values.delivery);
    showXml(values, true);
}

// --- The lists ---------------------------------------------------------------------------

void frmTehDoc::documentListAction(const QString& key)
{
    // "del" empties the whole list whatever row is selected. "add" does nothing when no
    // chooseDocuments hook is installed.
    if (key == QLatin1String("del")) m_documentList->clear();
    if (key == QLatin1String("add") && app().hooks.chooseDocuments) app().hooks.chooseDocuments(*m_documentList, this);
}

void frmTehDoc::connectGrounds()
{
    connect(findChild<QToolBar*>(QStringLiteral("tlbDoc")), &QToolBar::actionTriggered, this,
            [this](QAction* action) { groundsAction(action->data().toString()); });
    // A click on a top-level row selects that row; indexOfTopLevelItem gives -1 for any other
    // item.
    connect(m_groundsList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { selectGroundsRow(m_groundsList->indexOfTopLevelItem(item)); });
    // Wraps a box's change so that, after the change is written into m_grounds' current row, that
    // row's cells in the tree are refreshed.
    auto edit = [this](auto change) {
        return [this, change] {
            change();
            showGroundsRow();
        };
    };
    auto* kind = static_cast<jTComboD*>(control("PZ1CVidDoc"));
    auto* date = static_cast<MaskEdBox*>(control("PZ2DPrin"));
    auto* number = static_cast<QLineEdit*>(control("PZ3TNomDoc"));
    auto* blank = static_cast<QLineEdit*>(control("PZ4TNomSerBl"));
    auto* authority = static_cast<QLineEdit*>(control("PZ_dod"));
    // The kind list is tracked by valueChosen and the other boxes by textChanged. textChanged also
    // fires when selectGroundsRow sets the boxes.
    connect(kind, &jTComboD::valueChosen, this, edit([this, kind] { m_grounds.setIn4Kind(kind->Code()); }));
    connect(date, &QLineEdit::textChanged, this, edit([this, date] { m_grounds.setDate(date->Text()); }));
    connect(number, &QLineEdit::textChanged, this, edit([this, number] { m_grounds.setNumber(number->text()); }));
    connect(blank, &QLineEdit::textChanged, this, edit([this, blank] { m_grounds.setBlank(blank->text()); }));
    connect(authority, &QLineEdit::textChanged, this,
            edit([this, authority] { m_grounds.setAuthority(authority->text()); }));
}

// Whatever the key, the last row is selected afterwards and shown in the boxes.
void frmTehDoc::groundsAction(const QString& key)
{
    if (key == QLatin1String("add")) {
        // The model row and its empty tree item are added together, which keeps the tree's row
        // indices equal to m_grounds'.
        m_grounds.add();
        new QTreeWidgetItem(m_groundsList);
    }
    // -1 when no row is current.
    const int selected = m_groundsList->indexOfTopLevelItem(m_groundsList->currentItem());
    // The last remaining row is never deleted. For example, with rows 0..2 and row 1 current,
    // "del" removes row 1 from both the model and the tree and leaves 2 rows.
    if (key == QLatin1String("del") && selected >= 0 && m_grounds.count() > 1) {
        m_grounds.remove(selected);
        delete m_groundsList->takeTopLevelItem(selected);
    }
    // With two rows left, last is 1 and that row becomes current. With none, last is -1,
    // topLevelItem returns null and no item is made current.
    const int last = m_grounds.count() - 1;
    if (QTreeWidgetItem* item = m_groundsList->topLevelItem(last)) m_groundsList->setCurrentItem(item);
    selectGroundsRow(last);
}

// The boxes show the row; their change signals find the row current and write the shown
// values back, so a "-" cell comes back empty.
void frmTehDoc::selectGroundsRow(int row)
{
    const std::optional<GroundsFields> shown = m_grounds.select(row);
    // A row that select does not return is shown as empty boxes.
    const GroundsFields fields = shown.value_or(GroundsFields{});
    static_cast<jTComboD*>(control("PZ1CVidDoc"))->setCode(fields.in4Kind);
    static_cast<MaskEdBox*>(control("PZ2DPrin"))->setText(fields.date);
    static_cast<QLineEdit*>(control("PZ3TNomDoc"))->setText(fields.number);
    static_cast<QLineEdit*>(control("PZ4TNomSerBl"))->setText(fields.blank);
    static_cast<QLineEdit*>(control("PZ_dod"))->setText(fields.authority);
    // Refreshes the tree cells from the row, which now holds what the boxes show.
    showGroundsRow();
}

void frmTehDoc::showGroundsRow()
{
    const int row = m_grounds.current();
    QTreeWidgetItem* item = m_groundsList->topLevelItem(row);
    // Nothing to refresh when the current row has no tree item, e.g. row -1.
    if (!item) return;
    const QStringList cells = m_grounds.cells(row);
    // Only as many columns are written as cells() returns.
    for (int column = 0; column < cells.size(); ++column) item->setText(column, cells.at(column));
}
