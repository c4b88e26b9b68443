#pragma once

#include <QString>
#include <memory>

class mProj;

// Where the shapefile converter hands the one-parcel project of each record: the program
// writes it with its IN4 writer and tells the user of a file it could not write. The
// converter itself neither knows the application nor shows anything.
class ShpIn4Writer {
public:
    virtual ~ShpIn4Writer() = default;

    // The record's project is about to be filled. The collections link what they add to
    // the current project, so the program makes it current until the next one begins.
    virtual void begin(const std::shared_ptr<mProj>& project) = 0;
    // Writes the project as an IN4 file to path; a failure is told by the writer and the
    // run goes on with the next record.
    virtual void write(const std::shared_ptr<mProj>& project, const QString& path) = 0;
};
