/*
 * Runs gm_MaintainDegenCpt with the pole flags stored on the surface and compares the control
 * points before and after, so the caller learns whether the collapse changed anything.
 */
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt2.h"

#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"

#include "nurbs/zb/er_stack.h"

#include <cstddef>
#include <vector>

int gm_MaintainDegenCpt2(const double adTol[3], NF_SURFACE* pzSurface, int* piMoved)
{
    if (adTol == nullptr || pzSurface == nullptr || piMoved == nullptr) {
        erPush("gm_MaintainDegenCpt2", 1, "NULL pointer");
        return 1;
    }
    *piMoved = 0;
    const int iU = pzSurface->upolflg < 0 ? 0 : pzSurface->upolflg;
    const int iV = pzSurface->vpolflg < 0 ? 0 : pzSurface->vpolflg;
    const size_t n = static_cast<size_t>(pzSurface->ucpnt) * static_cast<size_t>(pzSurface->vcpnt) * 4;
    // The collapse works in place, so the old values must be copied first.
    const std::vector<double> vBefore(pzSurface->cpnt, pzSurface->cpnt + n);
    const int iRc = gm_MaintainDegenCpt(adTol, iU, iV, pzSurface);
    if (iRc != 0)
        return iRc;
    // The comparison is exact: a change in the last bit through averaging also counts as a move.
    for (size_t i = 0; i < n; ++i)
        if (pzSurface->cpnt[i] != vBefore[i]) {
            *piMoved = 1;
            break;
        }
    return 0;
}
