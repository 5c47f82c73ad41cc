#include "nurbs/analysis/itChkPntInOut1.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"

#include <cmath>

extern "C" int itChkPntInOut1(const ZB_TOL* pzTol, double u, double v, int32_t nPoint, const double* adPoly,
                              int* piAnswer)
{
    static const char* const kName = "itChkPntInOut1";
    int iLocal = 1;
    int* piOut = piAnswer != nullptr ? piAnswer : &iLocal;
    *piOut = 1;
    if (nPoint < 2 || adPoly == nullptr || pzTol == nullptr)
        return zb::Fail(kName, 10, "pntnum less than 2.");
    const double dPnt = pzTol->pnttol, dUndflw = pzTol->undflw;
    const double* pLast = adPoly + 2 * static_cast<size_t>(nPoint - 1);
    if (std::hypot(pLast[0] - adPoly[0], pLast[1] - adPoly[1]) > dPnt)
        return zb::Fail(kName, 20, "not closed boundary.");
    for (int32_t i = 0; i < nPoint; ++i)
        if (std::hypot(adPoly[2 * i] - u, adPoly[2 * i + 1] - v) < dPnt) {
            *piOut = 0;
            return 0;
        }
    // Offsets on the axes of the point are moved off them, so the ray in +u
    // never passes exactly through a vertex.
    auto Adjust = [dUndflw](double d) { return std::fabs(d) < dUndflw ? dUndflw : d; };
    double h = Adjust(adPoly[0] - u), l = Adjust(adPoly[1] - v);
    int nCross = 0;
    for (int32_t i = 1; i < nPoint; ++i) {
        const double dx = adPoly[2 * i] - u, dy = adPoly[2 * i + 1] - v;
        if (std::hypot(dx, dy) < dPnt) {
            *piOut = 0;
            return 0;
        }
        const double o = Adjust(dx), m = Adjust(dy);
        // Within pnttol of any edge is on the polygon, on whichever side of
        // it the point lies; only the crossing count looks at the +u side.
        const double dEdge = std::hypot(o - h, m - l);
        if (m * l + o * h <= 0.0 && dEdge > 0.0 && std::fabs(o * l - m * h) / dEdge < dPnt) {
            *piOut = 0;
            return 0;
        }
        if (h > 0.0 || o > 0.0) {
            const double t = m * h - o * l;
            const bool bBoth = h > 0.0 && o > 0.0;
            if ((l < 0.0 && m > 0.0 && (bBoth || t > 0.0)) || (l > 0.0 && m < 0.0 && (bBoth || t < 0.0)))
                ++nCross;
        }
        h = o;
        l = m;
    }
    *piOut = nCross % 2 == 1 ? -1 : 1;
    return 0;
}
