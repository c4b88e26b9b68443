// The land-use editor's four outer frames, their pages and their controls.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/TenancyFields.h"
#include "editors/gui/In4PartGuard.h"
#include "editors/gui/FieldLook.h"
#include "editors/gui/SemControls.h"
#include "editors/gui/SemPages.h"
#include "editors/gui/frmUgodie.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

using namespace SemControls;

// Maximum typed length for the identification codes: guardParts passes it for each name in
// kCodeBoxes and for the beneficiary's code box txtBenef(1).
constexpr int kCodeLength = 10;

// Tooltip shared by every recompute button that buildMeasures places beside an area box.
const QString kRecomputeTip = QStringLiteral("Пересчитать площадь");

// The parts of the IN4 records typed as text, and those typed as an area or an amount.
const QStringList kTextParts = {
    QStringLiteral("txtMO(1)"),       QStringLiteral("txtMO(3)"),        QStringLiteral("LM5TRegNomU"),
    QStringLiteral("LM6TINKU"),       QStringLiteral("LS3TObmTermU"),    QStringLiteral("LS5TObmRegNomU"),
    QStringLiteral("LS6TObmINKU"),    QStringLiteral("LE1TOrPIBU"),      QStringLiteral("LE2TOrINKpipleU"),
    QStringLiteral("LE5TOrNomDocumU"), QStringLiteral("LE7TOrNomRegU"),  QStringLiteral("LE11TOrOplNatU"),
    QStringLiteral("LE12TOrOplVidU"), QStringLiteral("LE13TOrOplInhU"),  QStringLiteral("SL1TSbOrPIBU"),
    QStringLiteral("SL2TSbOrINKU"),   QStringLiteral("SL4TSbOrRegNomU"), QStringLiteral("SL8TSbOrOplNatU"),
    QStringLiteral("SL9TSbOrOplVidU"), QStringLiteral("SL10TSbOrOplInhU")};
// The identification codes: at most ten typed characters.
const QStringList kCodeBoxes = {QStringLiteral("txtMO(1)"), QStringLiteral("LM6TINKU"), QStringLiteral("LS6TObmINKU"),
                                QStringLiteral("LE2TOrINKpipleU")};
// IN4 parts guarded as In4PartGuard::Part::Number: the mortgage sum, the servitude cost, and the
// area and money rent of lease and sublease.
const QStringList kNumberParts = {QStringLiteral("txtMO(4)"),       QStringLiteral("LM7TStoimU"),
                                  QStringLiteral("LE9TOrSqU"),      QStringLiteral("LE10TOrOplGRNU"),
                                  QStringLiteral("SL6TSbOrSqU"),    QStringLiteral("SL7TSbOrOplGRNU")};

}  // namespace

