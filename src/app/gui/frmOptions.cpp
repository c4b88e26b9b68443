/*
 * Edits the program's settings in a modal dialog of six tabs. The constructor builds each tab,
 * then Load copies app().settings and a few app() values into the controls; cmdOK_Click copies
 * them back, refreshes the main window's status and accepts, while Cancel only rejects. Two fields
 * do not wait for OK: the land-use text writes into the DefUgod slot of the bold label on each
 * change, and the base path writes PathBase and re-runs checkBase. The clickable labels are plain
 * QLabels whose presses eventFilter catches.
 */
#include "app/gui/frmOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>

#include "app/AppState.h"
#include "app/ShellWindow.h"
#include "app/gui/CommandSeam.h"
#include "platform/text/InitText.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"

namespace {
// Index i matches the radio button optOkr[i], so cmdOK_Click stores the mask of whichever one is
// checked.
const char* const SquareMasks[] = {"0.00", "0.000", "0.0000"};

// A number typed in a box; either decimal separator is taken, whatever the locale.
std::optional<double> typedNumber(const QString& text)
{
    // Example: " 1,5 " becomes "1.5" and reads as 1.5; "abc" or an empty box gives no value.
    QString normalised = text.trimmed();
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale reads the same text the same way on every system once the comma has been
    // replaced.
    const double value = QLocale::c().toDouble(normalised, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

template <class Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QCheckBox* checkBox(const char* name, const QString& caption)
{
    return named(new QCheckBox(caption), QString::fromUtf8(name));
}

QRadioButton* option(const QString& name, const QString& caption)
{
    return named(new QRadioButton(caption), name);
}

void setBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

// Makes three radio buttons with ids 1 to 3 and names such as "optPurpose(1)"; the ids are the
// stored setting values, so Load and cmdOK_Click work through button(id) and checkedId().
QButtonGroup* optionTriple(QWidget* frame, QVBoxLayout* layout, const char* name)
{
    auto* group = new QButtonGroup(frame);
    const QString captions[] = {QStringLiteral("код КВЦПЗ"), QStringLiteral("код и назв. КВЦПЗ "),
                                QStringLiteral("согласно ТД")};
    for (int id = 1; id <= 3; ++id) {
        QRadioButton* button = option(QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(id), captions[id - 1]);
        group->addButton(button, id);
        layout->addWidget(button);
    }
    return group;
}
}  // namespace

frmOptions::frmOptions(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_association(QCoreApplication::applicationFilePath(), FileAssociation::userFolders())
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("Опции"));
    setModal(true);

    tabs = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    tabs->addTab(buildGeneralTab(), QStringLiteral("Общие"));
    tabs->addTab(buildComputationTab(), QStringLiteral("Расчеты"));
    tabs->addTab(buildIn4Tab(), QStringLiteral("IN4"));
    tabs->addTab(buildXmlTab(), QStringLiteral("XML"));
    tabs->addTab(buildAutoReplaceTab(), QStringLiteral("Автозамена"));
    tabs->addTab(buildBasesTab(), QStringLiteral("Базы"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = named(buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole), QStringLiteral("cmdOK"));
    QPushButton* cancel =
        named(buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole), QStringLiteral("cmdCancel"));
    ok->setDefault(true);
    // OK goes through cmdOK_Click, which writes the settings before accepting; Cancel rejects
    // directly and writes nothing.
    CommandSeam::bind(ok, this, [this] { cmdOK_Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // The dialog takes the size its content needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load runs after every tab is built, since it writes into controls from all of them.
    Load();
    // Index 3 is the XML tab, so the dialog opens there.
    tabs->setCurrentIndex(3);
}

frmOptions::~frmOptions() = default;

QWidget* frmOptions::buildGeneralTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    chkSaveForms = checkBox("chkSaveForms", QStringLiteral("сохранять интерфейс"));
    chkAutoUpdate = checkBox("chkAutoUpdate", QStringLiteral("автообновление"));
    chkInitNano = checkBox("chkInitNano", QStringLiteral("Поддержка nanoCAD"));
    auto* assoc = named(new QPushButton(QStringLiteral("Ассоциировать Сартол с IN4")), QStringLiteral("cmdAssoc"));
    // Without auto-default, Enter keeps pressing OK even when this button has focus.
    assoc->setAutoDefault(false);
    CommandSeam::bind(assoc, this, [this] { cmdAssoc_Click(); });
    for (QWidget* w : {static_cast<QWidget*>(chkSaveForms), static_cast<QWidget*>(chkAutoUpdate),
                       static_cast<QWidget*>(chkInitNano), static_cast<QWidget*>(assoc)})
        layout->addWidget(w);
    layout->addStretch();
    return tab;
}

QWidget* frmOptions::buildComputationTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox(QStringLiteral("Округление"));
    auto* grid = new QFormLayout(frame);
    auto* areaRow = new QHBoxLayout;
    auto* areas = new QButtonGroup(frame);
    const QString areaCaptions[] = {QStringLiteral("0,00"), QStringLiteral("0,000"), QStringLiteral("0,0000")};
    for (int i = 0; i < 3; ++i) {
        // Names run optOkr(0) to optOkr(2), the same indices Load and cmdOK_Click use.
        optOkr[i] = option(QStringLiteral("optOkr(%1)").arg(i), areaCaptions[i]);
        areas->addButton(optOkr[i]);
        areaRow->addWidget(optOkr[i]);
    }
    grid->addRow(QStringLiteral("Площади"), areaRow);
    auto* coordRow = new QHBoxLayout;
    auto* coords = new QButtonGroup(frame);
    optOkrKoord_00 = option(QStringLiteral("optOkrKoord_00"), QStringLiteral("0.00"));
    optOkrKoord_000 = option(QStringLiteral("optOkrKoord_000"), QStringLiteral("0.000"));
    // Checked by default so that a coordinate mask Load does not recognise shows 0.000, the value
    // cmdOK_Click writes whenever 0.00 is not checked.
    optOkrKoord_000->setChecked(true);
    for (QRadioButton* b : {optOkrKoord_00, optOkrKoord_000}) {
        coords->addButton(b);
        coordRow->addWidget(b);
    }
    grid->addRow(QStringLiteral("Координаты"), coordRow);
    layout->addWidget(frame);
    auto* form = new QFormLayout;
    txtChuvstv = named(new QLineEdit, QStringLiteral("txtChuvstv"));
    form->addRow(QStringLiteral("Чувствительность при коррекции (в усл.ед.)"), txtChuvstv);
    layout->addLayout(form);
    layout->addStretch();
    return tab;
}

QWidget* frmOptions::buildIn4Tab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* form = new QFormLayout;
    txtSumj = named(new QLineEdit, QStringLiteral("txtSumj"));
    form->addRow(QStringLiteral("Максимальное количество совладельцев выгружаемых через \"|\""), txtSumj);
    layout->addLayout(form);
    CheckDubl = checkBox("CheckDubl", QStringLiteral("Проверять уникальность участков при загрузке"));
    layout->addWidget(CheckDubl);
    layout->addStretch();
    return tab;
}

