/*
 * Lays out the documentation editor's pages from tables of rows. Each Row names a control kind, an
 * object name, a caption and an optional tint, and addRow turns it into a caption and a control in
 * the page's two-column grid, with captions in column 0, controls in column 1, and full-width rows
 * spanning both. build fills pages 1 to 4 from their tables, adds page 5 with a tab and page 6
 * without one, limits the identification code's length, and brings page 1 forward.
 * buildHiddenFrame fills a frame beyond the form's left edge from the grounds table.
 */
#include "editors/gui/TehDocLayout.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <vector>

#include "app/gui/Twips.h"
#include "editors/gui/DocumentToolbar.h"
#include "editors/gui/FieldLook.h"
#include "editors/gui/SemControls.h"
#include "editors/gui/SemPages.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/MultiLineBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace TehDocLayout {

namespace {

// Wide: the caption above a box as wide as the page. FreeCode: a list that takes a free
// text. List: a document list under its toolbar (name: "toolbar|list").
enum class W { Heading, Text, Centred, Wide, Code, FreeCode, Date, Multi, List, Button };

// One line of a page table: kind decides how addRow places it, name becomes the control's object
// name (empty for headings), and caption is the label or the button's text.
struct Row {
    W kind;
    const char* name;
    const char* caption;
    QPalette::ColorRole colour = QPalette::NoRole;  // the background role of a tinted control
};

constexpr int kCodeLength = 10;
// Short names for the two tint roles used in the tables below.
constexpr QPalette::ColorRole I = QPalette::ToolTipBase;
constexpr QPalette::ColorRole F = QPalette::Button;
// The hidden frame's size, converted to pixels in buildHiddenFrame.
constexpr int kFrameWidth = 3735;   // twips
constexpr int kFrameHeight = 8775;  // twips

// Rows appear on the page top to bottom in table order; a List row's name is split at '|' into its
// toolbar and its list.
const std::vector<Row> kDocumentation = {
    {W::Code, "DocumentationTypeTag", "Вид документації (XML)"},
    {W::Code, "TD1CTehDocKod", "Вид документації (IN4)", F},
    {W::Date, "TD2Dsklad", "Дата складання"},
    {W::Date, "mskApprovalActDate", "Дата акта пр.-передачі "},
    {W::Heading, "", "Реєстраційні дані документації"},
    {W::Text, "FLTNomDoc", "обліковий номер", I},
    {W::Date, "mskRegistrationDate", "дата"},
    {W::Text, "txtRegistrationAuthority", "органу, що зареєстрував документацію"},
    {W::Heading, "", "Перелік документів"},
    {W::List, "Toolbar1|lstVDocumentList", ""},
    {W::Heading, "", "Затвердження документації"},
    {W::Text, "txtApprovalAuthority", "орган, який затвердив документацію"},
    {W::Text, "txtApprovalNumber", "номер"},
    {W::Date, "mskApprovalDate", "дата прийняття"},
    {W::Text, "txtApprovalDocument", "назва документа"},
};

const std::vector<Row> kStateAct = {
    {W::Code, "jTCActInfo(0)", "Тип державного акта (XML)"},
    {W::Code, "GA1CDocKod", "Тип державного акта (IN4)", F},
    {W::Centred, "GA3TNomRegBookRada", "№ книги", I},
    {W::Centred, "txtActInfo(8)", "№ розділу"},
    {W::Centred, "GA2TNomSerBlanka", "серія та № бланку", I},
    {W::Centred, "GA4TNomRegAkt", "реєстраційний номер", I},
    {W::Date, "GA5DDocDatReg", "дата видачи ДА"},
    {W::Wide, "txtActInfo(0)", "Перша особа, яка підписала державний акт "},
    {W::Text, "txtActInfo(1)", "посада"},
    {W::Wide, "txtActInfo(2)", "Друга особа, яка підписала державний акт "},
    {W::Text, "txtActInfo(3)", "посада"},
    {W::Wide, "txtActInfo(4)", "Особа, яка зареєструвала державний акт "},
    {W::Text, "txtActInfo(5)", "посада"},
    {W::Heading, "", "Підстава набуття державного акту"},
    {W::Code, "jTCActInfo(1)", "назва документу"},
    {W::Text, "txtActInfo(6)", "назва органу"},
    {W::Text, "txtActInfo(7)", "номер"},
    {W::Date, "mskActInfo", "дата"},
};

// The closing button row has no label of its own: its caption becomes the button's text.
const std::vector<Row> kDelivery = {
    {W::Wide, "txtDeliveryPerson(0)", "Прізвище, ім'я та по батькові"},
    {W::Centred, "txtDeliveryPerson(1)", "Ідентифікаційний код"},
    {W::Heading, "", "Місце проживання"},
    {W::Code, "jTxtDeliveryPerson(0)", "країна"},
    {W::Code, "jTxtDeliveryPerson(1)", "область"},
    {W::Code, "jTxtDeliveryPerson(2)", "район"},
    {W::Text, "txtDeliveryPerson(2)", "нас.п."},
    {W::Text, "txtDeliveryPerson(3)", "проїзд"},
    {W::Centred, "txtDeliveryPerson(4)", "№ буд."},
    {W::Centred, "txtDeliveryPerson(5)", "№ корп."},
    {W::Centred, "txtDeliveryPerson(6)", "№ кв."},
    {W::Centred, "txtDeliveryPerson(7)", "поштовий індекс"},
    {W::Heading, "", "Документ, що посвідчує особу"},
    {W::Code, "jTxtDeliveryPerson(3)", "країна"},
    {W::Code, "jTxtDeliveryPerson(4)", "тип документу"},
    {W::Centred, "txtDeliveryPerson(8)", "Серія та номер"},
    {W::Date, "mskDeliveryPersonPassportIssuedDate", "Дата видачі документа"},
    {W::FreeCode, "jTxtDeliveryPerson(5)", "Ким видано документ"},
    {W::Multi, "txtDeliveryPerson(9)", "Додаткові дані"},
    {W::Button, "cmdDelivery", "Читать данные из владельца"},
};

const std::vector<Row> kExpertise = {
    {W::Code, "ExpertiseRequired", "Потреба у проведенні державної експертизи"},
    {W::Text, "txtExpertiseAuthority", "Назва органу Держкомзему"},
    {W::Code, "ExpertOpinion", "Висновок державної експертизи "},
    {W::Date, "mskExpertiseDate", "Дата висновку "},
    {W::Centred, "txtExpertiseNumber", "Номер висновку "},
};

// Fills the hidden frame FrameDoc(10) rather than a tabbed page.
const std::vector<Row> kGrounds = {
    {W::Heading, "", "Підстава надання земельної ділянки"},
    {W::Code, "PZ1CVidDoc", "назва документа", F},
    {W::Centred, "PZ3TNomDoc", "номер док.", I},
    {W::Date, "PZ2DPrin", "дата прийн."},
    {W::Centred, "PZ4TNomSerBl", "номер бланку", F},
    {W::Text, "PZ_dod", "назва органу"},
    {W::List, "tlbDoc|lstVDocPid", ""},
    {W::Code, "TD3TDocNameOrgVikon", "назва організації-виконавця робіт", I},
    {W::Text, "TD4TDocPIBvikon", "ПІБ виконавця робіт", I},
};

// The list views' columns: header and width in twips; centred past the first.
struct Column {
    const char* header;
    int width;
};
// Columns of any list other than lstVDocPid.
const std::vector<Column> kDocumentColumns = {{"Код", 1058}, {"Назва документа", 5115}};
// Columns of lstVDocPid; widths are in twips and are converted to pixels per column.
const std::vector<Column> kGroundsColumns = {
    {"Назва", 1058}, {"Дата", 1764}, {"Номер", 1587}, {"Бланк", 1764}, {"Дод.", 529}};

// The tables hold UTF-8 literals, so the captions come out as written only when decoded from
// UTF-8.
QString str(const char* text)
{
    return QString::fromUtf8(text);
}

QWidget* dataControl(QWidget* page, const Row& row)
{
    const QString name = str(row.name);
    switch (row.kind) {
    case W::Code:
    // Code rows pass true and FreeCode rows pass false, the one kind whose list also takes free
    // text.
    case W::FreeCode: return SemControls::codeList(name, row.kind == W::Code);
    case W::Date: return SemControls::dateBox(name);
    case W::Multi: return new MultiLineBox(3, page);
    case W::Button: return new QPushButton(str(row.caption), page);
    // Text, Centred and Wide rows all end here as text boxes; the flag is true only for Centred
    // rows.
    default: return SemControls::textBox(name, row.kind == W::Centred);
    }
}

void addList(QGridLayout& grid, QWidget* page, const Row& row)
{
    // The name must hold one '|': the part before it names the toolbar, the part after it names
    // the list.
    const QStringList names = str(row.name).split(u'|');
    // The toolbar and then the list each open a new grid row spanning both columns.
    grid.addWidget(DocumentToolbar::make(page, names.at(0).toUtf8().constData()), grid.rowCount(), 0, 1, 2);
    auto* list = new QTreeWidget(page);
    list->setObjectName(names.at(1));
    list->setRootIsDecorated(false);
    // Only lstVDocPid gets the grounds columns; every other list gets the document columns.
    const std::vector<Column>& columns = names.at(1) == u"lstVDocPid" ? kGroundsColumns : kDocumentColumns;
    QStringList headers;
    for (const Column& column : columns) headers << str(column.header);
    list->setHeaderLabels(headers);
    for (int index = 0; index < int(columns.size()); ++index)
        list->header()->resizeSection(index, Twips::toPixels(columns[std::size_t(index)].width));
    grid.addWidget(list, grid.rowCount(), 0, 1, 2);
}

void addCaption(QGridLayout& grid, QWidget* page, const Row& row, bool fullWidth)
{
    // Headings are placed by SemControls::heading and get no QLabel here.
    if (row.kind == W::Heading) return SemControls::heading(grid, str(row.caption));
    auto* label = new QLabel(str(row.caption), page);
    label->setWordWrap(true);
    grid.addWidget(label, grid.rowCount(), 0, 1, fullWidth ? 2 : 1);
}

// A control beside its caption, or below it across the page.
void addRow(QGridLayout& grid, QWidget* page, const Row& row)
{
    if (row.kind == W::List) return addList(grid, page, row);
    const bool below = row.kind == W::Heading || row.kind == W::Wide || row.kind == W::Multi || row.kind == W::Button;
    // A button has no separate caption row; its own text serves as the caption.
    if (row.kind != W::Button) addCaption(grid, page, row, below);
    if (row.kind == W::Heading) return;
    QWidget* control = dataControl(page, row);
    control->setObjectName(str(row.name));
    if (row.colour != QPalette::NoRole) FieldLook::tint(*control, row.colour);
    // Beside its caption, the control takes column 1 of the row the caption just opened. Below it,
    // the control opens a new row across both columns. With rows 0–3 used, a Text row puts its
    // caption and control on row 4, while a Wide row puts the caption on row 4 and the control on
    // row 5.
    const int at = below ? grid.rowCount() : grid.rowCount() - 1;
    grid.addWidget(control, at, below ? 0 : 1, 1, below ? 2 : 1);
}

void fillPage(QFrame* page, const std::vector<Row>& rows)
{
    QGridLayout& grid = SemControls::grid(*page);
    for (const Row& row : rows) addRow(grid, page, row);
    // A stretching row after the last one keeps the rows packed at the page's top when the page is
    // taller than its contents.
    grid.setRowStretch(grid.rowCount(), 1);
}

}  // namespace

