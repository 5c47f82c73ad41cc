#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

#include "vuq_geometry/interface/query/gr_CheckDgnOfSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

int gm_CheckNbfPole(const double adTol[3], NF_SURFACE* pzSurface, int* piUPole, int* piVPole)
{
    static const char* const acName = "gm_CheckNbfPole";
    if (adTol == nullptr || pzSurface == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    int aiFlag[2] = {pzSurface->upolflg, pzSurface->vpolflg};
    for (int iDir = 0; iDir < 2; ++iDir) {
        if (aiFlag[iDir] >= 0)
            continue;
        // Direction 0 looks at the sides u = start and u = end: the u flag.
        if (gr_CheckDgnOfNbf(adTol, iDir, pzSurface, &aiFlag[iDir]) != 0 ||
            ac_SetNbfPoleFlag(pzSurface, iDir, aiFlag[iDir]) != 0) {
            erPush(acName, 2, "gr_CheckDgnOfNbf");
            return 2;
        }
    }
    if (piUPole != nullptr)
        *piUPole = aiFlag[0];
    if (piVPole != nullptr)
        *piVPole = aiFlag[1];
    return 0;
}
