#pragma once

#include <QString>
#include <functional>

class PackageDocument;

// What the placeholder fill commands of Word and Writer share: the document they fill for,
// and where the filled document goes.
namespace mdlRegCard {

// The exchange file's path without its extension; empty when it has none (the user is told).
QString ExchangeFileBase();

// False, after telling the user, when the filled document would be written over the
// template it comes from: the template is the user's and must keep its placeholders.
bool SparesTemplate(const QString& templ, const QString& target);

// The frame of a fill command: takes the selected node's document, its first parcel and its
// first owner as the card objects (a missing one leaves its placeholders standing), runs
// `fill`, and writes the document it returns as the exchange file's name with `extension`
// (".docx") and shows it. A fill that returns null has told the user why. Nothing without a
// current project, on the quarter's node or for a node that stands for no document; an
// exchange file without an extension is reported before the fill.
void RunTemplFill(const std::function<PackageDocument*()>& fill, const QString& extension);

}  // namespace mdlRegCard