// Builds the four outer frames in a fixed order: land use, lease, sublease, restriction. Each is
// given its numbered pages, then every page is padded, each frame opens on page 1, and the IN4
// boxes are guarded and tinted. The guarding and tinting must come last because they reach
// controls by object name.
void frmUgodie::buildFrames()
{
    // outerFrame sets m_front on each call, so after the fourth call the restriction frame
    // "fraObmej" is the one recorded in front. As the newest sibling it is also stacked on top.
    SemPages& landUse = outerFrame(QStringLiteral("fraUg"), QStringLiteral("TabUg"), QStringLiteral("frameUg"));
    buildLandUsePage(*landUse.addPage(1, QStringLiteral("Угіддя")));
    buildMortgagePage(*landUse.addPage(2, QStringLiteral("Застава")));
    SemPages& lease = outerFrame(QStringLiteral("fraOrenda"), QStringLiteral("TabOrenda"), QStringLiteral("frameOrenda"));
    buildLeasePage(*lease.addPage(1, QStringLiteral("Оренда")));
    buildTenancyXmlPage(*lease.addPage(2, QStringLiteral("XML Оренда")), Tenancy::Lease);
    SemPages& sublease =
        outerFrame(QStringLiteral("fraSubOrenda"), QStringLiteral("TabSubOrenda"), QStringLiteral("frameSubOrenda"));
    buildSubleasePage(*sublease.addPage(1, QStringLiteral("Суборенда")));
    buildTenancyXmlPage(*sublease.addPage(2, QStringLiteral("XML Суборенда")), Tenancy::Sublease);
    SemPages& restriction = outerFrame(QStringLiteral("fraObmej"), QStringLiteral("TabObmej"), QStringLiteral("frameObmej"));
    buildServitudePage(*restriction.addPage(1, QStringLiteral("Сервітут/Обмеження")));
    buildRestrictionPage(*restriction.addPage(2, QStringLiteral("XML Обмеження")));
    buildBeneficiaryPage(*restriction.addPage(3, QStringLiteral("Одержувач (Бенефіціар)")));
    // Visits every SemPages under the form (the four built above) to finish its pages.
    for (SemPages* pages : findChildren<SemPages*>()) {
        // Pages are numbered from 1, as addPage was given them, and the loop stops at the first
        // index with no page. For the restriction frame that is indexes 1 to 3, stopping at 4.
        for (int index = 1; pages->page(index); ++index) {
            // Every page was filled through grid(), so its layout is taken to be a QGridLayout
            // without a check.
            auto* rows = static_cast<QGridLayout*>(pages->page(index)->layout());
            // Stretches the row just past the last used one, so spare height gathers below the
            // controls rather than spreading the rows apart.
            rows->setRowStretch(rows->rowCount(), 1);
        }
        // Every outer frame opens on its first page, whatever page was added last.
        pages->showPage(1);
    }
    // Must run after every page exists. named() looks each control up by object name, and
    // guardParts dereferences the result without a check.
    guardParts();
    // The area, perimeter and LC number boxes of the land-use page get the ToolTipBase palette
    // role; the mortgage boxes below get Button.
    for (const char* name : {"ALTAreaUg", "PLTPerimetrUg", "LCTDomKvart"}) FieldLook::tint(*named<QWidget>(QLatin1String(name)), QPalette::ToolTipBase);
    for (const char* name : {"txtMO(1)", "txtMO(3)", "txtMO(4)"}) FieldLook::tint(*named<QWidget>(QLatin1String(name)), QPalette::Button);
}

void frmUgodie::guardParts()
{
    // Every text part gets the Text guard. Only the four names in kCodeBoxes get the ten-character
    // limit; the others pass 0.
    for (const QString& name : kTextParts)
        In4PartGuard::guard(*named<QLineEdit>(name), In4PartGuard::Part::Text, kCodeBoxes.contains(name) ? kCodeLength : 0);
    for (const QString& name : kNumberParts) In4PartGuard::guard(*named<QLineEdit>(name), In4PartGuard::Part::Number);
    // The beneficiary's code box is not an IN4 part, so it gets the Free guard, still limited to
    // ten characters.
    In4PartGuard::guard(*named<QLineEdit>(QStringLiteral("txtBenef(1)")), In4PartGuard::Part::Free, kCodeLength);
}

// The frames are borderless and all stand at the form's top left corner.
SemPages& frmUgodie::outerFrame(const QString& frameName, const QString& tabStrip, const QString& pageName)
{
    // The frame is a child of the form and is never put in a layout, so it stays at the form's
    // origin like the others.
    auto* frame = new QFrame(this);
    frame->setObjectName(frameName);
    frame->setFrameShape(QFrame::NoFrame);
    // The frames lie on top of each other: the one in front hides the others' tabs.
    frame->setAutoFillBackground(true);
    fillForm(frame);
    // The tab strip and page names passed here are the names under which SemPages builds its
    // parts.
    auto* pages = new SemPages(tabStrip, pageName, frame);
    auto* fill = new QVBoxLayout(frame);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pages);
    // Each new frame becomes the recorded front, matching Qt's stacking in which the newest
    // sibling lies on top.
    m_front = frameName;
    return *pages;
}

void frmUgodie::buildLandUsePage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Код угіддя за формою 6 зем."));
    // The code lists take both columns of a new row at the grid's current row count, without a
    // caption cell.
    rows.addWidget(codeList(QStringLiteral("CNCUgKodF6Zem")), rows.rowCount(), 0, 1, 2);
    heading(rows, QStringLiteral("Код угіддя згідно з КВЗУ"));
    rows.addWidget(codeList(QStringLiteral("UgCodKVZU")), rows.rowCount(), 0, 1, 2);
    // Area and perimeter boxes with a recompute button named "lblComputSQUg".
    buildMeasures(rows, QStringLiteral("ALTAreaUg"), QStringLiteral("PLTPerimetrUg"), QStringLiteral("lblComputSQUg"));
    addRow(rows, QStringLiteral("Номер/Кадастровий номер"), textBox(QStringLiteral("LCTDomKvart"), true), QStringLiteral("Поле LC"));
}

