#pragma once

#include <QString>

// Makes the program the opener of exchange files: ".in4" and ".xml" open in it.
// On Linux: a shared-mime-info type for ".in4", a desktop entry naming both types and the
// user's default-application list, all in the user's own folders; on Windows: the per-user
// class keys "Sartol12" and "Sartol12xml". The command quotes the program path, so a path
// with blanks opens the file rather than a truncated program name.
class FileAssociation {
public:
    struct Folders {
        QString dataHome;    // XDG data home: applications/ and mime/ go below it
        QString configHome;  // XDG config home: mimeapps.list
    };
    static constexpr const char* In4MimeType = "application/x-sartol-in4";
    static constexpr const char* DesktopFileName = "sartol.desktop";

    // The current user's folders.
    static Folders userFolders();

    FileAssociation(QString programPath, Folders folders);

    // Writes the association; the reason, naming the file, when one of its files or keys
    // could not be written, else empty.
    QString Associate() const;
    // The command line that opens a file, in the form the platform's launcher reads.
    QString openCommand() const;

    // Whether the desktop and mime caches are rebuilt after writing (off in tests).
    void setRefreshCaches(bool refresh) { m_refreshCaches = refresh; }

    QString desktopFilePath() const;
    QString mimePackagePath() const;
    QString mimeAppsPath() const;

private:
    QString writeMimePackage() const;
    QString writeDesktopEntry() const;
    QString writeDefaultApplications() const;
    void refreshCaches() const;

    QString m_programPath;
    Folders m_folders;
    bool m_refreshCaches = true;
};
