/*
 * Reads the curve's control points and knots, maps their first two coordinates affinely and swaps
 * a rebuilt curve into the caller's pointer.
 */
#include "gr_geometry/routines/intersection/gr_MapUvCurveFromUnit.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <vector>

int gr_MapUvCurveFromUnit(double u0, double u1, double v0, double v1, NW_CURVE** ppzUv)
{
    NW_CURVE* pz = *ppzUv;
    int32_t nOrd = 0, nCpt = 0, nKnot = 0;
    if (nwGetInt(pz, &nOrd, &nCpt, &nKnot) != 0 || nCpt < 1)
        return 1;
    std::vector<double> vdCpt(static_cast<size_t>(nCpt) * 4), vdKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pz, vdCpt.data(), vdKnot.data()) != 0)
        return 1;
    for (int32_t i = 0; i < nCpt; ++i) {
        double* c = &vdCpt[4 * static_cast<size_t>(i)];
        // Coordinates are stored multiplied by the weight c[3], so the offset is too: u0 = 2, u1 =
        // 5, weight 2 and stored 1 (u = 0.5) give 7, which is 3.5 times 2.
        c[0] = u0 * c[3] + (u1 - u0) * c[0];
        c[1] = v0 * c[3] + (v1 - v0) * c[1];
    }
    NW_CURVE* pzNew = nullptr;
    if (nwStNURB2(nOrd, nCpt, vdCpt.data(), vdKnot.data(), pz->dim, pz->ratflg, &pzNew) != 0)
        return 1;
    // Freed only once the new curve exists, so each failure above leaves the caller's curve in
    // place.
    nwFreNbs(ppzUv);
    *ppzUv = pzNew;
    return 0;
}
