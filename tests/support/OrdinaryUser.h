#pragma once

#include <QString>

// While it lives, the calling thread meets the file system as an ordinary user does, so a
// file's rights bind: run as root (as CI runs), the thread's file-system user and group
// become "nobody" and root's power over rights is dropped with them; run as anyone else,
// nothing changes. Other threads keep their own rights.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Lets that user make and replace files in the folder (make it before the object).
    static void shareFolder(const QString& folder);

private:
    bool m_switched = false;
};
