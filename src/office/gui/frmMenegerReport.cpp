/*
 * Builds the report manager from two tables. Sizes ties each size box to a float or double member
 * of Settings and its default. Options ties each check box to a bool member, its place in the
 * layout and an optional signer's name box. The constructor makes the option boxes before the
 * tabs, which only place them, then Load fills every control from app().settings. On Формировать,
 * store checks all seven sizes before writing anything; then formPlan or formKatalog runs the open
 * tab's hook, and the dialog closes only when that output has been made.
 */
#include "office/gui/frmMenegerReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <variant>
#include <vector>

#include "app/AppState.h"
#include "app/Init.h"
#include "app/gui/CommandSeam.h"
#include "cad/CadStart.h"
#include "platform/text/clsTextUtil.h"
#include "platform/ui/Prompts.h"

namespace {

using Form = frmMenegerReport;
using SizeSetting = std::variant<float Settings::*, double Settings::*>;

// One size box: the form member it fills, its object name, its row label, the setting it mirrors
// and its default.
struct SizeField {
    QLineEdit* Form::*control;
    const char* name;
    const char16_t* label;
    SizeSetting setting;
    double byDefault;  // "По умолчанию"; the area label's 2.2 is not the first start's 2.5
};

// Order matters here. typedSizes returns values in this order and store writes them back by index
// into this same table.
const SizeField Sizes[] = {
    {&Form::txtSizeText, "txtSizeText", u"Текст", &Settings::HeightText, 2},
    {&Form::txtSizeProm, "txtSizeProm", u"Промеры", &Settings::HeightProm, 2},
    {&Form::txtSizeSquare, "txtSizeSquare", u"Площадь", &Settings::HeightSquare, 2.2},
    {&Form::txtSizeSmeg, "txtSizeSmeg", u"Смежества", &Settings::HeightSmeg, 3},
    {&Form::txtHeightPoints, "txtHeightPoints", u"Назв. точек", &Settings::HeightPoints, 1.8},
    {&Form::txtRadiusA, "txtRadiusA", u"Радиус точки", &Settings::RadiusA, 0.5},
    {&Form::txtDotr, "txtDotr", u"Длина смеж.", &Settings::Dotr, 5},
};

// The frame an option box goes in: one of the plan tab's two columns, the coordinate table frame,
// or the catalogue tab.
enum class Place { DrawingLeft, DrawingRight, CoordinateTable, Katalog };

// One option box; an entry with nameBox also gets a line edit beside it on the catalogue tab.
struct OptionField {
    QCheckBox* Form::*control;
    const char* name;
    const char16_t* caption;
    bool Settings::*setting;
    Place place;
    const char16_t* toolTip = nullptr;
    QLineEdit* Form::*nameBox = nullptr;  // the signer's name beside the box
    const char* nameBoxName = nullptr;
};

// createOptionBoxes makes each box once; every build function places only the entries of its own
// place, in table order.
const OptionField Options[] = {
    {&Form::chkUgod, "chkUgod", u"рисовать угодья", &Settings::flagUgod, Place::DrawingLeft},
    {&Form::chkShtrihObmeg, "chkShtrihObmeg", u"штриховать ограничения", &Settings::flagShtrihObmeg,
     Place::DrawingLeft},
    {&Form::chkNumPoints, "chkNumPoints", u"номера точек", &Settings::flagNumPoints, Place::DrawingLeft},
    {&Form::chkNumPointsVnutr, "chkNumPointsVnutr", u"номера точек вн.конт.", &Settings::flagNumPointsVnutr,
     Place::DrawingLeft, u"Нумеровать поворотные точки внутренних контуров"},
    {&Form::chkTablCoord, "chkTablCoord", u"таблица координат", &Settings::flagTablKoord, Place::DrawingLeft},
    {&Form::ChkScaleAuto, "ChkScaleAuto", u"рассчитывать масштаб", &Settings::flagScaleAuto, Place::DrawingRight},
    {&Form::chkSnapShablon, "chkSnapShablon", u"привязка к шаблону", &Settings::SnapPlan, Place::DrawingRight},
    {&Form::chkPovtor, "chkPovtor", u"учитывать повторы", &Settings::flagPovtor, Place::DrawingRight},
    {&Form::chkSklFio, "chkSklFio", u"склонять ФИО", &Settings::flagSklFio, Place::DrawingRight},
    {&Form::chkSmegAsOF, "chkSmegAsOF", u"смеж-ва как в обмен.ф.", &Settings::flagSmegAsOF, Place::DrawingRight,
     u"Проставлять смежников согласно обменному файлу"},
    {&Form::chkTablCoord_Lenght, "chkTablCoord_Lenght", u"длина линий", &Settings::flagTablCoord_Lenght,
     Place::CoordinateTable},
    {&Form::chkSostavil, "chkSostavil", u"составил:", &Settings::flagSostavil, Place::Katalog, nullptr,
     &Form::txtSostavil, "txtSostavil"},
    {&Form::chkProveril, "chkProveril", u"проверил:", &Settings::flagProveril, Place::Katalog, nullptr,
     &Form::txtProveril, "txtProveril"},
    {&Form::chkPorNomInNamePnt, "chkPorNomInNamePnt", u"порядковый номер в названии пункта",
     &Settings::PorNomInNamePnt, Place::Katalog},
    {&Form::chkUgodToExcel, "chkUgodToExcel", u"каталоги угодий после участка", &Settings::flagUgodToExcel,
     Place::Katalog},
};

// The largest row a 16-bit row number holds.
constexpr int LastRow = 32767;

// Sets the Latin-1 object name and returns the widget, so creating and naming fit in one
// expression.
template <class Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Sizes are shown in the user's locale, without grouping.
QLocale sizeLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// A single-precision size to the seven digits it holds, so 2.2 does not show as
// 2.2000000476837.
QString shownSize(const SizeSetting& setting)
{
    const Settings& settings = app().settings;
    if (const auto* single = std::get_if<float Settings::*>(&setting))
        return sizeLocale().toString(double(settings.**single), 'g', 7);
    // A double setting shows in its shortest exact form, with the locale's decimal separator.
    return sizeLocale().toString(settings.*std::get<double Settings::*>(setting), 'g', QLocale::FloatingPointShortest);
}

QString shownDefault(const SizeField& field)
{
    // Defaults use the shortest form too, so 2.2 shows as typed.
    return sizeLocale().toString(field.byDefault, 'g', QLocale::FloatingPointShortest);
}

void storeSize(const SizeSetting& setting, double value)
{
    Settings& settings = app().settings;
    // The variant holds the member's own type, so a float setting is narrowed when stored.
    if (const auto* single = std::get_if<float Settings::*>(&setting))
        settings.**single = float(value);
    else
        settings.*std::get<double Settings::*>(setting) = value;
}

// Either decimal separator; a size must be above 0, as no text, circle or tick can be drawn
// at 0.
std::optional<double> typedSize(const QString& text)
{
    const std::optional<double> value = clsTextUtil().TextToNumber(text);
    // Zero and negative values are refused along with text that is no number.
    if (!value || *value <= 0) return std::nullopt;
    return value;
}

// A whole number from 0 to 32767; anything else counts as 0, which the catalogue takes for
// the first row.
qint16 typedRow(const QString& text)
{
    bool whole = false;
    // Surrounding spaces are trimmed: " 12 " gives 12, while "40000" and "1.5" both give 0.
    const int row = text.trimmed().toInt(&whole);
    return whole && row >= 0 && row <= LastRow ? qint16(row) : qint16(0);
}

// The hourglass over the dialog while an output runs; the CAD workspace keeps its own
// pointer, since the state act may ask the user for points there.
class WaitPointer {
public:
    // The cursor is set on construction and unset on destruction; reset restores it early, before
    // a message box is shown.
    explicit WaitPointer(QWidget& widget) : m_widget(widget) { m_widget.setCursor(Qt::WaitCursor); }
    ~WaitPointer() { reset(); }
    void reset() { m_widget.unsetCursor(); }

private:
    QWidget& m_widget;
};

}  // namespace

