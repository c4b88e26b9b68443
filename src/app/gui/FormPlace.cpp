#include "app/gui/FormPlace.h"

#include <QMdiSubWindow>
#include <array>

#include "app/AppState.h"
#include "app/gui/Twips.h"

namespace FormPlace {

namespace {
constexpr qint32 kMaximised = 2;
const char* const kProperties[] = {"Top", "Left", "Height", "Width", "WindowState"};
}  // namespace

bool restore(const QString& form, QMdiSubWindow& child)
{
    if (!app().settings.flagSaveForms) return false;
    // The values follow kProperties: 0 Top, 1 Left, 2 Height, 3 Width, 4 WindowState.
    std::array<qint32, 5> place{};
    for (std::size_t i = 0; i < place.size(); ++i) {
        place[i] = app().optionsDoc.ReadFormProp(form, QString::fromLatin1(kProperties[i]));
        // The first missing property stops the restore before anything is set, so a partial record
        // leaves the child as it was.
        if (place[i] == WindowLayout::missingValue) return false;
    }
    // setGeometry takes x, y, width, height, so the stored Left, Top, Width, Height are passed in
    // that order.
    child.setGeometry(Twips::toPixels(place[1]), Twips::toPixels(place[0]), Twips::toPixels(place[3]),
                      Twips::toPixels(place[2]));
    // Any state other than 2 leaves the child's window state as it is.
    if (place[4] == kMaximised) child.setWindowState(Qt::WindowMaximized);
    return true;
}

void store(const QString& form, const QMdiSubWindow& child)
{
    if (!app().settings.flagSaveForms) return;
    WindowLayout& layout = app().optionsDoc;
    // A maximised child stores its normal rectangle, so a restore puts back its size from before
    // it was maximised.
    const QRect place = child.isMaximized() ? child.normalGeometry() : child.geometry();
    const qint32 values[] = {Twips::fromPixels(place.top()), Twips::fromPixels(place.left()),
                             Twips::fromPixels(place.height()), Twips::fromPixels(place.width()),
                             child.isMaximized() ? kMaximised : 0};
    for (std::size_t i = 0; i < std::size(values); ++i)
        layout.WriteFormProp(form, QString::fromLatin1(kProperties[i]), values[i]);
}

}  // namespace FormPlace
