/*
 * Holds one colour for the process and copies it in and out, so callers get no pointer to the
 * stored values.
 */
#include "vuq_simplify/framework/sp_GetFillFaceColor.h"

#include <algorithm>

namespace {
double g_adFillFaceColor[3] = {0.0, 0.0, 0.0};
}

int sp_GetFillFaceColor(double adColor[3])
{
    if (adColor == nullptr)
        return -1;
    std::copy(g_adFillFaceColor, g_adFillFaceColor + 3, adColor);
    return 0;
}

int sp_SetFillFaceColor(const double adColor[3])
{
    if (adColor == nullptr)
        return -1;
    std::copy(adColor, adColor + 3, g_adFillFaceColor);
    return 0;
}