void frmUgodie::buildMortgagePage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Застава земельної ділянки (іпотека)"));
    // MO (1) and MO (3) are guarded as text, and MO (1) is also limited to ten characters; MO (4)
    // is guarded as a number.
    addRow(rows, QStringLiteral("ідент. код банку"), textBox(QStringLiteral("txtMO(1)"), true), QStringLiteral("Поле MO (1)"));
    addRow(rows, QStringLiteral("дата реєстр."), dateBox(QStringLiteral("MO2DRegDataU")), QStringLiteral("Поле MO (2)"));
    addRow(rows, QStringLiteral("реєстр. номер"), textBox(QStringLiteral("txtMO(3)"), true), QStringLiteral("Поле MO (3)"));
    addRow(rows, QStringLiteral("сумма застави, грн."), textBox(QStringLiteral("txtMO(4)"), true), QStringLiteral("Поле MO (4)"));
}

// Two blocks, LM for the servitude and LS for the restriction, each ending in a separator. The LS
// rows are not in field order: 6 comes before 4, 5 and 3.
void frmUgodie::buildServitudePage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Право обмеженого кор-ня чужою з/д"));
    addRow(rows, QStringLiteral("код сервітуту"), codeList(QStringLiteral("LM1CKodServitutU")), QStringLiteral("Поле LM (1)"));
    addRow(rows, QStringLiteral("тип сервітуту"), codeList(QStringLiteral("LM2CTerminU")), QStringLiteral("Поле LM (2)"));
    addRow(rows, QStringLiteral("підстава встановлення"), codeList(QStringLiteral("LM3CPidstavaU")), QStringLiteral("Поле LM (3)"));
    addRow(rows, QStringLiteral("дата реєстр."), dateBox(QStringLiteral("LM4DRegDataU")), QStringLiteral("Поле LM (4)"));
    addRow(rows, QStringLiteral("реєстр. №"), textBox(QStringLiteral("LM5TRegNomU")), QStringLiteral("Поле LM (5)"));
    addRow(rows, QStringLiteral("ідентиф. код"), textBox(QStringLiteral("LM6TINKU")), QStringLiteral("Поле LM (6)"));
    addRow(rows, QStringLiteral("вартість сервітуту, грн."), textBox(QStringLiteral("LM7TStoimU")), QStringLiteral("Поле LM (7)"));
    // The first separator of this page. With the lease and sublease pages built before it, it is
    // named Line(2).
    separator(rows);
    heading(rows, QStringLiteral("Обмеження прав власності на землю ..."));
    addRow(rows, QStringLiteral("код обмеження"), codeList(QStringLiteral("LS1CObmKodU")), QStringLiteral("Поле LS (1)"));
    addRow(rows, QStringLiteral("тип обмеження"), codeList(QStringLiteral("LS2CObmTipU")), QStringLiteral("Поле LS (2)"));
    addRow(rows, QStringLiteral("ідентиф. код"), textBox(QStringLiteral("LS6TObmINKU")), QStringLiteral("Поле LS (6)"));
    addRow(rows, QStringLiteral("дата реєстр."), dateBox(QStringLiteral("LS4DObmRegU")), QStringLiteral("Поле LS (4)"));
    addRow(rows, QStringLiteral("реєстр. №"), textBox(QStringLiteral("LS5TObmRegNomU")), QStringLiteral("Поле LS (5)"));
    addRow(rows, QStringLiteral("термін дії, р."), textBox(QStringLiteral("LS3TObmTermU")), QStringLiteral("Поле LS (3)"));
    separator(rows);
    // The restriction's own area and perimeter; its recompute button is named "Label1".
    buildMeasures(rows, QStringLiteral("txtArea_Obm"), QStringLiteral("txtPerimetr_Obm"), QStringLiteral("Label1"));
}

