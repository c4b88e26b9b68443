/*
 * Builds the two header lists once each, as function statics, in the column order of the blank
 * table.
 */
#include "office/ExcelLayout.h"

namespace ExcelHeader {

QString extraValue(int number)
{
    // Number 3 gives "v3"; the number is not range-checked.
    return QStringLiteral("v%1").arg(number);
}

}  // namespace ExcelHeader

namespace ExcelLayout {

using namespace ExcelHeader;

const QStringList& newHeaders()
{
    static const QStringList headers = [] {
        QStringList list{RowNumber, ParcelNumber, CadastralNumber, Area,         ParcelAddress,  FullName,
                         Region,    District,     Settlement,      OwnerAddress, Passport,       TaxNumber,
                         Terms,     Purpose,      Basis,           OwnershipForm, TechnicalDocs, TitleDocument,
                         OwnerCode, SurveyMethod, NameGenitive,    NameDative,   Restrictions,   Share};
        // After 24 named headers come v1 to v10 and then the comment, 35 in all, so the comment
        // falls in column AI.
        for (int v = 1; v <= 10; ++v) list << extraValue(v);
        return list << Comment;
    }();
    return headers;
}

const QStringList& oldHeaders()
{
    static const QStringList headers{RowNumber,   ParcelNumber, Area,         Settlement,        FullName,
                                     NameGenitive, NameDative,  FileName,     CadastralNumber,   CertificateNumber,
                                     Restrictions, MassifName,  OwnerAddress, TaxNumberOld,      Passport,
                                     ParcelAddress, Share};
    return headers;
}

}  // namespace ExcelLayout
