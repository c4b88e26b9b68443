/*
 * Builds the quarter's five-page semantic form and moves the current project's quarter data
 * between its controls and the project. ReadSemKv fills the controls through QuarterFields and
 * QuarterHeader, then snapshots what the controls show. WriteSemKv and holdsEdits compare the
 * controls with that snapshot, so nothing is written unless the user changed something. The KOATUU
 * code boxes and the region, district and council lists update each other. The executor boxes can
 * be filled from the settings or the firm register, or handed to the firm window, and the outline
 * list edits point coordinates through a line edit laid over a cell.
 */
#include "editors/gui/frmKvartal.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/Twips.h"
#include "editors/ExecutorValues.h"
#include "editors/FirmRegister.h"
#include "editors/LoadingCSV.h"
#include "editors/OutlineRows.h"
#include "editors/QuarterFields.h"
#include "editors/QuarterHeader.h"
#include "editors/QuarterStats.h"
#include "editors/FirmFields.h"
#include "editors/gui/FieldLook.h"
#include "editors/gui/frmFirm.h"
#include "editors/gui/SemPages.h"
#include "formats/mIOfile.h"
#include "geometry/mdlGeomKv.h"
#include "model/mProj.h"
#include "platform/text/clsTextUtil.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "platform/ui/gui/jTxtGreyD.h"

namespace {

constexpr int kDateLength = 10;
const QString kClassHeading = QStringLiteral("Площадь угодий, га");
const QString kCodeHeading = QStringLiteral("Площадь угодий согласно ф.6-зем, га");

// The executor's text boxes and the items they show.
const struct {
    // Pairs each slot of m_exec with an ExecutorValues member. showExecutor and executorValues
    // both walk this table, so a slot missing here is neither shown nor read; slot 17 is one, and
    // the header handles it as the receiver identifier.
    int index;
    QString ExecutorValues::*item;
} kExecBoxes[] = {
    {6, &ExecutorValues::identificationCode},
    {4, &ExecutorValues::licenseSeries},
    {5, &ExecutorValues::licenseNumber},
    {0, &ExecutorValues::chiefName},
    {1, &ExecutorValues::chiefPosition},
    {18, &ExecutorValues::chiefQualificationNumber},
    {2, &ExecutorValues::executorPosition},
    {19, &ExecutorValues::executorQualificationNumber},
    {3, &ExecutorValues::phone},
    {15, &ExecutorValues::fax},
    {16, &ExecutorValues::email},
    {7, &ExecutorValues::zip},
    {8, &ExecutorValues::region},
    {9, &ExecutorValues::district},
    {10, &ExecutorValues::settlement},
    {11, &ExecutorValues::street},
    {12, &ExecutorValues::building},
    {13, &ExecutorValues::block},
    {14, &ExecutorValues::buildingUnit},
};

// Replaces the list's rows with one line per row, with the value column right-aligned.
void fillRows(QTreeWidget& list, const std::vector<QuarterStats::Row>& rows)
{
    list.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const auto& row : rows) {
        items << new QTreeWidgetItem(QStringList{row.label, row.value});
        items.back()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    list.addTopLevelItems(items);
}

mProj* project()
{
    // Null when no project is open; callers check it.
    return app().curProj.get();
}

}  // namespace

frmKvartal::frmKvartal(QWidget* parent) : SemForm(QStringLiteral("frmKvartal"), QStringLiteral("Квартал"), parent)
{
    m_pages = new SemPages(QStringLiteral("TabKvartal"), QStringLiteral("FrameKvart"), this);
    fillForm(m_pages);
    buildQuarterPage(*m_pages->addPage(1, QStringLiteral("Квартал")));
    buildPropertiesPage(*m_pages->addPage(2, QStringLiteral("Свойства")));
    buildExecutorPage(*m_pages->addPage(3, QStringLiteral("Виконавець")));
    buildAddressPage(*m_pages->addPage(4, QStringLiteral("Адреса виконавця")));
    buildXmlPage(*m_pages->addPage(5, QStringLiteral("XML свойства")));
    m_pages->showPage(1);
    // Events are connected only after all pages exist, since connectEvents uses members that the
    // page builders create.
    connectEvents();
    setKeyPreview(true);
}

frmKvartal::~frmKvartal() = default;

// --- Building ----------------------------------------------------------------------------

