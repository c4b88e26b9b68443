/*
 * Implements each prompt with a modal Qt dialog parented to m_parent, mapping icons and answers
 * between Prompts and QMessageBox. A file request's pipe-separated filter goes through qtFilters,
 * and its 1-based filter index is turned into a position in that list and back again. Both file
 * and folder dialogs take the program's type provider and proxy model before they are shown.
 */
#include "platform/ui/gui/QtPrompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "platform/ui/gui/ProgramFileDetails.h"
#include "platform/ui/gui/ProgramFileTypes.h"

namespace {

QMessageBox::Icon toQtIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::Information: break;
    }
    // Information, and any value outside the enum, gives the information icon.
    return QMessageBox::Information;
}

Prompts::Answer toAnswer(int button)
{
    if (button == QMessageBox::Yes) return Prompts::Answer::Yes;
    if (button == QMessageBox::No) return Prompts::Answer::No;
    // Any button other than Yes or No counts as Cancel.
    return Prompts::Answer::Cancel;
}

// A caption that names its patterns in brackets already ("Файлы TIFF (*.tif)") loses them:
// the dialog shows the patterns after the caption in its own form, once.
QString captionWithoutPatterns(const QString& caption)
{
    const QString trimmed = caption.trimmed();
    const qsizetype open = trimmed.lastIndexOf(u'(');
    // Example: "Images (*.png)" ends in a bracket holding an asterisk, so it becomes "Images "
    // (the blank later simplified away); "Notes (draft)" has no asterisk and is kept whole.
    if (!trimmed.endsWith(u')') || open < 0 || !trimmed.mid(open).contains(u'*')) return caption;
    return trimmed.left(open);
}

// The type, size and date columns in the program's language, whatever the system's.
void speakTheProgramsLanguage(QFileDialog& dialog)
{
    dialog.setIconProvider(&ProgramFileTypes::shared());
    // The proxy is parented to the dialog and goes with it; the type provider is the shared
    // instance, which outlives every dialog.
    dialog.setProxyModel(new ProgramFileDetails(&dialog));
}

}  // namespace

void QtPrompts::message(const QString& text, const QString& title, Icon icon)
{
    // A box of its own rather than a static helper, so that the icon can be chosen from the
    // request.
    QMessageBox box(toQtIcon(icon), title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

Prompts::Answer QtPrompts::askYesNoCancel(const QString& text, const QString& title)
{
    return toAnswer(QMessageBox::question(m_parent, title, text,
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

Prompts::Answer QtPrompts::askYesNo(const QString& text, const QString& title)
{
    return toAnswer(QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No));
}

Prompts::Answer QtPrompts::askYesNoDefaultNo(const QString& text, const QString& title)
{
    // The last argument makes No the default button.
    return toAnswer(QMessageBox::question(m_parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
}

std::optional<QString> QtPrompts::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    // ok is false only when cancelled, so an accepted empty text still comes back as a value.
    QString value = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return value;
}

QStringList QtPrompts::qtFilters(const QString& filter)
{
    QStringList parts = filter.split('|');
    QStringList result;
    // Parts are read as caption and pattern pairs; a trailing caption without patterns is dropped.
    // Example: "Pictures|*.png;*.jpg" gives "Pictures (*.png *.jpg)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // As the dialog keeps it (blanks simplified), so the filter chosen is found again.
        result << QStringLiteral("%1 (%2)").arg(captionWithoutPatterns(parts[i]), patterns).simplified();
    }
    return result;
}

std::optional<Prompts::FileChoice> QtPrompts::chooseFile(const FileRequest& request)
{
    QFileDialog dialog(m_parent, request.title, request.initialFolder);
    speakTheProgramsLanguage(dialog);
    const QStringList filters = qtFilters(request.filter);
    dialog.setNameFilters(filters);
    // An index outside 1 to the filter count leaves the dialog's own first filter selected.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (request.save && !request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
    // A cancelled dialog, or an accepted one that selected nothing, gives no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileChoice choice;
    choice.paths = dialog.selectedFiles();
    // indexOf gives -1 when the dialog's filter text is not in the list, which makes the index 0
    // here; the simplified text in qtFilters keeps the two equal.
    choice.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return choice;
}

std::optional<QString> QtPrompts::chooseFolder(const QString& title, const QString& initialFolder)
{
    QFileDialog dialog(m_parent, title, initialFolder);
    speakTheProgramsLanguage(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Only the first selected folder is returned.
    return dialog.selectedFiles().first();
}

bool QtPrompts::askOkCancel(const QString& text, const QString& title)
{
    return QMessageBox::question(m_parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

void QtPrompts::showDocument(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
