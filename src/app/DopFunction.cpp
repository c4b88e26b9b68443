/*
 * Implements the file-name, folder and base-path helpers. CheckPathBase sorts a path by its form:
 * a leading "/" goes to systemFolder. Otherwise the slashes become backslashes and the path is
 * split: two empty leading pieces mean a UNC path, and a non-empty first piece means a drive path.
 * Each helper that refuses a path shows the base message itself, so callers only need to test for
 * an empty optional.
 */
#include "app/DopFunction.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/Init.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"

namespace DopFunction {

namespace {

const QString kBackslash = QStringLiteral("\\");

void showBaseMessage(const QString& reason)
{
    app().prompts().message(QStringLiteral("Определите директорию для базы\r\n") + reason, Init::AppTitle(),
                            Prompts::Icon::Critical);
}

void showRootMessage()
{
    showBaseMessage(QStringLiteral("Файл Базы не может находиться в корневой каталоге"));
}

// "\\computer\share\folder...\file": the folder part, "\\computer\share" when the file
// lies in the share itself.
std::optional<QString> uncFolder(const QStringList& pieces)
{
    // Example: "\\srv\share\dir\base.mdb" splits into "", "", "srv", "share", "dir", "base.mdb",
    // so last is 5 and mid(2, 3) gives "\\srv\share\dir"; "\\srv\base.mdb" has last 3 and counts
    // as a root folder.
    const qsizetype last = pieces.size() - 1;
    if (last <= 3) {
        showRootMessage();
        return std::nullopt;
    }
    return QStringLiteral("\\\\") + pieces.mid(2, last - 2).join(kBackslash);
}

// "D:\folder...\file": the drive and folder part.
std::optional<QString> driveFolder(const QStringList& pieces)
{
    // Example: "D:\base.mdb" gives last 1 and counts as a root; "D:\work\base.mdb" gives
    // "D:\work"; a relative "work\base.mdb" fails the colon test.
    const qsizetype last = pieces.size() - 1;
    if (last <= 1) {
        showRootMessage();
        return std::nullopt;
    }
    if (!pieces[0].endsWith(u':')) {
        showBaseMessage(QStringLiteral("Каталог базы определен некорректно"));
        return std::nullopt;
    }
    return pieces.mid(0, last).join(kBackslash);
}

// "/folder.../file" of this system.
std::optional<QString> systemFolder(const QString& path)
{
    // cleanPath turns "/base.mdb" into a folder of "/", which is refused as a root.
    const QString folder = QFileInfo(QDir::cleanPath(path)).path();
    if (folder == QStringLiteral("/")) {
        showRootMessage();
        return std::nullopt;
    }
    return folder;
}

}  // namespace

bool FolderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool EnsureFolder(const QString& path)
{
    if (FolderExists(path)) return true;
    // QDir::mkdir makes only the last level, so a path whose parent is missing gives false.
    return !path.isEmpty() && QDir().mkdir(path);
}

QString GetFileExt(const QString& name)
{
    const qsizetype dot = ExtensionDot(name);
    // A negative dot index means no extension was found.
    return dot >= 0 ? name.mid(dot + 1) : name;
}

QString GetFileNameNoExt(const QString& name)
{
    const qsizetype dot = ExtensionDot(name);
    if (dot >= 0) return name.left(dot);
    app().prompts().message(QStringLiteral("Ошибка определения имени файла"), Init::AppTitle());
    return {};
}

void CopyCollection(const QVariantList& source, QStringList& target)
{
    for (const QVariant& item : source) {
        // Only Double and Float get the general-number form; integers and other types go through
        // toString. Items are appended, so target keeps what it held before.
        const bool isNumber = item.typeId() == QMetaType::Double || item.typeId() == QMetaType::Float;
        target << (isNumber ? VbNumber::GeneralNumber(item.toDouble()) : item.toString());
    }
}

std::optional<QString> CheckPathBase(const QString& pathBase,
                                     const std::function<bool(const QString&)>& baseUsable)
{
    if (pathBase.isEmpty() || !baseUsable(pathBase)) return std::nullopt;
    if (pathBase.startsWith(u'/')) return systemFolder(pathBase);
    // The copy is needed because replace works in place. split always gives at least one piece, so
    // pieces[0] exists.
    const QStringList pieces = QString(pathBase).replace(u'/', u'\\').split(u'\\');
    if (pieces.size() > 1 && pieces[0].isEmpty() && pieces[1].isEmpty()) return uncFolder(pieces);
    if (!pieces[0].isEmpty()) return driveFolder(pieces);
    showBaseMessage(QStringLiteral("Каталог базы определен некорректно"));
    return std::nullopt;
}

}  // namespace DopFunction