void frmKvartal::buildQuarterPage(QFrame& page)
{
    QGridLayout& grid = *gridOf(page);
    auto* code = new QHBoxLayout;
    // The maximum length and stretch share of the four KOATUU parts, 2+3+3+2 = 10 characters in
    // all.
    const int widths[] = {2, 3, 3, 2};
    for (int box = 0; box < 4; ++box) {
        m_koatuu[box] = textBox(page, QStringLiteral("DSTCadastrKOATUU(%1)").arg(box), widths[box], true);
        FieldLook::setBold(*m_koatuu[box]);
        FieldLook::tint(*m_koatuu[box], QPalette::ToolTipBase);
        code->addWidget(m_koatuu[box], widths[box]);
    }
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(QStringLiteral("Код КОАТУУ"), &page), row, 0);
    grid.addLayout(code, row, 1);
    // Zone takes at most 2 characters and quarter at most 3; the zone's second character moves
    // focus on to the quarter.
    m_zone = textBox(page, QStringLiteral("SDTCadastrZone"), 2, true);
    m_quarter = textBox(page, QStringLiteral("BCTCadastrKvartal"), 3, true);
    for (QLineEdit* box : {m_zone, m_quarter}) {
        FieldLook::setBold(*box);
        FieldLook::tint(*box, QPalette::ToolTipBase);
    }
    addRow(grid, QStringLiteral("зона"), m_zone);
    addRow(grid, QStringLiteral("квартал"), m_quarter);
    addRow(grid, QStringLiteral("Область"), m_region = codeList(page, QStringLiteral("KOATUU_Oblast")));
    addRow(grid, QStringLiteral("Район"), m_district = codeList(page, QStringLiteral("KOATUU_Raion")));
    addRow(grid, QStringLiteral("Рада"), m_council = codeList(page, QStringLiteral("KVkoatuu")));
    addRow(grid, QStringLiteral("Система координат"), m_system = codeList(page, QStringLiteral("CS1CsystKoord")));
    // The coordinate-system parameter box is a jTxtGreyD, and parameterChanged watches its text.
    m_parameter = new jTxtGreyD(&page);
    m_parameter->setObjectName(QStringLiteral("CS2TsystKoordParam"));
    FieldLook::tint(*m_parameter, QPalette::ToolTipBase);
    addRow(grid, QStringLiteral("Парам. сист."), m_parameter);
    addRow(grid, QStringLiteral("Система висот"), m_heights = codeList(page, QStringLiteral("HSCsystvisot")));
    addRow(grid, QStringLiteral("Од.вим. площ"), m_areaUnit = codeList(page, QStringLiteral("SZCedinImer")));
    for (QWidget* list : {(QWidget*)m_region, (QWidget*)m_district, (QWidget*)m_council, (QWidget*)m_system,
                          (QWidget*)m_heights, (QWidget*)m_areaUnit})
        FieldLook::tint(*list, QPalette::ToolTipBase);
    // A length of 0 leaves area and perimeter without a limit of their own.
    m_area = textBox(page, QStringLiteral("ABTsqKv"), 0, true);
    m_perimeter = textBox(page, QStringLiteral("PBTperimetrKv"), 0, true);
    addRow(grid, QStringLiteral("Площа, га"), m_area);
    m_recompute = new QToolButton(&page);
    m_recompute->setObjectName(QStringLiteral("lblCompSQkv"));
    m_recompute->setText(QStringLiteral("↻"));
    m_recompute->setToolTip(QStringLiteral("Пересчитать площадь"));
    m_recompute->setAutoRaise(true);
    auto* perimeter = new QHBoxLayout;
    perimeter->addWidget(m_perimeter, 1);
    perimeter->addWidget(m_recompute);
    const int perimeterRow = grid.rowCount();
    grid.addWidget(new QLabel(QStringLiteral("Периметр, м"), &page), perimeterRow, 0);
    grid.addLayout(perimeter, perimeterRow, 1);
    // heading() makes bold text; resetting to the form's font turns these headings into plain
    // captions.
    heading(grid, QStringLiteral("ПІБ голови органу виконавчої влади"))->setFont(font());
    grid.addWidget(m_localHead = codeList(page, QStringLiteral("GLTpibisp"), 0), grid.rowCount(), 0, 1, 2);
    heading(grid, QStringLiteral("ПІБ начальника земельних ресурсів"))->setFont(font());
    grid.addWidget(m_landHead = codeList(page, QStringLiteral("ZMTpibZemRes"), 0), grid.rowCount(), 0, 1, 2);
    heading(grid, QStringLiteral("Найменування органу Держземагентства"))->setFont(font());
    grid.addWidget(m_receiver = codeList(page, QStringLiteral("jtcReceiverName")), grid.rowCount(), 0, 1, 2);
    heading(grid, QStringLiteral("Ідентифікатор органу Держземагентства"))->setFont(font());
    // Slot 17 of the executor boxes sits on this page and carries the receiver identifier.
    grid.addWidget(exec(page, 17), grid.rowCount(), 0, 1, 2);
    m_createQuarter = new QPushButton(QStringLiteral("Создать квартал"), &page);
    m_createQuarter->setObjectName(QStringLiteral("cmndCreateKv"));
    FieldLook::setBold(*m_createQuarter);
    grid.addWidget(m_createQuarter, grid.rowCount(), 0, 1, 2);
    grid.setRowStretch(grid.rowCount(), 1);
}

