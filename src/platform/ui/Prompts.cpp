/*
 * Routes tellAbout either straight to message or into a held list, using a count of live Gathering
 * objects. While any Gathering lives, messages with the same text, title and icon are merged and
 * their objects collected. The outermost Gathering's destructor shows each held entry once, with
 * its objects listed under the text.
 */
#include "platform/ui/Prompts.h"

#include <algorithm>
#include <utility>

#include "platform/text/NamedItems.h"

namespace {

QString withObjects(const QString& text, const QStringList& objects)
{
    // Example: text "T" with objects {"A", "B"} gives "T", a line break, then NamedItems::listed
    // of both; with no objects the text is shown alone.
    return objects.isEmpty() ? text : text + u'\n' + NamedItems::listed(objects);
}

QStringList named(const QString& object)
{
    return object.isEmpty() ? QStringList() : QStringList{object};
}

}  // namespace

void Prompts::tellAbout(const QString& text, const QString& object, const QString& title, Icon icon)
{
    if (m_gatherings == 0) {
        message(withObjects(text, named(object)), title, icon);
        return;
    }
    // Held entries match on text, title and icon only, so a repeat adds its object to the first
    // match instead of making a new box; an object already listed, or an empty one, adds nothing.
    const auto same = std::find_if(m_held.begin(), m_held.end(), [&](const Held& held) {
        return held.text == text && held.title == title && held.icon == icon;
    });
    if (same == m_held.end())
        m_held.push_back({text, title, icon, named(object)});
    else if (!object.isEmpty() && !same->objects.contains(object))
        same->objects << object;
}

// Taken out before they are shown: a message box runs the event loop, and what runs there
// may tell more.
void Prompts::showHeld()
{
    for (const Held& held : std::exchange(m_held, {})) message(withObjects(held.text, held.objects), held.title, held.icon);
}

Prompts::Gathering::Gathering(Prompts& prompts) : m_prompts(prompts)
{
    ++m_prompts.m_gatherings;
}

Prompts::Gathering::~Gathering()
{
    // Only the end of the outermost Gathering shows the held messages; nested ones only lower the
    // count.
    if (--m_prompts.m_gatherings == 0) m_prompts.showHeld();
}
