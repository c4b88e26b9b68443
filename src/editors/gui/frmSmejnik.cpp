/*
 * Builds and runs the adjacent-parcel editor. The constructor lays out every control on one group
 * box, then connects the description and region-list handlers. ReadSemSmej gathers the values from
 * the parcel's members and its block through SmejnikFields, shows them with m_filling set, and
 * keeps what the controls then hold in m_shown; WriteSemSmej compares the controls against m_shown
 * and writes only when something differs. The controls live in the arrays m_txt and m_lists, whose
 * indices are fixed by the build calls and reused by showValues, values and lockWhatHasNoPlace.
 * Label object names are numbered by two counters, so the order of the label calls decides them.
 */
#include "editors/gui/frmSmejnik.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/AppState.h"
#include "editors/LoadingCSV.h"
#include "editors/SmejnikFields.h"
#include "editors/gui/FieldLook.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/MultiLineBox.h"
#include "platform/ui/gui/jTComboD.h"
#include "tree/mTreManipulate.h"

namespace {

constexpr int kListStyle = 2;  // the user chooses from the list
constexpr int kSmejnikDateLength = 10;
constexpr int kSeparatorHeight = 3;
// Index of the region list in m_lists; regionChosen compares the index the signal carries against
// it.
constexpr int kRegionList = 1;

const QString kNmTip = QStringLiteral("ПІБ фізичної або назва юридичної особи, які є землекористувачами (Поле NM)");
const QString kLeTip = QStringLiteral("Поле LE (4)");

}  // namespace

frmSmejnik::frmSmejnik(QWidget* parent) : SemForm(QStringLiteral("frmSmejnik"), QStringLiteral("Смежник"), parent)
{
    // Must come before the connects: m_description and m_lists[kRegionList] are created here and
    // are null before it.
    buildControls();
    connect(m_description, &QPlainTextEdit::textChanged, this, &frmSmejnik::descriptionChanged);
    connect(m_lists[kRegionList], &jTComboD::valueChosen, this, &frmSmejnik::regionChosen);
    selectAllOnFocus(m_description);
    setKeyPreview(true);
}

// --- Building ----------------------------------------------------------------------------

void frmSmejnik::buildControls()
{
    m_frame = new QGroupBox(QStringLiteral("Суміжник"), this);
    m_frame->setObjectName(QStringLiteral("FraSmejnik"));
    m_frame->setAccessibleName(m_frame->title());
    fillForm(m_frame);
    auto* grid = new QGridLayout(m_frame);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    // Only column 1 stretches, so the controls take the spare width while the captions in column 0
    // keep their size.
    grid->setColumnStretch(1, 1);
    buildHeading(*grid);
    buildAddress(*grid);
    buildPassport(*grid);
    // A stretching empty row below the last one keeps the rows packed at the top of the frame.
    grid->setRowStretch(grid->rowCount(), 1);
}

void frmSmejnik::buildHeading(QGridLayout& grid)
{
    addLine(grid, label(QStringLiteral("Назва суміжника (Опис)"), kNmTip, true));
    m_description = new MultiLineBox(2, m_frame);
    m_description->setObjectName(QStringLiteral("NMTSmejnik"));
    FieldLook::tint(*m_description, QPalette::ToolTipBase);
    addLine(grid, m_description);

    // The group makes the two options exclusive, so values() never sees both checked.
    m_choice = new QButtonGroup(this);
    auto* options = new QHBoxLayout;
    for (int index : {0, 1}) {
        m_options[index] = new QRadioButton(index == 0 ? QStringLiteral("Фізична особа") : QStringLiteral("Юридична особа"), m_frame);
        m_options[index]->setObjectName(QStringLiteral("optSmejnik(%1)").arg(index));
        m_choice->addButton(m_options[index], index);
        options->addWidget(m_options[index]);
    }
    // The option pair takes a new row spanning both columns, like addLine does for a single
    // widget.
    grid.addLayout(options, grid.rowCount(), 0, 1, 2);

    addLine(grid, label(QStringLiteral("Кадастровий номер/обліковий номер"), kNmTip, true));
    // Index 2 of m_txt holds the cadastral number and index 0 the name; a box's index, not its
    // place in the layout, ties it to its value.
    addLine(grid, textBox(2));
    addLine(grid, label(QStringLiteral("ПІБ фізичної особи/Назва юрид. особи"), kNmTip, true));
    addLine(grid, textBox(0));
}

