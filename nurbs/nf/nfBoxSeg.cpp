/*
 * Boxes twelve points of a surface rectangle: its four corners and, from each corner, one step
 * along either partial derivative into the rectangle. On a single Bezier span these steps land on
 * the boundary control points next to the corner; inner net points do not enter. Evaluation goes
 * through the surface's own work area, and the box is written only after the last corner has
 * succeeded.
 */
#include "nurbs/nf/nfBoxSeg.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>

namespace {

int Push(int iCode, const char* acComment)
{
    erPush("nfBoxSeg", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

extern "C" int nfBoxSeg(const ZB_TOL* pzTol, int32_t ku, double ua, double ub, int32_t kv, double va, double vb,
                        NF_SURFACE* pzSurface, double adMin[3], double adMax[3])
{
    if (pzTol == nullptr || pzSurface == nullptr || adMin == nullptr || adMax == nullptr)
        return Push(1, "err in nfSetBf()");
    const double au[4] = {ua, ub, ua, ub}, av[4] = {va, va, vb, vb};
    // Codes follow the call order: the second corner gives 6 from nfSetBf and 7 to 9 from nfCalVc.
    // Code 3 is left out here because it reports a missing work area at whichever corner.
    static const int kSet[4] = {1, 6, 10, 14};
    static const int kCal[4][3] = {{2, 4, 5}, {7, 8, 9}, {11, 12, 13}, {15, 16, 17}};
    double P[4][3], Su[4][3], Sv[4][3];
    for (int c = 0; c < 4; ++c) {
        if (nfSetBf(pzTol, 0, au[c], av[c], ku, kv, pzSurface) != 0)
            return Push(kSet[c], "err in nfSetBf()");
        const int aDriv[3][2] = {{0, 0}, {1, 0}, {0, 1}};
        double* aOut[3] = {P[c], Su[c], Sv[c]};
        for (int q = 0; q < 3; ++q) {
            if (nfCalVc(pzTol, ku, kv, aDriv[q][0], aDriv[q][1], pzSurface) != 0)
                return Push(kCal[c][q], "err in nfCalVec()");
            if (pzSurface->deBoorCox == nullptr)
                return Push(3, "no de Boor work area");
            // The v derivative index runs fastest, three doubles per entry: with vord 4, Sv starts
            // at 3 and Su at 12.
            const double* pt = pzSurface->deBoorCox->pt + (aDriv[q][1] + aDriv[q][0] * pzSurface->vord) * 3;
            std::copy(pt, pt + 3, aOut[q]);
        }
    }
    // A Bezier span of degree p has the end derivative p (P1 - P0) / (ub - ua), so a step of (ub -
    // ua) / p reaches P1.
    const double hu = (ub - ua) / (pzSurface->uord - 1), hv = (vb - va) / (pzSurface->vord - 1);
    // Signs of the steps from each corner into the rectangle.
    const double su[4] = {1, -1, 1, -1}, sv[4] = {1, 1, -1, -1};
    for (int x = 0; x < 3; ++x) {
        double lo = P[0][x], hi = P[0][x];
        for (int c = 0; c < 4; ++c) {
            for (double value : {P[c][x], P[c][x] + su[c] * hu * Su[c][x], P[c][x] + sv[c] * hv * Sv[c][x]}) {
                lo = std::min(lo, value);
                hi = std::max(hi, value);
            }
        }
        adMin[x] = lo;
        adMax[x] = hi;
    }
    return 0;
}
