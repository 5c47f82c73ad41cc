/*
 * Matches the uv curves of a face's outer loop to the four sides of its surface's parameter
 * rectangle. ax_GetFaceFullBndUvc reads the rectangle from the knot vectors, picks the loop and
 * hands each 2D curve to st_FullSide, whose answer is directly the index into the caller's array.
 * A curve has to cover its side alone, so a side split between two curves stays null.
 */
#include "vuq_heal/primitives/ax_GetFaceFullBndUvc.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NAME = "ax_GetFaceFullBndUvc";

// An element array of the list getters, freed on every way out.
struct Array {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ~Array()
    {
        void* p = pp;
        if (p != nullptr)
            ax_free(&p);
    }
};

// The side (0 to 3) the 2D curve runs along from corner to corner, or -1.
// Its control points bound it: all on the side's line, their extent along
// it the whole side.
int st_FullSide(const NW_CURVE* pz, const double adU[2], const double adV[2], double dTol)
{
    // Starting from infinities, a curve without control points fails every comparison below and
    // gives -1.
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (int i = 0; i < pz->ncpnt; ++i) {
        double p[3] = {0, 0, 0};
        if (ac_GetNbcCptOrd(0.0, pz, i, p) != 0)
            return -1;
        for (int k = 0; k < 2; ++k)
            lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
    }
    // Side k: coordinate c fixed at value x, the other spanning [a, b].
    const struct {
        int c;
        double x;
        const double* ab;
    } aSide[4] = {{1, adV[0], adU}, {1, adV[1], adU}, {0, adU[0], adV}, {0, adU[1], adV}};
    // On the unit square a line from (1, 0) to (1, 1) has lo = (1, 0) and hi = (1, 1): sides 0 and
    // 1 fail on v, side 2 fails on u = 0, side 3 holds. Only extents are compared, so the curve's
    // direction does not matter.
    for (int k = 0; k < 4; ++k) {
        const int c = aSide[k].c, o = 1 - c;
        if (std::fabs(lo[c] - aSide[k].x) <= dTol && std::fabs(hi[c] - aSide[k].x) <= dTol &&
            lo[o] <= aSide[k].ab[0] + dTol && hi[o] >= aSide[k].ab[1] - dTol)
            return k;
    }
    return -1;
}

} // namespace

int ax_GetFaceFullBndUvc(AX_ELEMENT* pzFace, AX_ELEMENT* apzUvc[4])
{
    if (pzFace == nullptr || apzUvc == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Cleared before anything can fail: after codes 2 to 4 all four entries are null, while code 5
    // can come after some sides are already filled.
    std::fill(apzUvc, apzUvc + 4, nullptr);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 2, "ax_GetFaceSurfGeometryPtr");
    double dTol = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dTol) != 0)
        dTol = 1e-9;
    // The knots at order - 1 and at the control point count bound the valid range; a cubic with 4
    // control points and knots 0,0,0,0,1,1,1,1 gives [0, 1].
    const double adU[2] = {pzSurface->uknot[pzSurface->uord - 1], pzSurface->uknot[pzSurface->ucpnt]};
    const double adV[2] = {pzSurface->vknot[pzSurface->vord - 1], pzSurface->vknot[pzSurface->vcpnt]};
    Array zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.pp) != 0)
        return ax_Fail(NAME, 3, "ax_GetFaceAllLoop");
    if (zLoop.n <= 0 || zLoop.pp == nullptr)
        return 0;
    // A loop whose type cannot be read is passed over, not reported as an error.
    AX_ELEMENT* pzOuter = zLoop.pp[0];
    for (int i = 0; i < zLoop.n; ++i) {
        int iType = -1;
        if (ax_GetLoopType(zLoop.pp[i], &iType) == 0 && iType == 0) {
            pzOuter = zLoop.pp[i];
            break;
        }
    }
    Array zUvc;
    if (ax_GetLoopAllUVc(pzOuter, &zUvc.n, &zUvc.pp) != 0)
        return ax_Fail(NAME, 4, "ax_GetLoopAllUVc");
    for (int i = 0; i < zUvc.n; ++i) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(zUvc.pp[i], &iStatus, &pz2D) != 0)
            return ax_Fail(NAME, 5, "ax_GetUvc2DCurveGeometryPtr");
        if (iStatus == 0 || pz2D == nullptr)
            continue;
        const int k = st_FullSide(pz2D, adU, adV, dTol);
        if (k >= 0 && apzUvc[k] == nullptr)
            apzUvc[k] = zUvc.pp[i];
    }
    return 0;
}
