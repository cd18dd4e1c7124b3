/*
 * Normalizes rectangles and tests them for overlap; the test changes its arguments, as it flips
 * them in place.
 */
#include "shell/widgets/math_util.h"

namespace corallune::MathUtil {

void FlipNegative(Rect& rect) {
    if (rect.width < 0) {
        // The edge moves while the width is still negative: x 5 with width -3 becomes x 2 with
        // width 3.
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
}

bool Intersect(Rect& a, Rect& b) {
    FlipNegative(a);
    FlipNegative(b);
    return a.x < b.Max().x && a.Max().x > b.x && a.y < b.Max().y && a.Max().y > b.y;
}

}  // namespace corallune::MathUtil
