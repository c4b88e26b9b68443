/*
 * A modeless dialog shows the document dictionary as checkable rows. The user can store named sets
 * of checked keys in the template file or recall them, and "OK" copies the checked rows into the
 * caller's tree. The constructor builds the controls, fills the rows from the dictionary, then
 * loads the set names. showFor then sets lstParent and copies the caller's rows into the checks
 * before showing the dialog. Rows keep the dictionary key in TagRole and a row key in KeyRole.
 * Places are given in twips and converted to pixels; the list and the bottom buttons are placed
 * again on resize.
 */
#include "office/gui/frmSpisDoc.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/Twips.h"
#include "office/DocumentListDictionary.h"
#include "office/DocumentListTemplates.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/gui/WheelNeedsFocus.h"

namespace {

// The designed places, in twips of the dialog's inner area.
constexpr QRect kTemplateLabel{120, 150, 1650, 300};
constexpr QRect kTemplateCombo{1800, 100, 3000, 330};
constexpr QRect kSaveButton{4950, 80, 1300, 375};
constexpr QRect kDeleteButton{6350, 80, 1300, 375};
constexpr QRect kFontLabel{120, 600, 1650, 300};
constexpr QRect kFontCombo{1800, 550, 1600, 330};
// Also used by resizeEvent: the list's height is the window height less this top and a 400-twip
// strip for the buttons.
constexpr int kListTop = 1000;
constexpr int kCodeColumnWidth = 900;
constexpr QSize kButtonSize{1300, 375};
// The starting window size in twips. resizeEvent then sizes the list from it.
constexpr QSize kDesignedSize{7900, 7000};
// Inclusive bounds, so the font box offers 11 sizes, 10 through 20.
constexpr int kFirstFontSize = 10;
constexpr int kLastFontSize = 20;

// A new DocumentListTemplates on the user file is made on each call. Each read, save or removal
// builds its own object, and none is kept between operations.
DocumentListTemplates templates()
{
    return DocumentListTemplates(DocumentListTemplates::userFile());
}

// Copies both text columns and both roles, so the caller's rows carry the same TagRole and KeyRole
// as the dialog's. The check state is not copied.
QTreeWidgetItem* copyRow(const QTreeWidgetItem& row)
{
    auto* copy = new QTreeWidgetItem({row.text(0), row.text(1)});
    copy->setData(0, frmSpisDoc::TagRole, row.data(0, frmSpisDoc::TagRole));
    copy->setData(0, frmSpisDoc::KeyRole, row.data(0, frmSpisDoc::KeyRole));
    return copy;
}

}  // namespace

void frmSpisDoc::install()
{
    // The hook gets the editor's list by reference and passes its address, so lstParent never
    // starts out null from this path.
    app().hooks.chooseDocuments = [](QTreeWidget& documentList, QWidget* owner) { showFor(&documentList, owner); };
}

// The dialog deletes itself on close, so the returned pointer is only good until the user closes
// it. lstParent must be set before sincList, which returns at once while it is null.
frmSpisDoc* frmSpisDoc::showFor(QTreeWidget* lstParent, QWidget* owner)
{
    auto* dialog = new frmSpisDoc(owner);
    dialog->lstParent = lstParent;
    dialog->sincList();
    dialog->show();
    return dialog;
}

// Order matters: buildControls creates lstSpis and cmbTemplate, which sprRead and readTemplate
// then fill.
frmSpisDoc::frmSpisDoc(QWidget* owner) : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Список Документов"));
    buildControls();
    resize(Twips::toPixels(kDesignedSize.width()), Twips::toPixels(kDesignedSize.height()));
    sprRead();
    readTemplate();
}

