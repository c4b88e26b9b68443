/*
 * Builds an editor's tab strip and its stacked page frames and keeps the two in step. addPage
 * makes a frame keyed by its index and, given a caption, a tab whose data holds that index.
 * showPage raises the frame and selects whichever tab carries that index, and a clicked tab
 * reaches showPage through tabClicked. placePages puts the strip across the top and every frame
 * under it at full size, after each resize and each added page, so the pages overlap and only
 * raising decides which one is seen.
 */
#include "editors/gui/SemPages.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>

#include "platform/ui/gui/WheelNeedsFocus.h"

SemPages::SemPages(const QString& tabStripName, const QString& frameName, QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabBar(this))
    , m_frameName(frameName)
{
    m_tabs->setObjectName(tabStripName);
    m_tabs->setDrawBase(true);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    // A strip that took the wheel would select a tab without bringing its page forward,
    // and stop the pane scrolling wherever it passed under the pointer.
    WheelNeedsFocus::install(m_tabs);
    connect(m_tabs, &QTabBar::tabBarClicked, this, &SemPages::tabClicked);
}

QFrame* SemPages::addPage(int index, const QString& caption)
{
    auto* frame = new QFrame(this);
    // For example, frameName "frameDil" and index 2 give "frameDil(2)".
    frame->setObjectName(QStringLiteral("%1(%2)").arg(m_frameName).arg(index));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    m_pages[index] = frame;
    // The tab's data holds the page index, so tab positions and page indexes can differ once a
    // page without a tab comes before others.
    if (!caption.isEmpty()) m_tabs->setTabData(m_tabs->addTab(caption), index);
    // The first page added becomes the front one, so m_front leaves -1 at once.
    if (m_front < 0) showPage(index);
    placePages();
    updateGeometry();
    return frame;
}

QFrame* SemPages::page(int index) const
{
    const auto found = m_pages.find(index);
    return found == m_pages.end() ? nullptr : found->second;
}

int SemPages::indexOf(const QWidget* frame) const
{
    for (const auto& [index, page] : m_pages)
        if (page == frame) return index;
    return -1;
}

void SemPages::showPage(int index)
{
    QFrame* frame = page(index);
    if (!frame) return;
    frame->raise();
    m_front = index;
    const QSignalBlocker quiet(m_tabs);
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        if (m_tabs->tabData(tab).toInt() == index) m_tabs->setCurrentIndex(tab);
}

void SemPages::tabClicked(int tab)
{
    // tabBarClicked passes -1 for a click outside any tab.
    if (tab < 0) return;
    showPage(m_tabs->tabData(tab).toInt());
}

void SemPages::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePages();
}

QSize SemPages::minimumSizeHint() const
{
    QSize least(m_tabs->count() > 0 ? m_tabs->minimumSizeHint().width() : 0, 0);
    for (const auto& [index, frame] : m_pages) least = least.expandedTo(frame->minimumSizeHint());
    return least + QSize(0, stripHeight());
}

QSize SemPages::sizeHint() const
{
    QSize wanted(m_tabs->count() > 0 ? m_tabs->sizeHint().width() : 0, 0);
    for (const auto& [index, frame] : m_pages) wanted = wanted.expandedTo(frame->sizeHint());
    return wanted + QSize(0, stripHeight());
}

// A strip without tabs takes no room.
int SemPages::stripHeight() const
{
    return m_tabs->count() > 0 ? m_tabs->sizeHint().height() : 0;
}

// The strip along the top, the pages below it.
void SemPages::placePages()
{
    const int strip = stripHeight();
    m_tabs->setGeometry(0, 0, width(), strip);
    m_tabs->setVisible(strip > 0);
    // Every frame gets the same rectangle: a 300×500 widget with a 30-pixel strip gives each frame
    // (0, 30, 300, 470).
    for (const auto& [index, frame] : m_pages) frame->setGeometry(0, strip, width(), height() - strip);
}