QWidget* frmOptions::buildXmlTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);

    auto* software = new QGroupBox(QStringLiteral("Название ПО и версия"));
    auto* softwareLayout = new QVBoxLayout(software);
    optPO_Sartol = option(QStringLiteral("optPO_Sartol"), QStringLiteral("Сартол"));
    optPO_GIS = option(QStringLiteral("optPO_GIS"), QStringLiteral("Rodorezoru Zezadidoredi Voveved"));
    auto* names = new QButtonGroup(software);
    names->addButton(optPO_Sartol);
    names->addButton(optPO_GIS);
    softwareLayout->addWidget(optPO_Sartol);
    softwareLayout->addWidget(optPO_GIS);
    auto* versionRow = new QFormLayout;
    txtVerGis = named(new QLineEdit, QStringLiteral("txtVerGis"));
    versionRow->addRow(QStringLiteral("Версия"), txtVerGis);
    softwareLayout->addLayout(versionRow);
    layout->addWidget(software);

    chkUgKVZU = checkBox("chkUgKVZU", QStringLiteral("код угодий согласно КВЗУ"));
    chk1051 = checkBox("chk1051", QStringLiteral("КОАТУУ согласно постан. №1051"));
    chkPrznOtr = checkBox("chkPrznOtr", QStringLiteral("сохранять метрику отрезками"));
    chk_prznSqokr = checkBox("chk_prznSqokr", QStringLiteral("округлять площади внутр.контуров"));
    chkAnaliz = checkBox("chkAnaliz", QStringLiteral("проверять семантику при сохранении"));
    for (QCheckBox* box : {chkUgKVZU, chk1051, chkPrznOtr, chk_prznSqokr, chkAnaliz}) layout->addWidget(box);

    auto* codes = new QHBoxLayout;
    auto* purpose = new QGroupBox(QStringLiteral("Purpose (целев.исп)."));
    optPurpose = optionTriple(purpose, new QVBoxLayout(purpose), "optPurpose");
    auto* use = new QGroupBox(QStringLiteral("Use (целев.исп.)"));
    optUse = optionTriple(use, new QVBoxLayout(use), "optUse");
    codes->addWidget(purpose);
    codes->addWidget(use);
    layout->addLayout(codes);
    chkSectionSave = checkBox("chkSectionSave", QStringLiteral("сохранять букву секции целевого использования"));
    layout->addWidget(chkSectionSave);
    return tab;
}

