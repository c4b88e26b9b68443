/*
 * Shared helpers for the attribute editors' pages. valueOf and setValue read and write a control's
 * value by trying its kind in a fixed order. The grid helpers append full-width or captioned rows
 * to a two-column page grid. The factory functions make named controls without a parent; a control
 * gets its parent when it is added to a grid. refillDistricts reloads one code list from a
 * dictionary, filtered by another list's code.
 */
#include "editors/gui/SemControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/AppState.h"
#include "editors/LoadingCSV.h"
#include "editors/gui/FieldLook.h"
#include "formats/mIOfile.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace SemControls {

namespace {

constexpr int kListStyle = 2;  // the user chooses from the list
constexpr int kSeparatorHeight = 3;

// A text longer than its box is read from its beginning, as it was written.
void showFromStart(QLineEdit& box, const QString& text)
{
    box.setText(text);
    box.setCursorPosition(0);
}

}  // namespace

QString valueOf(const QWidget* control, Value value)
{
    // Kinds are tried in this order, and the first match answers. For a code list, only
    // Value::Code reads the code; Text and Shown both give the shown text. A null control, or one
    // of no listed kind, reads as an empty string.
    if (const auto* list = qobject_cast<const jTComboD*>(control)) return value == Value::Code ? list->Code() : list->Text();
    if (const auto* date = qobject_cast<const MaskEdBox*>(control)) return date->Text();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control)) return lines->toPlainText();
    return {};
}

void setValue(QWidget* control, Value value, const QString& text)
{
    // Writes through the same order of kinds; a control of no listed kind is left unchanged. Line
    // boxes go through showFromStart, so a long value shows its beginning.
    if (auto* list = qobject_cast<jTComboD*>(control))
        value == Value::Code ? list->setCode(text) : list->setText(text);
    else if (auto* date = qobject_cast<MaskEdBox*>(control))
        date->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        showFromStart(*box, text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
        lines->setPlainText(text);
}

QGridLayout& grid(QFrame& page)
{
    // The layout is installed on the page, which owns it. heading, addRow and separator rely on
    // this, because they parent their widgets to grid.parentWidget().
    auto* rows = new QGridLayout(&page);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(2);
    rows->setColumnStretch(1, 1);
    return *rows;
}

void heading(QGridLayout& grid, const QString& caption)
{
    auto* label = new QLabel(caption, grid.parentWidget());
    FieldLook::setBold(*label);
    label->setWordWrap(true);
    // The heading spans columns 0 and 1 of the next free row.
    grid.addWidget(label, grid.rowCount(), 0, 1, 2);
}

void addRow(QGridLayout& grid, const QString& caption, QWidget* control, const QString& tip)
{
    // The row index is read once, so caption and control share it. The tip goes on the caption
    // only.
    const int row = grid.rowCount();
    auto* label = new QLabel(caption, grid.parentWidget());
    label->setWordWrap(true);
    label->setToolTip(tip);
    grid.addWidget(label, row, 0);
    grid.addWidget(control, row, 1);
}

void separator(QGridLayout& grid, const QString& name)
{
    auto* line = new QFrame(grid.parentWidget());
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line is held to kSeparatorHeight pixels, so the grid cannot stretch it.
    line->setFixedHeight(kSeparatorHeight);
    grid.addWidget(line, grid.rowCount(), 0, 1, 2);
}

QLineEdit* textBox(const QString& name, bool centred)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    if (centred) box->setAlignment(Qt::AlignCenter);
    return box;
}

jTComboD* codeList(const QString& name, bool fromList, int index)
{
    auto* list = new jTComboD;
    list->setObjectName(name);
    list->setIndex(index);
    // Without fromList the list gets style 0 instead of kListStyle. The default index -1 is passed
    // to setIndex as it is.
    list->settcstyle(fromList ? kListStyle : 0);
    return list;
}

MaskEdBox* dateBox(const QString& name)
{
    auto* box = new MaskEdBox;
    box->setObjectName(name);
    return box;
}

void refillDistricts(const jTComboD& region, jTComboD& districts)
{
    // The shown text is saved before Clear and set back after the refill. Without ioFiles the list
    // stays empty but keeps that text.
    const QString shown = districts.Text();
    districts.Clear();
    if (app().ioFiles)
        app().ioFiles->LoadingCSV().ZapolnSprPoz_Filtr(QStringLiteral("Raions2.csv"), districts, QStringLiteral("Name"),
                                                      QStringLiteral("TER_CODE_Koatu"), region.Code(), 0);
    districts.setText(shown);
}

}  // namespace SemControls