void frmSmejnik::buildAddress(QGridLayout& grid)
{
    addLine(grid, separator(0));
    addLine(grid, label(QStringLiteral("Адреса громадян та юридичних осіб"), kNmTip, true));
    // Lists 0 to 2 are country, region and district; m_lists[1] is the one whose choice refills
    // the districts.
    addRow(grid, QStringLiteral("країна"), QStringLiteral("Поле AU (1)"), codeList(0));
    addRow(grid, QStringLiteral("область"),
           QStringLiteral("Назва автономної республики, міста державного значення або області (Поле AU (3))"), codeList(1));
    addRow(grid, QStringLiteral("район"), QStringLiteral("Назва міста обласного підпорядкування або району області (Поле AU (4))"),
           codeList(2));
    addRow(grid, QStringLiteral("нас.п."),
           QStringLiteral("Назва міста районного підпорядкування або району у містах обласного значення або назва села чи "
                          "селища (Поле AU (5))"),
           textBox(3));
    addRow(grid, QStringLiteral("проїзд"), QStringLiteral("Тип та назва проїзду (Поле AU (6))"), textBox(4));
    addRow(grid, QStringLiteral("№ буд."), QStringLiteral("Поле AU (7)"), textBox(5, true));
    addRow(grid, QStringLiteral("№ корп."), QStringLiteral("Поле AU (8)"), textBox(6, true));
    addRow(grid, QStringLiteral("№ кв."), QStringLiteral("Поле AU (9)"), textBox(7, true));
    // The postal index is m_txt[8] although it sits below 3 to 7, so indices do not follow the
    // layout order.
    addRow(grid, QStringLiteral("поштовий індекс"), QStringLiteral("Заповнюється при наявності даних (Поле AU (2))"),
           textBox(8, true));
    addLine(grid, separator(1));
    addLine(grid, label(QStringLiteral("Ідентифікаційний код"), kLeTip, true));
    addLine(grid, textBox(1, true));
}

void frmSmejnik::buildPassport(QGridLayout& grid)
{
    addLine(grid, separator(2));
    addLine(grid, label(QStringLiteral("Паспортні дані для фізичних осіб"), kLeTip, true));
    addRow(grid, QStringLiteral("країна"), QStringLiteral("Поле PP (1)"), codeList(3));
    addRow(grid, QStringLiteral("тип документу"), QStringLiteral("Поле PP (2)"), codeList(4));
    auto* seriesAndNumber = new QHBoxLayout;
    // Series and number share one cell; the number box gets twice the spare width of the series
    // box.
    seriesAndNumber->addWidget(textBox(9, true), 1);
    seriesAndNumber->addWidget(textBox(10, true), 2);
    const int row = grid.rowCount();
    grid.addWidget(label(QStringLiteral("серія та номер"), QStringLiteral("Поле PP (3)")), row, 0);
    grid.addLayout(seriesAndNumber, row, 1);
    m_passportDate = new MaskEdBox(m_frame);
    m_passportDate->setObjectName(QStringLiteral("mskPassportIssuedDate"));
    m_passportDate->setMaxLength(kSmejnikDateLength);
    addRow(grid, QStringLiteral("дата видачі документа"), QStringLiteral("Поле PP (2)"), m_passportDate);
    // Passing false gives this list style 0 instead of kListStyle, unlike the other five lists.
    addRow(grid, QStringLiteral("ким видано документ"), QStringLiteral("Поле PP (2)"), codeList(5, false));
}

// Bold captions are the labels of LblVl, the others of LblDDop1.
QLabel* frmSmejnik::label(const QString& caption, const QString& tip, bool bold)
{
    auto* caption_ = new QLabel(caption, m_frame);
    // Each kind has its own counter, so the first bold caption is LblVl(0) and the first plain one
    // LblDDop1(0), whatever was built between them.
    caption_->setObjectName(bold ? QStringLiteral("LblVl(%1)").arg(m_bold++) : QStringLiteral("LblDDop1(%1)").arg(m_plain++));
    caption_->setToolTip(tip);
    caption_->setWordWrap(true);
    if (bold) FieldLook::setBold(*caption_);
    return caption_;
}

