#pragma once

#include <QString>

#include "platform/EventLoopYield.h"
#include "platform/ui/ProgressReport.h"

class WaitWindow;

// Long work on the user-interface thread, told to the user: while the object lives the wait
// window shows what runs on its first line and how far it got on its second ("Выполнено - n%"),
// and the windows repaint at the progress points, a few times a second at most. User input
// waits until the work is done, so nothing edits the project meanwhile. The window goes when
// the object ends, however the work ends.
//
// Work that can stop early offers a cancel: the window then takes the user's input (Esc)
// at the progress points, no other window does, and cancelled() tells the work to stop.
class WaitProgress {
public:
    enum class Cancel { NotOffered, Offered };
    WaitProgress(WaitWindow& window, const QString& line1, Cancel cancel = Cancel::NotOffered);
    ~WaitProgress();
    WaitProgress(const WaitProgress&) = delete;
    WaitProgress& operator=(const WaitProgress&) = delete;

    // Done of total items; cheap when nothing is due.
    void reached(qint64 done, qint64 total);
    // A second line of the work's own (a stage and its share); rewritten only when it changes.
    void tell(const QString& line2);
    ProgressReport report();
    // Whether the user asked the work to stop; false unless a cancel was offered.
    bool cancelled() const;

    // True while any such work runs: the program does not end meanwhile.
    static bool running();

    static QString doneText(int percent);

private:
    WaitWindow& m_window;
    EventLoopYield m_repaint;
    QString m_line2;
};
