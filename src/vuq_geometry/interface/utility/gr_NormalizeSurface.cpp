/*
 * Rescales the surface's knots with nfStdKnt and, if that fails on a very short range, tries once
 * more with finer tolerances.
 */
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include "nurbs/nf/nf_terminal.h"
#include "nurbs/zb/er_stack.h"

namespace {

const char* const s_acName = "gr_NormalizeSurface";
const double GR_TINY_RANGE = 1e-16;

// The range of one direction: knot cpnt minus knot ord - 1.
bool st_IsTiny(const double* adKnot, int32_t iOrd, int32_t nCpnt, double dUnderflow)
{
    const double d = adKnot[nCpnt] - adKnot[iOrd - 1];
    // With an underflow tolerance of 1e-12, a range of 1e-13 qualifies; 1e-17 does not, nor does a
    // reversed one.
    return d < dUnderflow && d > GR_TINY_RANGE;
}

} // namespace

int gr_NormalizeSurface(const double adTol[3], NF_SURFACE* pzSurface)
{
    if (adTol == nullptr || pzSurface == nullptr) {
        erPush(s_acName, 1, "NULL pointer");
        return 1;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int iRc = nfStdKnt(&zTol, 2, pzSurface);
    if (iRc == 0)
        return 0;
    // One short direction is enough, since either can make the rescaling fail.
    if (st_IsTiny(pzSurface->uknot, pzSurface->uord, pzSurface->ucpnt, zTol.undflw) ||
        st_IsTiny(pzSurface->vknot, pzSurface->vord, pzSurface->vcpnt, zTol.undflw)) {
        // The underflow value equals the lower bound in st_IsTiny, so a range that passed there
        // lies above it.
        const ZB_TOL zFine{adTol[0], GR_TINY_RANGE, 0.0};
        if (nfStdKnt(&zFine, 2, pzSurface) == 0)
            return 0;
        erPush(s_acName, 4, "nfStdKnt");
        return 4;
    }
    erPush(s_acName, 3, "nfStdKnt");
    return 3;
}
