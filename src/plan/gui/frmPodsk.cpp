/*
 * A floating hint window that stays on top and never takes the focus: a yellow panel holding a
 * command label, a one-pixel black rule and a read-only text box. addCommand replaces the label,
 * and addContext rebuilds the box's text from its current contents and a mode, then scrolls to the
 * end. The constructor builds the children, sizes the window in twips and calls PositWin, which
 * moves it to the top right of the primary screen and sets a fixed pixel size. Every resize lays
 * the children out again through fitControls.
 */
#include "plan/gui/frmPodsk.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>

#include "app/gui/Twips.h"
#include "platform/text/VbNumber.h"

namespace {

constexpr int kPodskWidthTwips = 3645;
constexpr int kPodskHeightTwips = 1500;
constexpr int kCommandHeightTwips = 255;
constexpr int kTextTopTwips = 300;
constexpr int kScreenMarginTwips = 200;
constexpr int kPlacedWidth = 260;
constexpr int kPlacedHeight = 100;
constexpr int kTextBottomGap = 20;
const QColor kYellow(255, 255, 192);
const QColor kLineColour(0, 0, 0);

// Both roles are set because a plain widget fills with Window while the text box's viewport paints
// with Base; without auto-fill a plain QWidget draws no background at all.
void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

frmPodsk::frmPodsk(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPodsk"));
    setWindowTitle(QStringLiteral("Подсказка"));
    // Showing the window does not activate it, so the window that had the focus keeps the keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The children must exist before the first resize, since resizeEvent lays them out through
    // fitControls.
    buildControls();
    resize(Twips::toPixels(kPodskWidthTwips), Twips::toPixels(kPodskHeightTwips));
    PositWin();
}

void frmPodsk::buildControls()
{
    m_picPodsk = new QWidget(this);
    paintBackground(m_picPodsk, kYellow);
    m_lblCommand = new QLabel(m_picPodsk);
    m_lblCommand->setObjectName(QStringLiteral("lblCommand"));
    m_line1 = new QWidget(m_picPodsk);
    paintBackground(m_line1, kLineColour);
    m_txtPodsk = new QPlainTextEdit(m_picPodsk);
    m_txtPodsk->setObjectName(QStringLiteral("txtPodsk"));
    m_txtPodsk->setFrameShape(QFrame::NoFrame);
    m_txtPodsk->setReadOnly(true);
    m_txtPodsk->setFocusPolicy(Qt::NoFocus);
    paintBackground(m_txtPodsk, kYellow);
    paintBackground(m_txtPodsk->viewport(), kYellow);
}

void frmPodsk::addCommand(const QString& ttt)
{
    m_lblCommand->setText(ttt);
}

void frmPodsk::addContext(const QString& ttt, qint16 przn)
{
    // The new text is built from the box's current text. For example, with "a" in the box and ttt
    // "b", mode 1 gives "a\nb", mode 2 gives "ab", and mode 0 gives "".
    QString text = m_txtPodsk->toPlainText();
    if (przn == 0) text.clear();
    if (przn == 1) text = text.isEmpty() ? ttt : text + QLatin1Char('\n') + ttt;
    if (przn == 2) text += ttt;
    // An out-of-range mode returns here, before the box is touched, so its text and cursor stay as
    // they were.
    if (przn < 0 || przn > 2) return;
    m_txtPodsk->setPlainText(text);
    m_txtPodsk->moveCursor(QTextCursor::End);
}

QString frmPodsk::commandText() const
{
    return m_lblCommand->text();
}

// The text with its line breaks as the window's text box gave them.
QString frmPodsk::contextText() const
{
    return m_txtPodsk->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

qint16 frmPodsk::leftEdge(int screenWidthPixels, int windowWidthTwips, int twipsPerPixel)
{
    // For a 1920-pixel screen at 15 twips per pixel and a 3645-twip window: 28800 − 3645 − 200 =
    // 24955 twips, about 1663.7 pixels before CInt makes it an integer.
    const double twips = double(screenWidthPixels) * twipsPerPixel - windowWidthTwips - kScreenMarginTwips;
    return qint16(VbNumber::CInt(twips / twipsPerPixel));
}

void frmPodsk::PositWin()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window stays where it is.
    if (!screen) return;
    const QRect area = screen->geometry();
    // The left edge uses the width the window has at this moment, before the fixed resize below.
    const qint16 x = leftEdge(area.width(), Twips::fromPixels(width()), Twips::perPixel());
    raise();
    move(area.left() + x, area.top());
    resize(kPlacedWidth, kPlacedHeight);
}

void frmPodsk::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitControls();
}

void frmPodsk::fitControls()
{
    // The panel is inset by one pixel from the window's edge.
    m_picPodsk->setGeometry(1, 1, width() - 1, height() - 1);
    const int inner = m_picPodsk->width() - 1;
    const int commandHeight = Twips::toPixels(kCommandHeightTwips);
    m_lblCommand->setGeometry(0, 0, inner, commandHeight);
    // The rule runs across the full panel width, just below the command label.
    m_line1->setGeometry(0, commandHeight, m_picPodsk->width(), 1);
    const int textTop = Twips::toPixels(kTextTopTwips);
    m_txtPodsk->setGeometry(0, textTop, inner, m_picPodsk->height() - kTextBottomGap);
}
