#pragma once

#include <QString>

// "Автозамена (Writer)": the placeholders of the document open in Writer replaced with the
// data of the selected node's document, and the filled document written under the exchange
// file's name.
namespace mdlRegCard {

// Takes the Writer document at `path` into writerDoc and sets flagWriterOn; both cleared
// when it cannot be read (WriterApp tells the user which file and why).
bool ConnectWriter(const QString& path);

// Replaces the Writer rows of the placeholder list in order in the document open in Writer,
// which is left in writerDoc, unsaved; the user's file is not touched. "Writer не найден"
// when the user names no document; one that cannot be read is reported with its file and
// the reason alone, and one that is the file the fill would be written to is refused with a
// message, so the template keeps its placeholders. False when there is no filled document.
bool FillTemplWriter();

// The command: the selected node's document, its first parcel and owner (a missing one
// leaves its placeholders standing), FillTemplWriter, then the document written as the
// exchange file's name with ".odt" and shown, and writerDoc released. Nothing without a
// current project, on the quarter's node or for a node of no document.
void ToWriter();

}  // namespace mdlRegCard