QWidget* frmOptions::buildAutoReplaceTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* form = new QFormLayout;
    txtUnSmeg = named(new QLineEdit, QStringLiteral("txtUnSmeg"));
    form->addRow(QStringLiteral("Неопределенный смежник"), txtUnSmeg);
    layout->addLayout(form);

    auto* frame = new QGroupBox(QStringLiteral("Автозамена угодий"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* labels = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        const QString caption = i < 4 ? QStringLiteral("Уг.%1,").arg(i + 1) : QStringLiteral("Уг.5");
        lblArea[i] = named(new QLabel(caption), QStringLiteral("lblArea(%1)").arg(i + 1));
        lblArea[i]->setCursor(Qt::PointingHandCursor);
        // Labels have no click signal; eventFilter turns a press on each into lblArea_Click with
        // its 1-based number.
        lblArea[i]->installEventFilter(this);
        labels->addWidget(lblArea[i]);
    }
    frameLayout->addLayout(labels);
    txtDefUgod = named(new QLineEdit, QStringLiteral("txtDefUgod"));
    // The edit goes straight into the settings slot of the bold label, so it is kept even when the
    // dialog is cancelled.
    connect(txtDefUgod, &QLineEdit::textChanged, this,
            [this](const QString& text) { app().settings.DefUgod[boldArea()] = text; });
    frameLayout->addWidget(txtDefUgod);
    layout->addWidget(frame);
    layout->addStretch();
    return tab;
}

QWidget* frmOptions::buildBasesTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);

    auto* outer = new QGroupBox(QStringLiteral("Внешняя база"));
    auto* outerLayout = new QVBoxLayout(outer);
    auto* server = new QGroupBox(QStringLiteral("Имя внешнего сервера"));
    auto* serverForm = new QFormLayout(server);
    txtServName = named(new QLineEdit, QStringLiteral("txtServName"));
    serverForm->addRow(QStringLiteral("Имя сервера"), txtServName);
    outerLayout->addWidget(server);
    layout->addWidget(outer);

    auto* inner = new QGroupBox(QStringLiteral("Внутренняя база"));
    auto* innerLayout = new QVBoxLayout(inner);
    auto* file = new QGroupBox(QStringLiteral("Файл базы"));
    auto* fileForm = new QFormLayout(file);
    auto* pathRow = new QHBoxLayout;
    txtPathBase = named(new QLineEdit, QStringLiteral("txtPathBase"));
    // Each change of the path, typed or set by Load, is stored and rechecked at once,
    // independently of OK.
    connect(txtPathBase, &QLineEdit::textChanged, this, [this](const QString& text) {
        app().settings.PathBase = text;
        checkBase();
    });
    lblBrowseBase = named(new QLabel(QStringLiteral("...")), QStringLiteral("lblBrowseBase"));
    setBold(lblBrowseBase, true);
    lblBrowseBase->setCursor(Qt::PointingHandCursor);
    lblBrowseBase->installEventFilter(this);
    pathRow->addWidget(txtPathBase);
    pathRow->addWidget(lblBrowseBase);
    fileForm->addRow(QStringLiteral("Путь к файлу базы"), pathRow);
    innerLayout->addWidget(file);
    layout->addWidget(inner);
    layout->addStretch();
    return tab;
}