// Scans the top-level widgets for a manager whose parent is owner; when several match, the last
// one wins.
frmMenegerReport* frmMenegerReport::showOn(Tab tab, QWidget* owner)
{
    frmMenegerReport* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* open = qobject_cast<frmMenegerReport*>(window); open && open->parentWidget() == owner) dialog = open;
    const bool made = !dialog;
    if (made) dialog = new frmMenegerReport(owner);
    dialog->show();
    // Where the user moved an open dialog it stays.
    if (made) dialog->centreOnScreen();
    dialog->raise();
    dialog->activateWindow();
    // The tab is switched on every call, also for a dialog that is already open.
    dialog->SSTab1->setCurrentIndex(tab);
    return dialog;
}

frmMenegerReport::frmMenegerReport(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMenegerReport"));
    setWindowTitle(QStringLiteral("Менеджер формирования каталогов"));
    // Closed or cancelled, the dialog is deleted, so the next showOn makes and loads a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    // The option boxes must exist before the tabs are built, since the frames only place them.
    createOptionBoxes();
    SSTab1 = named(new QTabWidget, "SSTab1");
    SSTab1->addTab(buildPlanTab(), QStringLiteral("План"));
    SSTab1->addTab(buildKatalogTab(), QStringLiteral("Каталоги"));

    cmdOK = named(new QPushButton(QStringLiteral("Формировать")), "cmdOK");
    cmdCancel = named(new QPushButton(QStringLiteral("Отмена")), "cmdCancel");
    cmdOK->setDefault(true);
    CommandSeam::bind(cmdOK, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    // The hidden frames are added last; their controls are still read by Load.
    layout->addWidget(buildHiddenFrames());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs only after every control exists, because it writes through all the member pointers.
    Load();
}

frmMenegerReport::~frmMenegerReport() = default;

void frmMenegerReport::createOptionBoxes()
{
    for (const OptionField& field : Options) {
        QCheckBox* box = named(new QCheckBox(QString::fromUtf16(field.caption)), field.name);
        if (field.toolTip) box->setToolTip(QString::fromUtf16(field.toolTip));
        this->*field.control = box;
    }
}

QWidget* frmMenegerReport::buildPlanTab()
{
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(buildSizesFrame());
    auto* right = new QVBoxLayout;
    right->addWidget(buildOptionsFrame());
    right->addWidget(buildCoordinateTableFrame());
    right->addStretch();
    layout->addLayout(right);
    return tab;
}

QGroupBox* frmMenegerReport::buildSizesFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Размеры"));
    auto* layout = new QVBoxLayout(frame);
    auto* form = new QFormLayout;
    for (const SizeField& field : Sizes) {
        QLineEdit* box = named(new QLineEdit, field.name);
        // The box is capped at the width of ten zeros in the dialog's font.
        box->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        this->*field.control = box;
        form->addRow(QString::fromUtf16(field.label), box);
    }
    layout->addLayout(form);
    cmdDef = named(new QPushButton(QStringLiteral("По умолчанию")), "cmdDef");
    cmdDef->setAutoDefault(false);
    CommandSeam::bind(cmdDef, this, [this] { cmdDef_Click(); });
    layout->addWidget(cmdDef);
    layout->addStretch();
    return frame;
}

