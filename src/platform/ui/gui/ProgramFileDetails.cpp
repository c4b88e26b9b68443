/*
 * Replaces the display text of the size and date columns using the program's locale and passes
 * every other cell and role through unchanged.
 */
#include "platform/ui/gui/ProgramFileDetails.h"

#include <QFileSystemModel>

#include "platform/ui/gui/QtTranslations.h"

QVariant ProgramFileDetails::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Without a QFileSystemModel as source there is no file info, so every cell passes through as
    // Qt gives it.
    if (!files || role != Qt::DisplayRole || (index.column() != kSize && index.column() != kModified))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    // A folder's size is left as Qt shows it (empty): only files are measured.
    if (index.column() == kSize)
        return info.isDir() ? QIdentityProxyModel::data(index, role)
                            : QVariant(QtTranslations::programLocale().formattedDataSize(info.size()));
    return QtTranslations::programLocale().toString(info.lastModified(), QLocale::ShortFormat);
}
