/*
 * Builds the tile-loading dialog in code and stores each choice in the application state as soon
 * as it is made, not on acceptance. So cancelling keeps the map type, level and version already
 * chosen. Each map radio button calls chooseMap with its index. chooseMap stores app().mapType,
 * sets the slider's range from kLevels and moves it to the finest level. levelChanged then writes
 * app().tileLevel and the label. Acceptance turns the raster layer on, redraws the plan and sets
 * rezLoadRastr before closing.
 */
#include "plan/gui/frmLoadRastr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "plan/memObj.h"
#include "plan/gui/PlanLayerList.h"

namespace {

const QString kLevelPrefix = QStringLiteral("Уровень увеличения ");

struct MapLevels {
    int minimum;
    int maximum;
};

// By map type: satellite imagery, orthophoto, cadastral map. A choice sets the finest level.
constexpr MapLevels kLevels[] = {{15, 20}, {14, 17}, {15, 19}};

template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

frmLoadRastr::frmLoadRastr(QWidget* parent, PlanLayerList* layers)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_layers(layers)
{
    setObjectName(QStringLiteral("frmLoadRastr"));
    setWindowTitle(QStringLiteral("Загрузка растров"));
    setModal(true);
    buildControls();
    QRadioButton* options[] = {OptGogleSat, OptOrtoph, OptReestr};
    // A remembered type outside 0 to 2 falls back to 0, so options and kLevels are never indexed
    // outside their three entries.
    const int type = app().mapType >= 0 && app().mapType <= 2 ? app().mapType : 0;
    options[type]->setChecked(true);
    // Called directly, so the slider, label and stored level match the checked map from the first
    // showing.
    chooseMap(type);
    txtVerGoogle->setText(QString::number(app().settings.VerGoogle));
    // Connected after the field is filled, so filling it does not write the setting back.
    connect(txtVerGoogle, &QLineEdit::textChanged, this, &frmLoadRastr::versionEdited);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmLoadRastr::buildControls()
{
    auto* frame = named(new QGroupBox(QStringLiteral("Тип карты")), "FrameIst");
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    auto* options = new QVBoxLayout(frame);
    OptGogleSat = named(new QRadioButton(QStringLiteral("Google (спутник)")), "OptGogleSat");
    OptOrtoph = named(new QRadioButton(QStringLiteral("Ортофотопланы")), "OptOrtoph");
    OptReestr = named(new QRadioButton(QStringLiteral("Кадастровая карта")), "OptReestr");
    int type = 0;
    // type counts 0, 1, 2 along with the buttons, and each lambda captures its own copy.
    for (QRadioButton* option : {OptGogleSat, OptOrtoph, OptReestr}) {
        option->setFont(QDialog::font());
        options->addWidget(option);
        CommandSeam::bind(option, this, [this, type] { chooseMap(type); });
        ++type;
    }
    txtVerGoogle = named(new QLineEdit, "txtVerGoogle");
    txtVerGoogle->setAlignment(Qt::AlignCenter);
    Label1 = named(new QLabel(QStringLiteral("Детализация")), "Label1");
    SliderZoomLevel = named(new QSlider(Qt::Horizontal), "SliderZoomLevel");
    SliderZoomLevel->setTickPosition(QSlider::TicksBelow);
    connect(SliderZoomLevel, &QSlider::valueChanged, this, &frmLoadRastr::levelChanged);
    cmdCancel = named(new QPushButton(QStringLiteral("Отмена")), "cmdCancel");
    cmdOk = named(new QPushButton(QStringLiteral("Указать область")), "cmdOk");
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    CommandSeam::bind(cmdOk, this, [this] { accepted(); });

    auto* version = new QHBoxLayout;
    version->addWidget(named(new QLabel(QStringLiteral("Версия снимков Google")), "Label2"));
    version->addWidget(txtVerGoogle);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(version);
    layout->addWidget(Label1);
    layout->addWidget(SliderZoomLevel);
    layout->addLayout(buttons);
}

void frmLoadRastr::chooseMap(int type)
{
    app().mapType = type;
    const MapLevels& levels = kLevels[type];
    // Signals are blocked while the range changes, because setMaximum and setMinimum can clamp the
    // value and emit valueChanged. levelChanged is called once by hand with the final value. For
    // example, orthophoto sets the range 14 to 17 and the value 17, so tileLevel becomes 17.
    const QSignalBlocker quiet(SliderZoomLevel);
    SliderZoomLevel->setMaximum(levels.maximum);
    SliderZoomLevel->setMinimum(levels.minimum);
    SliderZoomLevel->setValue(levels.maximum);
    levelChanged(SliderZoomLevel->value());
}

void frmLoadRastr::levelChanged(int level)
{
    Label1->setText(kLevelPrefix + QString::number(level));
    // Narrowed to quint8; the ranges in kLevels keep the level between 14 and 20.
    app().tileLevel = quint8(level);
}

// Only a whole number is taken; other text keeps the version last taken.
void frmLoadRastr::versionEdited(const QString& text)
{
    bool ok = false;
    // For example, " 42 " is taken as 42, while "4a" or empty text leaves VerGoogle as it was.
    const int version = text.trimmed().toInt(&ok);
    if (ok) app().settings.VerGoogle = version;
}

void frmLoadRastr::accepted()
{
    // The layer flag is set directly as well as ticked in the list, so it holds when no list was
    // given.
    app().planLayers.rst = true;
    if (m_layers) m_layers->switchOn(QStringLiteral("rst"));
    memPlan().Redraw();
    // showTileDialog reads this flag after exec to decide whether the area drag starts.
    rezLoadRastr = true;
    accept();
}
