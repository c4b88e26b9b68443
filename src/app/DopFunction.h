#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

#include "platform/text/FileExtension.h"

// File-name, folder and base-path helpers shared by the whole program (ExtensionDot with
// the text helpers of the platform).
namespace DopFunction {

// True when the path names an existing folder (an existing file is not a folder).
bool FolderExists(const QString& path);

// True when the folder exists or could be created; only the last level is created.
bool EnsureFolder(const QString& path);

// The text after the extension's dot; a name without an extension is returned whole.
QString GetFileExt(const QString& name);

// The name without its extension and dot. A name without an extension shows
// "Ошибка определения имени файла" and gives "".
QString GetFileNameNoExt(const QString& name);

// Appends every item of source to target as text (numbers in the "general number" form).
void CopyCollection(const QVariantList& source, QStringList& target);

// Tests the base file path and composes the folder the base lives in. Accepts a Windows
// path with a drive ("D:\work\base.mdb"), a UNC path ("\\srv\share\dir\base.mdb") and an
// absolute path of this system ("/home/u/base/base.mdb"). Gives nothing when the path is
// empty or baseUsable refuses it (silently), and when the file lies in a root folder or
// the path is neither of the three forms (both with the base message).
std::optional<QString> CheckPathBase(const QString& pathBase,
                                     const std::function<bool(const QString&)>& baseUsable);

}  // namespace DopFunction
