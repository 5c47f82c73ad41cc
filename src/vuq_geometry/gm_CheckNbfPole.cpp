/*
 * Reports the pole flags stored in a surface, computing them first if they are not yet set.
 */
#include "vuq_geometry/gm_CheckNbfPole.h"

#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/er_stack.h"

int gm_CheckNbfPole(const double adTol[3], NF_SURFACE* pzSurface, int* piUPole, int* piVPole)
{
    static const char* const acName = "gm_CheckNbfPole";
    if (adTol == nullptr || pzSurface == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    // A negative flag counts as undecided. One is enough to run nfStPolF, which works on the
    // caller's surface, so that surface may be changed.
    if (pzSurface->upolflg < 0 || pzSurface->vpolflg < 0) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (nfStPolF(&zTol, pzSurface) != 0) {
            erPush(acName, 2, "gr_CheckDgnOfNbf");
            return 2;
        }
    }
    if (piUPole != nullptr)
        *piUPole = pzSurface->upolflg;
    if (piVPole != nullptr)
        *piVPole = pzSurface->vpolflg;
    return 0;
}
