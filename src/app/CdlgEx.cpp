/*
 * Runs the Open and Save file dialogs through the current application state's prompts, turning the
 * public properties into a request and the user's answer back into them. The filter string is read
 * as alternating description and pattern parts. For a save, the chosen name is reconciled with the
 * filter: a typed ending picks its filter, and any other name gets the chosen filter's extension.
 */
#include "app/CdlgEx.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "platform/io/ChosenLinks.h"
#include "platform/ui/Prompts.h"

namespace {

qsizetype lastSeparator(const QString& path)
{
    // -1 when the path has no separator, so mid(-1 + 1) keeps the whole name and left(0) gives an
    // empty folder.
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
}

// Whether the name ends as one of the "*.ext" patterns (joined by ";") has it.
bool endsWithPattern(const QString& name, const QString& patterns)
{
    const QString lowered = name.toLower();
    for (const QString& pattern : patterns.split(';')) {
        const QString trimmed = pattern.trimmed();
        // For example, "Plan.XML" against "*.xml;*.in4" matches at "*.xml", because both sides are
        // lowered. A pattern not starting with "*." never matches.
        if (trimmed.startsWith(QLatin1String("*.")) && lowered.endsWith(trimmed.mid(1).toLower())) return true;
    }
    return false;
}

}  // namespace

void CdlgEx::prepare(const QString& title, const QString& filter, const QString& folder)
{
    DialogTitle = title;
    Filter = filter;
    // The filter index goes back to the first filter and the proposed name is cleared, while
    // FileTitle, FilePath and the flags keep their old values until the next dialog.
    FilterIndex = 1;
    InitDir = folder;
    FileName.clear();
}

void CdlgEx::ShowOpen()
{
    show(false, Overwrite::DialogAsks);
}

void CdlgEx::ShowSave(Overwrite overwrite)
{
    show(true, overwrite);
}

void CdlgEx::show(bool save, Overwrite overwrite)
{
    Prompts::FileRequest request;
    request.save = save;
    request.confirmOverwrite = overwrite == Overwrite::DialogAsks;
    request.title = DialogTitle;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.initialFolder = InitDir.isEmpty() ? app().programFolder : InitDir;
    request.proposedName = FileName.mid(lastSeparator(FileName) + 1);

    const std::optional<Prompts::FileChoice> choice = app().prompts().chooseFile(request);
    // On cancel, FileName and the other results keep their earlier values; only CancelError
    // reports the cancel.
    if (!choice || choice->paths.isEmpty()) {
        CancelError = true;
        return;
    }
    FilterIndex = choice->filterIndex;
    FileName = choice->paths.first();
    FileTitle = FileName.mid(lastSeparator(FileName) + 1);
    if (save) {
        settleExtension();
        ChosenLinks::pickedInSaveDialog({FileName});
    }
    if (!FileName.isEmpty()) FilePath = FileName.left(lastSeparator(FileName) + 1);
    const QFileInfo info(FileName);
    // A new name chosen in a save dialog gives false here.
    FileExist = info.isFile() && info.isReadable();
    CancelError = false;
}

void CdlgEx::settleExtension()
{
    // The typed ending wins. "plan.in4" under "XML|*.xml|IN4|*.in4" with index 1 yields 2, and no
    // extension is added.
    if (const int typed = filterOfEnding(Filter, FileTitle, FilterIndex)) {
        FilterIndex = typed;
        return;
    }
    const QString ext = filterExtension(Filter, FilterIndex);
    // An ending that already matches in any case is left as typed, so the extension is never
    // doubled.
    if (!ext.isEmpty() && !FileTitle.toLower().endsWith(ext)) {
        FileTitle += ext;
        FileName += ext;
    }
}

int CdlgEx::filterOfEnding(const QString& filter, const QString& name, int preferred)
{
    const QStringList parts = filter.split('|');
    int found = 0;
    for (int i = 1; i < parts.size(); i += 2) {
        // Patterns sit at the odd parts: i = 1 gives filter 1, and i = 3 gives filter 2.
        const int index = i / 2 + 1;
        if (!endsWithPattern(name, parts[i])) continue;
        if (index == preferred) return index;
        if (!found) found = index;
    }
    return found;
}

QString CdlgEx::filterExtension(const QString& filter, int index)
{
    int count = 0;
    for (const QString& part : filter.split('|')) {
        if (!part.startsWith(QLatin1String("*."))) continue;
        // Only the first pattern of a part counts: "*.xml;*.gml" gives ".xml".
        if (++count == index) return part.mid(1).section(QLatin1Char(';'), 0, 0);
    }
    return QString();
}
