#include "formats/other/ShapelibFiles.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>

namespace ShapelibFiles {

namespace {

void ignoreMessage(const char* /*message*/) {}

SAHooks quietHooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.Error = ignoreMessage;
    return hooks;
}

// The file a table is opened from, for the open hook below; set only while it runs.
thread_local const QByteArray* t_tableFile = nullptr;

// shapelib asks for "<base>.dbf", then "<base>.DBF", then the ".cpg" beside it: the first
// becomes the file named, the others are not opened. Only ever for reading: the program
// writes no shapefile, and every file it writes goes through the write helper.
SAFile openNamedTable(const char* requested, const char* /*access*/)
{
    if (!t_tableFile || !QByteArrayView(requested).endsWith(".dbf")) return nullptr;
    return reinterpret_cast<SAFile>(std::fopen(t_tableFile->constData(), "rb"));
}

}  // namespace

DBFHandle openTable(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    SAHooks hooks = quietHooks();
    hooks.FOpen = openNamedTable;
    t_tableFile = &file;
    DBFHandle table = DBFOpenLL("table.dbf", "rb", &hooks);
    t_tableFile = nullptr;
    return table;
}

SHPHandle openShapes(const QString& path)
{
    SAHooks hooks = quietHooks();
    return SHPOpenLL(QFile::encodeName(path).constData(), "rb", &hooks);
}

}  // namespace ShapelibFiles