void frmKvartal::buildPropertiesPage(QFrame& page)
{
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(4, 4, 4, 4);
    auto addHeading = [&](const QString& caption) {
        auto* label = new QLabel(caption, &page);
        FieldLook::setBold(*label);
        column->addWidget(label);
        return label;
    };
    addHeading(QStringLiteral("Координаты квартала"));
    m_outline = listView(page, QStringLiteral("lstVKvKoord"), {QStringLiteral("п/п"), QStringLiteral("X"),
                                                                QStringLiteral("Y"), QStringLiteral("Наим.")});
    const int widths[] = {440, 1200, 1200, 650};
    // The widths are given in twips: 440, 1200, 1200 and 650 become pixels through
    // Twips::toPixels.
    for (int each = 0; each < 4; ++each) m_outline->setColumnWidth(each, Twips::toPixels(widths[each]));
    column->addWidget(m_outline, 3);
    addHeading(QStringLiteral("Свойства"));
    m_stats = listView(page, QStringLiteral("lstStatKv"), {QString(), QString()});
    m_stats->setColumnWidth(0, Twips::toPixels(2450));
    m_stats->setHeaderHidden(true);
    column->addWidget(m_stats, 2);
    // This heading's text also records which breakdown the land list shows; statListDoubleClicked
    // compares it with kClassHeading.
    m_landHeading = addHeading(kClassHeading);
    m_landHeading->setObjectName(QStringLiteral("Label3(2)"));
    m_landStats = listView(page, QStringLiteral("lstStatKvUg"), {QString(), QString()});
    m_landStats->setColumnWidth(0, Twips::toPixels(2300));
    m_landStats->setHeaderHidden(true);
    column->addWidget(m_landStats, 2);
    // A child of the viewport, so item rectangles from visualItemRect are already in its
    // coordinates. It stays hidden and disabled until a cell is double-clicked.
    m_cellEdit = new QLineEdit(m_outline->viewport());
    m_cellEdit->setObjectName(QStringLiteral("txtEdit"));
    m_cellEdit->hide();
    m_cellEdit->setEnabled(false);
}

void frmKvartal::buildExecutorPage(QFrame& page)
{
    QGridLayout& grid = *gridOf(page);
    heading(grid, QStringLiteral("Відомості про виконавця робіт"));
    heading(grid, QStringLiteral("назва організації-виконавця робіт"))->setFont(font());
    grid.addWidget(m_company = codeList(page, QStringLiteral("TD3TDocNameOrgVikon")), grid.rowCount(), 0, 1, 2);
    addRow(grid, QStringLiteral("ідентифікаційний код"), exec(page, 6, true));
    heading(grid, QStringLiteral("Ліцензія"));
    addRow(grid, QStringLiteral("серія"), exec(page, 4));
    addRow(grid, QStringLiteral("№"), exec(page, 5));
    addRow(grid, QStringLiteral("дата"), m_licenseDate = dateBox(page, QStringLiteral("mskLicenseIssuedDate"), QStringLiteral("LicenseIssuedDate")));
    heading(grid, QStringLiteral("Відповідальна особа"));
    addRow(grid, QStringLiteral("ПІБ"), exec(page, 0));
    addRow(grid, QStringLiteral("посада"), exec(page, 1));
    heading(grid, QStringLiteral("Сертифікат"));
    addRow(grid, QStringLiteral("Номер"), exec(page, 18));
    addRow(grid, QStringLiteral("дата"), m_chiefDate = dateBox(page, QStringLiteral("mskQualificationDateChief"), QStringLiteral("LicenseIssuedDate")));
    heading(grid, QStringLiteral("Безпосередній виконавець робіт"));
    m_executorName = textBox(page, QStringLiteral("TD4TDocPIBvikon"));
    m_executorName->setProperty("Tag", QStringLiteral("TD4"));
    FieldLook::tint(*m_executorName, QPalette::ToolTipBase);
    addRow(grid, QStringLiteral("ПІБ"), m_executorName);
    addRow(grid, QStringLiteral("посада"), exec(page, 2));
    addRow(grid, QStringLiteral("номер телефону"), exec(page, 3, true));
    addRow(grid, QStringLiteral("номер факсу"), exec(page, 15, true));
    addRow(grid, QStringLiteral("єлектронна адреса"), exec(page, 16, true));
    heading(grid, QStringLiteral("Сертифікат"));
    addRow(grid, QStringLiteral("Номер"), exec(page, 19));
    addRow(grid, QStringLiteral("дата"), m_executorDate = dateBox(page, QStringLiteral("mskQualificationDateExecutor"), QStringLiteral("LicenseIssuedDate")));
    auto* buttons = new QHBoxLayout;
    // Slot 2 ("Сохранить в ...") is built first so it sits left of slot 0 ("Читать из опций").
    // This loop makes only these two slots, which connectEvents then wires.
    for (int index : {2, 0}) {
        m_readOption[index] = new QPushButton(index == 0 ? QStringLiteral("Читать из опций") : QStringLiteral("Сохранить в ..."), &page);
        m_readOption[index]->setObjectName(QStringLiteral("cmdReadOption(%1)").arg(index));
        buttons->addWidget(m_readOption[index]);
    }
    grid.addLayout(buttons, grid.rowCount(), 0, 1, 2);
    grid.setRowStretch(grid.rowCount(), 1);
}

