#pragma once

#include <QString>
#include <memory>

class mDocument;
class mOwner;
class mPolygon;
class mSmejnik;
class mUgodie;

// The object on show in the attribute pane: its kind word and one reference per kind.
struct CurSem {
    // "Root", "Document", "Vlasnik", "Polygon", "Ugodie" or "Smejnik"; empty before the first read.
    QString semKind;
    std::shared_ptr<mPolygon> semPolygon;
    std::shared_ptr<mOwner> semOwner;
    std::shared_ptr<mDocument> semDocument;
    std::shared_ptr<mSmejnik> semSmejnik;
    std::shared_ptr<mUgodie> semUgodie;
};
