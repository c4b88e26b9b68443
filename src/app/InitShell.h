#pragma once

#include <QString>

// The start module's operations that need no window of their own.
namespace Init {

// Disables (busy) or enables the main window's file list, object tree and their toolbars,
// then every other window that follows the busy state. The caller sets the mouse pointer.
void SetBusy(bool busy);
// Mode 1 asks Yes/No/Cancel, mode 2 Yes/No, titled "Сартол"; the answer (6 Yes, 7 No,
// 2 Cancel) goes into msgAnswer. Any other mode shows nothing.
void AskUser(const QString& prompt, int mode);
// Waits the given seconds while the program keeps handling its events.
void Pause(double seconds);
// Attaches to the CAD when a drawing is open in it (it never opens one): the CAD references
// of the application state are filled and "SelS" made. False otherwise, after the message
// "Ошибка инициализации AutoCad" when nanoCAD is not allowed to be tried next.
bool StartAutoCad();

// The layout file: the user's copy, seeded from the shipped one. A user's copy that cannot
// be read is set aside and the user told; the run then keeps no layout.
bool LoadOptionsXml();
// The reason, naming the file, when the layout file could not be written; else empty.
QString SaveOptionsXml();
// First start: the defaults are written; later starts read the store.
void LoadSettings();
// Writes the settings and the layout file: the last step of the run. A file that could not
// be written is told (the old one stays).
void SaveSettings();

}  // namespace Init
