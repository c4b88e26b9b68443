/*
 * Builds the firm-register window from static tables of boxes and groups, then moves values
 * between those boxes, the executor settings and the register. Each text box is kept in m_boxes
 * under its object name, and FirmFieldTable ties those names to members of FirmFields, so fields()
 * and setFields() read and write every listed box by name. The company combo lists the register's
 * firms with their positions as codes. Choosing one refills the boxes, and save, delete and read
 * each go through reg(), which is firmRegister(). The constructor must build the controls before
 * loading, since loading fills the combo.
 */
#include "editors/gui/frmFirm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "editors/FirmRegister.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/SingleWindow.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

// The form's measures in twips, 15 to a pixel: the client area it opens with, and the
// licence group's top edge, below that area.
constexpr int kTwipsPerPixel = 15;
// The window opens with a 530 by 494 pixel client area. The content is 563 pixels high, so
// whatever lies below 494 is outside the window as it first opens.
constexpr int kClientWidth = 7950 / kTwipsPerPixel;
constexpr int kClientHeight = 7410 / kTwipsPerPixel;
constexpr int kContentHeight = 8445 / kTwipsPerPixel;
constexpr int kLicenceTop = 7680 / kTwipsPerPixel;

// One text box: its object name, its caption, its stretch share within the row, and whether its
// text is centred.
struct Box {
    const char* control;
    const char* caption;
    int stretch;
    bool centred;
};
using Row = std::vector<Box>;

// A titled block, laid out as a separator, the title in bold, then one horizontal line per row.
struct Group {
    const char* title;
    std::vector<Row> rows;
};

// The identification code box stands beside the company combo rather than in a group.
const Row kNameRow = {{"txtEDRPOU", "Идентиф. код", 1, true}};

const Group kGroups[] = {
    {"Руководитель",
     {{{"txtChiefName", "Фамилия, Имя, Отчество", 1, false}},
      {{"txtChiefPosition", "Должность", 3, false},
       {"txtQualificationNumberChief", "Сертификат\nНомер", 2, true},
       {"mskQualificationDateChief", "Дата выдачи", 2, false}}}},
    {"Исполнитель",
     {{{"txtIspoln", "Фамилия, Имя, Отчество", 1, false}},
      {{"txtExecutorPosition", "Должность", 3, false},
       {"txtQualificationNumberExecutor", "Сертификат\nНомер", 2, true},
       {"mskQualificationDateExecutor", "Дата выдачи", 2, false}}}},
    {"Контактная информация",
     {{{"txtContactInfoPhone", "Номер телефона", 1, true},
       {"txtContactInfoFax", "Номер факса", 1, true},
       {"txtContactInfoEmail", "Электронная почта", 1, true}}}},
    {"Адрес:",
     {{{"txtRegion", "Область", 1, false}, {"txtDistrict", "Район", 1, false}, {"txtSettlement", "Нас. пункт", 1, false}},
      {{"txtStreet", "Улица", 4, false},
       {"txtBuilding", "Дом", 1, true},
       {"txtBlock", "Корп.", 1, true},
       {"txtBuildingUnit", "Кв.", 1, true},
       {"txtZIP", "Индекс", 2, true}}}},
};

// Laid out after the buttons and a stretch, so it ends up at the foot of the content.
const Group kLicence = {"Лицензия",
                        {{{"txtLicenseSeries", "Серия", 1, true},
                          {"txtLicenseNumber", "Номер", 2, true},
                          {"mskLicenseIssuedDate", "Дата выдачи", 2, false}}}};

QLabel* label(const QString& text, QWidget* parent, bool bold)
{
    auto* made = new QLabel(text, parent);
    QFont font = made->font();
    font.setBold(bold);
    made->setFont(font);
    return made;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A control with its caption above it.
QWidget* captioned(const QString& caption, QWidget* control, QWidget* parent, bool bold = false)
{
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(label(caption, holder, bold));
    // makeBox leaves the control without a parent; this gives it one, so the holder owns and
    // deletes it.
    control->setParent(holder);
    column->addWidget(control);
    return holder;
}

QLineEdit* makeBox(const Box& box)
{
    // A name starting with "msk" makes a date box: "mskLicenseIssuedDate" gives a MaskEdBox, while
    // "txtZIP" gives a plain QLineEdit.
    QLineEdit* made = QString::fromLatin1(box.control).startsWith(QLatin1String("msk")) ? new MaskEdBox : new QLineEdit;
    made->setObjectName(QString::fromLatin1(box.control));
    if (box.centred) made->setAlignment(Qt::AlignCenter);
    return made;
}

// The date boxes keep a text their mask refuses: they are read and set as date boxes.
QString boxText(const QLineEdit* box)
{
    // The cast is null for a plain line edit, which then falls back to text().
    const auto* date = qobject_cast<const MaskEdBox*>(box);
    return date ? date->Text() : box->text();
}

void setBoxText(QLineEdit* box, const QString& text)
{
    if (auto* date = qobject_cast<MaskEdBox*>(box)) date->setText(text);
    else box->setText(text);
}

}  // namespace

