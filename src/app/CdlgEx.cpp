#include "app/CdlgEx.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "platform/ui/Prompts.h"

namespace {

qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
}

}  // namespace

void CdlgEx::ShowOpen()
{
    show(false);
}

void CdlgEx::ShowSave()
{
    show(true);
}

void CdlgEx::show(bool save)
{
    Prompts::FileRequest request;
    request.save = save;
    request.title = DialogTitle;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.initialFolder = InitDir.isEmpty() ? app().programFolder : InitDir;
    request.proposedName = FileName.mid(lastSeparator(FileName) + 1);

    const std::optional<Prompts::FileChoice> choice = app().prompts().chooseFile(request);
    if (!choice || choice->paths.isEmpty()) {
        CancelError = true;
        return;
    }
    FilterIndex = choice->filterIndex;
    FileName = choice->paths.first();
    FileTitle = FileName.mid(lastSeparator(FileName) + 1);
    if (save) {
        const QString ext = filterExtension(Filter, FilterIndex);
        if (!ext.isEmpty() && !FileTitle.toLower().endsWith(ext)) {
            FileTitle += ext;
            FileName += ext;
        }
    }
    if (!FileName.isEmpty()) FilePath = FileName.left(lastSeparator(FileName) + 1);
    const QFileInfo info(FileName);
    FileExist = info.isFile() && info.isReadable();
    CancelError = false;
}

QString CdlgEx::filterExtension(const QString& filter, int index)
{
    int count = 0;
    for (const QString& part : filter.split('|')) {
        if (!part.startsWith(QLatin1String("*."))) continue;
        if (++count == index) return part.mid(1).section(QLatin1Char(';'), 0, 0);
    }
    return QString();
}