void frmKvartal::buildAddressPage(QFrame& page)
{
    QGridLayout& grid = *gridOf(page);
    heading(grid, QStringLiteral("Адреса підприємства"));
    const char* captions[] = {"поштовий індекс", "область", "район", "нас.пункт", "вулиця", "буд.", "корп.", "кв."};
    // Slots 7 to 14 take their captions from index 0 upward. For example, slot 11 gets
    // captions[4], "вулиця", and kExecBoxes maps that slot to street.
    for (int index = 7; index <= 14; ++index) addRow(grid, QString::fromUtf8(captions[index - 7]), exec(page, index));
    grid.setRowStretch(grid.rowCount(), 1);
}

void frmKvartal::buildXmlPage(QFrame& page)
{
    QGridLayout& grid = *gridOf(page);
    auto addLine = [&](const QString& caption, QWidget* control) {
        heading(grid, caption)->setFont(font());
        grid.addWidget(control, grid.rowCount(), 0, 1, 2);
    };
    addLine(QStringLiteral("Дата формуваня файла"), m_fileDate = dateBox(page, QStringLiteral("mskFileDate"), QStringLiteral("FileDate")));
    addLine(QStringLiteral("Версія формату"), m_formatVersion = textBox(page, QStringLiteral("txtFormatVersion")));
    addLine(QStringLiteral("Унікальний ідентифікатор файлу"), m_fileId = textBox(page, QStringLiteral("txtFileID")));
    addLine(QStringLiteral("Назва програмного забезпечення"), m_software = textBox(page, QStringLiteral("txtSoftware")));
    addLine(QStringLiteral("Версія"), m_softwareVersion = textBox(page, QStringLiteral("txtSoftwareVersion")));
    grid.setRowStretch(grid.rowCount(), 1);
}

QGridLayout* frmKvartal::gridOf(QFrame& page)
{
    // Column 0 holds the captions, and column 1 stretches to take the remaining width.
    auto* grid = new QGridLayout(&page);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    return grid;
}

QLabel* frmKvartal::heading(QGridLayout& grid, const QString& caption)
{
    // Each heading takes a new row spanning both columns. Rows are always appended at rowCount, so
    // the build order is the visual order.
    auto* label = new QLabel(caption, grid.parentWidget());
    label->setWordWrap(true);
    FieldLook::setBold(*label);
    grid.addWidget(label, grid.rowCount(), 0, 1, 2);
    return label;
}

void frmKvartal::addRow(QGridLayout& grid, const QString& caption, QWidget* control)
{
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(caption, grid.parentWidget()), row, 0);
    grid.addWidget(control, row, 1);
}

QLineEdit* frmKvartal::textBox(QFrame& page, const QString& name, int maxLength, bool centred)
{
    auto* box = new QLineEdit(&page);
    box->setObjectName(name);
    // A maxLength of 0 or less leaves Qt's default limit in place.
    if (maxLength > 0) box->setMaxLength(maxLength);
    if (centred) box->setAlignment(Qt::AlignCenter);
    return box;
}

QLineEdit* frmKvartal::exec(QFrame& page, int index, bool centred)
{
    // Stores the box at its slot as well as returning it; the object name carries the slot, for
    // example "txtExec(6)".
    m_exec[std::size_t(index)] = textBox(page, QStringLiteral("txtExec(%1)").arg(index), 0, centred);
    return m_exec[std::size_t(index)];
}

jTComboD* frmKvartal::codeList(QFrame& page, const QString& name, int style)
{
    auto* list = new jTComboD(&page);
    list->setObjectName(name);
    list->settcstyle(style);
    return list;
}

MaskEdBox* frmKvartal::dateBox(QFrame& page, const QString& name, const QString& tag)
{
    auto* box = new MaskEdBox(&page);
    box->setObjectName(name);
    // Capped at kDateLength, 10 characters; the tag is kept in the dynamic property "Tag".
    box->setMaxLength(kDateLength);
    box->setProperty("Tag", tag);
    return box;
}

QTreeWidget* frmKvartal::listView(QFrame& page, const QString& name, const QStringList& headers)
{
    auto* list = new QTreeWidget(&page);
    list->setObjectName(name);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // Rows are selected whole and never edited in place; the outline's cells are edited only
    // through m_cellEdit.
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    return list;
}

