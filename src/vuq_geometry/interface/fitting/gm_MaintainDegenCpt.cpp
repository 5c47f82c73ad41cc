/*
 * Pulls the pole boundaries of a surface together in place. In each direction the flag bits pick
 * the first and the last row of control points; st_Collapse averages a picked row and writes the
 * average back to all its points. The flags go onto the surface only after every picked row
 * succeeded.
 */
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

const char* const s_acName = "gm_MaintainDegenCpt";

// The control points (i, j) of one boundary: i fixed for a u boundary, j
// for a v boundary.
int st_Collapse(const ZB_TOL& zTol, NF_SURFACE* pz, bool bU, int iFixed)
{
    const int n = bU ? pz->vcpnt : pz->ucpnt;
    double adSum[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < n; ++k) {
        double ad[4];
        ac_GetNbfCntrolPoint(pz, bU ? iFixed : k, bU ? k : iFixed, ad);
        // Guards the division below. The summing pass ends before any point is written, so a
        // boundary with such a weight stays unchanged.
        if (std::fabs(ad[3]) < zTol.undflw)
            return 2;
        for (int c = 0; c < 3; ++c)
            adSum[c] += ad[c] / ad[3];
    }
    for (int k = 0; k < n; ++k) {
        double ad[4];
        ac_GetNbfCntrolPoint(pz, bU ? iFixed : k, bU ? k : iFixed, ad);
        // Coordinates are stored multiplied by their weight: a stored 0 with weight 1 and 6 with
        // weight 2 average to (0 + 3) / 2 = 1.5, written as 1.5 and 3.
        const double adNew[4] = {adSum[0] / n * ad[3], adSum[1] / n * ad[3], adSum[2] / n * ad[3], ad[3]};
        ac_SetNbfCntrolPoint(pz, bU ? iFixed : k, bU ? k : iFixed, adNew);
    }
    return 0;
}

} // namespace

int gm_MaintainDegenCpt(const double adTol[3], int iUPole, int iVPole, NF_SURFACE* pzSurface)
{
    if (adTol == nullptr || pzSurface == nullptr || iUPole < 0 || iUPole > 3 || iVPole < 0 || iVPole > 3) {
        erPush(s_acName, 1, "NULL pointer");
        return 1;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const struct {
        bool bU;
        int iPole;
        int iLast;
    } azDir[2] = {{true, iUPole, pzSurface->ucpnt - 1}, {false, iVPole, pzSurface->vcpnt - 1}};
    for (const auto& d : azDir) {
        // Bit 1 picks index 0 and bit 2 the last index, so flag 3 runs both calls.
        if ((d.iPole & 1) != 0 && st_Collapse(zTol, pzSurface, d.bU, 0) != 0) {
            erPush(s_acName, 2, "zero weight");
            return 2;
        }
        if ((d.iPole & 2) != 0 && st_Collapse(zTol, pzSurface, d.bU, d.iLast) != 0) {
            erPush(s_acName, 2, "zero weight");
            return 2;
        }
    }
    ac_SetNbfPoleFlag(pzSurface, 0, iUPole);
    ac_SetNbfPoleFlag(pzSurface, 1, iVPole);
    return 0;
}
