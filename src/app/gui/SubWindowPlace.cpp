/*
 * Saves and restores an MDI child's geometry and maximised state as five integer properties of the
 * options document under the form's name, converting between pixels and twips. Both directions
 * return early when saving forms is off.
 */
#include "app/gui/SubWindowPlace.h"

#include <QMdiSubWindow>
#include <array>

#include "app/AppState.h"
#include "app/gui/Twips.h"

namespace SubWindowPlace {

namespace {

// Order of the stored values: index 0 Top, 1 Left, 2 Height, 3 Width, 4 WindowState; restore and
// store both rely on it.
const char* const kNames[] = {"Top", "Left", "Height", "Width", "WindowState"};

}  // namespace

bool restore(QMdiSubWindow& window, const QString& formName)
{
    if (!app().settings.flagSaveForms) return false;
    std::array<qint32, 5> place{};
    for (std::size_t i = 0; i < place.size(); ++i) {
        place[i] = app().optionsDoc.ReadFormProp(formName, QString::fromLatin1(kNames[i]));
        // One missing value stops the restore before the window is touched, so a half-stored place
        // is never applied.
        if (place[i] == WindowLayout::missingValue) return false;
    }
    // setGeometry takes x, y, width, height, hence the order Left, Top, Width, Height.
    window.setGeometry(Twips::toPixels(place[1]), Twips::toPixels(place[0]), Twips::toPixels(place[3]),
                       Twips::toPixels(place[2]));
    // Any state other than 2 leaves the window's state as it is.
    if (place[4] == 2) window.setWindowState(Qt::WindowMaximized);
    return true;
}

void store(const QMdiSubWindow& window, const QString& formName)
{
    if (!app().settings.flagSaveForms) return;
    // A maximised window stores its normal geometry, so un-maximising after a restore returns to
    // the saved size; the maximised state travels in WindowState.
    const QRect place = window.isMaximized() ? window.normalGeometry() : window.geometry();
    const qint32 values[] = {Twips::fromPixels(place.top()), Twips::fromPixels(place.left()),
                             Twips::fromPixels(place.height()), Twips::fromPixels(place.width()),
                             window.isMaximized() ? 2 : 0};
    for (std::size_t i = 0; i < std::size(values); ++i)
        app().optionsDoc.WriteFormProp(formName, QString::fromLatin1(kNames[i]), values[i]);
}

}  // namespace SubWindowPlace