QGroupBox* frmMenegerReport::buildOptionsFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Опции отрисовки и автозаполнения"));
    auto* grid = new QGridLayout(frame);
    // One next-row counter per column: index 0 for DrawingLeft, 1 for DrawingRight.
    int rows[2] = {0, 0};
    for (const OptionField& field : Options) {
        if (field.place != Place::DrawingLeft && field.place != Place::DrawingRight) continue;
        const int column = field.place == Place::DrawingLeft ? 0 : 1;
        grid->addWidget(this->*field.control, rows[column]++, column);
    }
    // Ticking or unticking enables or disables the coordinate table frame to match.
    CommandSeam::bind(chkTablCoord, this, [this] { chkTablCoord_Click(); });
    return frame;
}

QGroupBox* frmMenegerReport::buildCoordinateTableFrame()
{
    fraTablCoord = named(new QGroupBox(QStringLiteral("Таблица координат")), "fraTablCoord");
    auto* layout = new QVBoxLayout(fraTablCoord);
    layout->addWidget(chkTablCoord_Lenght);
    return fraTablCoord;
}

QWidget* frmMenegerReport::buildKatalogTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox(QStringLiteral("Каталог координат"));
    auto* grid = new QGridLayout(frame);
    txtNumStrok = named(new QLineEdit, "txtNumStrok");
    txtNumStrok->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    grid->addWidget(new QLabel(QStringLiteral("Номер текущей строки в MS Excel")), 0, 0);
    grid->addWidget(txtNumStrok, 0, 1);
    // Row 0 holds the Excel row box, so options start at row 1. Plain boxes span both columns,
    // while a signer box shares its row with its name edit.
    int row = 1;
    for (const OptionField& field : Options) {
        if (field.place != Place::Katalog) continue;
        if (!field.nameBox) {
            grid->addWidget(this->*field.control, row++, 0, 1, 2);
            continue;
        }
        QLineEdit* name = named(new QLineEdit, field.nameBoxName);
        // The name edits are made only here, so txtSostavil and txtProveril exist only once the
        // catalogue tab has been built.
        this->*field.nameBox = name;
        grid->addWidget(this->*field.control, row, 0);
        grid->addWidget(name, row++, 1);
    }
    layout->addWidget(frame);
    layout->addStretch();
    return tab;
}

