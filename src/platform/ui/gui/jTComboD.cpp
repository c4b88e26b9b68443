#include "platform/ui/gui/jTComboD.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "platform/ui/gui/WheelNeedsFocus.h"

namespace {

constexpr int kShownCharacters = 8;
constexpr int kDroppedRows = 20;

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ') ++blanks;
    return text.mid(blanks);
}

}  // namespace

jTComboD::jTComboD(QWidget* parent) : QComboBox(parent)
{
    // A dictionary may hold thousands of rows: the box is as wide as its form makes it,
    // not as its longest row, and its list drops down as a scrolled list of some rows
    // rather than over the whole screen.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownCharacters);
    setMaxVisibleItems(kDroppedRows);
    setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    settcstyle(0);
    WheelNeedsFocus::install(this);
    connect(this, &QComboBox::activated, this, [this] {
        m_keptCode.clear();
        m_keptShown.clear();
        emit valueChosen(m_index);
    });
    connect(this, &QComboBox::currentTextChanged, this, [this] { emit textChanged(m_index); });
}

void jTComboD::AddItem(const QString& shown, const QString& code)
{
    const bool noItem = currentIndex() < 0;
    const QString shownBefore = shownWhenKept();
    const QString codeBefore = shownBefore == m_keptShown ? m_keptCode : QString();
    addItem(shown, code);
    // The first item added would become the chosen one; the value stays as it was set.
    if (noItem && currentIndex() >= 0) keep(codeBefore, shownBefore);
}

QString jTComboD::Code() const
{
    if (itemShown()) return itemData(currentIndex()).toString();
    return shownWhenKept() == m_keptShown ? m_keptCode : QString();
}

void jTComboD::setCode(const QString& code)
{
    const int found = itemOfCode(code);
    if (found >= 0) {
        keep({}, {});
        setCurrentIndex(found);
    } else {
        keep(code, code);
    }
}

QString jTComboD::Text() const
{
    if (itemShown()) return withoutLeadingBlanks(currentText());
    return shownWhenKept();
}

void jTComboD::setText(const QString& text)
{
    const int found = text.isEmpty() ? -1 : itemShowing(text);
    if (found >= 0) {
        keep({}, {});
        setCurrentIndex(found);
    } else {
        keep({}, text);
    }
}

void jTComboD::Clear()
{
    clear();
    keep({}, {});
}

void jTComboD::settcstyle(int style)
{
    const QString code = m_keptCode;
    const QString shown = m_keptShown;
    m_style = style;
    setEditable(style != 2);
    if (currentIndex() < 0) keep(code, shown);
}

void jTComboD::showPopup()
{
    QAbstractItemView* rows = view();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int widest = rows->sizeHintForColumn(0) + scrollBar + 2 * rows->frameWidth();
    const int room = screen() ? screen()->availableGeometry().width() : widest;
    rows->setMinimumWidth(std::min(widest, room));
    QComboBox::showPopup();
}

QString jTComboD::shownToolTip() const
{
    const QString shown = Text();
    if (shown.isEmpty()) return toolTip();
    return toolTip().isEmpty() ? shown : shown + u'\n' + toolTip();
}

bool jTComboD::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QComboBox::event(event);
    const QString tip = shownToolTip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    }
    return true;
}

void jTComboD::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed(m_index, event->key());
    QComboBox::keyPressEvent(event);
}

// A code written in another form than the list's (a full stop after it, other letter case,
// blanks) still names its row: "га." is the row "га".
int jTComboD::itemOfCode(const QString& code) const
{
    const int exact = findData(code);
    if (exact >= 0 || code.isEmpty()) return exact;
    const QString form = codeForm(code);
    for (int i = 0; i < count(); ++i)
        if (codeForm(itemData(i).toString()) == form) return i;
    return -1;
}

QString jTComboD::codeForm(const QString& code)
{
    QString form = code.toLower();
    form.remove(u' ');
    while (form.endsWith(u'.')) form.chop(1);
    const bool number = !form.isEmpty() && std::all_of(form.cbegin(), form.cend(), [](QChar c) { return c.isDigit(); });
    if (number)
        while (form.size() > 1 && form.startsWith(u'0')) form.remove(0, 1);
    return form;
}

int jTComboD::itemShowing(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text || withoutLeadingBlanks(itemText(i)) == text) return i;
    return -1;
}

// An item is chosen and, in a box the user types in, its text is still the one shown.
bool jTComboD::itemShown() const
{
    return currentIndex() >= 0 && (!isEditable() || currentText() == itemText(currentIndex()));
}

void jTComboD::keep(const QString& code, const QString& shown)
{
    m_keptCode = code;
    m_keptShown = shown;
    // Emptying the placeholder of a box without a chosen item chooses the first one:
    // the placeholder goes first, the choice is undone after it.
    setPlaceholderText(isEditable() ? QString() : shown);
    setCurrentIndex(-1);
    if (isEditable()) setEditText(shown);
}

QString jTComboD::shownWhenKept() const
{
    return isEditable() ? currentText() : m_keptShown;
}
