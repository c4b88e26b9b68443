/*
 * Builds the state shared by the catalogue and land-use report tests. SetUp adds four points to
 * the base fixture's project and collects their keys into a closed contour. It also fills the
 * linked owner's name and the parcel's address, selects a polygon and makes the contour the app's
 * catalogue list. The helpers then run the catalogue command on a picked workbook, write one block
 * into an in-memory sheet, or read a cell back as text.
 */
#include "office/PrintExcelFixture.h"

#include "geometry/mdlRaschet.h"
#include "model/mOwner.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "office/KatalogToExcel.h"
#include "office/mdlPrintExcel.h"
#include "platform/sheet/CellText.h"
#include "platform/sheet/Worksheet.h"

void PrintExcelFixture::SetUp()
{
    // The base SetUp must run first, because the points below are added to the project it
    // provides.
    ExcelFixture::SetUp();
    const std::pair<double, double> points[] = {
        {3300000.0, 5600000.0}, {3300030.0, 5600040.0}, {3300080.25, 5600030.5}, {3300060.0, 5599990.0}};
    const char* names[] = {"т1", "т2", " т3 ", "т4"};
    for (size_t i = 0; i < std::size(points); ++i) {
        const auto point = project->colPoints.Add(points[i].first, points[i].second);
        point->xml_Desc = QString::fromUtf8(names[i]);
        contour << point->p_Id;
    }
    // Repeating the first key closes the contour, so four points give five keys.
    contour << contour.front();
    const Linked linked = linkedDocument();
    document = linked.document;
    parcel = linked.parcel;
    owner = linked.owner;
    owner->NM_PibVlasn = QStringLiteral("Шевченко Тарас Григорович");
    parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гребінки");
    parcel->StreetType = QStringLiteral("вул.");
    parcel->AD_AdressUch4_PrNazva = QStringLiteral("Лісова");
    parcel->AD_AdressUch5_NomBud = QStringLiteral("12");
    // The selection holds the project's polygon at index 1.
    app().colSelected.push_back(project->colPolygons.Item(1));
    app().colKatalog = std::make_shared<QStringList>(contour);
    app().settings.PorNomInNamePnt = false;
}

bool PrintExcelFixture::runKatalog(const QString& workbook)
{
    prompts.answerFile(workbook);
    return mdlPrintExcel::KatalogCommand();
}

std::optional<int> PrintExcelFixture::writeBlock(Worksheet& sheet, const QStringList& keys)
{
    // Computes the catalogue for these keys into the app state, then writes the block and passes
    // its optional result through unchanged.
    app().katalog = mdlRaschet::RaschetKatalog(project.get(), keys);
    return mdlPrintExcel::KatalogToExcel(sheet, keys);
}

QString PrintExcelFixture::text(const Worksheet& sheet, const QString& address)
{
    // The address is parsed and dereferenced without a check, so it must be a valid reference. The
    // C locale gives numbers a dot as the decimal separator, and a cell that cannot be read shows
    // as "(error)".
    return cellText(sheet, *CellRef::parse(address), QLocale::c()).value_or(QStringLiteral("(error)"));
}