void frmSpisDoc::buildControls()
{
    lblTemplate = new QLabel(QStringLiteral("Список наборов"), this);
    cmbTemplate = new QComboBox(this);
    cmbTemplate->setObjectName(QStringLiteral("cmbTemplate"));
    // Editable so a new set name can be typed for "Сохранить". Save and delete both use the box's
    // text, not the selected item.
    cmbTemplate->setEditable(true);
    Command1 = new QPushButton(QStringLiteral("Сохранить"), this);
    Command2 = new QPushButton(QStringLiteral("Удалить"), this);
    lblFont = new QLabel(QStringLiteral("Размер шрифта"), this);
    cmbFontch = new QComboBox(this);
    cmbFontch->setObjectName(QStringLiteral("cmbFontch"));
    // Each item keeps its point size as item data, which cmbFontch_Click reads back. Example:
    // index 0 holds 10.
    for (int size = kFirstFontSize; size <= kLastFontSize; ++size) cmbFontch->addItem(QStringLiteral("%1 шрифт").arg(size), size);
    lstSpis = new QTreeWidget(this);
    lstSpis->setObjectName(QStringLiteral("lstSpis"));
    lstSpis->setHeaderLabels({QStringLiteral("Код"), QStringLiteral("Описание")});
    // The rows are flat, so no expand decoration is drawn.
    lstSpis->setRootIsDecorated(false);
    lstSpis->setColumnWidth(0, Twips::toPixels(kCodeColumnWidth));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    WheelNeedsFocus::install(cmbTemplate);
    WheelNeedsFocus::install(cmbFontch);
    // Sets the fixed top-row places. The list's size and the OK/Cancel positions are set in
    // resizeEvent.
    placeTopRow();
    // activated is emitted only when the user picks an item. The repopulation in readTemplate
    // therefore does not reload any checks.
    connect(cmbTemplate, &QComboBox::activated, this, [this] { loadTempl(cmbTemplate->currentText()); });
    CommandSeam::bind(Command1, this, [this] { Command1_Click(); });
    CommandSeam::bind(Command2, this, [this] { Command2_Click(); });
    connect(cmbFontch, &QComboBox::activated, this, &frmSpisDoc::cmbFontch_Click);
    CommandSeam::bind(btnOK, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSpisDoc::placeTopRow()
{
    lblTemplate->setGeometry(Twips::toPixels(kTemplateLabel));
    cmbTemplate->setGeometry(Twips::toPixels(kTemplateCombo));
    Command1->setGeometry(Twips::toPixels(kSaveButton));
    Command2->setGeometry(Twips::toPixels(kDeleteButton));
    lblFont->setGeometry(Twips::toPixels(kFontLabel));
    cmbFontch->setGeometry(Twips::toPixels(kFontCombo));
    // Only moved here. Its size follows the window in resizeEvent.
    lstSpis->move(0, Twips::toPixels(kListTop));
    // Only OK gets its size here. resizeEvent gives Cancel the same size.
    btnOK->resize(Twips::toPixels(kButtonSize.width()), Twips::toPixels(kButtonSize.height()));
}

void frmSpisDoc::sprRead()
{
    // One unchecked, user-checkable row per dictionary entry. The key is shown in the code column
    // and also stored in TagRole; the entry's rowKey goes into KeyRole.
    for (const DocumentListDictionary::Entry& entry : DocumentListDictionary::entries(DocumentListDictionary::path())) {
        auto* row = new QTreeWidgetItem(lstSpis, {entry.key, entry.title});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
        row->setData(0, TagRole, entry.key);
        row->setData(0, KeyRole, entry.rowKey);
    }
}

void frmSpisDoc::readTemplate()
{
    const std::optional<QStringList> names = templates().names();
    // An unreadable template file leaves the box's items and text as they were.
    if (!names) return;
    // The typed name stays in the box: the user stored or deleted by it just now.
    const QString typed = cmbTemplate->currentText();
    cmbTemplate->clear();
    cmbTemplate->addItems(*names);
    // With no index selected, no listed name can replace the text restored on the next line.
    cmbTemplate->setCurrentIndex(-1);
    cmbTemplate->setEditText(typed);
}

void frmSpisDoc::loadTempl(const QString& name)
{
    const std::optional<QStringList> codes = templates().codesOf(name);
    // When codesOf gives nothing, the current checks stay untouched.
    if (!codes) return;
    // Clearing first makes the result exactly the set's codes. Codes that match no row are
    // skipped.
    clearChecks();
    for (const QString& code : *codes)
        if (QTreeWidgetItem* row = rowByKey(QStringLiteral("b") + code)) row->setCheckState(0, Qt::Checked);
}

void frmSpisDoc::saveTempl(const QString& name)
{
    QStringList codes;
    // Stores the TagRole keys of the checked rows, in list order. If nothing is checked, the set
    // is saved with an empty list.
    for (const QTreeWidgetItem* row : checkedRows()) codes << row->data(0, TagRole).toString();
    const DocumentListTemplates file = templates();
    const DocumentListTemplates::Write written = file.save(name, codes);
    // Only a Failed result is reported; any other result passes silently.
    if (written.result == DocumentListTemplates::Write::Result::Failed) tellUnwritten(file.path(), written.error);
}

void frmSpisDoc::delNode()
{
    const DocumentListTemplates file = templates();
    // Removes by the box's current text, which may be typed rather than chosen from the list.
    const DocumentListTemplates::Write written = file.remove(cmbTemplate->currentText());
    if (written.result == DocumentListTemplates::Write::Result::Failed) tellUnwritten(file.path(), written.error);
}

void frmSpisDoc::sincList()
{
    // QPointer turns null when the caller's list is destroyed, so a closed editor is also skipped
    // here.
    if (!lstParent) return;
    clearChecks();
    for (int i = 0; i < lstParent->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* row = rowByText(lstParent->topLevelItem(i)->text(0))) row->setCheckState(0, Qt::Checked);
}

void frmSpisDoc::Command1_Click()
{
    saveTempl(cmbTemplate->currentText());
    // The names are reloaded afterwards so a newly saved name shows up in the list. The typed text
    // is kept.
    readTemplate();
}

void frmSpisDoc::Command2_Click()
{
    delNode();
    readTemplate();
}

void frmSpisDoc::cmbFontch_Click(int index)
{
    QFont font = lstSpis->font();
    // The size comes from the item's data, not its label.
    font.setPointSize(cmbFontch->itemData(index).toInt());
    lstSpis->setFont(font);
    // Applies the size to every row and the header at once.
    lstSpis->update();
}

void frmSpisDoc::btnOK_Click()
{
    if (!lstParent) return;
    // The caller's rows are removed before the copy. With nothing checked, the caller's list ends
    // empty.
    lstParent->clear();
    lstParent->update();
    for (const QTreeWidgetItem* row : checkedRows()) lstParent->addTopLevelItem(copyRow(*row));
    // close() deletes the dialog, since WA_DeleteOnClose is set in the constructor.
    close();
}

// The list fills the inner area below the top rows, leaving room for "OK" at the left edge
// and "Отмена" at the right; a window too small for it keeps the last layout.
void frmSpisDoc::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Sizes are worked in twips and converted back to pixels per control.
    const int width = Twips::fromPixels(event->size().width());
    const int height = Twips::fromPixels(event->size().height());
    // Example: a height of 7000 twips gives 7000 - 1000 - 400 = 5600 twips of list.
    const int listHeight = height - kListTop - 400;
    if (width - 10 <= 0 || listHeight <= 0) return;
    // The description column stretches over the rest of the list, beside its scroll bar.
    lstSpis->resize(Twips::toPixels(width - 10), Twips::toPixels(listHeight));
    // Cancel takes OK's size, which placeTopRow fixed.
    btnCancel->resize(btnOK->size());
    // Both buttons sit 20 twips above the bottom edge. OK's pixel height is converted back to
    // twips to find that line.
    const int buttonTop = height - Twips::fromPixels(btnOK->height()) - 20;
    btnOK->move(Twips::toPixels(100), Twips::toPixels(buttonTop));
    // Cancel's right edge is 100 twips from the window's right, mirroring OK's 100-twip left
    // margin.
    btnCancel->move(Twips::toPixels(width - Twips::fromPixels(btnCancel->width()) - 100), Twips::toPixels(buttonTop));
}

void frmSpisDoc::clearChecks()
{
    // Clears the checks on every row. Used before a set or the caller's list is applied, so no
    // earlier check survives.
    for (int i = 0; i < lstSpis->topLevelItemCount(); ++i) lstSpis->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

QTreeWidgetItem* frmSpisDoc::rowByKey(const QString& rowKey) const
{
    for (int i = 0; i < lstSpis->topLevelItemCount(); ++i)
        if (lstSpis->topLevelItem(i)->data(0, KeyRole).toString() == rowKey) return lstSpis->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* frmSpisDoc::rowByText(const QString& code) const
{
    const QList<QTreeWidgetItem*> found = lstSpis->findItems(code, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    // Returns only the first match if codes repeat.
    return found.isEmpty() ? nullptr : found.first();
}

QList<QTreeWidgetItem*> frmSpisDoc::checkedRows() const
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < lstSpis->topLevelItemCount(); ++i)
        if (lstSpis->topLevelItem(i)->checkState(0) == Qt::Checked) rows << lstSpis->topLevelItem(i);
    return rows;
}

void frmSpisDoc::tellUnwritten(const QString& path, const QString& error)
{
    // The path and the error each go on their own line under the heading, with a critical icon.
    app().prompts().message(QStringLiteral("Не удалось записать набор документов\n%1\n%2").arg(path, error),
                            QStringLiteral("Внимание"), Prompts::Icon::Critical);
}
