/*
 * Reads the parameter ranges of a NURBS surface and finds out, from its control points, whether it
 * closes on itself and which sides shrink to a point. One row comparison serves both questions:
 * given two rows it compares them point by point, given -1 as the other row it compares a row with
 * its own first point. Direction 0 is u and 1 is v, and the outputs are written after the argument
 * and record checks have passed.
 */
#include "nurbs/uv/uvGetSurfaceShape.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

int Fail(int iCode, const char* acComment)
{
    erPush("uvGetSurfaceShape", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Whether the points of row (d = 0: column u index i) coincide with those of
// another row, or all with each other (pzOther null).
bool RowsCoincide(const NF_SURFACE* pz, double dTol, int d, int i, int iOther)
{
    // Row i keeps index i fixed in direction d and runs j over the other direction, so d = 0 walks
    // vcpnt points. A point that cannot be read makes the answer false, which the caller reports
    // as not closed or not collapsed.
    const int n = d == 0 ? pz->vcpnt : pz->ucpnt;
    for (int j = 0; j < n; ++j) {
        double a[3], b[3];
        const int iu = d == 0 ? i : j, iv = d == 0 ? j : i;
        const int ju = d == 0 ? iOther : j, jv = d == 0 ? j : iOther;
        if (iOther < 0) {
            // All points of the row against its first.
            if (ac_GetNbfCptOrd(1e-300, pz, iu, iv, a) != 0 ||
                ac_GetNbfCptOrd(1e-300, pz, d == 0 ? i : 0, d == 0 ? 0 : i, b) != 0)
                return false;
        } else if (ac_GetNbfCptOrd(1e-300, pz, iu, iv, a) != 0 || ac_GetNbfCptOrd(1e-300, pz, ju, jv, b) != 0) {
            return false;
        }
        const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > dTol)
            return false;
    }
    return true;
}

} // namespace

extern "C" int uvGetSurfaceShape(const NF_SURFACE* pzSurface, double dPntTol, double adRange[4], int aiClosed[2],
                                 int aiPole[4])
{
    if (pzSurface == nullptr || adRange == nullptr || aiClosed == nullptr || aiPole == nullptr)
        return Fail(UV_SHAPE_RC_INPUT, "NULL input");
    if (pzSurface->uord < 2 || pzSurface->vord < 2 || pzSurface->ucpnt < pzSurface->uord ||
        pzSurface->vcpnt < pzSurface->vord || pzSurface->uknot == nullptr || pzSurface->vknot == nullptr ||
        pzSurface->cpnt == nullptr)
        return Fail(UV_SHAPE_RC_DATA, "broken surface record");
    // The valid range runs from knot[order - 1] to knot[count], not over the whole knot array:
    // order 2, two points and knots -1, 0, 1, 2 give [0, 1].
    adRange[0] = pzSurface->uknot[pzSurface->uord - 1];
    adRange[1] = pzSurface->uknot[pzSurface->ucpnt];
    adRange[2] = pzSurface->vknot[pzSurface->vord - 1];
    adRange[3] = pzSurface->vknot[pzSurface->vcpnt];
    const double dTol = dPntTol > 0.0 ? dPntTol : 1e-7;
    const int32_t aiFlag[2] = {pzSurface->uclsflg, pzSurface->vclsflg};
    const int aiLast[2] = {pzSurface->ucpnt - 1, pzSurface->vcpnt - 1};
    for (int d = 0; d < 2; ++d) {
        // A flag of 1 or 2 settles it without looking at the points.
        aiClosed[d] = (aiFlag[d] == 1 || aiFlag[d] == 2 || RowsCoincide(pzSurface, dTol, d, 0, aiLast[d])) ? 1 : 0;
        // Slots 2d and 2d + 1 hold the low and high side, so v (d = 1) fills 2 and 3.
        aiPole[2 * d] = RowsCoincide(pzSurface, dTol, d, 0, -1) ? 1 : 0;
        aiPole[2 * d + 1] = RowsCoincide(pzSurface, dTol, d, aiLast[d], -1) ? 1 : 0;
    }
    return 0;
}
