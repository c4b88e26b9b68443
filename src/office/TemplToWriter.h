#pragma once

// "Автозамена (Writer)": the placeholders of the document open in Writer replaced with the
// data of the selected node's document, and the filled document written under the exchange
// file's name.
namespace mdlRegCard {

// Takes the document open in Writer into writerDoc and sets flagWriterOn; both cleared when
// there is none. Says nothing of its own (WriterApp tells why a file cannot be read).
bool ConnectWriter();

// Replaces the Writer rows of the placeholder list in order in the document open in Writer,
// which is left in writerDoc, unsaved; the user's file is not touched. "Writer не найден"
// when there is no such document; a document that is the file the fill would be written to
// is refused with a message, so the template keeps its placeholders. False when there is no
// filled document.
bool FillTemplWriter();

// The command: the selected node's document, its first parcel and owner (a missing one
// leaves its placeholders standing), FillTemplWriter, then the document written as the
// exchange file's name with ".odt" and shown, and writerDoc released. Nothing without a
// current project, on the quarter's node or for a node of no document.
void ToWriter();

}  // namespace mdlRegCard
