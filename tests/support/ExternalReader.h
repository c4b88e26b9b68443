#pragma once

#include <QString>
#include <QStringList>

// Debian's readers of the formats the program writes, run on a written file (LibreOffice has
// its own runner, support/LibreOffice.h). A reader that is not installed fails the test
// that needs it.
namespace ExternalReader {

struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
    bool ok() const { return exitCode == 0; }
};

// A Python script with ezdxf, run by /usr/bin/python3 (the only Python that has it) as
// `python3 -c script arguments` runs it, in the program's one Python that keeps ezdxf
// loaded (support/ezdxf_server.py); the arguments follow in sys.argv.
Run ezdxf(const QString& script, const QStringList& arguments);
// The GDAL programs run with a home and configuration of their own, writing no side files
// beside what they read. ogr2ogr makes test files in the formats GDAL writes.
Run ogrinfo(const QStringList& arguments);
Run ogr2ogr(const QStringList& arguments);
Run gdalinfo(const QStringList& arguments);
Run xmllint(const QStringList& arguments);
// The sqlite3 command on a database file, output in its list mode ("|" between columns).
Run sqlite3(const QString& database, const QString& sql);

}  // namespace ExternalReader
