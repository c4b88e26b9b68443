#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "model/BoundingBox.h"
#include "model/In4Record.h"
#include "model/KeyedList.h"
#include "model/ModelObject.h"
#include "model/cDocuments.h"
#include "model/cOwners.h"
#include "model/cPoints.h"
#include "model/cPolygons.h"
#include "model/cSmejnik.h"
#include "model/cUgodies.h"
#include "model/mSegment.h"
#include "model/xml/XmlKeptLines.h"
#include "platform/xml/XmlDoc.h"

class ModelContext;
class ProjectRow;

// One open exchange file: one cadastral quarter. It owns its keyed collections, its
// point pool, the quarter outline, its XML document and the quarter record (IN4
// section BL). The list of open projects owns the projects; model objects link back
// to theirs with a weak link, so a project is always made with std::make_shared.
// What it needs of the program (options, dictionaries, the observer) comes from the
// context it is made with.
//
// Properties are a getter named as the property and a setter "set" + the name; the
// IN4 records follow In4Record (DS_L() / setDS_L(parts)).
class mProj : public ModelObject {
public:
    // The program gives its context; a project made without one works with the defaults.
    explicit mProj(ModelContext* context = nullptr);
    ~mProj() override;

    // The context the project was made with, or the standalone one.
    const ModelContext& context() const;
    // The context of an object's project; the standalone one without a project.
    static const ModelContext& contextOf(const mProj* project);
    // The context the project was made with, to add to its selection; null without one.
    ModelContext* givenContext() const { return m_context; }
    // The project as its owners hold it; null for none, or for a project not made with
    // std::make_shared.
    static std::shared_ptr<mProj> sharedOf(mProj* project);

    // The project's XML document: the exchange tree (loaded by CreateXMLF or by the XML
    // reader) and the detached info elements of the model objects.
    XmlDoc mDOMDocument;

    cDocuments colDocuments;
    cPolygons colPolygons;
    cOwners colOwners;
    cPoints colPoints;
    cUgodies colUgodies;
    cSmejnik colSmejnik;

    // The boundary lines of the XML exchange file read, as the points they run through.
    XmlKeptLines keptLines;

    // The executor element of an XML exchange file, set by the XML reader.
    XmlElem Executor;
    // The project was read from an XML exchange file.
    bool xmlLoad = false;
    // The file read had points, but no contour of the project names one of them (points
    // and lines standing in for a metric the file does not have).
    bool fileMetricOnly = false;
    // While such a project has no point of its own, an XML save writes the file's point,
    // line and control-point lists and the objects' boundaries back as the file had them.
    bool keepsFileMetric() const { return fileMetricOnly && colPoints.Count() == 0; }
    // The XML file the project was read from when that file describes several parcels,
    // of which the project holds the first; and their number. A save over that file
    // leaves one parcel in it.
    QString xmlSourceFile;
    qint32 xmlSourceParcels = 0;
    // The parcels of that file after its first and what the file ties to them, which the
    // project does not hold, as the messages name them.
    QString xmlSourceLeftOut;
    // Object-kind code: project 0, parcel 1, land use 2, adjacent parcel 3, document 6,
    // inner contour 7.
    qint32 o_Id = 0;
    // The project's number in the list of open projects.
    qint32 p_Id = 0;
    // Key of the tree node last clicked, restored when the project is current again.
    QString old_State;
    // The file name without its folder, kept by setIFullFileName.
    QString iFileName;
    // The project's row in the file list, or null; set and cleared by the list.
    ProjectRow* iList = nullptr;
    // Id of the project's record in the base of exchange files, 0 when none.
    qint32 Id_iBase = 0;
    // Set by refrState once the file name holds "_"; never cleared.
    bool pFake = false;
    // The quarter outline: point keys into colPoints, in order.
    QStringList ColMetric;
    // Error flag of the quarter check.
    bool Err_Object = false;
    // The quarter's checks of the XML document, reporting into the findings store; nothing
    // while the findings window is closed. Defined with the checks (src/checks).
    void SemantikTestXML();

