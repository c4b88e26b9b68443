#include "checks/CheckStore.h"
#include "checks/In4CheckFrame.h"
#include "model/mUgodie.h"

namespace {

using Row = In4CheckFrame::Row<mUgodie>;

// Every kind (land use, lease, sublease, restriction) reports under the land-use word.
const Row kRows[] = {
    {3, &mUgodie::CN_KodUgF6Zem, "Отсутствует Код угодия согласно формы 6 зем.", 1},
};

}  // namespace

void mUgodie::SemantikTest()
{
    if (!CheckStore::windowLoaded()) return;
    In4CheckFrame frame(ErrFlags, ErrObj, Ug_ID, QStringLiteral("Угодье"));
    frame.blankRows<mUgodie>(*this, kRows, &Ug_ID);
}
