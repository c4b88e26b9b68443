/*
 * Builds the shapefiles and dBase tables that the shapefile tests read. Ring helpers make closed
 * squares and loops. writeShapes turns Shapes into shapelib objects of one file type, then patches
 * in place the type field of any record whose own type differs. writeZemdil pairs shapes with an
 * eight-column table whose rows repeat each record's area and perimeter. dbfBytes lays out a
 * table's header, descriptors and records by hand, and writeFile puts any bytes on disk; each
 * failure to create or open a file throws std::runtime_error.
 */
#include "ShpTestFiles.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <shapefil.h>
#include <stdexcept>

#include "platform/text/Cp1251.h"

namespace ShpTestFiles {

Shape polygon(std::vector<Ring> rings)
{
    // Type 5 is the shapefile polygon; the rings keep the order given, so a test decides which
    // ring the file stores first.
    return {5, std::move(rings)};
}

Shape polyline(Ring vertices)
{
    return {3, {std::move(vertices)}};
}

Shape point(double x, double y)
{
    // A point is one part of one vertex, so makeObject writes it like any other shape.
    return {1, {{{x, y}}}};
}

Shape nullShape()
{
    // A null shape has no parts; makeObject writes it as SHPT_NULL whatever type the file has.
    return {0, {}};
}

Ring square(double x, double y, double size)
{
    // Runs up the west side first, then east along the north: for (0, 0, 100) the vertices are
    // (0,0), (0,100), (100,100), (100,0), (0,0), closed by the repeat.
    return {{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}, {x, y}};
}

Ring reversed(const Ring& ring)
{
    // Reversing the whole list keeps the ring closed, as its first and last vertices are equal.
    return {ring.rbegin(), ring.rend()};
}

Ring hole(double x, double y, double size)
{
    return reversed(square(x, y, size));
}

Ring squareThroughLoop(const Ring& loop)
{
    // The ring stops at (50, 0) on the south side, the loop is spliced in there, and the ring
    // returns to (50, 0) before closing: for the loop {(20,40), (80,40)} the tail is (50,0),
    // (20,40), (80,40), (50,0), (0,0), so (50, 0) is passed twice.
    Ring ring = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {50, 0}};
    ring.insert(ring.end(), loop.begin(), loop.end());
    ring.insert(ring.end(), {{50, 0}, {0, 0}});
    return ring;
}

namespace {

int fileType(const std::vector<Shape>& shapes)
{
    // One polygon anywhere makes the whole file a polygon file, so polylines beside it share its
    // record layout and are retyped afterwards.
    for (const Shape& shape : shapes)
        if (shape.type == 5) return SHPT_POLYGON;
    // Otherwise the first non-null type is used; a file of null shapes only is still written as a
    // polygon file.
    for (const Shape& shape : shapes)
        if (shape.type != 0) return shape.type;
    return SHPT_POLYGON;
}

SHPObject* makeObject(const Shape& shape, int type)
{
    if (shape.type == 0) return SHPCreateSimpleObject(SHPT_NULL, 0, nullptr, nullptr, nullptr);
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<int> starts;
    for (const Ring& part : shape.parts) {
        // Each part's start is the index of its first vertex in the flat coordinate arrays: parts
        // of 5 and 4 vertices give starts 0 and 5.
        starts.push_back(static_cast<int>(xs.size()));
        for (const auto& [x, y] : part) {
            xs.push_back(x);
            ys.push_back(y);
        }
    }
    // Shape id -1 asks for a new record; no part types, Z or M values are passed.
    return SHPCreateObject(type, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                           static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, nullptr);
}

// Gives record index of the file at path the shape type, at the offset its index entry names.
void retype(const QString& path, int index, int type)
{
    QFile indexFile(path.chopped(4) + QStringLiteral(".shx"));
    QFile main(path);
    if (!indexFile.open(QIODevice::ReadOnly) || !main.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot retype a shape");
    // The index header is 100 bytes and each entry 8, its first four bytes the record's offset,
    // big-endian and counted in 16-bit words, hence the doubling.
    indexFile.seek(100 + 8 * index);
    const qint64 offset = 2 * qint64(qFromBigEndian<qint32>(indexFile.read(4).constData()));
    // Past the main record's 8-byte header the shape type is stored little-endian; only those 4
    // bytes are rewritten.
    main.seek(offset + 8);
    char bytes[4];
    qToLittleEndian<qint32>(type, bytes);
    main.write(bytes, 4);
}

}  // namespace

const QByteArray LocalMetres = R"(LOCAL_CS["Local survey",LOCAL_DATUM["Local",0],UNIT["metre",1],)"
                               R"(AXIS["Easting",EAST],AXIS["Northing",NORTH]])";

void writeShapes(const QString& path, const std::vector<Shape>& shapes, const QByteArray& projection)
{
    const int type = fileType(shapes);
    SHPHandle file = SHPCreate(QFile::encodeName(path).constData(), type);
    if (!file) throw std::runtime_error("cannot create the shapefile");
    for (const Shape& shape : shapes) {
        // Null shapes keep type 0; every other shape is built with the file's type, so a polyline
        // in a polygon file is first written as a polygon.
        SHPObject* object = makeObject(shape, shape.type == 0 ? 0 : type);
        SHPWriteObject(file, -1, object);
        SHPDestroyObject(object);
    }
    // Closing first puts the index and records on disk before retype reads and patches them.
    SHPClose(file);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].type != 0 && shapes[i].type != type) retype(path, static_cast<int>(i), shapes[i].type);
    if (!projection.isEmpty()) writeFile(path.chopped(4) + QStringLiteral(".prj"), projection);
}

