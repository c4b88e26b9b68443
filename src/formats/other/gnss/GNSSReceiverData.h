#pragma once

#include <QString>

#include "formats/other/gnss/GNSSPointList.h"
#include "formats/other/gnss/GNSSStructure.h"

// What the GNSS window keeps of its last reading: the LandXML file's survey record, the
// point list beside it and the flags the summary and the report choose by. Each read
// replaces it.
class GNSSReceiverData {
public:
    enum class ReadOutcome { Loaded, Unparsable };

    // Reads the LandXML file and, when it parses, the point list of the same name with
    // ".txt" for its last four characters. Unparsable when the text cannot be decoded or
    // cleaned, the document does not parse or the point list cannot be read; the record is
    // empty then.
    ReadOutcome read(const QString& path);

    // The LandXML path with its last four characters replaced (job.xml gives job.txt).
    static QString sidePath(const QString& path, const QString& extension);

    // The setups of the last survey read (arrSetups): the report's points come from them.
    const std::vector<GNSSSetup>& arrSetups() const;
    // The number of setups of all surveys together.
    std::size_t setupCount() const;

    QString fileNameXML;
    GNSSStructure structGNSS;
    GNSSPointList txt;
    // The datum transformation has a non-zero rotation; set by the summary.
    bool flagRotation = false;
    // Nothing, or no markup, stood before the root element in the file.
    bool flagHeadCut = false;
};
