#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <vector>

class CadEntity;

// The filter of a selection: pairs of a DXF group code and a value, all of which an entity
// must meet. Code 0 is the entity type ("Text", "LINE"), code 8 the layer name; values are
// compared without regard to case and may hold several patterns separated by "," with the
// wildcards "*" and "?". Other codes are refused.
class SelectionFilter {
public:
    SelectionFilter(const std::vector<int>& codes, const QVariantList& values);

    bool matches(const CadEntity& entity) const;

private:
    struct Pattern {
        QString text;
        QRegularExpression wildcard;  // only for a pattern with "*" or "?"
        bool matches(const QString& value) const;
    };
    struct Condition {
        int code;
        std::vector<Pattern> patterns;
    };

    std::vector<Condition> m_conditions;
};
