/*
 * Evaluates a curve's polynomial form at a parameter and attaches such a form to a curve. Both
 * evaluators share one body, which checks the form and the range, picks the segment and leaves the
 * arithmetic to the inline core; its errors are logged under one name whichever was called.
 */
#include "nurbs/nw/nw_poly.h"

#include "nurbs/nw/nw_internal.h"
#include "nurbs/nw/nw_poly_eval.h"
#include "nurbs/construction/nwXcnfPl.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

#include <cmath>
#include <cstring>

namespace {

using nw::Zero3;

} // namespace

extern "C" int nwGtPtVP2(const ZB_TOL* pzTol, const NW_POLYCURVE* pzPol, double t, int side, double* adPnt,
                         double* adD1, double* adD2)
{
    if (pzPol == nullptr) {
        erPush("nwGtPtVP", 1, "illegal inputs ( pzPolCurve == NULL )");
        return 1;
    }
    // The unsigned cast turns a negative degree into a huge one, so one comparison refuses both
    // ends.
    if (static_cast<uint32_t>(pzPol->deg) > 24) {
        erPush("nwGtPtVP", 3, "degree is out of order");
        return 3;
    }
    const int32_t nSeg = pzPol->nseg;
    const NW_POLYSEGMENT* aSeg = pzPol->seg;
    if (nSeg < 1 || aSeg == nullptr) {
        erPush("nwGtPtVP", 4, "no segment");
        return 4;
    }
    // Written as a negated range test so that a NaN parameter is refused as well.
    if (!(t >= aSeg[0].tbgn && t <= aSeg[nSeg - 1].tend)) {
        erPush("nwGtPtVP", 5, "invalid parameter");
        return 5;
    }
    int32_t lo = nw::FindPolySegment(pzPol, t);
    // For segments [0, 1] and [1, 2], t = 1 finds the second; side 1 steps back to the first.
    if (side == 1 && nSeg > 1 && lo > 0 && std::fabs(t - aSeg[lo].tbgn) < pzTol->undflw)
        --lo;
    Zero3(adPnt);
    Zero3(adD1);
    Zero3(adD2);
    if (nw::PolySegment(pzTol, &aSeg[lo], pzPol->deg, pzPol->ratflg, t, adPnt, adD1, adD2) != 0) {
        erPush("nwGtPtVP", 6, "failed in calculation.");
        return 6;
    }
    return 0;
}

extern "C" int nwGtPtVP(const ZB_TOL* pzTol, const NW_POLYCURVE* pzPol, double t, int reqflg, double* adPnt,
                        double* adD1, double* adD2)
{
    if (reqflg == 0 || reqflg == 1)
        adD2 = nullptr;
    if (reqflg == 0)
        adD1 = nullptr;
    return nwGtPtVP2(pzTol, pzPol, t, 0, adPnt, adD1, adD2);
}

extern "C" int nwStPlcv(NW_CURVE* pzCrv)
{
    if (pzCrv == nullptr) {
        erPush("nwStPlcv", 1, "illegal inputs ( crvp == NULL )  ");
        return 1;
    }
    // An existing form is kept, not replaced.
    if (pzCrv->plcurv != nullptr) {
        erPush("nwStPlcv", 11, "poly. curve data already exist");
        return 11;
    }
    NW_POLYCURVE* pzPol = nullptr;
    if (nwXcnfPl(pzCrv, &pzPol) != 0) {
        erPush("nwStPlcv", 3, "err in nwXcnfPl() = %d           ");
        return 3;
    }
    pzCrv->plcurv = pzPol;
    return 0;
}
