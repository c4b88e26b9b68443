#pragma once

#include <QString>

// "Автозамена (Writer)": the placeholders of the document open in Writer replaced with the
// data of the selected node's document, and the filled document written under the exchange
// file's name.
namespace mdlRegCard {

// Takes the existing Writer document at `path` into writerDoc and sets flagWriterOn; both
// cleared when there is no such file or it cannot be read (WriterApp tells the user which
// file and why).
bool ConnectWriter(const QString& path);

// Replaces the Writer rows of the placeholder list in order in the template the user names
// as the document open in Writer, which is left in writerDoc, unsaved; the user's file is not
// touched. Nothing is said when the user cancels the choice; a name with no file behind it
// (a typo) and a file that cannot be read are reported with the file and the reason, and one
// that is the file the fill would be written to is refused with a message, so neither the
// template nor an earlier filled document is touched. False when there is no filled document.
bool FillTemplWriter();

// The command: the selected node's document, its first parcel and owner (a missing one
// leaves its placeholders standing), FillTemplWriter, then the document written as the
// exchange file's name with ".odt" and shown, and writerDoc released. Nothing without a
// current project, on the quarter's node or for a node of no document.
void ToWriter();

}  // namespace mdlRegCard