void build(SemPages& pages)
{
    // The tabbed pages built from tables, each with its index, tab caption and rows.
    const struct {
        int index;
        const char* caption;
        const std::vector<Row>* rows;
    } kPages[] = {{1, "Технічна документація", &kDocumentation},
                  {2, "Державний акт", &kStateAct},
                  {3, "Власник державного акта", &kDelivery},
                  {4, "Експертиза/Затвердження", &kExpertise}};
    for (const auto& page : kPages) fillPage(pages.addPage(page.index, str(page.caption)), *page.rows);
    // Page 5 gets a tab but no controls here; page 6 gets neither.
    pages.addPage(5, QStringLiteral("Нотаріус"));
    pages.addPage(6);
    // Relies on kDelivery having built this box on page 3.
    pages.page(3)->findChild<QLineEdit*>(QStringLiteral("txtDeliveryPerson(1)"))->setMaxLength(kCodeLength);
    // Frames made later lie above page 1 among their siblings even though m_front is already 1.
    // Raising page 1 again makes the frame seen match the selected tab.
    pages.showPage(1);
}

void buildHiddenFrame(QWidget& form)
{
    auto* frame = new QFrame(&form);
    frame->setObjectName(QStringLiteral("FrameDoc(10)"));
    // Left of the form: out of sight whatever width the panel gives the form.
    frame->setGeometry(Twips::toPixels(QRect(-kFrameWidth, 0, kFrameWidth, kFrameHeight)));
    fillPage(frame, kGrounds);
}

}  // namespace TehDocLayout
