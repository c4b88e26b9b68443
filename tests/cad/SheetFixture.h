#pragma once

#include <QLocale>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "CadFixture.h"
#include "app/AppState.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"

// A CAD with a sheet template open (a drawing whose layers name the template), attached as
// AutoCAD or as nanoCAD, in the C locale unless a test sets another.
class SheetFixture : public CadFixture {
public:
    using Vertices = std::vector<std::pair<double, double>>;

protected:

    void SetUp() override;
    void TearDown() override;

    // A drawing with these layers after "0", opened in the CAD and attached.
    CadDocument& attachAutoCad(const QStringList& layers = {});
    CadDocument& attachNanoCad(const QStringList& layers = {});
    SheetState& sheet() { return app().sheet; }
    CadDocument& drawing() { return *app().cad.acadDoc; }

    // koorX, koorY (eastings, northings) and koorCount.
    void setContour(const Vertices& vertices);
    static std::vector<double> eastings(const Vertices& vertices);
    static std::vector<double> northings(const Vertices& vertices);
    // A plan at the scale centred on the sheet point, its world centre fixed as the parcel
    // contour fixes it.
    void placePlan(double scale, double centreX, double centreY, double worldX, double worldY);

    // The entities of a kind on a layer, in drawing order.
    template <typename Entity>
    std::vector<std::shared_ptr<Entity>> on(const QString& layer)
    {
        std::vector<std::shared_ptr<Entity>> found;
        for (const auto& entity : drawing().ModelSpace().entities())
            if (auto typed = std::dynamic_pointer_cast<Entity>(entity); typed && entity->Layer() == layer)
                found.push_back(typed);
        return found;
    }
    QStringList messages() const { return prompts.texts(); }

private:
    QLocale m_savedLocale;
};