void frmOptions::Load()
{
    const Settings& s = app().settings;
    chkSaveForms->setChecked(s.flagSaveForms);
    chkAutoUpdate->setChecked(s.autoUpdate);
    chkInitNano->setChecked(s.flagNanoCad);

    // "0.00" and "0.000" pick the first two buttons; any other mask, including an empty one, shows
    // the third.
    const int square = s.okrSquare == QLatin1String("0.00") ? 0 : s.okrSquare == QLatin1String("0.000") ? 1 : 2;
    optOkr[square]->setChecked(true);
    if (s.okrCoord == QLatin1String("0.00")) optOkrKoord_00->setChecked(true);
    if (s.okrCoord == QLatin1String("0.000")) optOkrKoord_000->setChecked(true);
    // The tolerance is shown with one decimal in the locale's format, which typedNumber reads back
    // with either separator.
    txtChuvstv->setText(VbNumber::FormatLocale(s.Chuvstvit, QStringLiteral("0.0")));
    txtSumj->setText(QString::number(s.maxSumj));
    CheckDubl->setChecked(s.razrIdDubl);

    // The program's version is appended to the caption here, once, since Load runs only from the
    // constructor.
    optPO_Sartol->setText(optPO_Sartol->text() + QStringLiteral(" (вер.: ") + app().version.text() + QLatin1Char(')'));
    (s.PO_Sartol ? optPO_Sartol : optPO_GIS)->setChecked(true);
    // The version box is filled only when the other software name is chosen; otherwise it stays
    // empty.
    if (!s.PO_Sartol) txtVerGis->setText(s.numVer_GIS);

    chkUgKVZU->setChecked(s.flagUgKVZU);
    chk1051->setChecked(s.flag1051);
    chkPrznOtr->setChecked(s.prznOtr);
    chk_prznSqokr->setChecked(s.prznSqokr);
    chkAnaliz->setChecked(s.flagAnalizSave);
    chkSectionSave->setChecked(s.SectionSave);

    // 0 means the description text for Purpose and the code for Use.
    const int purpose = s.Purpose_Value == 0 ? 3 : s.Purpose_Value;
    const int use = s.Use_Value == 0 ? 1 : s.Use_Value;
    // A value outside 1 to 3 finds no button, leaving the group unchecked; cmdOK_Click then keeps
    // the stored value.
    if (QAbstractButton* b = optPurpose->button(purpose)) b->setChecked(true);
    if (QAbstractButton* b = optUse->button(use)) b->setChecked(true);

    txtUnSmeg->setText(app().UnSmeg);
    // Slot 1 is selected first so that the next line's textChanged writes DefUgod[0] back into its
    // own slot.
    setBold(lblArea[0], true);
    txtDefUgod->setText(s.DefUgod[0]);
    // An empty path leaves the box empty, and then checkBase is not run at load.
    if (!s.PathBase.isEmpty()) txtPathBase->setText(s.PathBase);
}