void frmKvartal::connectEvents()
{
    // The form filters key releases on these boxes, both for stepping through the KOATUU parts and
    // for the Enter jumps in eventFilter.
    for (QLineEdit* box : m_koatuu) box->installEventFilter(this);
    for (QLineEdit* box : {m_zone, m_quarter}) box->installEventFilter(this);
    for (QWidget* box : {(QWidget*)m_koatuu[0], (QWidget*)m_koatuu[1], (QWidget*)m_koatuu[2], (QWidget*)m_koatuu[3],
                         (QWidget*)m_zone, (QWidget*)m_quarter})
        selectAllOnFocus(box);
    // Typing the second zone character moves focus to the quarter; for example, "1" then "3".
    connect(m_zone, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() == 2) m_quarter->setFocus();
    });
    connect(m_region, &jTComboD::valueChosen, this, &frmKvartal::regionChosen);
    connect(m_district, &jTComboD::valueChosen, this, &frmKvartal::districtChosen);
    connect(m_council, &jTComboD::valueChosen, this, &frmKvartal::councilChosen);
    connect(m_system, &jTComboD::valueChosen, this, &frmKvartal::systemChosen);
    connect(m_parameter, &QLineEdit::textChanged, this, &frmKvartal::parameterChanged);
    connect(m_company, &jTComboD::valueChosen, this, &frmKvartal::companyChosen);
    connect(m_readOption[0], &QPushButton::clicked, this, [this] { ReadOption(0); });
    connect(m_readOption[2], &QPushButton::clicked, this, [this] { ReadOption(2); });
    connect(m_createQuarter, &QPushButton::clicked, this, &frmKvartal::CreateKvartal);
    connect(m_recompute, &QToolButton::clicked, this, &frmKvartal::CompSQkv);
    // Double-clicking the land list toggles it between its two breakdowns.
    connect(m_landStats, &QTreeWidget::itemDoubleClicked, this, &frmKvartal::statListDoubleClicked);
    connect(m_outline, &QTreeWidget::itemDoubleClicked, this, &frmKvartal::openCellEditor);
    // The viewport's Leave event closes the cell editor when the mouse leaves the list.
    m_outline->viewport()->installEventFilter(this);
    m_cellEdit->installEventFilter(this);
}

// --- The contract ------------------------------------------------------------------------

void frmKvartal::ClearSemKvartal()
{
    // With the flag cleared, WriteSemKv does nothing until the next ReadSemKv.
    app().flagSemLoaded = false;
    for (QLineEdit* box : m_koatuu) box->clear();
    for (QLineEdit* box : {m_zone, m_quarter, (QLineEdit*)m_parameter, m_area, m_perimeter}) box->clear();
    for (jTComboD* list : {m_areaUnit, m_system, m_heights, m_localHead, m_landHead, m_region, m_district, m_council})
        list->setText(QString());
    for (QTreeWidget* list : {m_outline, m_stats, m_landStats}) list->clear();
    m_company->setCode(QStringLiteral("0"));
    m_company->setText(QString());
    m_executorName->clear();
    for (QLineEdit* box : m_exec) box->clear();
    for (MaskEdBox* box : {m_fileDate, m_licenseDate, m_chiefDate, m_executorDate}) box->setText(QString());
    for (QLineEdit* box : {m_formatVersion, m_fileId, m_software, m_softwareVersion}) box->clear();
    m_receiver->setText(QString());
}

void frmKvartal::ReadSemKv(bool /*selMode*/)
{
    AppState& state = app();
    // The flag is set even without a project; in that case WriteSemKv still returns early, because
    // there is no project.
    state.flagSemLoaded = true;
    mProj* shown = project();
    if (!shown) return;
    // Fields are shown first because showHeader copies the company and executor names that
    // showFields sets into the executor values.
    showFields(QuarterFields::read(*shown, state.settings.okrSquare));
    FillStatKv();
    QuarterHeaderValues header;
    QuarterHeader::read(shown->mDOMDocument, state, header);
    showHeader(header);
    // The snapshot is taken from the controls, not from the values read, so later comparisons see
    // the text exactly as the controls return it.
    m_shownFields = std::make_unique<QuarterFieldValues>(fieldValues());
    m_shownHeader = std::make_unique<QuarterHeaderValues>(headerValues());
}

// Only what the user changed goes back, and only a change marks the project modified.
void frmKvartal::WriteSemKv(bool /*selMode*/)
{
    mProj* shown = project();
    if (!app().flagSemLoaded || !shown || !m_shownFields || !m_shownHeader) return;
    const QuarterFieldValues fields = fieldValues();
    QuarterHeaderValues header = headerValues();
    // Both parts are compared. A change in either part writes both, and each write is given its
    // snapshot to compare against.
    if (fields == *m_shownFields && header == *m_shownHeader) return;
    QuarterFields::write(*shown, fields, m_shownFields.get());
    QuarterHeader::write(shown->mDOMDocument, header, *m_shownHeader);
    // header is passed to the header write, and its fileId is shown in the box again afterwards.
    m_fileId->setText(header.fileId);
    markModified();
}

bool frmKvartal::holdsEdits() const
{
    // False before any project has been read, since there is no snapshot yet.
    return m_shownFields && m_shownHeader && !(fieldValues() == *m_shownFields && headerValues() == *m_shownHeader);
}

// --- Values --------------------------------------------------------------------------