QLineEdit* frmSmejnik::textBox(int index, bool centred)
{
    auto* box = new QLineEdit(m_frame);
    box->setObjectName(QStringLiteral("txtSmejnik(%1)").arg(index));
    if (centred) box->setAlignment(Qt::AlignCenter);
    // The build calls use each index 0 to 10 exactly once, so every slot of m_txt is filled;
    // ClearSemSmej and lockWhatHasNoPlace dereference them without a check.
    m_txt[std::size_t(index)] = box;
    return box;
}

jTComboD* frmSmejnik::codeList(int index, bool fromList)
{
    auto* list = new jTComboD(m_frame);
    list->setObjectName(QStringLiteral("jTSmejnik(%1)").arg(index));
    list->setIndex(index);
    list->settcstyle(fromList ? kListStyle : 0);
    m_lists[std::size_t(index)] = list;
    return list;
}

QFrame* frmSmejnik::separator(int index)
{
    auto* line = new QFrame(m_frame);
    line->setObjectName(QStringLiteral("fraAdresVl(%1)").arg(index));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(kSeparatorHeight);
    return line;
}

void frmSmejnik::addRow(QGridLayout& grid, const QString& caption, const QString& tip, QWidget* control)
{
    // Caption and control are put side by side on one new row below the existing ones.
    const int row = grid.rowCount();
    grid.addWidget(label(caption, tip), row, 0);
    grid.addWidget(control, row, 1);
}

void frmSmejnik::addLine(QGridLayout& grid, QWidget* widget)
{
    grid.addWidget(widget, grid.rowCount(), 0, 1, 2);
}

// --- The contract ------------------------------------------------------------------------

void frmSmejnik::ClearSemSmej()
{
    // With the flag down, WriteSemSmej returns at once until the next read.
    app().flagSemLoaded = false;
    // Without a shown state, holdsEdits reports no edits.
    m_shown.reset();
    // Keeps descriptionChanged from setting the tree node's text to the empty description.
    m_filling = true;
    m_description->setText(QString());
    for (QLineEdit* box : m_txt) box->clear();
    for (int index : {0, 1, 2, 3}) m_lists[std::size_t(index)]->setText(QString());
    m_lists[3]->setCode(QString());
    m_lists[4]->setText(QString());
    m_lists[5]->setText(QString());
    m_passportDate->setText(QString());
    m_filling = false;
}

void frmSmejnik::ReadSemSmej(mSmejnik& adjacent, bool /*selMode*/)
{
    AppState& state = app();
    state.flagSemLoaded = true;
    // shared_from_this needs adjacent to be owned by a shared_ptr already.
    state.curSemSmejnik = std::static_pointer_cast<mSmejnik>(adjacent.shared_from_this());
    SmejnikValues shown = SmejnikFields::readMembers(adjacent);
    // The members fill part of shown first; the block adds the rest to the same values.
    SmejnikFields::readBlock(adjacent, shown);
    m_filling = true;
    showValues(shown);
    m_filling = false;
    // Taken from the controls after showing rather than from shown, so an untouched form compares
    // equal to it in holdsEdits and WriteSemSmej.
    m_shown = values();
    lockWhatHasNoPlace(adjacent);
}

void frmSmejnik::lockWhatHasNoPlace(const mSmejnik& adjacent)
{
    // Releases the locks of the previously read parcel first, so they do not carry over when this
    // one has a place for everything.
    releaseBoxes();
    if (const auto missing = SmejnikFields::missingPlace(adjacent))
        for (QWidget* box : std::initializer_list<QWidget*>{m_lists[0], m_txt[8], m_lists[1], m_lists[2], m_txt[3], m_txt[4],
                                                          m_txt[5], m_txt[6], m_txt[7], m_lists[3], m_lists[4], m_txt[9],
                                                          m_txt[10], m_passportDate, m_lists[5]})
            lockBox(box, *missing);
}

void frmSmejnik::WriteSemSmej(mSmejnik& adjacent, bool /*selMode*/)
{
    // Nothing read since the last clear: there is nothing to compare against.
    if (!app().flagSemLoaded) return;
    const SmejnikValues typed = values();
    const Edited<SmejnikValues> edited(typed, m_shown ? &*m_shown : nullptr);
    // Nothing changed: the parcel is left as it is and the project is not marked modified.
    if (!edited.any()) return;
    // The weak pointer can be empty; then writeMembers gets null and the block is not written.
    const std::shared_ptr<mSmejnik> shown = app().curSemSmejnik.lock();
    SmejnikFields::writeMembers(adjacent, shown.get(), edited);
    if (shown) SmejnikFields::writeBlock(*shown, edited);
    markModified();
}

