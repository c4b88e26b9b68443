#include "editors/LandUseLists.h"

#include <utility>

#include "model/mUgodie.h"

namespace LandUseLists {

namespace {

const std::pair<const char16_t*, LandClass> kClasses[] = {
    {u"05", LandClass::Arable},        {u"5", LandClass::Arable},         {u"001.01", LandClass::Arable},
    {u"07", LandClass::Perennial},     {u"08", LandClass::Perennial},     {u"09", LandClass::Perennial},
    {u"7", LandClass::Perennial},      {u"8", LandClass::Perennial},      {u"9", LandClass::Perennial},
    {u"10", LandClass::Perennial},     {u"002.03", LandClass::Perennial}, {u"12", LandClass::Pasture},
    {u"13", LandClass::Pasture},       {u"002.02", LandClass::Pasture},
};

}  // namespace

QString codeOf(const mUgodie& landUse)
{
    return landUse.CN_KodUgF6Zem.isEmpty() ? landUse.CN_KodUgKVZU : landUse.CN_KodUgF6Zem;
}

LandClass classOf(const QString& code)
{
    for (const auto& [listed, landClass] : kClasses)
        if (code == QStringView(listed)) return landClass;
    return LandClass::Buildings;
}

bool isLandUse(const mUgodie& object)
{
    return object.StrOpis != mUgodie::kLease && object.StrOpis != mUgodie::kSublease &&
           object.StrOpis != mUgodie::kRestriction;
}

}  // namespace LandUseLists
