/*
 * Builds the GNSS window from rectangles given in twips and runs its two commands. Reading a file
 * fills m_data, lists its summary and enables the report button only when the load succeeds.
 * Writing the report shows its progress in the wait window, then shows the document or a warning.
 */
#include "formats/other/gnss/gui/frmGNSS.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/Twips.h"
#include "formats/other/gnss/GNSSReport.h"
#include "formats/other/gnss/GNSSSummary.h"
#include "platform/EventLoopYield.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitWindow.h"
#include "platform/ui/gui/SingleWindow.h"

namespace {
// The rectangles are in twips and Twips::toPixels converts them to pixels; the list sits below the
// two buttons.
const QRect kWindow(0, 0, 5640, 5415);
const QRect kReadButton(120, 120, 1575, 375);
const QRect kReportButton(1800, 120, 1815, 375);
const QRect kList(120, 600, 5415, 4710);
}  // namespace

frmGNSS::frmGNSS(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmGNSS"));
    // The window is deleted when it closes, so the reading held in m_data goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Обработка данных GNSS-приемника"));
    resize(Twips::toPixels(kWindow).size());
    // The window is centred on the primary screen's free area; with no screen it keeps its default
    // place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    cmdReadGNSS_XML = button("cmdReadGNSS_XML", QStringLiteral("Читать XML"), kReadButton);
    CommandSeam::bind(cmdReadGNSS_XML, this, [this] { cmdReadGNSS_XML_Click(); });
    cmdGNSSToWord = button("cmdGNSSToWord", QStringLiteral("Выгрузить в Word"), kReportButton);
    // The button stays disabled until a read loads, since there is nothing to report before that.
    cmdGNSSToWord->setEnabled(false);
    CommandSeam::bind(cmdGNSSToWord, this, [this] { cmdGNSSToWord_Click(); });
    lstGNSS_XML = new QListWidget(this);
    lstGNSS_XML->setObjectName(QStringLiteral("lstGNSS_XML"));
    lstGNSS_XML->setGeometry(Twips::toPixels(kList));
}

QPushButton* frmGNSS::button(const char* name, const QString& text, const QRect& twips)
{
    auto* made = new QPushButton(text, this);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(Twips::toPixels(twips));
    return made;
}

frmGNSS* frmGNSS::showTheOne()
{
    return showSingleWindow<frmGNSS>();
}

void frmGNSS::cmdReadGNSS_XML_Click()
{
    Prompts::FileRequest request;
    request.filter = QStringLiteral("GNSS xml файл (*.xml)|*.xml|");
    const std::optional<Prompts::FileChoice> choice = app().prompts().chooseFile(request);
    // A cancelled dialog, or an empty first path, leaves the list and the held reading untouched.
    if (!choice || choice->paths.isEmpty() || choice->paths.first().isEmpty()) return;
    showSummary(m_data.read(choice->paths.first()) == GNSSReceiverData::ReadOutcome::Loaded);
}

void frmGNSS::showSummary(bool loaded)
{
    // Each read replaces the whole list, and the report button follows only the latest read's
    // outcome.
    lstGNSS_XML->clear();
    lstGNSS_XML->addItems(GNSSSummary::PreLoadInfo(m_data, loaded));
    cmdGNSSToWord->setEnabled(loaded);
}

void frmGNSS::cmdGNSSToWord_Click()
{
    WaitWindow& wait = app().waitWindow();
    wait.show(QStringLiteral("Формирование отчета"), QString());
    EventLoopYield breathe;
    const auto progress = [&](int done, int total) {
        // Example: 3 of 8 stages gives 37 by integer division, and a zero total shows 100; qint64
        // keeps done*100 from overflowing an int.
        wait.setLine2(QStringLiteral("Выполнено %1%").arg(total > 0 ? qint64(done) * 100 / total : 100));
        breathe();
    };
    const GNSSReport::Outcome outcome = GNSSReport::cmdGNSSToWord(m_data, app().programFolder, QLocale(), progress);
    // The wait window closes whether or not the report succeeded.
    wait.hide();
    if (!outcome.ok()) {
        app().prompts().message(outcome.error, QStringLiteral("Внимание"), Prompts::Icon::Warning);
        return;
    }
    app().prompts().showDocument(outcome.path);
}
