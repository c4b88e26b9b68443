#pragma once

#include <QIdentityProxyModel>

// The size and date columns of the file dialogs in the program's language. Qt writes them
// in the system's, so under the C locale the dialog would show "Dec" and "KiB" beside the
// program's Russian captions.
class ProgramFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    enum Column { kName, kSize, kType, kModified };
};