void writeTable(const QString& path, const std::vector<Column>& columns, const std::vector<QStringList>& rows)
{
    DBFHandle table = DBFCreate(QFile::encodeName(path).constData());
    if (!table) throw std::runtime_error("cannot create the table");
    for (const Column& column : columns)
        DBFAddNativeFieldType(table, column.name, column.type, column.width, column.decimals);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int field = 0; field < static_cast<int>(columns.size()); ++field) {
            // QStringList::value gives an empty string past a short row's end, so missing values
            // are written blank.
            QByteArray bytes = Cp1251::encode(rows[row].value(field));
            DBFWriteAttributeDirectly(table, static_cast<int>(row), field, bytes.data());
        }
    }
    DBFClose(table);
}

void writeZemdil(const QString& folder, const ZemdilRecord& record)
{
    // The single record becomes a one-row polygon file.
    writeZemdil(folder, {{polygon(record.rings), record.hectares, record.metres}}, record.projection);
}

void writeZemdil(const QString& folder, const std::vector<ZemdilRow>& rows, const QByteArray& projection)
{
    QDir().mkpath(folder);
    std::vector<Shape> shapes;
    std::vector<QStringList> values;
    for (const ZemdilRow& row : rows) {
        // Zero-padded to four digits: the first row is 0001, the tenth 0010.
        const QString number = QStringLiteral("%1").arg(values.size() + 1, 4, 10, QLatin1Char('0'));
        shapes.push_back(row.shape);
        // Follows the columns at 509: number, area twice, perimeter, the number again as DIL, x as
        // FIO, then area and perimeter once more.
        values.push_back({number, row.hectares, row.hectares, row.metres, number, "x", row.hectares, row.metres});
    }
    writeShapes(folder + QStringLiteral("/zemdil.shp"), shapes, projection);
    writeTable(folder + QStringLiteral("/zemdil.dbf"),
               {{"SC"}, {"AS"}, {"DAS"}, {"PS"}, {"DIL"}, {"FIO"}, {"AREA"}, {"PERIMETER"}}, values);
}

QByteArray dbfBytes(const std::vector<RawField>& fields, const std::vector<QByteArray>& records)
{
    // One byte per record for the deletion flag: fields of 2 and 3 bytes give a record length of
    // 6.
    int recordLength = 1;
    for (const RawField& field : fields) recordLength += field.length;
    QByteArray bytes(32, '\0');
    bytes[0] = 0x03;
    qToLittleEndian<qint32>(static_cast<qint32>(records.size()), bytes.data() + 4);
    // The header length counts the 32-byte header, 32 bytes per descriptor and the terminator
    // byte: two fields give 97.
    qToLittleEndian<qint16>(static_cast<qint16>(32 + 32 * fields.size() + 1), bytes.data() + 8);
    qToLittleEndian<qint16>(static_cast<qint16>(recordLength), bytes.data() + 10);
    for (const RawField& field : fields) {
        // Names longer than 11 bytes are cut, shorter ones zero-padded.
        QByteArray descriptor = field.name.leftJustified(11, '\0', true);
        descriptor += field.type;
        descriptor += field.dataAddress.leftJustified(4, '\0', true);
        descriptor += static_cast<char>(field.length);
        // The 17 bytes of name, type, address and length are zero-padded to a 32-byte descriptor.
        bytes += descriptor.leftJustified(32, '\0');
    }
    bytes += '\x0d';
    for (const QByteArray& record : records) bytes += record;
    // The end mark follows the last record.
    bytes += '\x1a';
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Opening WriteOnly truncates an existing file, so a rewrite leaves none of its old bytes.
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the file");
    file.write(bytes);
}

}  // namespace ShpTestFiles