// Controls of the XML restriction block. None of them carries the "Поле" field caption that the
// IN4 rows pass.
void frmUgodie::buildRestrictionPage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Код (тип) обмеження "));
    rows.addWidget(codeList(QStringLiteral("jTRestrictionCode")), rows.rowCount(), 0, 1, 2);
    addRow(rows, QStringLiteral("Зміст обмеження"), textBox(QStringLiteral("txtRestrictionName")));
    separator(rows);
    heading(rows, QStringLiteral("Підстава встановлення обмеження"));
    rows.addWidget(codeList(QStringLiteral("jTRestrDocumentType")), rows.rowCount(), 0, 1, 2);
    addRow(rows, QStringLiteral("Назва документа"), textBox(QStringLiteral("txtRestrDocumentName")));
    addRow(rows, QStringLiteral("Дата прийняття (укладення)"), dateBox(QStringLiteral("mskRestrDocumentDate")));
    separator(rows);
    heading(rows, QStringLiteral("Термін дії"));
    // The two check boxes are made here rather than through a SemControls helper, so their object
    // names are set by hand.
    auto* permanent = new QCheckBox(QStringLiteral("постійний"));
    permanent->setObjectName(QStringLiteral("chkPermanent"));
    rows.addWidget(permanent, rows.rowCount(), 0, 1, 2);
    addRow(rows, QStringLiteral("початок дії"), dateBox(QStringLiteral("mskRestrStartDate")));
    addRow(rows, QStringLiteral("закінчення дії"), dateBox(QStringLiteral("mskRestrExpirationDate")));
    addRow(rows, QStringLiteral("строк дії"), textBox(QStringLiteral("txtRestrDuration")));
    separator(rows);
    heading(rows, QStringLiteral("Плата за користування"));
    auto* paid = new QCheckBox(QStringLiteral("платне користування"));
    paid->setObjectName(QStringLiteral("chkPaid"));
    rows.addWidget(paid, rows.rowCount(), 0, 1, 2);
    addRow(rows, QStringLiteral("Грошова форма, грн"), textBox(QStringLiteral("txtMoneyPayment")));
    addRow(rows, QStringLiteral("Інша форма"), textBox(QStringLiteral("txtOtherPayment")));
}

// The beneficiary's controls are numbered by kind. txtBenef: 0 name, 1 code, 2 to 7 address, 8 and
// 9 series and number. jTBenef: 0 to 2 address lists, 3 and 4 passport lists, 5 issuer.
void frmUgodie::buildBeneficiaryPage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Особа, на користь якої встан. обм-ня"));
    // Creates optBenef(0) and optBenef(1) and stores their group in m_benef.
    buildOptions(rows, QStringLiteral("optBenef"));
    heading(rows, QStringLiteral("ПІБ фізичної або назва юридичноїособи"));
    rows.addWidget(textBox(QStringLiteral("txtBenef(0)")), rows.rowCount(), 0, 1, 2);
    addRow(rows, QStringLiteral("Ідентифікаційний код"), textBox(QStringLiteral("txtBenef(1)"), true));
    heading(rows, QStringLiteral("Адреса фізичної або юридичної особи"));
    addRow(rows, QStringLiteral("Країна"), codeList(QStringLiteral("jTBenef(0)"), true, 0));
    addRow(rows, QStringLiteral("Область"), codeList(QStringLiteral("jTBenef(1)"), true, 1));
    addRow(rows, QStringLiteral("Район"), codeList(QStringLiteral("jTBenef(2)"), true, 2));
    const char* const places[] = {"Нас.п.", "Проїзд", "№ буд.", "№ корп.", "№ кв.", "поштовий індекс"};
    // places[index - 2] pairs each caption with its box. For example, index 5 gives places[3] "№
    // корп." and box txtBenef(5), and it passes true because 5 >= 4. Index 2 (settlement) and 3
    // (street) pass false.
    for (int index = 2; index <= 7; ++index)
        addRow(rows, QString::fromUtf8(places[index - 2]), textBox(QStringLiteral("txtBenef(%1)").arg(index), index >= 4));
    heading(rows, QStringLiteral("Паспортні дані для фізичних осіб"));
    addRow(rows, QStringLiteral("Країна"), codeList(QStringLiteral("jTBenef(3)"), true, 3));
    addRow(rows, QStringLiteral("Тип документу"), codeList(QStringLiteral("jTBenef(4)"), true, 4));
    // Series and number share one row with stretch 1 to 2, so the number box gets twice the spare
    // width.
    auto* seriesAndNumber = new QHBoxLayout;
    seriesAndNumber->addWidget(textBox(QStringLiteral("txtBenef(8)"), true), 1);
    seriesAndNumber->addWidget(textBox(QStringLiteral("txtBenef(9)"), true), 2);
    const int row = rows.rowCount();
    rows.addWidget(new QLabel(QStringLiteral("Серія та номер док.")), row, 0);
    rows.addLayout(seriesAndNumber, row, 1);
    // The issuer is the only list here built with false and index 5; the tenancy pages use a text
    // box for it instead.
    addRow(rows, QStringLiteral("Ким видано документ"), codeList(QStringLiteral("jTBenef(5)"), false, 5));
    addRow(rows, QStringLiteral("Дата видачі документа"), dateBox(QStringLiteral("mskBenef")));
}