void frmKvartal::showFields(const QuarterFieldValues& values)
{
    for (std::size_t box = 0; box < m_koatuu.size(); ++box) m_koatuu[box]->setText(values.koatuu[box]);
    // Each present part sets its list from the parts before it; for example, "12", "345", "678"
    // give region "12", district "12345" and council "12345678". Districts are refilled before the
    // district is set, and councils before the council.
    if (!values.koatuu[0].isEmpty()) {
        m_region->setCode(m_koatuu[0]->text());
        refillDistricts();
    }
    if (!values.koatuu[1].isEmpty()) {
        m_district->setCode(m_koatuu[0]->text() + m_koatuu[1]->text());
        refillCouncils();
    }
    if (!values.koatuu[2].isEmpty()) m_council->setCode(m_koatuu[0]->text() + m_koatuu[1]->text() + m_koatuu[2]->text());
    m_zone->setText(values.zone);
    m_quarter->setText(values.quarter);
    m_areaUnit->setCode(values.areaUnit);
    m_system->setCode(values.coordinateCode);
    m_heights->setCode(values.heightSystem);
    m_parameter->setText(values.coordinateParameter);
    m_localHead->setText(values.localAuthorityHead);
    m_landHead->setText(values.landResourcesHead);
    m_area->setText(values.area);
    m_perimeter->setText(values.perimeter);
    // A missing optional name shows as empty.
    m_company->setText(values.companyName.value_or(QString()));
    m_executorName->setText(values.executorName.value_or(QString()));
}

QuarterFieldValues frmKvartal::fieldValues() const
{
    return {{m_koatuu[0]->text(), m_koatuu[1]->text(), m_koatuu[2]->text(), m_koatuu[3]->text()},
            m_zone->text(),
            m_quarter->text(),
            m_areaUnit->Code(),
            m_system->Code(),
            m_parameter->text(),
            m_heights->Code(),
            m_localHead->Text(),
            m_landHead->Text(),
            m_area->text(),
            m_perimeter->text(),
            m_company->Text(),
            m_executorName->text()};
}

void frmKvartal::showHeader(const QuarterHeaderValues& values)
{
    m_fileId->setText(values.fileId);
    m_formatVersion->setText(values.formatVersion);
    m_fileDate->setText(values.fileDate);
    m_receiver->setText(values.receiverName);
    m_exec[17]->setText(values.receiverIdentifier);
    m_software->setText(values.software);
    m_softwareVersion->setText(values.softwareVersion);
    // The names come from the boxes that showFields just filled, not from the header, so
    // showExecutor keeps them.
    ExecutorValues executor = values.executor;
    executor.companyName = m_company->Text();
    executor.executorName = m_executorName->text();
    showExecutor(executor);
}

QuarterHeaderValues frmKvartal::headerValues() const
{
    QuarterHeaderValues values;
    values.coordinateCode = m_system->Code();
    values.coordinateParameter = m_parameter->text();
    values.heightSystem = m_heights->Code();
    values.fileId = m_fileId->text();
    values.fileDate = m_fileDate->Text();
    values.formatVersion = m_formatVersion->text();
    values.software = m_software->text();
    values.softwareVersion = m_softwareVersion->text();
    values.receiverName = m_receiver->Text();
    values.receiverIdentifier = m_exec[17]->text();
    values.executor = executorValues();
    values.localAuthorityHead = m_localHead->Text();
    values.landResourcesHead = m_landHead->Text();
    return values;
}

void frmKvartal::showExecutor(const ExecutorValues& values)
{
    for (const auto& box : kExecBoxes) m_exec[std::size_t(box.index)]->setText(values.*box.item);
    m_licenseDate->setText(values.licenseIssuedDate);
    m_chiefDate->setText(values.chiefQualificationDate);
    m_executorDate->setText(values.executorQualificationDate);
    m_company->setText(values.companyName);
    m_executorName->setText(values.executorName);
}

ExecutorValues frmKvartal::executorValues() const
{
    ExecutorValues values;
    for (const auto& box : kExecBoxes) values.*box.item = m_exec[std::size_t(box.index)]->text();
    values.licenseIssuedDate = m_licenseDate->Text();
    values.chiefQualificationDate = m_chiefDate->Text();
    values.executorQualificationDate = m_executorDate->Text();
    values.companyName = m_company->Text();
    values.executorName = m_executorName->text();
    return values;
}

// --- KOATUU entry ------------------------------------------------------------------------

void frmKvartal::refillDistricts()
{
    // Without the IO files, the list keeps its old items.
    if (!app().ioFiles) return;
    m_district->Clear();
    // Districts come from Raions2.csv, shown by Name, with the region's code passed as the filter
    // for the TER_CODE_Koatu column.
    app().ioFiles->LoadingCSV().ZapolnSprPoz_Filtr(QStringLiteral("Raions2.csv"), *m_district, QStringLiteral("Name"),
                                                  QStringLiteral("TER_CODE_Koatu"), m_region->Code(), 0);
}

void frmKvartal::refillCouncils()
{
    if (!app().ioFiles) return;
    m_council->Clear();
    app().ioFiles->LoadingCSV().ZapolnSprPoz_Filtr(QStringLiteral("KOATU2.csv"), *m_council, QStringLiteral("Opis"),
                                                  QStringLiteral("Kod_koat"), m_district->Code(), 0);
}

