#pragma once

#include <QString>

// Makes a folder refuse new files while it lives, so that a write into it fails: by its
// permissions, or, where they do not bind (a run as root), by the immutable attribute.
// Tests skip when neither works on the machine.
class UnwritableFolder {
public:
    explicit UnwritableFolder(QString folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Whether a file can no longer be made in the folder.
    bool holds() const;

private:
    QString m_folder;
    bool m_immutable = false;
};