void frmSmejnik::showValues(const SmejnikValues& values)
{
    const PersonValues& person = values.proprietor;
    m_description->setText(values.description);
    m_txt[1]->setText(person.code);
    m_txt[0]->setText(person.name);
    // An unset choice leaves both options as they were.
    if (values.legalEntity) m_options[*values.legalEntity ? 1 : 0]->setChecked(true);
    m_txt[2]->setText(values.cadastralNumber);
    m_lists[0]->setCode(person.address.country);
    m_txt[8]->setText(person.address.zip);
    m_lists[1]->setText(person.address.region);
    m_lists[2]->setText(person.address.district);
    const std::array<const QString*, 5> place = {&person.address.settlement, &person.address.street,
                                                 &person.address.building, &person.address.block,
                                                 &person.address.buildingUnit};
    // Maps settlement, street, building, block and unit to m_txt[3] to m_txt[7].
    for (std::size_t part = 0; part < place.size(); ++part) m_txt[3 + part]->setText(*place[part]);
    m_lists[3]->setCode(person.passport.citizenship);
    m_lists[4]->setText(person.passport.documentType);
    m_txt[9]->setText(person.passport.series);
    m_txt[10]->setText(person.passport.number);
    m_passportDate->setText(person.passport.issuedDate);
    m_lists[5]->setText(person.passport.authority);
}

SmejnikValues frmSmejnik::values() const
{
    SmejnikValues typed;
    typed.description = m_description->Text();
    // With neither option checked, legalEntity stays empty.
    if (m_options[0]->isChecked()) typed.legalEntity = false;
    if (m_options[1]->isChecked()) typed.legalEntity = true;
    typed.cadastralNumber = m_txt[2]->text();
    PersonValues& person = typed.proprietor;
    person.name = m_txt[0]->text();
    person.code = m_txt[1]->text();
    // The values follow the same order as the reads in showValues: country, postal index, region,
    // district, then the five place parts.
    person.address = {m_lists[0]->Code(), m_txt[8]->text(), m_lists[1]->Text(), m_lists[2]->Text(), m_txt[3]->text(),
                      m_txt[4]->text(),   m_txt[5]->text(), m_txt[6]->text(),   m_txt[7]->text()};
    person.passport = {m_lists[3]->Code(), m_lists[4]->Text(), m_txt[9]->text(),
                       m_txt[10]->text(),  m_passportDate->Text(), m_lists[5]->Text()};
    return typed;
}

// --- Events ------------------------------------------------------------------------------

// The districts of the chosen region only; the district shown stays as it is.
void frmSmejnik::regionChosen(int index)
{
    // Only a choice in the region list refills, and only when the project's files are open.
    if (index != kRegionList || !app().ioFiles) return;
    jTComboD* districts = m_lists[2];
    // The district text is kept across the refill and put back, so a district missing from the
    // filtered list is not lost.
    const QString shown = districts->Text();
    districts->Clear();
    // Fills the district list with the Name column of the Raions2.csv rows whose TER_CODE_Koatu
    // matches the chosen region's code.
    app().ioFiles->LoadingCSV().ZapolnSprPoz_Filtr(QStringLiteral("Raions2.csv"), *districts, QStringLiteral("Name"),
                                                  QStringLiteral("TER_CODE_Koatu"), m_lists[kRegionList]->Code(), 0);
    districts->setText(shown);
}

// The description is the adjacent parcel's node text in the tree, as it is typed.
void frmSmejnik::descriptionChanged()
{
    // Changes made by the program while filling are not the user's typing and must not rename the
    // node.
    if (m_filling) return;
    mTreManipulate& tree = treMan();
    const QString key = tree.SelectedItem();
    // Renames only when the selected key is not empty and contains 'S', and only when colSelNodes
    // is empty.
    if (key.isEmpty() || !key.contains(u'S') || !tree.colSelNodes().isEmpty()) return;
    tree.setNodeText(key, m_description->Text());
}
