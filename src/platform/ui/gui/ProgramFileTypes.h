#pragma once

#include <QFileIconProvider>

// The "Type" column of the file dialogs in the program's language. Qt's translations leave
// the folder's type in English, and a file's type would come from the system's type list
// in the system's language, beside the program's Russian captions.
class ProgramFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;

    // The one instance the dialogs share; it outlives every dialog.
    static ProgramFileTypes& shared();
};