frmFirm::frmFirm(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmFirm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Справочник фирм"));
    buildMenu();
    buildControls();
    // The menu bar's height is added so that the central area, not the whole window, gets the 494
    // pixels.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    // The combo starts empty before LoadReestrXML adds the register's names.
    m_company->Clear();
    LoadReestrXML();
}

frmFirm* frmFirm::showTheOne()
{
    return showSingleWindow<frmFirm>();
}

FirmRegister& frmFirm::reg()
{
    return firmRegister();
}

// --- Building ------------------------------------------------------------------------------

void frmFirm::buildMenu()
{
    // Save has no member pointer here because WriteReestrXML returns bool and cannot be held as a
    // void member pointer; the null entry routes to it instead.
    const struct {
        const char* name;
        const char* caption;
        void (frmFirm::*run)();
    } items[] = {{"mnuRead", "Читать", &frmFirm::mnuRead_Click},
                 {"mnuSave", "Сохранить", nullptr},
                 {"mnuDelete", "Удалить", &frmFirm::mnuDelete_Click},
                 {"mnuClear", "Очистить", &frmFirm::mnuClear_Click}};
    for (const auto& item : items) {
        QAction* action = menuBar()->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        CommandSeam::bind(action, this, [this, run = item.run] {
            if (run)
                (this->*run)();
            else
                WriteReestrXML();
        });
    }
}

void frmFirm::buildControls()
{
    // The content keeps its size whatever the window's, so the licence group is seen only
    // when the user enlarges the window.
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // The content has no layout inside client, so its fixed 530 by 563 size holds while the window
    // is resized.
    auto* content = new QWidget(client);
    content->setGeometry(0, 0, kClientWidth, kContentHeight);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);

    auto* top = new QHBoxLayout;
    m_company = new jTComboD;
    m_company->setObjectName(QStringLiteral("cboNazvOrganiz"));
    top->addWidget(captioned(QStringLiteral("Название организации"), m_company, content, true), 4);
    connect(m_company, &jTComboD::valueChosen, this, &frmFirm::cboNazvOrganiz_Click);
    // Registered in m_boxes like the group boxes, so the field table finds it by the name
    // "txtEDRPOU".
    QLineEdit* code = makeBox(kNameRow.front());
    m_boxes.insert(code->objectName(), code);
    top->addWidget(captioned(QString::fromUtf8(kNameRow.front().caption), code, content, true), 1);
    column->addLayout(top);

    // Every box made here goes into m_boxes under its object name; a duplicate name would replace
    // the earlier entry in the hash.
    const auto addGroup = [&](const Group& group) {
        column->addWidget(separator(content));
        column->addWidget(label(QString::fromUtf8(group.title), content, true));
        for (const Row& row : group.rows) {
            auto* line = new QHBoxLayout;
            for (const Box& box : row) {
                QLineEdit* made = makeBox(box);
                m_boxes.insert(made->objectName(), made);
                // Bottom alignment keeps the boxes level when a caption takes two lines, as
                // "Сертификат\nНомер" does.
                line->addWidget(captioned(QString::fromUtf8(box.caption), made, content), box.stretch, Qt::AlignBottom);
            }
            column->addLayout(line);
        }
    };
    for (const Group& group : kGroups) addGroup(group);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const struct {
        const char* name;
        const char* caption;
        void (frmFirm::*run)();
    } pressed[] = {{"cmdCancel", "Отмена", &frmFirm::cmdCancel_Click}, {"cmdOK", "ОК", &frmFirm::cmdOK_Click}};
    for (const auto& each : pressed) {
        auto* button = new QPushButton(QString::fromUtf8(each.caption), content);
        button->setObjectName(QString::fromLatin1(each.name));
        CommandSeam::bind(button, this, [this, run = each.run] { (this->*run)(); });
        buttons->addWidget(button);
    }
    column->addLayout(buttons);
    // This stretch takes the spare height, pushing the licence group to the bottom of the
    // 563-pixel content.
    column->addStretch(1);
    addGroup(kLicence);
}

