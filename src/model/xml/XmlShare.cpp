#include "model/xml/XmlShare.h"

#include "platform/xml/XmlChildCursor.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace XmlShare {

namespace {

XmlElem appendNamed(XmlElem parent, const char* name, const QString& text = QString())
{
    return XmlChildCursor::atEnd(parent).leaf(name, text);
}

QString percentText(const QString& share)
{
    return QString(share).remove(u'%').replace(u',', u'.').trimmed();
}

}  // namespace

QString read(XmlElem parcelPart)
{
    if (const XmlElem percent = parcelPart.child("Percent")) return XmlOps::text(percent);
    const XmlElem part = parcelPart.child("Part");
    if (!part) return {};
    const XmlElem denominator = part.child("Denominator");
    return XmlOps::text(part.child("Numerator")) + (denominator ? u'/' + XmlOps::text(denominator) : QString());
}

bool holds(XmlElem parcelPart, const QString& share)
{
    const QString held = read(parcelPart);
    return held == share && (share.contains(u'/') || held == percentText(share));
}

void write(XmlElem parcelPart, const QString& share)
{
    // Three pieces or more are no share the file can hold: the part stays as it was.
    if (!parcelPart || share.count(u'/') > 1) return;
    XmlElementHelpers::clearXMLchild(parcelPart);
    if (share.trimmed().isEmpty()) return;
    const qsizetype slash = share.indexOf(u'/');
    if (slash < 0) {
        appendNamed(parcelPart, "Percent", percentText(share));
        return;
    }
    const XmlElem part = appendNamed(parcelPart, "Part");
    appendNamed(part, "Numerator", share.left(slash).trimmed());
    appendNamed(part, "Denominator", share.mid(slash + 1).trimmed());
}

}  // namespace XmlShare