    // The quarter record of section BL; the quarter editor writes these directly.
    QString DS_KodKOATU;           // KOATUU code of the territory
    QString SD_ZonaCadastr;        // cadastral zone number
    QString BC_KvartalCadastr;     // cadastral quarter number
    QString SZ_EdIzmSQ;            // unit of area
    QString CS_Systkoord1Kod;      // coordinate system: "0" SC42 … "5" WGS84
    QString CS_Systkoord2Param;    // zone letter of SC63: "X", "C", "P", "T"
    QString HS_SystVisot;          // height system: "0" Baltic 1977, "1" Baltic, "2" other
    QString GL_PIBnachVikVlad;     // head of the local executive authority
    QString ZM_PIBzemResurs;       // head of the land-resources office
    double AB_SQkv = 0;            // area of the quarter (the exchange name spells AB in Cyrillic)
    double PB_Perimetr = 0;        // perimeter of the quarter
    double MB_OhibkaPloshadiUch = 0;  // error of the quarter's area

    bool iFromBase() const { return m_fromBase; }
    void setIFromBase(bool value);
    QString iFullFileName() const { return m_fullFileName; }
    // Also sets iFileName to the text after the last "\" or "/"; does not refresh the row.
    void setIFullFileName(const QString& path);
    // Whether the project holds what its own file lacks: set by every change, cleared only
    // by markWritten.
    bool iPrModify() const { return m_modified; }
    void setIPrModify(bool value);
    // A file of the project was written whole. Only the project's own file (by this name or
    // another that leads to it) makes the project unchanged: a file written elsewhere, an
    // export or a copy in another format, leaves it as changed as it was.
    void markWritten(const QString& writtenFile);

    // DS also writes the region, district and settlement of the first parcel's ParcelInfo.
    void setDS_L(const In4Record::PartList& parts);
    QString DS_L();
    void setSD_L(const In4Record::PartList& parts);
    QString SD_L() const;
    void setBC_L(const In4Record::PartList& parts);
    QString BC_L() const;
    void setSZ_L(const In4Record::PartList& parts);
    QString SZ_L() const;
    void setHS_L(const In4Record::PartList& parts);
    QString HS_L() const;
    void setGL_L(const In4Record::PartList& parts);
    QString GL_L() const;
    void setZM_L(const In4Record::PartList& parts);
    QString ZM_L() const;
    void setMB_L(const In4Record::PartList& parts);
    QString MB_L() const;
    void setPB_L(const In4Record::PartList& parts);
    QString PB_L() const;
    void setAB_L(const In4Record::PartList& parts);
    QString AB_L() const;
    void setCS_L(const In4Record::PartList& parts);
    QString CS_L() const;

    // Marks every parcel for recomputing its box and refreshes the project's row in the
    // file list (state icons, name, full path), when it has one.
    void refrState();

    // The quarter outline is selected: its vertices are shown (and picked) on the plan.
    bool mSelected() const { return m_selected; }
    void setMSelected(bool selected);

    // Loads "TemplateGis6.xml" from the program folder into mDOMDocument. On failure the
    // document stays as it was and usable, and the reason is given.
    bool CreateXMLF(QString* error = nullptr);
    // The next object number of the project (1 for the first); ObjectIDSerialClear
    // starts the numbering again.
    qint32 ObjectIDSerial();
    void ObjectIDSerialClear() { m_objectSerial = 0; }

    // --- XML metric: boundary segments of a save with the setting prznOtr (see model/xml) ---
    // The directed edges of the last segment-mode save, under mSegment::Name_s, in the
    // order they were cut.
    KeyedList<std::shared_ptr<mSegment>> colSegmentsAll;
    // Empties colSegmentsAll and cuts every contour of the project into it.
    void CreateSegmentsForProj();
    // Adds the new edges between consecutive keys of one contour.
    void CollPointToSegment(const QStringList& rCollectPoint);
    // --- end XML metric ---

    // --- Base of exchange files ---
    // The extent of the project's points, x the easting; empty when the pool holds none.
    struct Extent {
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
        bool empty = true;
    };
    // Computed anew from the point pool at every call.
    Extent GetBoundingBox() const;
    // --- end base ---

    // --- XML save: identity of the written exchange file (see formats/xml/SavingXML) ---
    // The GUID of the project's exchange file (8-4-4-4-12 upper-case hexadecimal digits):
    // drawn at the first save that finds none, then kept for every later save.
    QString FileGUID;
    // --- end XML save ---

    // The box of the quarter outline as the plan last computed it (src/plan); all 0
    // until then.
    BoundingBox mBox{};

private:
    ModelContext* m_context = nullptr;
    bool m_fromBase = false;
    QString m_fullFileName;
    bool m_modified = false;
    bool m_selected = false;
    qint32 m_objectSerial = 0;
};
