/*
 * Keeps column settings as a map of non-overlapping spans keyed by their first column. Every edit
 * first cuts spans at both edges of its range with splitBefore, so the range is then covered only
 * by whole spans.
 */
#include "platform/sheet/SheetColumns.h"

#include <algorithm>
#include <iterator>

const SheetColumn* SheetColumns::find(int column) const
{
    // The only span that can hold the column is the last one beginning at or before it: with a
    // span 3..5, column 4 finds it and column 7 finds none.
    auto span = m_spans.upper_bound(column);
    if (span == m_spans.begin()) return nullptr;
    --span;
    return column <= span->second.last ? &span->second.column : nullptr;
}

void SheetColumns::assign(int first, int last, const SheetColumn& column)
{
    if (first > last) return;
    splitBefore(first);
    splitBefore(last + 1);
    // After both cuts, a span 1..10 assigned 4..6 keeps 1..3 and 7..10, and its middle is replaced
    // by one span.
    m_spans.erase(m_spans.lower_bound(first), m_spans.upper_bound(last));
    m_spans.emplace(first, Span{last, column});
}

void SheetColumns::change(int first, int last, const std::function<void(SheetColumn&)>& change)
{
    if (first > last) return;
    splitBefore(first);
    splitBefore(last + 1);
    int next = first;  // the first column not yet changed
    for (auto span = m_spans.lower_bound(first); next <= last;) {
        // A gap before the next span first becomes a plain span: with only 5..6 held, change(3, 8)
        // adds 3..4 and 7..8 and changes them along with 5..6.
        if (span == m_spans.end() || span->first > next) {
            const int gapEnd = span == m_spans.end() ? last : std::min(last, span->first - 1);
            span = m_spans.emplace_hint(span, next, Span{gapEnd, SheetColumn{}});
        }
        change(span->second.column);
        next = span->second.last + 1;
        ++span;
    }
}

// The span that holds `column` and begins before it is cut in two, so that a span begins at
// `column`.
void SheetColumns::splitBefore(int column)
{
    auto span = m_spans.upper_bound(column);
    if (span == m_spans.begin()) return;
    --span;
    if (span->first == column || span->second.last < column) return;
    Span rest{span->second.last, span->second.column};
    span->second.last = column - 1;
    m_spans.emplace_hint(std::next(span), column, std::move(rest));
}
