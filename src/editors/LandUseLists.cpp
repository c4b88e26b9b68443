/*
 * Maps land-use codes to classifier codes through the form-code table, maps classifier codes to
 * summary classes through kClasses, and sorts out leases, subleases and restrictions.
 */
#include "editors/LandUseLists.h"

#include <utility>

#include "model/mUgodie.h"

namespace LandUseLists {

namespace {

constexpr const char16_t* kArable = u"001.01";
constexpr const char16_t* kPerennial = u"002.03";
constexpr const char16_t* kPasture = u"002.02";

const std::pair<const char16_t*, LandClass> kClasses[] = {
    {kArable, LandClass::Arable},
    {kPerennial, LandClass::Perennial},
    {kPasture, LandClass::Pasture},
};

// The form's code in the one-digit form of a two-digit code that begins with a zero.
bool isFormCode(const QString& code, QStringView twoDigits)
{
    // Example: "05" and "5" both match "05"; "12" has no one-digit form and matches only itself.
    return code == twoDigits || (twoDigits.startsWith(u'0') && code == twoDigits.mid(1));
}

}  // namespace

const std::vector<FormCode>& formCodes()
{
    static const std::vector<FormCode> codes = {
        {u"05", kArable},    {u"07", kPerennial}, {u"08", kPerennial}, {u"09", kPerennial},
        {u"10", kPerennial}, {u"12", kPasture},   {u"13", kPasture},
    };
    return codes;
}

QString codeOf(const mUgodie& landUse)
{
    // Only an empty IN4 code, not a differing one, switches to the KVZU code.
    return landUse.CN_KodUgF6Zem.isEmpty() ? landUse.CN_KodUgKVZU : landUse.CN_KodUgF6Zem;
}

QString classifierCode(const QString& code)
{
    for (const FormCode& form : formCodes())
        if (isFormCode(code, form.code)) return QString::fromUtf16(form.classifierCode);
    return code;
}

LandClass classOf(const QString& code)
{
    const QString stands = classifierCode(code);
    for (const auto& [listed, landClass] : kClasses)
        if (stands == QStringView(listed)) return landClass;
    // Example: "08" stands for "002.03" and counts as Perennial; "" or "003.01" counts as
    // Buildings.
    return LandClass::Buildings;
}

bool isLandUse(const mUgodie& object)
{
    return object.StrOpis != mUgodie::kLease && object.StrOpis != mUgodie::kSublease &&
           object.StrOpis != mUgodie::kRestriction;
}

}  // namespace LandUseLists