QWidget* frmMenegerReport::buildHiddenFrames()
{
    auto* holder = new QWidget;
    // Never shown. chkAutoDate starts checked and neither radio button is checked, which is what
    // Load reads.
    holder->setVisible(false);
    auto* layout = new QVBoxLayout(holder);
    fraCard = new QGroupBox(QStringLiteral("Карточка"));
    chkAutoDate = named(new QCheckBox(QStringLiteral("Заполнение даты")), "chkAutoDate");
    chkAutoDate->setChecked(true);
    (new QVBoxLayout(fraCard))->addWidget(chkAutoDate);
    fraGAkt = new QGroupBox(QStringLiteral("Госакт"));
    auto* address = new QGroupBox(QStringLiteral("Адрес участка"));
    auto* addressLayout = new QVBoxLayout(address);
    addressLayout->addWidget(new QLabel(QStringLiteral("Адрес участка:")));
    optAdr1 = named(new QRadioButton(QStringLiteral("область, район...")), "optAdr1");
    optAdr2 = named(new QRadioButton(QStringLiteral("улица, насел.пункт...")), "optAdr2");
    addressLayout->addWidget(optAdr1);
    addressLayout->addWidget(optAdr2);
    (new QVBoxLayout(fraGAkt))->addWidget(address);
    layout->addWidget(fraCard);
    layout->addWidget(fraGAkt);
    return holder;
}

void frmMenegerReport::Load()
{
    Settings& settings = app().settings;
    for (const SizeField& field : Sizes) (this->*field.control)->setText(shownSize(field.setting));
    for (const OptionField& field : Options) (this->*field.control)->setChecked(settings.*field.setting);
    txtSostavil->setText(settings.Sostavil.trimmed());
    txtProveril->setText(settings.Proveril.trimmed());
    txtNumStrok->setText(QString::number(app().numStrokExcel));
    // Brings the coordinate table frame in line with the loaded tick.
    chkTablCoord_Click();
    // Both settings are overwritten each time a dialog is made, whatever they held before.
    settings.autoDate = chkAutoDate->isChecked();
    settings.optAdrUch = !optAdr1->isChecked();
}

