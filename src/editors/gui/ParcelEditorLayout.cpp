/*
 * Builds the parcel editor's pages from static row tables. Each table lists one page's headings,
 * fields, separators and special rows from top to bottom, and fillPage turns each row into widgets
 * in a grid of three columns: caption, control, and an extra column used by headings, separators
 * and the recompute symbol. build adds the pages to a SemPages in the order of kPages, fills them,
 * puts one hidden box on page 1 and shows page 1. Object names, tooltips and "Tag" properties come
 * straight from the rows, so renaming a row renames its control.
 */
#include "editors/gui/ParcelEditorLayout.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "editors/gui/FieldLook.h"
#include "editors/gui/SemPages.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/MultiLineBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace ParcelEditorLayout {

namespace {

// Heading, Cadastre, Recompute and Separator rows build their own widgets and ignore some fields
// of the row. The remaining kinds are a caption plus a data control; Centred is a text box with
// centred text.
enum class W { Heading, Text, Centred, Multi, Code, Date, Cadastre, Recompute, Separator };
// Default leaves the palette alone. Info tints a field with the tooltip colour, and Face tints it
// with the button face.
enum class Colour { Default, Info, Face };

// One line of a page table. name becomes the object name, tip the tooltip and tag the "Tag"
// property. An empty caption gives no caption label, so the control sits alone in column 1.
struct Row {
    W kind;
    const char* name;
    const char* caption;
    const char* tip = "";
    const char* tag = "";
    Colour colour = Colour::Default;
};

// Every code list in this editor gets this list style; no row can choose another.
constexpr int kListStyle = 2;
constexpr int kDateLength = 10;
constexpr int kUnitWidth = 800;  // twips, the unit lists' text column
constexpr Colour I = Colour::Info;
constexpr Colour F = Colour::Face;

// The Recompute row must stay right after the perimeter row, because addRecompute puts its symbol
// beside the row added last. Of the two AD2 rows, only the first has a caption; the second has
// only a control.
const std::vector<Row> kParcel = {
    {W::Heading, "", "Кадастровий номер"},
    {W::Cadastre, "", ""},
    {W::Text, "SCTxtNomerDil", "№ з/д", "Поле SC", "", F},
    {W::Centred, "ASTDAreaDil", "Площа, га", "Поле AS", "", I},
    {W::Centred, "PSTDPerimDil", "Перим., м", "Поле PS", "", I},
    {W::Recompute, "lblCompSQ2", ""},
    {W::Heading, "", "Адреса земельної ділянки"},
    {W::Text, "AD11TNazvaPunkt", "назва місцевої ради та/або нас. пункту", "Поле AD (1)", "", I},
    {W::Text, "AD2TNazProezd(1)", "Тип та назва проїзду", "тип проїзду", "", I},
    {W::Text, "AD2TNazProezd(0)", "", "Поле AD (2)", "", I},
    {W::Text, "AD3TBud", "№ будинку", "Поле AD (3)", "AD3", I},
    {W::Text, "AD4TKvartira", "№ корп./кв.", "Поле AD (4)", "AD5", I},
    {W::Separator, "frmDD1(0)", ""},
    {W::Heading, "", "Згідно УКФВЗ"},
    {W::Code, "CVCKodCelIsp", "цільове використання зем. ділянки", "Поле CV (1)", "", F},
    {W::Text, "TXTDopOpis", "опис цільового використання", "Поле TX", "TX", I},
    {W::Code, "PFCKodFormiVL", "форма власності", "Поле PF", "", F},
    {W::Separator, "frmDD1(1)", ""},
    {W::Heading, "", "Умови та строк надання зем. ділянки"},
    {W::Code, "PV1CRejPrava", "режим", "Поле PV", "", F},
    {W::Text, "PV2TTermin", "термін", "Поле PV", "PV2", F},
    {W::Heading, "", "Спосіб визначення координат вузлів"},
    {W::Code, "MPCOpredUzlKoord", "", "Поле MP", "", F},
    {W::Multi, "CMTComment", "Довільний коментар", "Поле CM", "CM", I},
};

// No row here has a colour, so these lists keep the plain palette. The last row has neither a
// tooltip nor a tag.
const std::vector<Row> kXml = {
    {W::Code, "CategoryZemel", "Категорія земель", "", "Category"},
    {W::Code, "CelevoeNew", "Цільове призначення", "Целевое использование по новому классификатору", "Purpose"},
    {W::Code, "FormaVlasnosti", "Форма власності", "", "Code"},
    {W::Code, "jTCParcelLocation", "Відношення до населеного пункту ", ""},
};

// LE8COrEdIzm is one of the two unit lists that codeList matches by name, so renaming it here
// loses its narrowed column.
const std::vector<Row> kLease = {
    {W::Heading, "", "Оренда земельної ділянки", "Поле LE"},
    {W::Text, "LETOr(1)", "ПІБ ф.особи або назва юр.особи - орендаря", "Поле LE (1)", "", F},
    {W::Text, "LETOr(2)", "ідентиф. номер орендаря", "Поле LE (2)", "LM6", F},
    {W::Code, "LE3COrVikVlada", "назва документа підстави", "Поле LE (3)", "", F},
    {W::Date, "LE4DOrPrinData", "дата прий.", "Поле LE (4)"},
    {W::Text, "LETOr(5)", "№ докум.", "Поле LE (5)", "LM6", F},
    {W::Date, "LE6DOrRegData", "дата реєстр.", "Поле LE (6)"},
    {W::Text, "LETOr(7)", "реєстр. №", "Поле LE (7)", "LM5", F},
    {W::Code, "LE8COrEdIzm", "ОВ", "Поле LE (8)", "", F},
    {W::Text, "LETOr(9)", "площа", "Поле LE (9)", "LM5", F},
    {W::Separator, "frmDD1(2)", ""},
    {W::Heading, "", "Орендна плата"},
    {W::Text, "LETOr(10)", "грн.", "Поле LE (10)", "LM5", F},
    {W::Text, "LETOr(11)", "натур-на", "Поле LE (11)", "LM5", F},
    {W::Text, "LETOr(12)", "відроб-ва", "Поле LE (12)", "LM5", F},
    {W::Text, "LETOr(13)", "інша", "Поле LE (13)", "LM5", F},
};

// Laid out like the lease page. SL5CSbOrEdIzm is the other unit list that codeList narrows by
// name.
const std::vector<Row> kSublease = {
    {W::Heading, "", "Суборенда земельної ділянки", "Поле SL"},
    {W::Text, "SLTSbOr(1)", "ПІБ ф.особи або назва юр.ос. - суборендаря", "Поле SL (1)", "", F},
    {W::Text, "SLTSbOr(2)", "ідентиф. номер суборендаря", "Поле SL (2)", "LM6", F},
    {W::Date, "SL3DSbOrReg", "дата реєстр.", "Поле SL (3)"},
    {W::Text, "SLTSbOr(4)", "реєстр. №", "Поле SL (4)", "LM6", F},
    {W::Code, "SL5CSbOrEdIzm", "ОВ", "Поле SL (5)", "", F},
    {W::Text, "SLTSbOr(6)", "площа", "Поле SL (6)", "LM5", F},
    {W::Separator, "frmDD1(3)", ""},
    {W::Heading, "", "Орендна плата"},
    {W::Text, "SLTSbOr(7)", "грн.", "Поле SL (7)", "LM5", F},
    {W::Text, "SLTSbOr(8)", "натур-на", "Поле SL (8)", "LM5", F},
    {W::Text, "SLTSbOr(9)", "відроб-ва", "Поле SL (9)", "LM5", F},
    {W::Text, "SLTSbOr(10)", "інша", "Поле SL (10)", "LM5", F},
};

// Two blocks split by a separator. Each block opens with a heading whose tooltip names its field.
const std::vector<Row> kServitude = {
    {W::Heading, "", "Право обмеженого кор-ня чужою з/д", "Поле LM"},
    {W::Code, "LM1CKodServitut", "код сервітуту", "Поле LM (1)", "", F},
    {W::Code, "LM2CTermin", "тип сервітуту", "Поле LM (2)", "", F},
    {W::Code, "LM3CPidstava", "підстава встановлення", "Поле LM (3)", "", F},
    {W::Date, "LM4DRegData", "дата реєстр.", "Поле LM (4)"},
    {W::Text, "LM5TRegNom", "реєстр. №", "Поле LM (5)", "LM5", F},
    {W::Text, "LM6TINK", "ідентиф. код", "Поле LM (6)", "LM6", F},
    {W::Text, "LM7TStoim", "вартість сервітуту, грн.", "Поле LM (7)", "LM7", F},
    {W::Separator, "frmDD1(4)", ""},
    {W::Heading, "", "Обмеження прав власності на землю...", "Поле LS"},
    {W::Code, "LS1CObmKod", "код обмеження", "Поле LS (1)", "", F},
    {W::Code, "LS2CObmTip", "тип обмеження", "Поле LS (2)", "", F},
    {W::Text, "LS3TObmTerm", "термін дії, р.", "Поле LS (3)", "LM7", F},
    {W::Date, "LS4DObmReg", "дата реєстр.", "Поле LS (4)"},
    {W::Text, "LS5TObmRegNom", "реєстр. номер", "Поле LS (5)", "LM5", F},
    {W::Text, "LS6TObmINK", "ідентиф. код", "Поле LS (6)", "LM6", F},
};

// Text1 and Text2 have no tooltip and no colour, so they look unlike the field rows above them.
const std::vector<Row> kValuation = {
    {W::Heading, "", "Грошова оцінка земельної ділянки", "Поле TM"},
    {W::Code, "TM1CMonyTip", "тип грош. оцінки", "Поле TM (1)", "", F},
    {W::Date, "TM2DMonyData", "дата оцінки", "Поле TM (2)"},
    {W::Text, "TM3TMonyStoim", "вартість, грн.", "Поле TM (3)", "TM3", I},
    {W::Text, "TM4TMonyPIB", "ПІБ виконавця грошової оцінки", "Поле TM (4)", "TM4", F},
    {W::Separator, "frmDD1(5)", ""},
    {W::Heading, "", "ТД про нормативну грошову оцінку"},
    {W::Text, "Text1", "атрибутивна інформація", "", "TM4"},
    {W::Text, "Text2", "номер", "", "TM4"},
};

// Rows with only a name and a caption get no tooltip, no tag and the plain palette. The txtExec
// indexes run from 0 to 16, but they appear here in page order, not index order.
const std::vector<Row> kExecutor = {
    {W::Heading, "", "Виконавець нормативної грош. оцінки"},
    {W::Code, "TD3TDocNameOrgVikon", "назва організації-виконавця робіт", "", "", I},
    {W::Text, "txtExec(6)", "ідентифікаційний код"},
    {W::Heading, "", "Ліцензія"},
    {W::Text, "txtExec(4)", "серія"},
    {W::Text, "txtExec(5)", "№"},
    {W::Date, "mskLicenseIssuedDate", "дата", "", "LicenseIssuedDate"},
    {W::Heading, "", "Відповідальна особа"},
    {W::Text, "txtExec(0)", "ПІБ"},
    {W::Text, "txtExec(1)", "посада"},
    {W::Heading, "", "Безпосередній виконавець робіт"},
    {W::Text, "TD4TDocPIBvikon", "ПІБ", "", "TD4", I},
    {W::Text, "txtExec(2)", "посада"},
    {W::Text, "txtExec(3)", "номер телефону"},
    {W::Text, "txtExec(15)", "номер факсу"},
    {W::Text, "txtExec(16)", "електронна адреса"},
    {W::Heading, "", "Адреса підприємства"},
    {W::Text, "txtExec(7)", "поштовий індекс"},
    {W::Text, "txtExec(8)", "область"},
    {W::Text, "txtExec(9)", "район"},
    {W::Text, "txtExec(10)", "нас.пункт"},
    {W::Text, "txtExec(11)", "вулиця"},
    {W::Text, "txtExec(12)", "буд."},
    {W::Text, "txtExec(13)", "корп."},
    {W::Text, "txtExec(14)", "кв."},
};

const std::vector<Row> kMortgage = {
    {W::Heading, "", "Застава земельної ділянки (іпотека)", "Поле MO"},
    {W::Text, "txtMO(1)", "ідент. код банку", "Поле MO (1)", "LM6", F},
    {W::Date, "MO2DRegData", "дата реєстр.", "Поле MO (2)"},
    {W::Text, "txtMO(3)", "реєстр. номер", "Поле MO (3)", "LM5", F},
    {W::Text, "txtMO(4)", "сумма застави, грн.", "Поле MO (4)", "LM7", F},
};

// index is the SemPages index the page is added under; caption is passed to addPage with it.
struct Page {
    int index;
    const char* caption;
    const std::vector<Row>* rows;
};

// Pages are added in this order. build later reads and shows index 1, so that entry must stay.
const Page kPages[] = {
    {1, "Ділянка", &kParcel},   {2, "XML", &kXml},
    {3, "Оренда", &kLease},     {4, "Суборенда", &kSublease},
    {5, "Сервітут/Обмеження", &kServitude}, {6, "Оцінка", &kValuation},
    {7, "Виконавець оцінки", &kExecutor},   {8, "Застава", &kMortgage},
};

// The tables hold UTF-8 literals, and fromUtf8 keeps their Cyrillic captions intact.
QString str(const char* text)
{
    return QString::fromUtf8(text);
}

// Info maps to ToolTipBase, which FieldLook::tint also pairs with the tooltip text colour; Face
// maps to Button.
void paint(QWidget* control, Colour colour)
{
    if (colour == Colour::Default) return;
    FieldLook::tint(*control, colour == Colour::Info ? QPalette::ToolTipBase : QPalette::Button);
}

// Only headings pass bold. The row's tip goes on the caption, and for data rows addRow puts it on
// the control too.
QLabel* caption(QWidget* page, const Row& row, bool bold)
{
    auto* label = new QLabel(str(row.caption), page);
    label->setToolTip(str(row.tip));
    label->setWordWrap(true);
    if (bold) FieldLook::setBold(*label);
    return label;
}

// The list is created without a name, and addRow names it afterwards. The name is read here only
// to pick the two unit lists, which get tlwidthvalue 800 twips.
jTComboD* codeList(QWidget* page, const char* name)
{
    auto* list = new jTComboD(page);
    list->settcstyle(kListStyle);
    const QString control = str(name);
    // Only the unit lists of the lease and sublease narrow their text column.
    if (control == u"LE8COrEdIzm" || control == u"SL5CSbOrEdIzm") list->setProperty("tlwidthvalue", kUnitWidth);
    return list;
}

// Text, Centred and any other kind that reaches the default get a plain line box; only Centred is
// centred.
QWidget* dataControl(QWidget* page, const Row& row)
{
    switch (row.kind) {
    case W::Code: return codeList(page, row.name);
    case W::Date: {
        auto* box = new MaskEdBox(page);
        box->setMaxLength(kDateLength);
        return box;
    }
    case W::Multi: return new MultiLineBox(3, page);
    default: {
        auto* box = new QLineEdit(page);
        if (row.kind == W::Centred) box->setAlignment(Qt::AlignCenter);
        return box;
    }
    }
}

QToolButton* lockImage(QWidget* page, const char* name, const char* icon, const char* tip)
{
    auto* image = new QToolButton(page);
    image->setObjectName(str(name));
    image->setIcon(QIcon::fromTheme(str(icon)));
    image->setToolTip(str(tip));
    image->setAutoRaise(true);
    return image;
}

// The seven parts of the cadastral number in a row, the lock images beside them.
void addCadastre(QGridLayout& grid, QWidget* page)
{
    // These are the maximum lengths of the seven parts, left to right. Each also serves as the
    // box's stretch factor, so a 4-character part gets twice the stretch of a 2-character one.
    static constexpr int kLengths[] = {2, 3, 3, 2, 2, 3, 4};
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    for (int part = 0; part < 7; ++part) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("txtCadastr(%1)").arg(part));
        box->setMaxLength(kLengths[part]);
        box->setAlignment(Qt::AlignCenter);
        // Only the last part, index 6, can be typed into. Parts 0 to 5 are read-only and disabled.
        box->setReadOnly(part < 6);
        box->setEnabled(part == 6);
        paint(box, Colour::Info);
        row->addWidget(box, kLengths[part]);
    }
    // The unlock image shows. The lock image is added right after it, hidden.
    row->addWidget(lockImage(page, "imgUnFixCdstr", "object-unlocked", "Разблокировать ввод номера"));
    QToolButton* fixed = lockImage(page, "imgFixCdstr", "object-locked", "Зафиксировать ввод кадастрового номера");
    fixed->hide();
    row->addWidget(fixed);
    // The row goes below everything added so far and spans the caption and control columns, but
    // not column 2.
    grid.addLayout(row, grid.rowCount(), 0, 1, 2);
}

