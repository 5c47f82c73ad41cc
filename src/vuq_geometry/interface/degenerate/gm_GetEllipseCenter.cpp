/*
 * Reads an ellipse's origin through nwGetEll and returns it as the centre; each failure is pushed
 * on the error stack under the code returned.
 */
#include "vuq_geometry/interface/degenerate/gm_GetEllipseCenter.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

int gm_GetEllipseCenter(const NW_ELLIPSE* pzEllipse, double adCenter[3])
{
    static const char* const acName = "gm_GetEllipseCenter";
    if (pzEllipse == nullptr) {
        erPush(acName, 1, "Ellipse pointer is NULL");
        return 1;
    }
    if (adCenter == nullptr) {
        erPush(acName, 2, "Result pointer is NULL");
        return 2;
    }
    // Read into a local first, so a failed read leaves adCenter unchanged.
    double adOrigin[3];
    if (nwGetEll(pzEllipse, adOrigin, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0) {
        erPush(acName, 3, "Bad ellipse definition");
        return 3;
    }
    for (int k = 0; k < 3; ++k)
        adCenter[k] = adOrigin[k];
    return 0;
}
