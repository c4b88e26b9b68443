#pragma once

// "Автозамена (MS Word)": the placeholders of the user's Word template replaced with the data
// of the selected node's document, in a copy named after the exchange file.
namespace mdlRegCard {

// Reads the template the user names as the document open in Word, removes its editing
// restrictions, replaces the placeholder rows in order and tidies its tables; the filled
// document is left in wordDoc, unsaved, and no file is written. Nothing is said when the user
// cancels the choice; a name with no file behind it and a template that cannot be read are
// reported with the file and the reason, and one that is the file the fill would be written
// to is refused, so neither the template nor an earlier filled document is touched. False
// when there is no filled document.
bool FillTemplWord();

// The command: the selected node's document, its first parcel and owner (a missing one
// leaves its placeholders standing), FillTemplWord, then the copy saved as the exchange
// file's name with ".docx" and shown. Nothing without a current project, on the quarter's
// node or for a node of no document.
void ToWord();

}  // namespace mdlRegCard
