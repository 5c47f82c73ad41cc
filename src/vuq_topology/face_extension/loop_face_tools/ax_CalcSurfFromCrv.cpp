/*
 * Builds a surface from two, three or four boundary curves. Two curves are brought into one sense
 * and interpolated as sections; three or four first go through ax_AlignCurveArray, then opposite
 * sides are made compatible in pairs and the patch is filled. The order matters, because the
 * pairing relies on the positions and senses that the alignment gives. Intermediate curves belong
 * to local holders that free them on every return, so only the surface leaves.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_CalcSurfFromCrv.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/spline/gm_InterpolateCurvesByCubicSpline.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_AlignCurveArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/construction/sfMkSameCrv.h"
#include "nurbs/sf/sfFillSrf4.h"
#include "nurbs/sf/sf_boundary.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Curves owned here, freed on every way out.
struct Curves {
    // Slots start null, so a holder that is only partly filled can be destroyed at any step.
    NW_CURVE* apz[4] = {nullptr, nullptr, nullptr, nullptr};
    ~Curves()
    {
        for (NW_CURVE*& p : apz)
            nwFreNbs(&p);
    }
};

// The three curves in their new order, the shortest (the first of equal
// ones) second. 0; 11 a length; 1 "Internal error".
int st_ArrangeOrderByCurveLength(const double adTol[3], NW_CURVE* const apzIn[3], NW_CURVE* apzOut[3])
{
    static const char* const NAME = "st_ArrangeOrderByCurveLength";
    double adLength[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        int bShort = 0;
        // Called for the length it returns over [0, 1]; the short flag itself is not used.
        if (gm_IsShortCurve(adTol, adTol[2], apzIn[i], 1, 0.0, 1.0, &bShort, &adLength[i], nullptr) != 0)
            return ax_Fail(NAME, 11, "gm_IsShortCurve");
    }
    int iShortest = 0;
    // The strict comparison keeps the earlier curve when two lengths are equal.
    for (int i = 1; i < 3; ++i)
        if (adLength[i] < adLength[iShortest])
            iShortest = i;
    // A turn of the loop that brings the shortest curve into the middle.
    static const int aiOrder[3][3] = {{2, 0, 1}, {0, 1, 2}, {1, 2, 0}};
    if (iShortest < 0 || iShortest > 2)
        return ax_Fail(NAME, 1, "Internal error");
    // For lengths 2, 5, 4 the first curve is the shortest, and row {2, 0, 1} gives the order
    // third, first, second. For 5, 3, 4 the middle one already is, and the order stays. Each row
    // is a rotation, so neighbours in the loop remain neighbours.
    for (int i = 0; i < 3; ++i)
        apzOut[i] = apzIn[aiOrder[iShortest][i]];
    return 0;
}

// A and B made compatible: non-rational (approximated where really
// rational), of one order, over [0, 1], with the same knot vector.
int st_Adjust2Curve(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, NW_CURVE** ppzA, NW_CURVE** ppzB)
{
    static const char* const NAME = "st_Adjust2Curve";
    // Holds the intermediate copies only; the two results go to the caller, who has to free them.
    Curves z;
    NW_CURVE* const apzIn[2] = {pzA, pzB};
    for (int k = 0; k < 2; ++k) {
        int bRational = 0;
        if (gm_CheckNbcRational(adTol[1], apzIn[k], &bRational) != 0)
            return ax_Fail(NAME, 11, "gm_CheckNbcRational");
        const int iRc = bRational ? mcApNb36(adTol, apzIn[k], &z.apz[k]) : nwCpyNbs(apzIn[k], &z.apz[k]);
        // A return of -1 is accepted as long as a curve was produced; any other nonzero code, or
        // no curve at all, is a failure.
        if ((iRc != 0 && iRc != -1) || z.apz[k] == nullptr)
            return ax_Fail(NAME, 12, bRational ? "mcApNb36" : "nwCpyNbs");
        // Works on the curve in place, which is why even a non-rational input is copied first.
        if (ax_NormalizeCurve(z.apz[k]) != 0)
            return ax_Fail(NAME, 13, "ax_NormalizeCurve");
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Comes last, since a common knot vector needs both curves over the same range.
    if (sfMkSameCrv(&zTol, z.apz[0], z.apz[1], ppzA, ppzB) != 0)
        return ax_Fail(NAME, 14, "sfMkSameCrv");
    return 0;
}

} // namespace

int ax_CalcSurfFrom2Crv(const double adTol[3], NW_CURVE* const apzCurve[2], NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "ax_CalcSurfFrom2Crv";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (adTol == nullptr || apzCurve == nullptr || ppzSurface == nullptr || apzCurve[0] == nullptr ||
            apzCurve[1] == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // The two curves of a loop run against each other; interpolated as
        // they are, the surface would fold over. The second is taken in the
        // sense of the first, so that both start at one end of the loop.
        double s0[3], e0[3], s1[3], e1[3];
        int iAnswer = 0;
        // Answer 2 means the second curve ends nearer to the start of the first than it begins, so
        // it runs the other way. For (0,0,0) to (1,0,0) and (1,1,0) to (0,1,0) the distances are
        // 1.41 and 1, and the second is reversed.
        if (ap_posend(apzCurve[0], s0, e0) != 0 || ap_posend(apzCurve[1], s1, e1) != 0 ||
            ap_dist3p(s0, s1, e1, &iAnswer) != 0)
            return ax_Fail(NAME, 11, "ap_posend");
        // Both over [0, 1], as the interpolation wants one range.
        Curves z;
        // The reversed curve gets slot 2, so that it is freed along with the two normalised ones
        // made from it and the first curve.
        if (iAnswer == 2 && (sfRevsCv(apzCurve[1], &z.apz[2]) != 0 || z.apz[2] == nullptr))
            return ax_Fail(NAME, 12, "sfRevsCv");
        if (sfNormCv(apzCurve[0], &z.apz[0]) != 0 || z.apz[0] == nullptr ||
            sfNormCv(iAnswer == 2 ? z.apz[2] : apzCurve[1], &z.apz[1]) != 0 || z.apz[1] == nullptr)
            return ax_Fail(NAME, 12, "sfNormCv");
        NW_CURVE* const apzSection[2] = {z.apz[0], z.apz[1]};
        // The first section lies at parameter 0 and the second at 1 across the surface.
        const double adParam[2] = {0.0, 1.0};
        if (int iRc = gm_InterpolateCurvesByCubicSpline(2, apzSection, adParam, ppzSurface); iRc != 0)
            return ax_Fail(NAME, iRc, "gm_InterpolateCurvesByCubicSpline");
        return 0;
    });
}

int ax_CalcSurfFrom3Crv(const double adTol[3], NW_CURVE* const apzCurve[3], NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "ax_CalcSurfFrom3Crv";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (adTol == nullptr || apzCurve == nullptr || ppzSurface == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // A plain array and not a holder: these are the caller's curves in another order and must
        // not be freed here.
        NW_CURVE* apzOrdered[3] = {nullptr, nullptr, nullptr};
        if (st_ArrangeOrderByCurveLength(adTol, apzCurve, apzOrdered) != 0)
            return ax_Fail(NAME, 11, "st_ArrangeOrderByCurveLength");
        Curves zAligned, zSame;
        if (ax_AlignCurveArray(3, apzOrdered, zAligned.apz) != 0)
            return ax_Fail(NAME, 12, "ax_AlignCurveArray");
        // After alignment the curves run K->A, K->B and B->A. Curves 0 and 2 are thus the two
        // sides that meet at A, and curve 1, the shortest, joins their starts. Only the two sides
        // have to match each other.
        if (st_Adjust2Curve(adTol, zAligned.apz[0], zAligned.apz[2], &zSame.apz[0], &zSame.apz[2]) != 0)
            return ax_Fail(NAME, 13, "st_Adjust2Curve");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The caller's pointer is written only once the fill has succeeded, so it keeps its value
        // on failure.
        NF_SURFACE* pz = nullptr;
        if (sfFillSrf3(&zTol, zSame.apz[0], zSame.apz[2], zAligned.apz[1], &pz) != 0 || pz == nullptr)
            return ax_Fail(NAME, 14, "sfFillSrf3");
        *ppzSurface = pz;
        return 0;
    });
}

int ax_CalcSurfFrom4Crv(const double adTol[3], NW_CURVE* const apzCurve[4], NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "ax_CalcSurfFrom4Crv";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (adTol == nullptr || apzCurve == nullptr || ppzSurface == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        Curves zAligned, zSame;
        // No sorting by length here: the curves must come in loop order, as each is chained to the
        // one before. A null entry is refused by this call and ends up as code 12.
        if (ax_AlignCurveArray(4, apzCurve, zAligned.apz) != 0)
            return ax_Fail(NAME, 12, "ax_AlignCurveArray");
        // The aligned curves run K->A, K->B, B->C and A->C, so 0 faces 2 and 1 faces 3. Each pair
        // gets its own common order and knots; the two pairs need not agree with each other.
        if (st_Adjust2Curve(adTol, zAligned.apz[0], zAligned.apz[2], &zSame.apz[0], &zSame.apz[2]) != 0 ||
            st_Adjust2Curve(adTol, zAligned.apz[1], zAligned.apz[3], &zSame.apz[1], &zSame.apz[3]) != 0)
            return ax_Fail(NAME, 12, "st_Adjust2Curve");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NF_SURFACE* pz = nullptr;
        // Opposite sides are passed next to each other, 0 with 2 and then 1 with 3, not in the
        // order round the loop.
        if (sfFillSrf4(&zTol, zSame.apz[0], zSame.apz[2], zSame.apz[1], zSame.apz[3], &pz) != 0 || pz == nullptr)
            return ax_Fail(NAME, 13, "sfFillSrf4");
        *ppzSurface = pz;
        return 0;
    });
}
