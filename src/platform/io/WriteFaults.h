#pragma once

#include <QString>

#include <functional>

// The test seam of every write: a hook that fails a stage of a write as a full disk would,
// so that tests see callers keep the old file and report.
namespace WriteFaults {

// Sync is asked only of a file that is synced (and of a FolderSync). InPlace: each piece of
// a write over the target's own bytes, and its end. Note: the record of what a failed write
// in place left, in the note beside the target.
enum class Stage { Open, Write, Flush, Sync, Rename, InPlace, Note };
using Hook = std::function<bool(Stage stage, const QString& target)>;

void setHook(Hook hook);
// Whether the hook makes the stage fail for the file at path.
bool failsAt(Stage stage, const QString& path);

}  // namespace WriteFaults
