#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The free text every control of the editors carries beside its value (its Tag), kept as
// the widget's "Tag" property so that any widget, a plain text box too, can hold one.
namespace ControlTag {

inline QString of(const QObject* control)
{
    return control->property("Tag").toString();
}

inline void set(QObject* control, const QString& tag)
{
    control->setProperty("Tag", tag);
}

}  // namespace ControlTag
