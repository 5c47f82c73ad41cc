/*
 * Prepares tolerances and plane normal for a planar curve offset, runs it through
 * ax_OffsetNbcToRight, and can also work out where a reversing offset collapses the curve. Both
 * entries take the same path: tolerances first, then the unit normal, then the offset into a
 * holder that owns the curve. One entry hands that curve to the caller; the other uses only its
 * end points and drops it. Helpers report failure by raising, and the guards of the two entries
 * turn that into 99.
 */
#include "vuq_topology/offset_intersection/ax_OffsetPlanarCurveToRight.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/offset_intersection/ax_OffsetNbcToRight.h"
#include "vuq_topology/offset_intersection/st_OffsetInPlane.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <cmath>

// Both tolerances are changed in place, so this must run before they are passed on. The
// comparisons are strict: a value equal to adTol[1] stays as given.
void st_AdjustTolForOffset(const double adTol[3], double* pdLengthTol, double* pdFitTol)
{
    KXU_GUARD("st_AdjustTolForOffset", [&] {
        if (*pdLengthTol < adTol[1] && ax_GetTolByIndex(5, pdLengthTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        if (*pdFitTol < adTol[1])
            *pdFitTol = adTol[2];
    });
}

void st_CalcOffsetCurveInPlane(const double adTol[3], double dLengthTol, double dFitTol, NW_CURVE* pzNbc,
                               double dOffset, const double adNormal[3], NW_CURVE** ppzOffsetNbc,
                               bool* pbDegenerated, bool* pbReversed)
{
    KXU_GUARD("st_CalcOffsetCurveInPlane", [&] {
        int bDegenerated = 0, bReversed = 0;
        if (ax_OffsetNbcToRight(adTol, dLengthTol, dFitTol, pzNbc, dOffset, adNormal, ppzOffsetNbc, &bDegenerated,
                                &bReversed) != 0)
            AX_RAISE("ax_OffsetNbcToRight");
        // The flags are copied only once the offset has succeeded; after a raise the caller's
        // variables keep their old values.
        if (pbDegenerated != nullptr)
            *pbDegenerated = bDegenerated != 0;
        if (pbReversed != nullptr)
            *pbReversed = bReversed != 0;
    });
}

namespace {

enum : int { AX_OFFSET_UNTIL_DEGENERATED_CLOSED = 10 };

// Raises for a null normal before hxVecUnt can read it, and for one that cannot be made unit
// within adTol[1].
void st_UnitNormal(const double adTol[3], const double adNormal[3], double adUnit[3])
{
    if (adNormal == nullptr || hxVecUnt(adTol[1], adNormal, adUnit) != 0)
        AX_RAISE("hxVecUnt");
}

// The centre and radius of a curve that is a circle, read from its
// analytic form (attached to a copy when the curve has none); false for any
// other curve.
bool st_GetCircleCentre(const double adTol[3], NW_CURVE* pzNbc, double O[3], double* pdRadius)
{
    int bAnalytic = 0;
    if (ac_CheckNbcAnalytic(pzNbc, &bAnalytic) != 0)
        AX_RAISE("ac_CheckNbcAnalytic");
    // The analytic form is attached to a copy so that the caller's curve stays unchanged. The
    // holder must live until nwGetCir has read the form, since pzCircle may point to the copy.
    grh::CurveHolder zCopy;
    NW_CURVE* pzCircle = pzNbc;
    if (bAnalytic == 0) {
        if (nwCpyNbs(pzNbc, &zCopy.p) != 0 || zCopy.p == nullptr)
            AX_RAISE("nwCpyNbs");
        if (gm_AttachAnalyticCurve(adTol, zCopy.p) != 0)
            AX_RAISE("gm_AttachAnalyticCurve");
        pzCircle = zCopy.p;
    }
    int iType = 0;
    if (ac_GetNbcType(pzCircle, &iType) != 0)
        AX_RAISE("ac_GetNbcType");
    // Leaves before O and pdRadius are written.
    if (iType != NW_TYPE_CIRCLE)
        return false;
    void* pvForm = nullptr;
    if (ac_GetNbcConstCircle(pzCircle, &pvForm) != 0 || pvForm == nullptr)
        AX_RAISE("ac_GetNbcCircle");
    double X[3], Y[3], a0 = 0, a1 = 0;
    if (nwGetCir(static_cast<const NW_CIRCLE*>(pvForm), O, X, Y, pdRadius, &a0, &a1) != 0)
        AX_RAISE("nwGetCir");
    return true;
}

} // namespace

int ax_OffsetPlanarCurveToRight(const double adTol[3], double dLengthTol, double dFitTol, const double adNormal[3],
                                NW_CURVE* pzNbc, double dOffset, NW_CURVE** ppzOffsetNbc, int* pbDegenerated)
{
    return KXU_GUARD_RC("ax_OffsetPlanarCurveToRight", 99, [&] {
        if (ppzOffsetNbc != nullptr)
            *ppzOffsetNbc = nullptr;
        st_AdjustTolForOffset(adTol, &dLengthTol, &dFitTol);
        double N[3];
        st_UnitNormal(adTol, adNormal, N);
        grh::CurveHolder zOffset;
        bool bDegenerated = false;
        st_CalcOffsetCurveInPlane(adTol, dLengthTol, dFitTol, pzNbc, dOffset, N, &zOffset.p, &bDegenerated, nullptr);
        if (pbDegenerated != nullptr)
            *pbDegenerated = bDegenerated ? 1 : 0;
        // Ownership passes to the caller only here. With a null output the holder keeps the curve
        // and frees it.
        if (ppzOffsetNbc != nullptr)
            *ppzOffsetNbc = zOffset.Release();
        return 0;
    });
}

int ax_OffsetPlanarCurveToRightUntilDegenerated(const double adTol[3], double dLengthTol, double dFitTol,
                                                const double adNormal[3], NW_CURVE* pzNbc, double dOffset,
                                                double adPoint[3], double* pdOffset)
{
    return KXU_GUARD_RC("ax_OffsetPlanarCurveToRightUntilDegenerated", 99, [&] {
        st_AdjustTolForOffset(adTol, &dLengthTol, &dFitTol);
        double N[3];
        st_UnitNormal(adTol, adNormal, N);
        grh::CurveHolder zOffset;
        bool bReversed = false;
        st_CalcOffsetCurveInPlane(adTol, dLengthTol, dFitTol, pzNbc, dOffset, N, &zOffset.p, nullptr, &bReversed);
        if (!bReversed)
            return -1;
        double P[2][3], Q[2][3];
        // Ends are paired by index: Q[i] is the offset of P[i], even when the offset runs
        // backwards.
        if (gm_GetNbcTerminals(adTol, pzNbc, 0, P[0], P[1], nullptr, nullptr) != 0 ||
            gm_GetNbcTerminals(adTol, zOffset.p, 0, Q[0], Q[1], nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        double M[3], D[3], DUnit[3];
        for (int k = 0; k < 3; ++k) {
            M[k] = 0.5 * (P[0][k] + P[1][k]);
            D[k] = P[1][k] - P[0][k];
        }
        double K[3] = {M[0], M[1], M[2]};
        double dDistance = 0;
        // When the ends coincide within adTol[1] the chord has no direction, hence no bisecting
        // plane to intersect.
        if (hxVecUnt(adTol[1], D, DUnit) != 0) {
            // Closed: a circle shrinks to its centre at its radius; no other
            // closed curve has one point it shrinks to.
            double dRadius = 0;
            if (!st_GetCircleCentre(adTol, pzNbc, K, &dRadius))
                return ax_Fail("ax_OffsetPlanarCurveToRightUntilDegenerated", 0, "closed curve is not a circle"),
                       static_cast<int>(AX_OFFSET_UNTIL_DEGENERATED_CLOSED);
            dDistance = dOffset < 0 ? -dRadius : dRadius;
        } else {
            double X[2][3];
            for (int i = 0; i < 2; ++i) {
                double E[3], EUnit[3];
                for (int k = 0; k < 3; ++k)
                    E[k] = Q[i][k] - P[i][k];
                if (hxVecUnt(adTol[1], E, EUnit) != 0)
                    AX_RAISE("hxVecUnt");
                // Intersects the line from each end along its offset direction with the plane that
                // halves the chord at right angles. Quarter arc of radius 5 about the origin,
                // offset -6: the line from (5,0) along (-1,0) meets the plane x = y at (0,0), as
                // does the one from (0,5).
                if (ax_PntLinPln(adTol[1], P[i], EUnit, M, DUnit, X[i]) != 0)
                    AX_RAISE("ax_PntLinPln");
            }
            double d0 = 0, d1 = 0;
            for (int k = 0; k < 3; ++k) {
                K[k] = 0.5 * (X[0][k] + X[1][k]);
                d0 += (K[k] - P[0][k]) * (K[k] - P[0][k]);
                d1 += (K[k] - P[1][k]) * (K[k] - P[1][k]);
            }
            // K lies in the bisecting plane, so both distances agree up to rounding. The quarter
            // arc gives 5 and 5, signed -5 like its offset.
            dDistance = 0.5 * (std::sqrt(d0) + std::sqrt(d1));
            if (dOffset < 0)
                dDistance = -dDistance;
        }
        // Outputs are written last, so every earlier return or raise leaves them untouched.
        if (adPoint != nullptr)
            for (int k = 0; k < 3; ++k)
                adPoint[k] = K[k];
        if (pdOffset != nullptr)
            *pdOffset = dDistance;
        return 0;
    });
}
