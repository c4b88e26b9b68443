/*
 * Each floor is timed in the child that runs it. A ProcessCostMeter is made only after any parse
 * or decode that is meant to stay untimed. failedUnless keeps the measured cost but makes its
 * seconds negative when the work did not finish, which marks the run as failed.
 */
#include "support/ExchangeFloors.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <pugixml.hpp>

#include "formats/in4/In4FileLines.h"
#include "platform/text/Cp1251.h"

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    // The write counts only when every byte went out. fclose is still called either way, and a
    // failing close also fails the write.
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size());
    return std::fclose(out) == 0 && written;
}

ProcessCost failedUnless(bool done, ProcessCost cost)
{
    if (!done) cost.seconds = -1;
    return cost;
}

}  // namespace

namespace ExchangeFloors {

ProcessCost in4Lines(const QString& in4File)
{
    const ProcessCostMeter meter;
    QFile file(in4File);
    if (!file.open(QIODevice::ReadOnly)) return {};
    In4FileLines source(file);
    qsizetype lines = 0;
    while (source.nextBlock()) lines += source.blockLines().size();
    // The run needs at least two lines across all blocks to count; with fewer, the cost is kept
    // but marked failed.
    return failedUnless(lines >= 2, meter.cost());
}

ProcessCost plainXmlSave(const QString& xmlFile, const QString& tmpFile)
{
    const QString folder = QFileInfo(xmlFile).absolutePath();
    pugi::xml_document document;
    if (!document.load_file(QFile::encodeName(xmlFile).constData())) return {};
    const QString in4Text = Cp1251::decode(readBytes(tmpFile));
    if (in4Text.isEmpty()) return {};

    // The meter starts after the XML parse and the Windows-1251 decode, so the cost covers only
    // the two writes.
    const ProcessCostMeter meter;
    const bool saved = document.save_file(QFile::encodeName(folder + QStringLiteral("/plain.xml")).constData(), "\t",
                                          pugi::format_default, pugi::encoding_utf8);
    const bool written = writeBytes(folder + QStringLiteral("/plain.tmp"), Cp1251::encode(in4Text));
    return failedUnless(saved && written, meter.cost());
}

ProcessCost pugixmlLoad(const QString& xmlFile)
{
    const ProcessCostMeter meter;
    pugi::xml_document document;
    const bool loaded = document.load_file(QFile::encodeName(xmlFile).constData());
    return failedUnless(loaded && document.document_element(), meter.cost());
}

}  // namespace ExchangeFloors