void frmMenegerReport::chkTablCoord_Click()
{
    fraTablCoord->setEnabled(chkTablCoord->isChecked());
    chkTablCoord_Lenght->setEnabled(chkTablCoord->isChecked());
}

void frmMenegerReport::cmdDef_Click()
{
    for (const SizeField& field : Sizes) (this->*field.control)->setText(shownDefault(field));
}

void frmMenegerReport::cmdOK_Click()
{
    // A bad size stops here with nothing stored.
    if (!store()) return;
    // The button is disabled while the output runs and enabled again whether or not it was made.
    cmdOK->setEnabled(false);
    // The open tab picks the output: PlanTab forms the plan, and any other index forms the
    // catalogue.
    const bool made = SSTab1->currentIndex() == PlanTab ? formPlan() : formKatalog();
    cmdOK->setEnabled(true);
    // close deletes the dialog, since WA_DeleteOnClose is set.
    if (made) close();
}

bool frmMenegerReport::store()
{
    const std::optional<std::vector<double>> sizes = typedSizes();
    if (!sizes) return false;
    Settings& settings = app().settings;
    // Sizes are written only after all seven have parsed, by index into Sizes.
    for (size_t i = 0; i < sizes->size(); ++i) storeSize(Sizes[i].setting, (*sizes)[i]);
    for (const OptionField& field : Options) settings.*field.setting = (this->*field.control)->isChecked();
    settings.Proveril = txtProveril->text().trimmed();
    settings.Sostavil = txtSostavil->text().trimmed();
    // A row that is not a whole number from 0 to 32767 is stored as 0.
    app().numStrokExcel = typedRow(txtNumStrok->text());
    return true;
}

std::optional<std::vector<double>> frmMenegerReport::typedSizes()
{
    std::vector<double> sizes;
    for (const SizeField& field : Sizes) {
        QLineEdit* box = this->*field.control;
        const std::optional<double> size = typedSize(box->text());
        // The first bad box ends the walk; the boxes after it are not checked.
        if (!size) {
            refuseSize(*box, QString::fromUtf16(field.label));
            return std::nullopt;
        }
        sizes.push_back(*size);
    }
    return sizes;
}

void frmMenegerReport::refuseSize(QLineEdit& box, const QString& label)
{
    app().prompts().message(QStringLiteral("Размер \"%1\" должен быть числом больше нуля").arg(label),
                            Init::AppTitle(), Prompts::Icon::Warning);
    // Switches to the plan tab, where all the size boxes live, so the focused box is visible.
    SSTab1->setCurrentIndex(PlanTab);
    box.setFocus();
    box.selectAll();
}

bool frmMenegerReport::formPlan()
{
    const auto& makeGAkt = app().hooks.makeGAkt;
    // Without the hook there is no output; returning false keeps the dialog open.
    if (!makeGAkt) return false;
    WaitPointer wait(*this);
    // The CAD attachment is tried under the wait cursor, and the cursor is restored before the
    // not-found message.
    if (!CadStart::attachAny()) {
        wait.reset();
        CadStart::tellNotFound();
        return false;
    }
    makeGAkt();
    return true;
}

bool frmMenegerReport::formKatalog()
{
    const auto& makeKatalog = app().hooks.makeKatalog;
    if (!makeKatalog) return false;
    WaitPointer wait(*this);
    // The hook returning false is taken to mean that Excel was not found.
    if (makeKatalog()) return true;
    wait.reset();
    app().prompts().message(QStringLiteral("MS Excel не найден"), Init::AppTitle());
    return false;
}

void frmMenegerReport::centreOnScreen()
{
    // Centres on the owner's screen, or on the primary screen when there is no owner; adjustSize
    // runs first so the frame has its final size.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    adjustSize();
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
