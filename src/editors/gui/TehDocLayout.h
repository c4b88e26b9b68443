#pragma once

class QWidget;
class SemPages;

// The pages of the documentation editor with every control on them, named as the
// dictionary assignments and the finding table name them ("jTCActInfo(0)",
// "txtDeliveryPerson(3)"): the editor finds its controls by these names.
namespace TehDocLayout {

// Pages 1 to 5 with their tabs, page 6 without one.
void build(SemPages& pages);
// The frame of the grounds and the executor, "FrameDoc(10)": a child of the form beside
// the pages, left of the form's visible area, so its fields take the focus unseen.
void buildHiddenFrame(QWidget& form);

}  // namespace TehDocLayout