// The lease's IN4 fields LE (2) to LE (13), under the natural/legal person choice whose group goes
// to m_leasee.
void frmUgodie::buildLeasePage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Оренда"));
    buildOptions(rows, QStringLiteral("optLeasee"));
    heading(rows, QStringLiteral("ПІБ ф.особи або назва юр.особи - орендаря"));
    rows.addWidget(textBox(QStringLiteral("LE1TOrPIBU")), rows.rowCount(), 0, 1, 2);
    addRow(rows, QStringLiteral("Ідентиф. номер орендаря"), textBox(QStringLiteral("LE2TOrINKpipleU"), true), QStringLiteral("Поле LE (2)"));
    addRow(rows, QStringLiteral("Назва документа підстави"), codeList(QStringLiteral("LE3COrVikVladaU")), QStringLiteral("Поле LE (3)"));
    addRow(rows, QStringLiteral("№ докум."), textBox(QStringLiteral("LE5TOrNomDocumU"), true), QStringLiteral("Поле LE (5)"));
    addRow(rows, QStringLiteral("Дата прийн."), dateBox(QStringLiteral("LE4DOrPrinDataU")), QStringLiteral("Поле LE (4)"));
    addRow(rows, QStringLiteral("Реєстр. №"), textBox(QStringLiteral("LE7TOrNomRegU"), true), QStringLiteral("Поле LE (7)"));
    addRow(rows, QStringLiteral("Дата реєстр."), dateBox(QStringLiteral("LE6DOrRegDataU")), QStringLiteral("Поле LE (6)"));
    addRow(rows, QStringLiteral("Од.виміру"), codeList(QStringLiteral("LE8COrEdIzmU")), QStringLiteral("Поле LE (8)"));
    // The area box LE9TOrSqU makes buildMeasures drop the hectare unit from its caption. This page
    // has its own unit list, LE (8), just above.
    buildMeasures(rows, QStringLiteral("LE9TOrSqU"), QStringLiteral("LE_Perimetr"), QStringLiteral("lblComputSqOrenda"));
    separator(rows);
    // Names and captions are parallel lists: the i-th caption labels the i-th box.
    buildRents(rows, {QStringLiteral("LE10TOrOplGRNU"), QStringLiteral("LE11TOrOplNatU"), QStringLiteral("LE12TOrOplVidU"),
                      QStringLiteral("LE13TOrOplInhU")},
               {QStringLiteral("Грошова, грн."), QStringLiteral("Натур-на"), QStringLiteral("Відроб-ва"), QStringLiteral("Інша")});
}

