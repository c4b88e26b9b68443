/*
 * Validates and stores an object's extended data as one flat list of code/value items, where each
 * 1001 item starts a new application's run. set checks every pair first, removes the old runs of
 * each application it names, and appends the new items. It then totals their size, rolls
 * everything back if the total is over MaxBytes, and only after that registers the applications in
 * the document. get and removeApplication walk the same list and switch runs at each 1001.
 */
#include "platform/drawing/CadXData.h"

#include <QSet>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadNames.h"

namespace {

// The byte limit is compared against the sum of sizeOf over all items after an append, not against
// the new items alone.
constexpr int MaxBytes = 16383;

CadError badValue(int code, const QVariant& value)
{
    return CadError::refused(QStringLiteral("Недопустимое значение расширенных данных (код %1): %2").arg(code).arg(value.toString()));
}

QVariant asText(int code, const QVariant& value)
{
    // A missing or null value is stored as an empty text rather than refused.
    if (!value.isValid() || value.isNull()) return QString();
    if (!value.canConvert<QString>()) throw badValue(code, value);
    return value.toString();
}

QVariant asReal(int code, const QVariant& value)
{
    bool ok = false;
    const double real = value.toDouble(&ok);
    if (!ok) throw badValue(code, value);
    return real;
}

QVariant asInteger(int code, const QVariant& value, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok || number < low || number > high) throw badValue(code, value);
    // The range is checked on the 64-bit value before narrowing, so 40000 under code 1070 is
    // refused instead of wrapping.
    return int(number);
}

QVariant checkedValue(int code, const QVariant& value)
{
    switch (code) {
    case 1000: case 1003: return asText(code, value);
    // The application name goes through CadNames::checkSymbolName before it is stored as text.
    case 1001: CadNames::checkSymbolName(value.toString(), QStringLiteral("приложение")); return value.toString();
    case 1002:
        // Code 1002 accepts exactly "{" or "}" and nothing else.
        if (value.toString() != QLatin1String("{") && value.toString() != QLatin1String("}")) throw badValue(code, value);
        return value.toString();
    case 1040: case 1041: case 1042: return asReal(code, value);
    case 1070: return asInteger(code, value, -32768, 32767);
    case 1071: return asInteger(code, value, INT32_MIN, INT32_MAX);
    default: throw CadError::refused(QStringLiteral("Код расширенных данных не поддерживается: %1").arg(code));
    }
}

int sizeOf(const XDataItem& item)
{
    // Each item costs 2 bytes for its code, plus the UTF-8 length + 2 for text or 8 for anything
    // else. For example, 1001 "ACAD" costs 2 + 4 + 2 = 8 bytes, and any integer counts as 8.
    return 2 + (item.value.typeId() == QMetaType::QString ? int(item.value.toString().toUtf8().size()) + 2 : 8);
}

}  // namespace

std::vector<XDataItem> CadXData::checked(const std::vector<int>& codes, const QVariantList& values) const
{
    // Codes and values must pair one for one. An empty list, or one whose first code is not 1001,
    // is refused.
    if (codes.size() != size_t(values.size()) || codes.empty() || codes.front() != 1001)
        throw CadError::refused(QStringLiteral("Расширенные данные должны начинаться с имени приложения (1001)"));
    std::vector<XDataItem> items;
    // Every pair is checked before m_items is touched, so a bad value anywhere leaves the stored
    // data intact.
    for (size_t i = 0; i < codes.size(); ++i) items.push_back({codes[i], checkedValue(codes[i], values[int(i)])});
    return items;
}

void CadXData::set(const std::vector<int>& codes, const QVariantList& values, CadDocument& document)
{
    std::vector<XDataItem> items = checked(codes, values);
    // A copy is taken for rollback, because removeApplication below already rewrites m_items
    // before the size is known.
    std::vector<XDataItem> previous = m_items;
    for (const XDataItem& item : items)
        if (item.code == 1001) removeApplication(item.value.toString());
    m_items.insert(m_items.end(), items.begin(), items.end());
    int bytes = 0;
    for (const XDataItem& item : m_items) bytes += sizeOf(item);
    if (bytes > MaxBytes) {
        m_items = std::move(previous);
        throw CadError::refused(QStringLiteral("Расширенные данные объекта больше 16 КБ"));
    }
    // Applications are registered only once the size check has passed, so a refused call registers
    // nothing.
    for (const XDataItem& item : items)
        if (item.code == 1001) document.registerApplication(item.value.toString());
}

void CadXData::removeApplication(const QString& application)
{
    std::vector<XDataItem> rest;
    bool inside = false;
    for (const XDataItem& item : m_items) {
        // Names match through CadNames::key on both sides. A run lasts until the next 1001, and
        // items before the first 1001 survive, since inside starts false.
        if (item.code == 1001) inside = CadNames::key(item.value.toString()) == CadNames::key(application);
        if (!inside) rest.push_back(item);
    }
    m_items = std::move(rest);
}

void CadXData::get(const QString& application, std::vector<int>& codes, QVariantList& values) const
{
    codes.clear();
    values.clear();
    bool inside = false;
    for (const XDataItem& item : m_items) {
        if (item.code == 1001)
            inside = application.isEmpty() || CadNames::key(item.value.toString()) == CadNames::key(application);
        if (!inside) continue;
        codes.push_back(item.code);
        values.push_back(item.value);
    }
}
