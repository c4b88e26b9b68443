#pragma once

class SemPages;

// The eight pages of the parcel editor with every control on them, named as the
// dictionary assignments and the finding table name them ("LETOr(1)", "txtMO(4)"): the
// editor finds its controls by these names.
namespace ParcelEditorLayout {

void build(SemPages& pages);

}  // namespace ParcelEditorLayout
