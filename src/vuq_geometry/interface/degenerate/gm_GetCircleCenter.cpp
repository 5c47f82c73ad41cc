/*
 * Reads a circle's origin through nwGetCir and returns it as the centre; each failure is pushed on
 * the error stack under the code returned.
 */
#include "vuq_geometry/interface/degenerate/gm_GetCircleCenter.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"

int gm_GetCircleCenter(const NW_CIRCLE* pzCircle, double adCenter[3])
{
    static const char* const acName = "gm_GetCircleCenter";
    if (pzCircle == nullptr) {
        erPush(acName, 1, "Circle pointer is NULL");
        return 1;
    }
    if (adCenter == nullptr) {
        erPush(acName, 2, "Result pointer is NULL");
        return 2;
    }
    // Read into a local first, so a failed read leaves adCenter unchanged.
    double adOrigin[3];
    if (nwGetCir(pzCircle, adOrigin, nullptr, nullptr, nullptr, nullptr, nullptr) != 0) {
        erPush(acName, 3, "Bad circle definition");
        return 3;
    }
    for (int k = 0; k < 3; ++k)
        adCenter[k] = adOrigin[k];
    return 0;
}
