/*
 * Finds collapsed boundaries from the control net alone, without evaluating the surface. nfCkDgNf
 * runs CheckSide on the four sides; that measures the gaps between neighbouring control points of
 * one boundary row or column and then looks for a run of them that is short enough. The results
 * collect in a local array, so a failure on a later side leaves the caller's flags untouched.
 */
#include "nurbs/construction/nfCkDgNf.h"

#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>
#include <vector>

namespace {

const char* const kName = "nfCkDgNf";

// Side iSide (0 u start, 1 u end, 2 v start, 3 v end): 0 and *pbDeg, or the
// side's failure code.
int CheckSide(const ZB_TOL& zTol, const NF_SURFACE* pz, int iSide, int* pbDeg)
{
    const bool bColumn = iSide < 2;
    const int n = bColumn ? pz->vcpnt : pz->ucpnt;
    // A run of order-many points has order - 1 gaps: order 3 over 4 points gives the runs 0 to 2
    // and 1 to 3.
    const int nWindow = (bColumn ? pz->vord : pz->uord) - 1;
    const int iFixed = iSide == 0 || iSide == 2 ? 0 : (bColumn ? pz->ucpnt - 1 : pz->vcpnt - 1);
    const int iBase = 4 * iSide;
    std::vector<double> vdGap;
    if (!zb::Resize(vdGap, static_cast<size_t>(n > 1 ? n - 1 : 0)))
        return zb::Fail(kName, iBase + 1, "can't alloc memory");
    double adPrev[3] = {0, 0, 0};
    for (int k = 0; k < n; ++k) {
        const int i = bColumn ? iFixed : k, j = bColumn ? k : iFixed;
        // Points lie u fastest, with x, y and z multiplied by the weight, hence the division
        // below.
        const double* q = pz->cpnt + 4 * (static_cast<size_t>(i) + static_cast<size_t>(j) * pz->ucpnt);
        // The negated comparison refuses a NaN weight as well.
        if (!(std::fabs(q[3]) >= zTol.undflw))
            return zb::Fail(kName, iBase + (k == 0 ? 2 : 3), "weight of ctrl pnt is almost zero");
        const double adP[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
        if (k > 0)
            vdGap[k - 1] = hx::Dist(adP, adPrev);
        hx::Copy3(adPrev, adP);
    }
    *pbDeg = 0;
    for (int k = 0; nWindow > 0 && k + nWindow <= n - 1; ++k) {
        // The summed gaps bound the distance between any two points of the run, so a run that
        // wanders off and comes back does not count as collapsed.
        double dSum = 0.0;
        for (int m = 0; m < nWindow; ++m)
            dSum += vdGap[k + m];
        if (dSum < zTol.pnttol) {
            *pbDeg = 1;
            break;
        }
    }
    return 0;
}

} // namespace

extern "C" int nfCkDgNf(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piU0, int* piU1, int* piV0, int* piV1)
{
    if (pzTol == nullptr || pzSrf == nullptr || pzSrf->cpnt == nullptr || pzSrf->uord < 2 || pzSrf->vord < 2 ||
        pzSrf->ucpnt < pzSrf->uord || pzSrf->vcpnt < pzSrf->vord)
        return zb::Fail(kName, 17, "illegal inputs ( surfp )");
    int abDeg[4] = {0, 0, 0, 0};
    for (int iSide = 0; iSide < 4; ++iSide) {
        if (const int iRc = CheckSide(*pzTol, pzSrf, iSide, &abDeg[iSide]))
            return iRc;
    }
    int* apiOut[4] = {piU0, piU1, piV0, piV1};
    for (int iSide = 0; iSide < 4; ++iSide) {
        if (apiOut[iSide] != nullptr)
            *apiOut[iSide] = abDeg[iSide];
    }
    return 0;
}