// The sublease's SL fields mirror the lease page, without the basis document. Its group is stored
// in m_subLeasee.
void frmUgodie::buildSubleasePage(QFrame& page)
{
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Суборенда"));
    buildOptions(rows, QStringLiteral("optSubLeasee"));
    heading(rows, QStringLiteral("ПІБ ф.ос. або назва юр.особи - суборендаря"));
    rows.addWidget(textBox(QStringLiteral("SL1TSbOrPIBU")), rows.rowCount(), 0, 1, 2);
    addRow(rows, QStringLiteral("Ідентиф. номер суборендаря"), textBox(QStringLiteral("SL2TSbOrINKU"), true), QStringLiteral("Поле SL (2)"));
    addRow(rows, QStringLiteral("Реєстр. №"), textBox(QStringLiteral("SL4TSbOrRegNomU"), true), QStringLiteral("Поле SL (4)"));
    addRow(rows, QStringLiteral("Дата реєстр."), dateBox(QStringLiteral("SL3DSbOrRegU")), QStringLiteral("Поле SL (3)"));
    addRow(rows, QStringLiteral("Од.виміру"), codeList(QStringLiteral("SL5CSbOrEdIzmU")), QStringLiteral("Поле SL (5)"));
    // SL6TSbOrSqU is the other area that buildMeasures captions without a unit.
    buildMeasures(rows, QStringLiteral("SL6TSbOrSqU"), QStringLiteral("SL_Perimetr"), QStringLiteral("lblComputSqSubOrenda"));
    separator(rows);
    buildRents(rows, {QStringLiteral("SL7TSbOrOplGRNU"), QStringLiteral("SL8TSbOrOplNatU"), QStringLiteral("SL9TSbOrOplVidU"),
                      QStringLiteral("SL10TSbOrOplInhU")},
               {QStringLiteral("грн."), QStringLiteral("натур-на"), QStringLiteral("відроб-ва"), QStringLiteral("інша")});
}

// Lease and sublease share the names of their XML page's controls but for the prefix.
void frmUgodie::buildTenancyXmlPage(QFrame& page, Tenancy kind)
{
    // The kind picks only the name prefixes; both kinds share one index scheme from 0 to 20. For
    // example, index 15 gives "mskLease(15)" or "mskSubLease(15)".
    const bool lease = kind == Tenancy::Lease;
    const QString lists = lease ? QStringLiteral("jTCDLease(%1)") : QStringLiteral("jTCDSubLease(%1)");
    const QString boxes = lease ? QStringLiteral("txtLease(%1)") : QStringLiteral("txtSubLease(%1)");
    const QString dates = lease ? QStringLiteral("mskLease(%1)") : QStringLiteral("mskSubLease(%1)");
    QGridLayout& rows = grid(page);
    heading(rows, QStringLiteral("Адреса фізичної або юридичної особи"));
    // Each list's third argument repeats its index, as the beneficiary's lists do.
    addRow(rows, QStringLiteral("Країна"), codeList(lists.arg(1), true, 1));
    addRow(rows, QStringLiteral("Область"), codeList(lists.arg(2), true, 2));
    addRow(rows, QStringLiteral("Район"), codeList(lists.arg(3), true, 3));
    const char* const places[] = {"Нас.п.", "Проїзд", "№ буд.", "№ корп.", "№ кв."};
    // places[index - 4] gives the caption. For example, index 6 gives "№ буд." with box
    // txtLease(6) or txtSubLease(6), and it passes true because 6 >= 6.
    for (int index = 4; index <= 8; ++index) addRow(rows, QString::fromUtf8(places[index - 4]), textBox(boxes.arg(index), index >= 6));
    addRow(rows, QStringLiteral("Поштовий індекс"), textBox(boxes.arg(0), true));
    heading(rows, QStringLiteral("Паспортні дані для фізичних осіб"));
    addRow(rows, QStringLiteral("Країна"), codeList(lists.arg(9), true, 9));
    addRow(rows, QStringLiteral("Тип документу"), codeList(lists.arg(10), true, 10));
    // Boxes 11 and 12 hold series and number on one row, the number twice as wide.
    auto* seriesAndNumber = new QHBoxLayout;
    seriesAndNumber->addWidget(textBox(boxes.arg(11), true), 1);
    seriesAndNumber->addWidget(textBox(boxes.arg(12), true), 2);
    const int row = rows.rowCount();
    rows.addWidget(new QLabel(QStringLiteral("Серія та номер док.")), row, 0);
    rows.addLayout(seriesAndNumber, row, 1);
    // Unlike the beneficiary's issuer list jTBenef(5), the tenant's issuer is a plain text box.
    addRow(rows, QStringLiteral("Ким видано документ"), textBox(boxes.arg(13)));
    addRow(rows, QStringLiteral("Дата видачі документа"), dateBox(dates.arg(14)));
    // Indexes 15 to 17 hold the term: start date, end date and duration.
    heading(rows, lease ? QStringLiteral("Строк оренди") : QStringLiteral("Строк суборенди"));
    addRow(rows, QStringLiteral("Початок"), dateBox(dates.arg(15)));
    addRow(rows, QStringLiteral("Закінчення"), dateBox(dates.arg(16)));
    addRow(rows, QStringLiteral("Строк"), textBox(boxes.arg(17)));
    // Only the lease has indexes 18 to 20, the basis of the transfer, so a sublease page ends at
    // 17.
    if (!lease) return;
    heading(rows, QStringLiteral("Підстава про передачу з/д в оренду"));
    addRow(rows, QStringLiteral("Назва органу"), textBox(boxes.arg(18)));
    addRow(rows, QStringLiteral("Вид документу"), codeList(lists.arg(19), true, 19));
    addRow(rows, QStringLiteral("Назва документу"), textBox(boxes.arg(20)));
}

