// The owner editor's four pages and their controls.
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <initializer_list>

#include "editors/gui/DocumentToolbar.h"
#include "editors/gui/FieldLook.h"
#include "editors/gui/In4PartGuard.h"
#include "editors/gui/SemControls.h"
#include "editors/gui/SemPages.h"
#include "editors/gui/frmZemVla.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

using namespace SemControls;

// The cap that limitTypedCodes passes to In4PartGuard for the owner's two identification codes and
// the grantee's two.
constexpr int kOwnerCodeLength = 10;

// Controls that buildPages tints with the tool-tip background role; the list spans the owner and
// privilege pages, so it is applied only once all four pages exist, and a name with no control is
// skipped.
const QStringList kToolTipBack = {
    QStringLiteral("NMTVladName"),       QStringLiteral("VPTVlDolaVlasn"),   QStringLiteral("PP3TVlPaspSeriaN"),
    QStringLiteral("KFTVlINKPIPLE"),     QStringLiteral("KUTVlINKorg"),      QStringLiteral("AU2TVlAdrIndex"),
    QStringLiteral("AU51CVlAdrGorod"),   QStringLiteral("AU61TVlAdrProezd"), QStringLiteral("AU7TVlAdrDom"),
    QStringLiteral("AU8TVlAdrKorpus"),   QStringLiteral("AU9TVlAdrKvartira"), QStringLiteral("txtPrivilegeRegName"),
    QStringLiteral("AU1CVllAdrCountri"), QStringLiteral("AU3CVlAdrOblast"),  QStringLiteral("AU4CVlAdrRaion"),
    QStringLiteral("PP1CVlPaspCountri"), QStringLiteral("PP2CVlPaspTip"),    QStringLiteral("KZCVlKategoria"),
    QStringLiteral("jTxtKemVydan")};
// Controls tinted with the button-face role in the same way; they lie on the grounds and privilege
// pages.
const QStringList kButtonFaceBack = {QStringLiteral("jTC_EV(1)"), QStringLiteral("jTC_EV(4)"),
                                     QStringLiteral("PZ1CVidDoc"), QStringLiteral("txtEV(3)"),
                                     QStringLiteral("txtEV(5)"),  QStringLiteral("txtPZNomSerBl")};

// The identification codes take at most ten typed characters; a longer code stored is
// shown and written back whole.
void limitTypedCodes(const QWidget& form, std::initializer_list<const char*> names)
{
    // Each name must already be a QLineEdit child of the form, since the lookup result is
    // dereferenced; the page builders therefore call this after adding their code boxes.
    for (const char* name : names)
        In4PartGuard::guard(*form.findChild<QLineEdit*>(QLatin1String(name)), In4PartGuard::Part::Free, kOwnerCodeLength);
}

}  // namespace

void frmZemVla::buildPages()
{
    // The pages are numbered 1 to 4 in the order added; the stretch loop, showPage and the tinting
    // below rely on those numbers.
    m_pages = new SemPages(QStringLiteral("TabVl"), QStringLiteral("FrameVlasn"), this);
    fillForm(m_pages);
    buildOwnerPage(*m_pages->addPage(1, QStringLiteral("Власник")));
    buildGroundsPage(*m_pages->addPage(2, QStringLiteral("Підстава")));
    buildLegalModePage(*m_pages->addPage(3, QStringLiteral("Право користування")));
    buildPrivilegePage(*m_pages->addPage(4, QStringLiteral("Пільги")));
    // The fields stand at the top of their pages, the room left below them.
    for (int index = 1; index <= 4; ++index) {
        // Each page's layout is the grid that grid(page) set up, hence the static cast. rowCount()
        // is the index just past the last filled row, so the stretch lands on an empty row beneath
        // the fields. The grounds page gets none, leaving its spare height to the document list
        // and the text box.
        auto* rows = static_cast<QGridLayout*>(m_pages->page(index)->layout());
        if (index != 2) rows->setRowStretch(rows->rowCount(), 1);
    }
    // The owner page is the one on show when the form opens.
    m_pages->showPage(1);
    for (const QString& name : kToolTipBack)
        if (QWidget* control = findChild<QWidget*>(name)) FieldLook::tint(*control, QPalette::ToolTipBase);
    for (const QString& name : kButtonFaceBack)
        if (QWidget* control = findChild<QWidget*>(name)) FieldLook::tint(*control, QPalette::Button);
}

