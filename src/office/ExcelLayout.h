#pragma once

#include <QString>
#include <QStringList>

// The exchange table of the Excel commands: the header texts typed in row 1, by which the
// readers and writers find each column (so the columns may stand in any order and a
// column without its header is neither read nor written).
namespace ExcelHeader {

inline const QString RowNumber = QStringLiteral("номер пп");          // running number; an empty cell ends a read
inline const QString ParcelNumber = QStringLiteral("номер уч");       // parcel number
inline const QString CadastralNumber = QStringLiteral("кад номер");   // KOATUU:zone:quarter:parcel
inline const QString Area = QStringLiteral("площадь");                // hectares
inline const QString ParcelAddress = QStringLiteral("адрес участка"); // settlement, street, building, flat
inline const QString FullName = QStringLiteral("фио");
inline const QString Region = QStringLiteral("область");
inline const QString District = QStringLiteral("район");
inline const QString Settlement = QStringLiteral("место жит");
inline const QString OwnerAddress = QStringLiteral("адрес владельца");  // street, building, block, flat
inline const QString Passport = QStringLiteral("паспорт");            // series and number, country, type
inline const QString TaxNumber = QStringLiteral("идент код");         // or a legal entity's 8-character code
inline const QString Terms = QStringLiteral("право(PV)");             // regime, term
inline const QString Purpose = QStringLiteral("цел исп(CV)");         // purpose code, description
inline const QString Basis = QStringLiteral("основание(PZ)");         // code, date, decision, blank, more
inline const QString OwnershipForm = QStringLiteral("форма собств(PF)");
inline const QString TechnicalDocs = QStringLiteral("тип тд(TD)");    // type, date, firm, executor
inline const QString TitleDocument = QStringLiteral("тип га(GA)");    // kind, blank, book, number, date
inline const QString OwnerCode = QStringLiteral("код(KZ)");
inline const QString SurveyMethod = QStringLiteral("тип съемки(MP)");
inline const QString NameGenitive = QStringLiteral("фио рад");
inline const QString NameDative = QStringLiteral("фио дат");
inline const QString Restrictions = QStringLiteral("ограничения");
inline const QString Share = QStringLiteral("доля");                  // "." as the decimal separator
inline const QString Comment = QStringLiteral("комент(CM)");
// The old layout's own headers.
inline const QString FileName = QStringLiteral("имя файла");
inline const QString CertificateNumber = QStringLiteral("номер серт");
inline const QString MassifName = QStringLiteral("имя массива");
inline const QString TaxNumberOld = QStringLiteral("идент номер");

// "v1" to "v10": the document's extra values.
QString extraValue(int number);

}  // namespace ExcelHeader

namespace ExcelLayout {

// The 35 headers of the new layout, in the blank table's order (columns A to AI).
const QStringList& newHeaders();
// The 17 headers of the old layout.
const QStringList& oldHeaders();

}  // namespace ExcelLayout
