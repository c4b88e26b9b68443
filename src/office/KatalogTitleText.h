#pragma once

#include <QString>
#include <optional>

class ModelObject;

// The three title lines of a coordinate catalogue ("Каталог поворотних точок"), chosen by
// the kind of the catalogued object: a parcel with its owner and address, the quarter, an
// adjacent parcel or a land use. Shared by the catalogue in Writer and in Excel.
namespace KatalogTitleText {

struct Lines {
    QString line1;
    QString line2;
    QString line3;
};

// The Excel catalogue names the land use's number in its line 3, the Writer one does not.
enum class Layout { Writer, Excel };

// The kind code (o_Id) of the object's class: 0 the project, 1 parcel, 2 land use,
// 3 adjacent parcel, 6 document, 7 inner contour; none for a class that has no kind code.
std::optional<int> kindCode(const ModelObject& object);

// The title of `object` (the first selected object, or null when none is selected) in the
// current project. An object without a kind code (an owner) counts as kind 0, the quarter,
// in Writer and gets three empty lines in Excel. For a parcel
// the name of its document's first owner is declined into the genitive and stays in the
// application's name parts (fioFam, ...); the parts are emptied first, so a parcel whose
// document or owner cannot be found shows no name rather than someone else's.
Lines forObject(const ModelObject* object, Layout layout);

// The parcel address of the title: settlement, ", ", the street type and a blank when the
// trimmed type is not empty, the street, ", ", the building.
QString parcelAddress(const QString& settlement, const QString& streetType, const QString& street,
                      const QString& building);

}  // namespace KatalogTitleText