// Digits of the numeric keypad complete a part and narrow the lists; those of the main
// keyboard only type.
void frmKvartal::koatuuKeyUp(int box, int key, bool keypad)
{
    // After the last part, focus goes to the zone box.
    QWidget* next = box < 3 ? static_cast<QWidget*>(m_koatuu[std::size_t(box) + 1]) : m_zone;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        next->setFocus();
        return;
    }
    // Other keys, and digits from the main keyboard, stop here, after the Enter check.
    if (!keypad || key < Qt::Key_0 || key > Qt::Key_9) return;
    // A part that has reached its KoatuuCode width moves focus on. The narrowing below runs either
    // way, so each keypad digit re-filters the lists.
    if (m_koatuu[std::size_t(box)]->text().size() == KoatuuCode::kWidths[std::size_t(box)]) next->setFocus();
    const QString region = m_koatuu[0]->text();
    if (box == 0) {
        m_region->setCode(region);
        refillDistricts();
    } else if (box == 1) {
        m_district->setCode(region + m_koatuu[1]->text());
        refillCouncils();
    } else if (box == 2) {
        m_council->setCode(region + m_koatuu[1]->text() + m_koatuu[2]->text());
    }
}

void frmKvartal::regionChosen()
{
    refillDistricts();
    // The region's code goes into part 0, and parts 1 to 3 are emptied.
    m_koatuu[0]->setText(m_region->Code());
    for (int box : {1, 2, 3}) m_koatuu[std::size_t(box)]->clear();
}

void frmKvartal::districtChosen()
{
    refillCouncils();
    // The district's code also holds the region, so only its last three characters go in; for
    // example, "12345" gives "345".
    m_koatuu[1]->setText(m_district->Code().right(3));
    for (int box : {2, 3}) m_koatuu[std::size_t(box)]->clear();
}

void frmKvartal::councilChosen()
{
    m_koatuu[2]->setText(m_council->Code().right(3));
    // Part 3 is set to "00" once a council is chosen.
    m_koatuu[3]->setText(QStringLiteral("00"));
}

void frmKvartal::systemChosen()
{
    // Only code "2" with a blank parameter gets "X"; a parameter the user has already typed is
    // kept.
    if (m_system->Code() == QLatin1String("2") && m_parameter->text().trimmed().isEmpty())
        m_parameter->setText(QStringLiteral("X"));
}

// The zone letter stands in Latin capitals: a Cyrillic "Х" typed for zone X becomes "X".
void frmKvartal::parameterChanged()
{
    // For example, "x" becomes "X", and the Cyrillic "х" upper-cases to "Х" and is then replaced
    // by Latin "X".
    QString text = m_parameter->text().toUpper();
    if (text == QStringLiteral("Х")) text = QStringLiteral("X");
    // setText is called only on a change, since it raises textChanged again; the second pass then
    // finds nothing to change.
    if (text != m_parameter->text()) m_parameter->setText(text);
}

bool frmKvartal::eventFilter(QObject* watched, QEvent* event)
{
    // Every event is still passed on to SemForm::eventFilter, so nothing is swallowed here.
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        for (int box = 0; box < 4; ++box)
            if (watched == m_koatuu[std::size_t(box)]) koatuuKeyUp(box, key->key(), key->modifiers() & Qt::KeypadModifier);
        if (watched == m_zone && enter) m_quarter->setFocus();
        // Enter in the quarter box wraps round to the first KOATUU part.
        if (watched == m_quarter && enter) m_koatuu[0]->setFocus();
        // Enter applies the cell. Escape moves focus to the list, and the editor's focus-out then
        // closes it without applying.
        if (watched == m_cellEdit && enter) finishCellEdit();
        if (watched == m_cellEdit && key->key() == Qt::Key_Escape) m_outline->setFocus();
    }
    if (watched == m_cellEdit && event->type() == QEvent::FocusOut) closeCellEditor();
    if (watched == m_outline->viewport() && event->type() == QEvent::Leave) closeCellEditor();
    return SemForm::eventFilter(watched, event);
}

// --- Executor ------------------------------------------------------------------------------

void frmKvartal::ReadOption(int index)
{
    // Slot 0 reads from the settings and slot 2 offers the values to the firm window; any other
    // index does nothing.
    if (index == 0) showExecutor(ExecutorFill::fromSettings(app().settings));
    if (index == 2) offerToRegister();
}

// The register window only receives the values: storing them is its own "ОК".
void frmKvartal::offerToRegister()
{
    const ExecutorValues values = executorValues();
    // Nothing is offered when the chief's name is blank.
    if (values.chiefName.trimmed().isEmpty()) return;
    // The window is opened or raised, and the values replace whatever its boxes held.
    frmFirm* firms = frmFirm::showTheOne();
    firms->setCompanyName(values.companyName);
    firms->setFields(ExecutorFill::toFirmFields(values));
}

// Only the user's choice fills from the register: the program's own sets raise nothing.
void frmKvartal::companyChosen()
{
    const QString name = m_company->Text();
    const XmlElem firm = ExecutorFill::findFirm(firmRegister(), name);
    // A name with no Firm leaves the executor boxes as they are.
    if (firm) showExecutor(ExecutorFill::fromFirm(firm, name));
}

// --- Statistics and outline ------------------------------------------------------------------

