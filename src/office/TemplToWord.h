#pragma once

// "Автозамена (MS Word)": the placeholders of the user's Word template replaced with the data
// of the selected node's document, in a copy named after the exchange file.
namespace mdlRegCard {

// Copies the template the user names as the document open in Word to the exchange file's
// path with the template's extension (overwriting), opens the copy, removes its editing
// restrictions, replaces the placeholder rows in order and tidies its tables; the copy is
// left in wordDoc, unsaved. "MS Word не найден" when the user names no template; a copy
// that cannot be written or read is reported with its file and the fill stops, so the
// template itself is never changed. False when there is no filled copy.
bool FillTemplWord();

// The command: the selected node's document, its first parcel and owner (a missing one
// leaves its placeholders standing), FillTemplWord, then the copy saved as the exchange
// file's name with ".docx" and shown. Nothing without a current project, on the quarter's
// node or for a node of no document.
void ToWord();

}  // namespace mdlRegCard
