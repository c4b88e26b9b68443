#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Every file the program writes goes through platform/io/AtomicFile: a scan of the
// sources finds any other way of opening a file for writing.

namespace {

const QString kSourceFolder = QStringLiteral(SARTOL_TEST_DATA "/../../src");

// What opens or replaces a file other than through the helper.
const char* const kWritePatterns[] = {
    R"(\bQSaveFile\b)",
    R"(\bQTemporaryFile\b)",
    R"(\b(QIODevice|QFile|QFileDevice)::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)",
    R"(\bfopen\s*\((?![^;]*"rb?"\s*\)))",
    R"(\b(std::)?(o|)fstream\b)",
    R"(\bQFile::copy\b|\bcopy_file\b)",
    R"(\bzip_open\s*\([^;]*ZIP_(CREATE|TRUNCATE))",
    R"(\b(QImageWriter|QPdfWriter|FreeImage_Save|SHPCreate|DBFCreate)\b)",
    R"(\bDL_WriterA\s+\w+\s*\()",
};

// Files allowed a pattern, each with why.
struct Allowed {
    const char* file;
    const char* why;
};
const Allowed kAllowed[] = {
    {"platform/drawing/DxfWriter.cpp", "dxflib writes the helper's own temporary file by its name"},
    {"platform/raster/RasterImage.cpp", "the image encoder writes into the helper's own temporary file"},
};

bool isAllowed(const QString& file)
{
    for (const Allowed& allowed : kAllowed)
        if (file == QLatin1String(allowed.file)) return true;
    return false;
}

// "file:line: text" of every line that writes past the helper.
QStringList writesPastTheHelper(const QString& relativeFile, const QByteArray& source)
{
    static const auto patterns = [] {
        std::vector<QRegularExpression> compiled;
        for (const char* pattern : kWritePatterns) compiled.emplace_back(QString::fromLatin1(pattern));
        return compiled;
    }();
    QStringList found;
    const QList<QByteArray> lines = source.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        if (line.trimmed().startsWith(QLatin1String("//"))) continue;
        for (const QRegularExpression& pattern : patterns)
            if (pattern.match(line).hasMatch()) found << QStringLiteral("%1:%2: %3").arg(relativeFile).arg(i + 1).arg(line.trimmed());
    }
    return found;
}

TEST(WritersUseTheHelperTest, NoSourceOpensAFileForWritingPastTheHelper)
{
    const QDir root(kSourceFolder);
    ASSERT_TRUE(root.exists()) << kSourceFolder.toStdString();
    QStringList offenders;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = root.relativeFilePath(path);
        if (file.startsWith(QLatin1String("platform/io/"))) continue;
        QFile source(path);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList found = writesPastTheHelper(file, source.readAll());
        if (!isAllowed(file))
            offenders << found;
        else if (found.isEmpty())
            offenders << file + QStringLiteral(": allowed, but writes nothing past the helper any more: drop it from the list");
    }
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(u'\n').toStdString();
}

// The scan itself: what it must find and what it must let through.
TEST(WritersUseTheHelperTest, TheScanTellsWritesFromReads)
{
    const struct {
        const char* line;
        bool writes;
    } cases[] = {
        {"QSaveFile file(path);", true},
        {"if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;", true},
        {"file.open(QFile::Append);", true},
        {"std::ofstream out(name);", true},
        {"std::fopen(name, access)", true},
        {"std::fopen(name, \"wb\")", true},
        {"QFile::copy(a, b);", true},
        {"zip_open(name, ZIP_CREATE | ZIP_TRUNCATE, &code)", true},
        {"QTemporaryFile temporary(pattern);", true},
        {"DL_WriterA out(name, version);", true},
        {"void write(DL_WriterA& out);", false},
        {"if (!file.open(QIODevice::ReadOnly)) return {};", false},
        {"std::fopen(name, \"rb\")", false},
        {"zip_open(name, ZIP_RDONLY, &code)", false},
        {"painter.save();", false},
        {"// QSaveFile is not enough", false},
        {"AtomicFile file(path);", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!writesPastTheHelper(QStringLiteral("x.cpp"), c.line).isEmpty(), c.writes) << c.line;
}

}  // namespace