void frmOptions::cmdOK_Click()
{
    Settings& s = app().settings;
    s.flagSaveForms = chkSaveForms->isChecked();
    s.autoUpdate = chkAutoUpdate->isChecked();
    s.flagNanoCad = chkInitNano->isChecked();
    for (int i = 0; i < 3; ++i)
        if (optOkr[i]->isChecked()) s.okrSquare = QString::fromUtf8(SquareMasks[i]);
    s.okrCoord = optOkrKoord_00->isChecked() ? QStringLiteral("0.00") : QStringLiteral("0.000");
    // A box that holds no number leaves its setting as it was.
    if (const auto tolerance = typedNumber(txtChuvstv->text())) s.Chuvstvit = *tolerance;
    // Example: "2.7" stores 2 and "-1.5" stores -2, while "40000" lies outside the 16-bit range
    // and leaves the old count.
    if (const auto coOwners = typedNumber(txtSumj->text())) {
        const double whole = std::floor(*coOwners);
        if (whole >= std::numeric_limits<qint16>::min() && whole <= std::numeric_limits<qint16>::max())
            s.maxSumj = qint16(whole);
    }
    s.razrIdDubl = CheckDubl->isChecked();
    s.PO_Sartol = optPO_Sartol->isChecked();
    // The version text is saved only with the other software name chosen, so the stored version
    // survives switching back.
    if (!s.PO_Sartol) s.numVer_GIS = txtVerGis->text();
    s.flagUgKVZU = chkUgKVZU->isChecked();
    s.flag1051 = chk1051->isChecked();
    s.prznOtr = chkPrznOtr->isChecked();
    s.prznSqokr = chk_prznSqokr->isChecked();
    s.flagAnalizSave = chkAnaliz->isChecked();
    // checkedId is -1 with no button checked; the stored value is kept then.
    if (optPurpose->checkedId() > 0) s.Purpose_Value = qint16(optPurpose->checkedId());
    if (optUse->checkedId() > 0) s.Use_Value = qint16(optUse->checkedId());
    s.SectionSave = chkSectionSave->isChecked();
    // Surrounding spaces are dropped from the neighbour text before it is stored.
    app().UnSmeg = txtUnSmeg->text().trimmed();
    // The status bar is refreshed before the dialog closes, while the new settings are in place.
    if (app().mainWindow) app().mainWindow->statusUpdate();
    accept();
}

void frmOptions::cmdAssoc_Click()
{
    // An empty reason means success; any other text is shown after a fixed first line.
    if (const QString reason = m_association.Associate(); !reason.isEmpty())
        app().prompts().message(QStringLiteral("Не удалось связать файлы с программой\n") + reason, Init::AppTitle(),
                                Prompts::Icon::Critical);
}

void frmOptions::lblArea_Click(int column)
{
    // The bold label marks which DefUgod slot the text box edits; setting it before the text makes
    // the textChanged that follows write back into the newly chosen slot.
    for (QLabel* label : lblArea) setBold(label, false);
    setBold(lblArea[column - 1], true);
    // Example: clicking the third label bolds lblArea[2] and loads DefUgod[2]; the resulting
    // textChanged writes the same text to DefUgod[2].
    txtDefUgod->setText(app().settings.DefUgod[column - 1]);
}

void frmOptions::lblBrowseBase_Click()
{
    Prompts::FileRequest request;
    request.title = QStringLiteral("Укажите имя файла базы");
    request.filter = QStringLiteral("Файл базы (*.mdb)|*.mdb|Все файлы|*.*");
    request.initialFolder = app().settings.PathBase;
    // A cancelled or empty choice leaves the path as it was.
    if (const auto choice = app().prompts().chooseFile(request); choice && !choice->paths.isEmpty()) {
        app().settings.PathBase = choice->paths.first();
        // The path is already stored, so the box's signal is blocked to avoid storing and checking
        // twice.
        const QSignalBlocker quiet(txtPathBase);
        txtPathBase->setText(app().settings.PathBase);
    }
    // The base is checked even when nothing was chosen.
    checkBase();
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblBrowseBase) {
            lblBrowseBase_Click();
            // Consuming the press keeps it from reaching the label.
            return true;
        }
        for (int i = 0; i < 5; ++i) {
            if (watched == lblArea[i]) {
                lblArea_Click(i + 1);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptions::checkBase()
{
    // With no hook installed the base counts as absent.
    const auto& check = app().hooks.checkPathBase;
    app().flagBaseExists = check && check();
}

int frmOptions::boldArea() const
{
    // The null check covers calls before every label exists; with none bold, slot 0 is used.
    for (int i = 0; i < 5; ++i)
        if (lblArea[i] && lblArea[i]->font().bold()) return i;
    return 0;
}