void addRecompute(QGridLayout& grid, QWidget* page)
{
    // The symbol goes into column 2 of the last row used rather than a row of its own. In kParcel
    // that puts it beside the perimeter field.
    auto* symbol = new QLabel(QStringLiteral("↻"), page);
    symbol->setObjectName(QStringLiteral("lblCompSQ2"));
    symbol->setToolTip(QStringLiteral("Пересчитать площадь"));
    symbol->setCursor(Qt::PointingHandCursor);
    grid.addWidget(symbol, grid.rowCount() - 1, 2);
}

void addSeparator(QGridLayout& grid, QWidget* page, const Row& row)
{
    auto* line = new QFrame(page);
    line->setObjectName(str(row.name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Spans all three columns, unlike the cadastral row.
    grid.addWidget(line, grid.rowCount(), 0, 1, 3);
}

void addRow(QGridLayout& grid, QWidget* page, const Row& row)
{
    // The row index is read once, before any widget is added. Reading rowCount again after adding
    // the caption would put the control a row lower.
    const int at = grid.rowCount();
    if (row.kind == W::Heading) {
        grid.addWidget(caption(page, row, true), at, 0, 1, 3);
        return;
    }
    QWidget* control = dataControl(page, row);
    control->setObjectName(str(row.name));
    // The field's hint is on the field itself too, where the pointer is when it is edited.
    control->setToolTip(str(row.tip));
    // Every data control gets a "Tag" property, which is empty when the row gives none.
    control->setProperty("Tag", str(row.tag));
    paint(control, row.colour);
    // An empty caption leaves column 0 of this row empty.
    if (*row.caption) grid.addWidget(caption(page, row, false), at, 0);
    grid.addWidget(control, at, 1);
}

// Column 1 takes the spare width. An empty stretching row under the last row keeps the rows packed
// at the top.
void fillPage(QFrame* page, const std::vector<Row>& rows)
{
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    for (const Row& row : rows) {
        if (row.kind == W::Cadastre) addCadastre(*grid, page);
        else if (row.kind == W::Recompute) addRecompute(*grid, page);
        else if (row.kind == W::Separator) addSeparator(*grid, page, row);
        else addRow(*grid, page, row);
    }
    grid->setRowStretch(grid->rowCount(), 1);
}

// Never shown; it only passes Enter on.
void addHiddenBlock(QFrame* page)
{
    // The box is parented to page 1 but never put in its grid. It can still be found by name and
    // carries the "Tag" AD4.
    auto* block = new QLineEdit(page);
    block->setObjectName(QStringLiteral("TxtDBAdrKorpus"));
    block->setProperty("Tag", QStringLiteral("AD4"));
    block->hide();
}

}  // namespace

// pages.page(1) is read only after the loop has added that page. Showing page 1 last makes the
// parcel page the one shown at first.
void build(SemPages& pages)
{
    for (const Page& page : kPages) fillPage(pages.addPage(page.index, str(page.caption)), *page.rows);
    addHiddenBlock(pages.page(1));
    pages.showPage(1);
}

}  // namespace ParcelEditorLayout
