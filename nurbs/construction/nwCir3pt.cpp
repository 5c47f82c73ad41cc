/*
 * Finds the circle through three points, and separately picks three sample parameters on a quintic
 * curve made of Bezier arcs. The centre is reached from the midpoint of one chord along its
 * bisector, and the parameters come from a walk over the interior knots. The two functions share
 * no state, and each writes its output array only once its checks have passed.
 */
#include "nurbs/construction/nwCir3pt.h"

#include "nurbs/ap/ap_flags.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_ratflag.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <vector>

extern "C" int nwCir3pt(const ZB_TOL* pzTol, const double adP1[3], const double adP2[3], const double adP3[3],
                        double adCentre[3], double adNormal[3])
{
    auto fail = [] { return zb::Fail("nwCir3pt", 1, "can not define circle"); };
    if (pzTol == nullptr || adP1 == nullptr || adP2 == nullptr || adP3 == nullptr || adCentre == nullptr ||
        adNormal == nullptr)
        return fail();
    const double e = pzTol->undflw;
    double d1[3], d2[3], u1[3], u2[3], n[3];
    hx::Sub(adP1, adP2, d1);
    hx::Sub(adP3, adP1, d2);
    if (hxVecNrm(e, d1, u1) == 0.0 || hxVecNrm(e, d2, u2) == 0.0)
        return fail();
    hx::Cross(u1, u2, n);
    // The cross product of unit vectors has the sine of their angle as its length, so undflw
    // limits the angle here, not the size of the triangle. The zero test still holds when undflw
    // is 0.
    const double dN = hx::Len(n);
    if (dN < e || dN == 0.0)
        return fail();
    const double nh[3] = {n[0] / dN, n[1] / dN, n[2] / dN};
    // The bisector of the chord p1 p3 in the circle's plane carries the centre.
    double M[3], c[3], L[3];
    for (int k = 0; k < 3; ++k)
        M[k] = 0.5 * (adP1[k] + adP3[k]);
    hx::Cross(d2, nh, c);
    if (hxVecNrm(e, c, L) == 0.0)
        return fail();
    double MP2[3];
    hx::Sub(M, adP2, MP2);
    const double h = hx::Dot(L, MP2);
    if (std::fabs(h) < e)
        return fail();
    double MP1[3];
    hx::Sub(M, adP1, MP1);
    // L is perpendicular to the chord, so equal distances to p1 and p2 give |MP1|^2 = |MP2|^2 + 2
    // w h. For (2, 0), (0, 2), (0, 0): h = 2, w = (1 - 5) * 0.5 / 2 = -1, centre (1, 1).
    const double w = (hx::Dot(MP1, MP1) - hx::Dot(MP2, MP2)) * 0.5 / h;
    for (int k = 0; k < 3; ++k) {
        adCentre[k] = M[k] + w * L[k];
        adNormal[k] = nh[k];
    }
    return 0;
}

extern "C" int nwGet3ptFromBezier5Circle(const ZB_TOL* pzTol, NW_CURVE* pzCurve, double adT[3])
{
    static const char* const acName = "nwGet3ptFromBezier5Circle";
    if (pzTol == nullptr || pzCurve == nullptr || adT == nullptr || pzCurve->knot == nullptr)
        return -1;
    if (pzCurve->mord != 6)
        return -1;
    if (const int rc = nwStRatF(pzTol, pzCurve)) {
        erPush(acName, static_cast<uint32_t>(rc), "nwStRatF");
        return 1;
    }
    if (pzCurve->ratflg != 0)
        return -1;
    const int32_t nOrd = pzCurve->mord, nCpt = pzCurve->ncpnt;
    const double ts = pzCurve->knot[nOrd - 1], te = pzCurve->knot[nCpt];
    if (nCpt <= nOrd)
        return -2;
    std::vector<double> vJoint;
    // Interior knots sit at nOrd to nCpt - 1, and i jumps over a whole run of m equal knots, so
    // each joint is stored once.
    for (int32_t i = nOrd; i < nCpt;) {
        int32_t m = 0;
        if (const int rc = nwSchMnt(pzTol, pzCurve->knot[i], pzCurve, &m)) {
            erPush(acName, static_cast<uint32_t>(rc), "nwSchMnt");
            return 2;
        }
        if (m < 3)
            return -1;
        if (vJoint.empty() && !zb::Reserve(vJoint, static_cast<size_t>(nCpt - nOrd))) {
            erPush(acName, 0, "malloc");
            return 3;
        }
        vJoint.push_back(pzCurve->knot[i]);
        i += m;
    }
    if (const int rc = nwStClsF(pzTol, pzCurve)) {
        erPush(acName, static_cast<uint32_t>(rc), "nwStClsF");
        return 4;
    }
    const bool bClosed = pzCurve->clsflg == 1 || pzCurve->clsflg == 2;
    const size_t k = vJoint.size();
    if (k == 1 && bClosed) {
        adT[0] = ts;
        adT[1] = 0.5 * (ts + vJoint[0]);
        adT[2] = vJoint[0];
    } else {
        adT[0] = ts;
        // The lower middle joint is taken: index 0 of two, 1 of three. A closed curve ends where
        // it starts, so its last joint replaces te; with one joint that would repeat the middle
        // value, hence the separate case above.
        adT[1] = vJoint[(k - 1) / 2];
        adT[2] = bClosed ? vJoint[k - 1] : te;
    }
    return 0;
}