void frmKvartal::FillStatKv()
{
    m_stats->clear();
    m_landStats->clear();
    // Resets the land heading so it matches the class breakdown filled below.
    m_landHeading->setText(kClassHeading);
    const mProj* shown = project();
    if (!shown) return;
    const auto summary = QuarterStats::summary(*shown, app().settings.okrSquare);
    fillRows(*m_stats, summary.totals);
    fillRows(*m_landStats, summary.classes);
}

void frmKvartal::FillStatKvUg()
{
    // Without a project, the land list keeps its rows.
    if (const mProj* shown = project()) fillRows(*m_landStats, QuarterStats::byCode(*shown, app().settings.okrSquare));
}

void frmKvartal::statListDoubleClicked()
{
    if (!project()) return;
    // A heading other than kClassHeading means the code breakdown is showing, so this switches
    // back to the classes.
    if (m_landHeading->text() != kClassHeading) {
        FillStatKv();
        return;
    }
    FillStatKvUg();
    m_landHeading->setText(kCodeHeading);
}

void frmKvartal::ReadKoordKv()
{
    // The editor is closed first because m_editedRow points at an item that clear() deletes.
    closeCellEditor();
    m_outline->clear();
    const mProj* shown = project();
    if (!shown) return;
    QList<QTreeWidgetItem*> items;
    for (const auto& row : OutlineRows::rows(*shown, app().settings.okrCoord)) {
        auto* item = new QTreeWidgetItem(QStringList{row.number, row.northing, row.easting, row.key});
        // Columns 1 to 3 are centred; the number column keeps its default alignment.
        for (int column = 1; column < 4; ++column) item->setTextAlignment(column, Qt::AlignCenter);
        items << item;
    }
    m_outline->addTopLevelItems(items);
}

void frmKvartal::openCellEditor(QTreeWidgetItem* item, int column)
{
    // Only columns 1 and 2, the coordinates, are editable; the number and name columns are not.
    if (!item || (column != 1 && column != 2)) return;
    m_editedRow = item;
    m_editedColumn = column;
    QRect cell = m_outline->visualItemRect(item);
    // The left edge comes from the header section, which allows for horizontal scrolling.
    cell.setLeft(m_outline->header()->sectionViewportPosition(column));
    cell.setWidth(m_outline->columnWidth(column));
    m_cellEdit->setGeometry(cell);
    // The cell's text is selected, so typing replaces it.
    m_cellEdit->setText(item->text(column));
    m_cellEdit->selectAll();
    m_cellEdit->setEnabled(true);
    m_cellEdit->show();
    m_cellEdit->setFocus();
}

// The point is shared by every contour through it, so they all move; a text that is no
// number changes nothing.
void frmKvartal::finishCellEdit()
{
    mProj* shown = project();
    const QString typed = m_cellEdit->text();
    // Empty text, a lost row or a missing project applies nothing, but the editor is still closed.
    if (shown && m_editedRow && !typed.isEmpty()) {
        // The row's fourth column holds the key that is looked up in colPoints.
        const auto point = shown->colPoints.Item_ID(m_editedRow->text(3));
        const auto number = clsTextUtil().TextToNumber(typed);
        if (point && number) {
            // Column 1, headed X, goes to setY_Short, and column 2 goes to setX_Short.
            if (m_editedColumn == 1) point->setY_Short(*number);
            else point->setX_Short(*number);
            // The row shows the typed text, not a reformatted number.
            m_editedRow->setText(m_editedColumn, typed);
            markModified();
        }
    }
    // Focus moves before the close, and the editor's focus-out also calls closeCellEditor.
    m_outline->setFocus();
    closeCellEditor();
}

void frmKvartal::closeCellEditor()
{
    m_editedRow = nullptr;
    // Hiding the editor also disables it, returning it to the state it had before any edit.
    m_cellEdit->hide();
    m_cellEdit->setEnabled(false);
}

void frmKvartal::CreateKvartal()
{
    mProj* shown = projectOrSayWhy();
    if (!shown) return;
    // The outline is rebuilt, then the list is reloaded and the area and perimeter are recomputed.
    mdlGeomKv::KvOutline(shown);
    ReadKoordKv();
    CompSQkv();
    markModified();
}

void frmKvartal::CompSQkv()
{
    mProj* shown = projectOrSayWhy();
    if (!shown) return;
    mdlGeomKv::CalcKvAreaPerim(shown);
    showAreaAndPerimeter();
    markModified();
}

// The project holds the measures shown: the rounded texts are not stored over them.
void frmKvartal::showAreaAndPerimeter()
{
    // Re-reads both measures from the project in the form QuarterFields gives them.
    const QuarterFieldValues values = QuarterFields::read(*project(), app().settings.okrSquare);
    m_area->setText(values.area);
    m_perimeter->setText(values.perimeter);
    // Updating the snapshot keeps a recomputed area from counting as a user edit, so WriteSemKv
    // does not write it back.
    if (!m_shownFields) return;
    m_shownFields->area = values.area;
    m_shownFields->perimeter = values.perimeter;
}
