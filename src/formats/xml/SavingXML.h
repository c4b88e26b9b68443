#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "formats/SaveProgress.h"
#include "platform/xml/XmlDoc.h"

class SavingXmlMetric;
class WrittenObjects;
class clsXmlPostProcess;
class mProj;

// Saves a project as the state XML exchange file. The project's document is completed
// from the model (service data, metric, the first parcel's block with its owners, land
// uses and adjacent parcels, zone, quarter and its systems, executor, units; the blocks are built where
// they were not yet), and its object blocks are detached again. It is printed straight
// into the file, its empty optional elements left out meanwhile and its point list and
// polylines printed from the model, so the file's bytes are never held whole in memory;
// what the schema would reject in it for want of an element is told in a warning
// (XmlSchemaGaps), and the file written all the same. It then goes through the
// post-processor, and gets its quotes back if that changed it. The file replaces the target only once complete and
// post-processed, so a failed save, a failed post-processing included, leaves the earlier
// file as it was.
class SavingXML {
public:
    struct Outcome {
        // Empty on success; otherwise what went wrong, with the file name.
        QString error;
        // What the user should know although the file was written.
        QStringList warnings;
        bool ok() const { return error.isEmpty(); }
    };

    SavingXML();
    ~SavingXML();
    SavingXML(const SavingXML&) = delete;
    SavingXML& operator=(const SavingXML&) = delete;

    // The project to write; set by the caller just before the save.
    std::shared_ptr<mProj> lProj;

    // Makes the post-processor each save creates anew; by default there is none, and a
    // save need not read its file back to see what one changed.
    std::function<std::unique_ptr<clsXmlPostProcess>()> makePostProcessor;

    // Told the stages of the save; set by the caller, empty for none.
    SaveProgress progress;

    // Writes lProj to fullFilename with its last three characters replaced by "xml",
    // overwriting that file without asking.
    Outcome SaveXmlGis6(const QString& fullFilename);

    // What the user is asked before project is saved as XML under fullFilename, empty when
    // nothing would be lost: the file describes one parcel, so a project of several keeps
    // only the first, and a file of several parcels the project was read from keeps one.
    static QString lossQuestion(const mProj& project, const QString& fullFilename);

private:
    // The metric whose lists are printed into the file; none where the document's stand
    // as they are (a file's stand-in metric). What the parcel's block carries of the
    // project goes to written.
    std::unique_ptr<SavingXmlMetric> completeDocument(mProj& project, WrittenObjects& written);
    Outcome writeFile(mProj& project, const QString& xmlFile);
    // Runs the post-processor on the finished file; why it failed, or empty. ran tells
    // whether there was one.
    QString runPostProcessor(const QString& finished, bool& ran) const;
};