// --- Fields --------------------------------------------------------------------------------

QString frmFirm::companyName() const
{
    return m_company->currentText();
}

void frmFirm::setCompanyName(const QString& name)
{
    m_company->setText(name);
}

// Walks FirmFieldTable, looks each entry's control name up in m_boxes and stores that box's text
// through the entry's member pointer. Every name in the table must be one of the boxes built
// above.
FirmFields frmFirm::fields() const
{
    FirmFields values;
    for (const FirmField* field = FirmFieldTable::begin(); field != FirmFieldTable::end(); ++field)
        values.*field->value = boxText(m_boxes.value(QString::fromLatin1(field->control)));
    return values;
}

// The same walk in the other direction. setFields({}) empties every listed box, which is how
// mnuClear_Click works.
void frmFirm::setFields(const FirmFields& values)
{
    for (const FirmField* field = FirmFieldTable::begin(); field != FirmFieldTable::end(); ++field)
        setBoxText(m_boxes.value(QString::fromLatin1(field->control)), values.*field->value);
}

void frmFirm::ReadReestrData()
{
    setCompanyName(app().settings.NazvOrganiz);
    setFields(FirmFieldTable::fromSettings(app().settings));
}

// --- The register --------------------------------------------------------------------------

void frmFirm::LoadReestrXML()
{
    // A register that fails to load leaves the combo as it was, which is empty after Clear, with
    // nothing selected.
    if (!reg().load()) return;
    for (const FirmRegister::Entry& entry : reg().companyNames())
        m_company->AddItem(entry.companyName, QString::number(entry.position));
    selectCode(reg().positionOf(app().settings.NazvOrganiz));
}

// Selecting by code shows the item without filling the fields; a code no item carries
// (no Firm, or an unnamed one) leaves the box empty.
void frmFirm::selectCode(int code)
{
    if (m_company->findData(QString::number(code)) >= 0) m_company->setCode(QString::number(code));
    else m_company->setText(QString());
}

bool frmFirm::WriteReestrXML()
{
    // The settings are updated before the register save, and they keep the new values even when
    // the file cannot be written.
    const FirmFields entry = fields();
    FirmFieldTable::toSettings(companyName(), entry, app().settings);
    const FirmRegister::Change change = reg().save(companyName(), entry);
    // Only a newly appended Firm adds a combo item, under the name the register stored and with
    // its position.
    if (change.kind == FirmRegister::Change::Kind::Appended) {
        m_company->AddItem(change.storedName, QString::number(change.position));
        // A code made only of spaces is shown empty afterwards; for example, "  " becomes "".
        if (entry.EDRPOU.trimmed().isEmpty()) setBoxText(m_boxes.value(QStringLiteral("txtEDRPOU")), QString());
    }
    return reportWriteFailure(change.writeError);
}

bool frmFirm::reportWriteFailure(const QString& error)
{
    // An empty error means the write succeeded. Any other text is shown together with the register
    // path, and the call returns false.
    if (error.isEmpty()) return true;
    app().prompts().message(QStringLiteral("Не удалось записать справочник фирм\n%1\n%2").arg(FirmRegister::path(), error),
                            windowTitle(), Prompts::Icon::Warning);
    return false;
}

// --- Commands ------------------------------------------------------------------------------

void frmFirm::cboNazvOrganiz_Click()
{
    // Clearing first means a name with no matching Firm leaves every box empty rather than keeping
    // the previous firm's values.
    mnuClear_Click();
    if (const auto chosen = reg().firmNamed(m_company->currentText())) setFields(*chosen);
}

void frmFirm::mnuClear_Click()
{
    setFields({});
}

void frmFirm::mnuRead_Click()
{
    m_company->Clear();
    mnuClear_Click();
    LoadReestrXML();
    // Selects code 0 after the load, replacing the selection LoadReestrXML made from the settings.
    selectCode(0);
}

void frmFirm::mnuDelete_Click()
{
    const QString code = m_company->Code();
    // With nothing selected the code is empty and nothing is removed, but the list is still
    // reloaded.
    if (!code.isEmpty()) reportWriteFailure(reg().remove(code.toInt()).writeError);
    mnuRead_Click();
}

void frmFirm::cmdOK_Click()
{
    // A failed write keeps the window open, with the user's values still in it.
    if (WriteReestrXML()) close();
}

void frmFirm::cmdCancel_Click()
{
    close();
}
