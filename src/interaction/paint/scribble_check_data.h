#pragma once

#include "engine/scene/type.h"

namespace corallune {

/// A grid of points over an area that is to be painted or foamed.
struct ScribbleCheckData : DataAsset<ScribbleCheckData> {
    /// Of the picture that the points were laid out for, in pixels.
    int canvasWidth = 0;
    int canvasHeight = 0;
    /// The spacing, in pixels.
    Vec2 gridSize;
    /// In the local units of the object that is covered, 100 pixels each.
    std::vector<Vec2> checkPoints;

    static void Describe(Type<ScribbleCheckData>& type) {
        type.Field("canvasWidth", &ScribbleCheckData::canvasWidth).AtLeast(0);
        type.Field("canvasHeight", &ScribbleCheckData::canvasHeight).AtLeast(0);
        type.Field("gridSize", &ScribbleCheckData::gridSize).Required().Positive();
        type.Field("checkPoints", &ScribbleCheckData::checkPoints).Required();
    }
};

}  // namespace corallune
