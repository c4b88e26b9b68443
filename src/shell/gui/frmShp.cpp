/*
 * Builds the converter window at fixed twip positions and runs one conversion per button press. It
 * also polls the shapefile reader's counters once a second. ConvertShp sets m_running while
 * ShpCommands::ReadSHPfExpToin4 runs, and closeEvent refuses to close while the flag is set. The
 * labels and bar follow the reader's public fields, not signals from the conversion.
 */
#include "shell/gui/frmShp.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/Twips.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "platform/ui/gui/SingleWindow.h"
#include "shell/ShpCommands.h"

namespace {
// Polling period of the progress labels, in milliseconds.
constexpr int kTickMs = 1000;
}  // namespace

frmShp::frmShp(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmShp"));
    // The widget is destroyed when it closes, not just hidden.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Конветер SHP в IN4"));
    setGeometry(Twips::toPixels(QRect(4020, 2925, 7395, 1695)));
    // The window keeps the size given by the twip geometry above.
    setFixedSize(size());
    Command1 = new QPushButton(QStringLiteral("Укажите файл shp"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::toPixels(QRect(0, 0, 2775, 495)));
    CommandSeam::bind(Command1, this, [this] { ConvertShp(); });
    Label1 = label("Label1", 3360, 0);
    // The designed size, or the text's where the font needs more.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setMinimumSize(Twips::toPixels(1335), Twips::toPixels(255));
    showText(Label1, QStringLiteral("Всего найдено>"));
    Label3 = label("Label3", 4800, 0);
    // The count follows the fixed text, however wide the font makes it.
    Label3->move(std::max(Label3->x(), Label1->geometry().right() + Twips::toPixels(60)), Label3->y());
    Label2 = label("Label2", 120, 600);
    Label4 = label("Label4", 120, 840);
    Label5 = label("Label5", 120, 1080);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(Twips::toPixels(QRect(120, 1320, 7215, 255)));
    ProgressBar1->setTextVisible(false);
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmShp::Timer1_Timer);
    Timer1->start(kTickMs);
}

QLabel* frmShp::label(const char* name, int left, int top)
{
    auto* made = new QLabel(this);
    made->setObjectName(QString::fromLatin1(name));
    made->move(Twips::toPixels(left), Twips::toPixels(top));
    return made;
}

frmShp* frmShp::showTheOne()
{
    return showSingleWindow<frmShp>();
}

void frmShp::ConvertShp()
{
    m_running = true;
    Command1->setEnabled(false);
    // The guard re-enables the button and clears m_running however the conversion ends, including
    // when an exception is thrown.
    const auto done = qScopeGuard([this] {
        Command1->setEnabled(true);
        m_running = false;
    });
    ShpCommands().ReadSHPfExpToin4();
}

void frmShp::showText(QLabel* label, const QString& text)
{
    label->setText(text);
    // The label grows to fit its new text, so long numbers or names are not clipped.
    label->adjustSize();
}

// The bar takes no maximum of 0 and no value beyond its maximum: it keeps what it had.
void frmShp::Timer1_Timer()
{
    if (!app().ioFiles) return;
    const LoadingShp& reader = app().ioFiles->LoadingShp();
    showText(Label3, reader.curVsegoU);
    showText(Label2, QString::number(reader.curNom));
    showText(Label4, reader.curKadNom);
    showText(Label5, reader.curNm);
    // curVsegoU is text, and toInt gives 0 for non-numeric text, which leaves the maximum
    // unchanged. For example, "250" sets the maximum to 250; a curNom of 251 then fails the next
    // check and the bar stays where it was.
    if (const int shapes = reader.curVsegoU.toInt(); shapes > 0) ProgressBar1->setMaximum(shapes);
    if (reader.curNom <= ProgressBar1->maximum()) ProgressBar1->setValue(reader.curNom);
}

void frmShp::closeEvent(QCloseEvent* event)
{
    // A close while a conversion runs is ignored, so the window stays until ReadSHPfExpToin4
    // returns.
    if (m_running)
        event->ignore();
    else
        QWidget::closeEvent(event);
}
