/*
 * Draws the about window at a fixed twip-based size: three white labels over a painted background
 * of a dark blue gradient, a small parcel picture and a grey rule. The version label is kept so it
 * can be reached through versionLabel. Any mouse press closes the window, and every show centres
 * it on its owner or, without one, on the primary screen.
 */
#include "app/gui/frmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "app/AppState.h"
#include "app/gui/Twips.h"

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О программе..."));
    // 5310 by 4965 twips, which is 354 by 331 pixels at 15 twips per pixel.
    setFixedSize(Twips::toPixels(5310), Twips::toPixels(4965));
    label(QStringLiteral("Сартол"), 1200, 120, 13.5, true)->setObjectName(QStringLiteral("Label1"));
    const AppState::Version& v = app().version;
    // The text is built from the three version fields, e.g. major 2, minor 5, revision 13 gives
    // "версия 2.5.13".
    m_version = label(QStringLiteral("версия %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision), 0, 240, 9.75, false);
    m_version->setObjectName(QStringLiteral("Label2"));
    m_version->setAlignment(Qt::AlignRight);
    // Right alignment across 5100 twips from a left edge of 0 puts the text's end 210 twips short
    // of the window's right side.
    m_version->setFixedWidth(Twips::toPixels(4200 + 900));
    label(QStringLiteral("Система создания и редактирования обменних файлов IN4/XML"), 120, 720, 9, false)
        ->setObjectName(QStringLiteral("Label5"));
}

QLabel* frmAbout::label(const QString& text, int left, int top, double pointSize, bool bold)
{
    // Each label is white on the painted background and positioned by hand, with no layout
    // managing it.
    auto* l = new QLabel(text, this);
    QFont font = l->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    l->move(Twips::toPixels(left), Twips::toPixels(top));
    // Sizing to the text after the font is set keeps larger or bold text from being clipped.
    l->adjustSize();
    return l;
}

void frmAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient runs vertically over the full height, lighter at the top.
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(24, 64, 112));
    background.setColorAt(1, QColor(8, 24, 48));
    painter.fillRect(rect(), background);
    // The program icon: a parcel outline on a sheet.
    const QRect icon = Twips::toPixels(QRect(120, 120, 480, 480));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 250, 240));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(icon, 3, 3);
    painter.setPen(QPen(QColor(200, 40, 40), 2));
    painter.setBrush(Qt::NoBrush);
    const QPoint c = icon.center();
    // The outline's offsets are pixels around the square's centre, so it does not scale with the
    // twip conversion.
    painter.drawPolygon(QPolygon({c + QPoint(-10, -6), c + QPoint(6, -11), c + QPoint(11, 7), c + QPoint(-7, 10)}));
    // The rule under the title.
    painter.fillRect(Twips::toPixels(QRect(0, 960, 5310, 50)), QColor(200, 200, 200));
}

void frmAbout::mousePressEvent(QMouseEvent*)
{
    // Any button closes the window, which is what ends the splash early.
    close();
}

void frmAbout::showEvent(QShowEvent* event)
{
    const QWidget* owner = parentWidget();
    // A parent's geometry is used as given; a window with neither parent nor screen is centred on
    // an empty rectangle.
    const QRect area = owner ? owner->geometry()
                             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    move(area.center() - rect().center());
    QDialog::showEvent(event);
}
