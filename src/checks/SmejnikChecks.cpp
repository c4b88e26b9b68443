/*
 * Checks an adjacent owner's name and point count. A blank name reports 1, no points reports 2,
 * and one to three points reports 3 with status 2; four or more points pass.
 */
#include "checks/CheckStore.h"
#include "checks/In4CheckFrame.h"
#include "model/mSmejnik.h"

void mSmejnik::SemantikTest()
{
    if (!CheckStore::windowLoaded()) return;
    In4CheckFrame frame(ErrFlags, ErrObj, Smj_ID, QStringLiteral("Смежник"));
    const qsizetype points = ColMetric.size();
    frame.check(In4CheckFrame::isBlank(NM_PibVlasn), 1, NM_PibVlasn, "Отсутствует название", 1);
    frame.check(points == 0, 2, NM_PibVlasn, "Отсутствует метрика", 1);
    frame.check(points >= 1 && points <= 3, 3, NM_PibVlasn, "Неверная метрика", 2);
}