// Lays the owner's fields out top to bottom: name, address, identification codes, passport, then
// category and share. mdlSemantics finds code lists and jump targets with findChild on these
// object names, so a renamed control drops out of both.
void frmZemVla::buildOwnerPage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("ПІБ фізичної або юридичної особи"));
    // The name box has no side label and spans both grid columns; the heading above stands in for
    // its label.
    rows.addWidget(textBox(QStringLiteral("NMTVladName")), rows.rowCount(), 0, 1, 2);
    separator(rows);
    heading(rows, QStringLiteral("Адреса громадян та юридичних осіб"));
    addRow(rows, QStringLiteral("країна"), codeList(QStringLiteral("AU1CVllAdrCountri")));
    addRow(rows, QStringLiteral("область"), codeList(QStringLiteral("AU3CVlAdrOblast")));
    addRow(rows, QStringLiteral("район"), codeList(QStringLiteral("AU4CVlAdrRaion")));
    addRow(rows, QStringLiteral("нас.п."), textBox(QStringLiteral("AU51CVlAdrGorod")));
    addRow(rows, QStringLiteral("проїзд"), textBox(QStringLiteral("AU61TVlAdrProezd")));
    addRow(rows, QStringLiteral("№ буд."), textBox(QStringLiteral("AU7TVlAdrDom"), true));
    addRow(rows, QStringLiteral("№ корп."), textBox(QStringLiteral("AU8TVlAdrKorpus"), true));
    addRow(rows, QStringLiteral("№ кв."), textBox(QStringLiteral("AU9TVlAdrKvartira"), true));
    addRow(rows, QStringLiteral("поштовий індекс"), textBox(QStringLiteral("AU2TVlAdrIndex"), true));
    separator(rows);
    heading(rows, QStringLiteral("Ідентифікаційний код"));
    addRow(rows, QStringLiteral("фізичної особи"), textBox(QStringLiteral("KFTVlINKPIPLE"), true));
    addRow(rows, QStringLiteral("юридичної особи"), textBox(QStringLiteral("KUTVlINKorg"), true));
    separator(rows);
    heading(rows, QStringLiteral("Паспортні дані для фізичних осіб"));
    addRow(rows, QStringLiteral("країна"), codeList(QStringLiteral("PP1CVlPaspCountri")));
    addRow(rows, QStringLiteral("тип документу"), codeList(QStringLiteral("PP2CVlPaspTip")));
    addRow(rows, QStringLiteral("Серія та номер"), textBox(QStringLiteral("PP3TVlPaspSeriaN"), true));
    addRow(rows, QStringLiteral("Дата видачі документа"), dateBox(QStringLiteral("mskPassportIssuedDate")));
    addRow(rows, QStringLiteral("Ким видано документ"), codeList(QStringLiteral("jTxtKemVydan"), false));
    separator(rows);
    addRow(rows, QStringLiteral("Код категорії земле-ча (за ф.6 зем.)"), codeList(QStringLiteral("KZCVlKategoria")));
    addRow(rows, QStringLiteral("Частка, %"), textBox(QStringLiteral("VPTVlDolaVlasn"), true));
    // Run last, once both code boxes exist, because limitTypedCodes dereferences its lookups.
    limitTypedCodes(*this, {"KFTVlINKPIPLE", "KUTVlINKorg"});
}

// Two document-name lists, labelled for XML and for IN4, head the page; below the number, date and
// blank boxes come the toolbar and the list of grounds documents, with the free-text additional
// data at the bottom.
void frmZemVla::buildGroundsPage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Підстава надання"));
    addRow(rows, QStringLiteral("назва документа для XML"), codeList(QStringLiteral("jTCDocument")));
    addRow(rows, QStringLiteral("назва документа для IN4"), codeList(QStringLiteral("PZ1CVidDoc")));
    addRow(rows, QStringLiteral("Назва органу"), codeList(QStringLiteral("jTxtApprovalAuthority"), false));
    addRow(rows, QStringLiteral("Номер"), textBox(QStringLiteral("jTxtDocumentNumber"), true));
    addRow(rows, QStringLiteral("Дата"), dateBox(QStringLiteral("mskDocumentDate")));
    addRow(rows, QStringLiteral("Номер бланку"), textBox(QStringLiteral("txtPZNomSerBl"), true));
    m_tlbDoc = DocumentToolbar::make(&page, "tlbDoc");
    rows.addWidget(m_tlbDoc, rows.rowCount(), 0, 1, 2);
    m_lstVDocPid = new QTreeWidget(&page);
    m_lstVDocPid->setObjectName(QStringLiteral("lstVDocPid"));
    m_lstVDocPid->setHeaderLabels({QStringLiteral("Назва"), QStringLiteral("Дата"), QStringLiteral("Номер"),
                                   QStringLiteral("Бланк"), QStringLiteral("Дод.")});
    // Rows form a flat list of documents with five columns (name, date, number, blank, extra), so
    // no expand indicators are drawn at the root.
    m_lstVDocPid->setRootIsDecorated(false);
    rows.addWidget(m_lstVDocPid, rows.rowCount(), 0, 1, 2);
    heading(rows, QStringLiteral("Додаткові дані"));
    m_additionalInfo = new QPlainTextEdit(&page);
    m_additionalInfo->setObjectName(QStringLiteral("txtAdditionalInfo"));
    rows.addWidget(m_additionalInfo, rows.rowCount(), 0, 1, 2);
}