// Adds an area row with a recompute button and a perimeter row. The label argument names the
// button, not a QLabel.
void frmUgodie::buildMeasures(QGridLayout& rows, const QString& area, const QString& perimeter, const QString& label)
{
    auto* areaRow = new QHBoxLayout;
    // The area box takes all spare width; the button keeps its size hint.
    areaRow->addWidget(textBox(area, true), 1);
    areaRow->addWidget(recomputeButton(label));
    const int row = rows.rowCount();
    // Chosen by the area box's name. The lease and sublease areas get the caption "Площа"; every
    // other area gets "Площа, га".
    const bool tenancy = area == QLatin1String("LE9TOrSqU") || area == QLatin1String("SL6TSbOrSqU");
    rows.addWidget(new QLabel(tenancy ? QStringLiteral("Площа") : QStringLiteral("Площа, га")), row, 0);
    rows.addLayout(areaRow, row, 1);
    addRow(rows, QStringLiteral("Периметр, м"), textBox(perimeter, true));
}

void frmUgodie::buildRents(QGridLayout& rows, const QStringList& names, const QStringList& captions)
{
    heading(rows, QStringLiteral("Орендна плата"));
    // captions.at(i) requires captions to be at least as long as names; both callers pass four of
    // each.
    for (qsizetype i = 0; i < names.size(); ++i) addRow(rows, captions.at(i), textBox(names.at(i), true));
}

void frmUgodie::buildOptions(QGridLayout& rows, const QString& name)
{
    // The group is parented to the form, since a QButtonGroup is not a widget and no layout takes
    // it.
    auto* options = new QButtonGroup(this);
    auto* line = new QHBoxLayout;
    // Button id 0 is the natural person and id 1 the legal entity. The ids are what the group
    // reports for a choice.
    for (int index : {0, 1}) {
        auto* option = new QRadioButton(index == 0 ? QStringLiteral("Фізична особа") : QStringLiteral("Юридична особа"));
        // For example, "optLeasee" with index 1 gives "optLeasee(1)".
        option->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
        options->addButton(option, index);
        line->addWidget(option);
    }
    // The pair takes both columns of a new row. The group is then stored by the name passed in:
    // any name other than "optBenef" or "optLeasee" lands in m_subLeasee.
    rows.addLayout(line, rows.rowCount(), 0, 1, 2);
    (name == QLatin1String("optBenef") ? m_benef : name == QLatin1String("optLeasee") ? m_leasee : m_subLeasee) = options;
}

void frmUgodie::separator(QGridLayout& rows)
{
    // The post-increment numbers separators across the whole form in build order. The lease page
    // gets Line(0), the sublease Line(1), the servitude page Line(2) and Line(3), and the XML
    // restriction page Line(4) to Line(6).
    SemControls::separator(rows, QStringLiteral("Line(%1)").arg(m_separators++));
}

QToolButton* frmUgodie::recomputeButton(const QString& name)
{
    // Made without a parent; it gets one when buildMeasures adds it to the area row's layout.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    button->setText(QStringLiteral("↻"));
    button->setToolTip(kRecomputeTip);
    return button;
}
