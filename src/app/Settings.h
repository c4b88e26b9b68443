#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

#include "model/ModelSettings.h"

// The user's options, held in memory for the whole run and named after their stored keys.
// Every member starts with the value the program uses when its key is not stored; the
// settings store reads them once at start and writes them once at exit. The options the
// model and the exchange files work by are the ModelSettings part.
struct Settings : ModelSettings {
    Settings();

    bool flagSaveForms = false;
    float HeightText = 2.0f;
    float HeightProm = 2.0f;
    double HeightSmeg = 3.0;
    float HeightSquare = 2.5f;
    float HeightPoints = 1.8f;
    double RadiusA = 0.5;
    float Dotr = 5.0f;
    bool SnapPlan = true;
    bool flagPovtor = true;
    bool flagScaleAuto = true;
    bool flagSklFio = true;
    bool flagSmegAsOF = true;
    bool flagShtrihObmeg = true;
    bool autoDate = true;
    bool razrIdDubl = false;
    bool flagAnalizSave = true;
    bool flagUgod = false;
    bool flagTablKoord = false;
    bool flagTablCoord_Lenght = false;
    bool flagNumPoints = false;
    bool flagNumPointsVnutr = false;
    bool flagUgodToExcel = false;
    bool flagProveril = false;
    QString Proveril;
    bool flagSostavil = false;
    QString Sostavil;
    bool PorNomInNamePnt = true;
    qint16 Purpose_Value = 0;
    qint16 Use_Value = 0;
    bool SectionSave = false;
    // The parcel card's land-use columns 1 to 5 (stored as DefUgod1 to DefUgod5) at 0 to 4.
    std::array<QString, 5> DefUgod;

    // The executing organisation's record (its name and executor are in ModelSettings).
    QString LicenseSeries;
    QString LicenseNumber;
    QString LicenseIssuedDate;
    QString ChiefName;
    QString ChiefPosition;
    QString ChiefQualificationNumber;
    QString ChiefQualificationDate;
    QString ExecutorQualificationNumber;
    QString ExecutorQualificationDate;
    QString ExecutorPosition;
    QString EDRPOU;
    QString ZIP;
    QString Region;
    QString District;
    QString Settlement;
    QString Street;
    QString Building;
    QString Block;
    QString BuildingUnit;
    QString ContactInfoPhone;
    QString ContactInfoFax;
    QString ContactInfoEmail;

    // File of the base of exchange files; the store fills in its default.
    QString PathBase;
    bool optAdrUch = false;
    bool autoUpdate = true;
    bool flagNanoCad = true;
    // The last folder (start folder of the file dialogs) and the current file.
    QString pathFolder;
    QString FileName;
    QString FullFilename;
    qint32 VerGoogle = 160;

    // Web tiles under the plan: the servers' base addresses with their scheme
    // ("http://host:port"; empty: no tiles are requested), the time-out of one request and
    // the time a whole load may take.
    QString SatelliteTileServer;
    QString OrthoTileServer;
    qint32 TileTimeoutMs = 30000;
    qint32 TileLoadTimeoutMs = 300000;

    // Bounds on what comes from outside, in bytes unless named otherwise: the update
    // server's information file and package, the unpacked package (its total and how many
    // times smaller a file may be packed), one web tile, the texts the network base has
    // queued, and an image's size read from its header before it is decoded. An image is
    // decoded in the window's thread, all at once: the megapixels are as many as decode in
    // a few seconds (a 5000 x 5000 orthophoto), not as many as fit in memory.
    qint32 UpdateInfoMaxBytes = 1 << 20;
    qint32 UpdatePackageMaxBytes = 512 << 20;
    qint32 UpdateUnpackMaxBytes = 1 << 30;
    qint32 UpdateUnpackMaxRatio = 100;
    qint32 TileMaxBytes = 4 << 20;
    qint32 NetQueueMaxBytes = 128 << 20;
    qint32 ImageMaxSide = 40000;
    qint32 ImageMaxMegapixels = 25;

    // The name of a new project, placed in the user's home folder.
    static QString defaultFileName();
    // With no last folder, the dialogs start in the home folder with a new project's name.
    void useHomeFolderWhenNoFolder();
};