// Repeats the owner page's address, code and passport rows for the grantee of the right of use,
// under names of its own so both sets can be looked up apart. Only one separator is placed here;
// headings alone split the later groups.
void frmZemVla::buildLegalModePage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Вид права користування зем.ділянкою"));
    rows.addWidget(codeList(QStringLiteral("cboLegalModeType")), rows.rowCount(), 0, 1, 2);
    heading(rows, QStringLiteral("Строк дії права"));
    addRow(rows, QStringLiteral("дата початку"), dateBox(QStringLiteral("mskStartDate")));
    addRow(rows, QStringLiteral("датазакінчення"), dateBox(QStringLiteral("mskExpirationDate")));
    separator(rows);
    heading(rows, QStringLiteral("ПІБ фізичної або юридичної особи"));
    rows.addWidget(textBox(QStringLiteral("txtGranteeFullName")), rows.rowCount(), 0, 1, 2);
    heading(rows, QStringLiteral("Адреса громадян та юридичних осіб"));
    addRow(rows, QStringLiteral("країна"), codeList(QStringLiteral("cboGranteeCountry")));
    addRow(rows, QStringLiteral("область"), codeList(QStringLiteral("cboGranteeRegion")));
    addRow(rows, QStringLiteral("район"), codeList(QStringLiteral("cboGranteeDistrict")));
    addRow(rows, QStringLiteral("нас.п."), textBox(QStringLiteral("txtGranteeSettlement")));
    addRow(rows, QStringLiteral("проїзд"), textBox(QStringLiteral("txtGranteeStreet")));
    addRow(rows, QStringLiteral("№ буд."), textBox(QStringLiteral("txtGranteeBuilding"), true));
    addRow(rows, QStringLiteral("№ корп."), textBox(QStringLiteral("txtGranteeBlock"), true));
    addRow(rows, QStringLiteral("№ кв."), textBox(QStringLiteral("txtGranteeBuildingUnit"), true));
    addRow(rows, QStringLiteral("поштовий індекс"), textBox(QStringLiteral("txtGranteeZIP"), true));
    heading(rows, QStringLiteral("Ідентифікаційний код"));
    addRow(rows, QStringLiteral("фізичної особи"), textBox(QStringLiteral("txtGranteeTaxNumber"), true));
    addRow(rows, QStringLiteral("юридичної особи"), textBox(QStringLiteral("txtGranteeEDRPOU"), true));
    heading(rows, QStringLiteral("Паспортні дані для фізичних осіб"));
    addRow(rows, QStringLiteral("країна"), codeList(QStringLiteral("cboGranteePassportCitizenship")));
    addRow(rows, QStringLiteral("тип документу"), codeList(QStringLiteral("cboGranteePassportDocumentType")));
    addRow(rows, QStringLiteral("Серія та номер"), textBox(QStringLiteral("cboGranteePassportSeriesNumber"), true));
    addRow(rows, QStringLiteral("Дата видачі документа"), dateBox(QStringLiteral("mskGranteePassportIssuedDate")));
    addRow(rows, QStringLiteral("Ким видано документ"), codeList(QStringLiteral("cboGranteePassportIssuanceAuthority"), false));
    // As on the owner page, the grantee's two codes are capped once both boxes exist.
    limitTypedCodes(*this, {"txtGranteeTaxNumber", "txtGranteeEDRPOU"});
}

// The privilege page; the end-date box alone gets a tool tip, telling the user to leave it empty
// for a privilege without end.
void frmZemVla::buildPrivilegePage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Пільги що до плати за землю"));
    addRow(rows, QStringLiteral("тип пільги"), codeList(QStringLiteral("jTC_EV(1)")));
    addRow(rows, QStringLiteral("реалізація"), codeList(QStringLiteral("jTC_EV(4)")));
    addRow(rows, QStringLiteral("реєстр. номер"), textBox(QStringLiteral("txtEV(3)"), true));
    addRow(rows, QStringLiteral("частка пільги (%)"), textBox(QStringLiteral("txtEV(5)"), true));
    addRow(rows, QStringLiteral("дата реєстр."), dateBox(QStringLiteral("mskEV(2)")));
    addRow(rows, QStringLiteral("дата початку"), dateBox(QStringLiteral("mskEV(6)")));
    addRow(rows, QStringLiteral("дата закінч."), dateBox(QStringLiteral("mskEV(7)")));
    // Looked up by name after addRow and dereferenced, so this must follow the row that creates
    // the box.
    named<QWidget>(QStringLiteral("mskEV(7)"))
        ->setToolTip(QStringLiteral("Якщо пільга безстрокова, тоді дата закінчення не заповнюється (Поле EV (7))"));
    addRow(rows, QStringLiteral("стаття закону, що передбачає пільгу "), textBox(QStringLiteral("txtPrivilegeRegName"), true));
    addRow(rows, QStringLiteral("дата винек-ня права на пільгу"), dateBox(QStringLiteral("mskPrivilegeRegistrationDate(0)")));
}

// m_separators counts every separator the form builds, giving each a distinct name. Traced through
// the builders: the owner page makes fraAdresVl(0) to fraAdresVl(3), and the legal-mode page's one
// becomes fraAdresVl(4).
void frmZemVla::separator(QGridLayout& grid)
{
    SemControls::separator(grid, QStringLiteral("fraAdresVl(%1)").arg(m_separators++));
}
