#pragma once

#include <QStringList>
#include <memory>

#include "model/mProj.h"

// Builds small open projects in code for the export: each new project is listed in
// app().colProjs and is current while it is filled.
class ExportProject {
protected:
    mProj& newProject(const QString& koatuu, const QString& zone, const QString& quarter);
    // The key of a new point of the project's pool.
    static QString point(mProj& project, double x, double y);
    // The corners of a square in the current project, counter-clockwise from (x, y).
    QStringList square(double x, double y, double side);

    mDocument& addDocument(mProj& project, const QString& td, const QString& pz);
    void addOwner(mProj& project, mDocument& document, const QString& name);
    mPolygon& addParcel(mProj& project, const QString& number, const QStringList& contour,
                        mDocument* document = nullptr);
    // A land use of the parcel, or of no parcel.
    mUgodie& addLandUse(mProj& project, mPolygon& parcel, const QString& kind, const QStringList& contour);
    mUgodie& addLandUse(mProj& project, const QString& kind, const QStringList& contour);
    template <typename Holder>
    void addInnerContour(mProj& project, Holder& holder, const QStringList& contour)
    {
        auto inner = std::make_shared<mVnutrKontur>();
        inner->setLinkProj(shared(project));
        inner->Vn_ID = QStringLiteral("c%1").arg(inner->UNIDPol);
        inner->ColMetric = contour;
        holder.ColVn.Add(inner->Vn_ID, inner);
    }
    void addAdjacent(mProj& project, const QString& name, const QStringList& line);

private:
    static std::shared_ptr<mProj> shared(mProj& project);
};
