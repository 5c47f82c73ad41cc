/*
 * Judges from the control points whether a surface is a profile swept along a straight vector. The
 * chord of the first row is the candidate sweep, and every row in that direction must repeat it
 * within dTol; if one direction fails, the other is tried. For a record, the chord is split into a
 * unit vector and a length, and the profile is cut from the surface where the sweep begins. A
 * shape that does not fit is a no with return code 0; nonzero codes mean bad input or a failed
 * helper.
 */
#include "nurbs/analysis/nfApNfTc.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/construction/nfCkCycl.h"
#include "nurbs/nf/nf_iso.h"
#include "vecmath/hx_vector.h"

#include <cmath>

using namespace na;

namespace {

const char* const kName = "nfApNfTc";

// Number of rows of a sweep direction and the points in each: direction 0
// has one row per v index running along u, direction 1 one per u index.
int RowCount(const NF_SURFACE* pz, int iDir)
{
    return iDir == 0 ? pz->vcpnt : pz->ucpnt;
}

int RowLength(const NF_SURFACE* pz, int iDir)
{
    return iDir == 0 ? pz->ucpnt : pz->vcpnt;
}

// Cartesian point k of row r; false for a weight below undflw.
bool RowPoint(const ZB_TOL& zTol, const NF_SURFACE* pz, int iDir, int r, int k, double* adP)
{
    const int i = iDir == 0 ? k : r, j = iDir == 0 ? r : k;
    const double* q = pz->cpnt + 4 * (static_cast<size_t>(i) + static_cast<size_t>(j) * pz->ucpnt);
    // Written as a negated comparison so that a NaN weight is refused as well; a negative weight
    // of sufficient size is accepted.
    if (!(std::fabs(q[3]) >= zTol.undflw))
        return false;
    adP[0] = q[0] / q[3], adP[1] = q[1] / q[3], adP[2] = q[2] / q[3];
    return true;
}

// The chord of row iIndex: its last Cartesian point minus its first.
int ap_GetSweepVectorCandidate(const ZB_TOL& zTol, const NF_SURFACE* pz, int iDir, int iIndex, double* adVec)
{
    const char* const acName = "ap_GetSweepVectorCandidate";
    if (adVec == nullptr)
        return zb::Fail(acName, 1, "Input error (ref_vec)");
    if (iDir == 0 && !(iIndex >= 0 && iIndex < pz->vcpnt))
        return zb::Fail(acName, 2, "Input error (index)");
    if (iDir == 1 && !(iIndex >= 0 && iIndex < pz->ucpnt))
        return zb::Fail(acName, 3, "Input error (index)");
    if (iDir != 0 && iDir != 1)
        return zb::Fail(acName, 4, "Input error (chk_dir)");
    double P0[3], P1[3];
    if (!RowPoint(zTol, pz, iDir, iIndex, 0, P0))
        return zb::Fail(acName, 5, "Weight is zero");
    if (!RowPoint(zTol, pz, iDir, iIndex, RowLength(pz, iDir) - 1, P1))
        return zb::Fail(acName, 6, "Weight is zero");
    Sub(P1, P0, adVec);
    return 0;
}

// Distance of P from the segment A B: the foot at t in [0, 1], *piEnd 1 or 2
// when it was clamped to A or B.
int st_CalcDistBetweenLineAndPoint(const ZB_TOL& zTol, const double* A, const double* B, const double* P, double* pdT,
                                double* adFoot, int* piEnd, double* pdDist)
{
    if (A == nullptr || B == nullptr || P == nullptr || pdT == nullptr || adFoot == nullptr || piEnd == nullptr ||
        pdDist == nullptr)
        return zb::Fail("st_CalcDistBetweenLineAndPoint", 1, "illegal input");
    double d[3], AP[3];
    Sub(B, A, d);
    Sub(P, A, AP);
    const double dd = Dot(d, d);
    // A segment without length has no direction to project on, so t stays 0 and the distance is
    // taken to A.
    double t = dd < zTol.undflw ? 0.0 : Dot(AP, d) / dd;
    *piEnd = 0;
    // Past an end the foot is the end itself. With A = (0, 0, 0), B = (0, 0, 2) and P = (0, 0,
    // 2.0005), t is 1.00025, becomes 1, and the distance to B is 0.0005.
    if (t < zTol.undflw) {
        t = 0.0;
        *piEnd = 1;
    } else if (t > 1.0 - zTol.undflw) {
        t = 1.0;
        *piEnd = 2;
    }
    AddScaled(A, t, d, adFoot);
    *pdT = t;
    *pdDist = Dist(P, adFoot);
    return 0;
}

// Does row r lie on the segment from its first point along adSweep?
int ap_CheckSweepVector(const ZB_TOL& zTol, double dTol, const NF_SURFACE* pz, int iDir, int r, const double* adSweep,
                     int* pbOnLine)
{
    const char* const acName = "ap_CheckSweepVector";
    if (pbOnLine == nullptr)
        return zb::Fail(acName, 1, "Input error (b_linear_p)");
    if (adSweep == nullptr)
        return zb::Fail(acName, 2, "Input error (sweep_vec)");
    if (iDir == 0 && !(r >= 0 && r < pz->vcpnt))
        return zb::Fail(acName, 3, "Input error (index)");
    if (iDir == 1 && !(r >= 0 && r < pz->ucpnt))
        return zb::Fail(acName, 4, "Input error (index)");
    if (iDir != 0 && iDir != 1)
        return zb::Fail(acName, 5, "Input error (chk_dir)");
    double P0[3], P1[3];
    if (!RowPoint(zTol, pz, iDir, r, 0, P0))
        return zb::Fail(acName, 6, "Weight is zero");
    for (int k = 0; k < 3; ++k)
        P1[k] = P0[k] + adSweep[k];
    const int n = RowLength(pz, iDir);
    for (int k = 1; k < n; ++k) {
        double Pk[3];
        if (!RowPoint(zTol, pz, iDir, r, k, Pk))
            return zb::Fail(acName, 8, "Weight is zero");
        double dDist = 0.0;
        // The last point must hit P1 itself. Measured against the segment, a row that stops
        // halfway would pass, since its end lies on the segment too. Inner points may sit anywhere
        // along it, in any order.
        if (k == n - 1) {
            dDist = Dist(Pk, P1);
        } else {
            double t = 0, adFoot[3];
            int iEnd = 0;
            if (st_CalcDistBetweenLineAndPoint(zTol, P0, P1, Pk, &t, adFoot, &iEnd, &dDist) != 0)
                return zb::Fail(acName, 9, "st_CalcDistBetweenLineAndPoint");
        }
        if (!(dDist <= dTol)) {  // a NaN point is off the line too
            *pbOnLine = 0;
            return 0;
        }
    }
    *pbOnLine = 1;
    return 0;
}

int ap_CheckTabcyl(const ZB_TOL& zTol, double dTol, const NF_SURFACE* pz, int iDir, int* pbYes)
{
    const char* const acName = "ap_CheckTabcyl";
    *pbYes = 0;
    if (iDir != 0 && iDir != 1)
        return zb::Fail(acName, 1, "Internal error");
    double adSweep[3];
    if (ap_GetSweepVectorCandidate(zTol, pz, iDir, 0, adSweep) != 0)
        return zb::Fail(acName, 2, "ap_GetSweepVectorCandidate");
    // A row that returns to its start, or nearly, gives no usable direction. That is a no, not an
    // error, so the caller can go on to the other direction.
    if (Norm(adSweep) < dTol)
        return 0;
    // Row 0 is tested too: it gave the chord, but its inner points may still leave it.
    for (int r = 0; r < RowCount(pz, iDir); ++r) {
        int bOnLine = 0;
        if (ap_CheckSweepVector(zTol, dTol, pz, iDir, r, adSweep, &bOnLine) != 0)
            return zb::Fail(acName, 3, "Weight is zero");
        if (!bOnLine)
            return 0;
    }
    *pbYes = 1;
    return 0;
}

int ap_CreateTabCyl(const ZB_TOL& zTol, const NF_SURFACE* pz, int iDir, NF_TABCYL** ppzTabCyl)
{
    const char* const acName = "ap_CreateTabCyl";
    double adSweep[3], adUnit[3];
    if (ap_GetSweepVectorCandidate(zTol, pz, iDir, 0, adSweep) != 0)
        return zb::Fail(acName, 1, "ap_GetSweepVectorCandidate");
    // hxVecNrm returns the length and fills the unit vector. The record keeps them apart: the
    // vector gives the direction, the heights 0 to dLength the extent.
    const double dLength = hxVecNrm(zTol.undflw, adSweep, adUnit);
    if (dLength < zTol.undflw || dLength == 0.0)
        return zb::Fail(acName, 2, "Degenerated?");
    // The profile runs across the sweep, along the first row of the other
    // direction.
    const double us = pz->uknot[pz->uord - 1], vs = pz->vknot[pz->vord - 1];
    CurveHolder zProfile;
    if (nfcNbsUvv(&zTol, iDir == 1 ? 2 : 1, us, vs, pz, zProfile.Out()) != 0)
        return zb::Fail(acName, 3, "nfNbsUvv");
    double t0 = 0, t1 = 0;
    ac_GetNbcParamRange(zProfile.Get(), &t0, &t1);
    if (nfSetTab(adUnit, zProfile.Get(), t0, t1, 0.0, dLength, ppzTabCyl) != 0)
        return zb::Fail(acName, 4, "nfSetTab");
    return 0;
}

// Orders of at least 2 with at least as many points give each row two or more points, so a chord
// has two separate ends to be taken from.
bool IsUsable(const NF_SURFACE* pz)
{
    return pz->uknot != nullptr && pz->vknot != nullptr && pz->cpnt != nullptr && pz->uord >= 2 && pz->vord >= 2 &&
           pz->uord <= ZB_MAXORD && pz->vord <= ZB_MAXORD && pz->ucpnt >= pz->uord && pz->vcpnt >= pz->vord;
}

} // namespace

extern "C" int nfApNfTc(const ZB_TOL* pzTol, double dTol, const NF_SURFACE* pzSrf, int* pbYes, NF_TABCYL** ppzTabCyl,
                        int* piDir)
{
    if (pbYes == nullptr)
        return zb::Fail(kName, 1, "illegal inputs ( yesno )");
    *pbYes = 0;
    // Cleared before the surface is looked at, so a refused call also leaves no, null and -1.
    Put(ppzTabCyl, static_cast<NF_TABCYL*>(nullptr));
    Put(piDir, -1);
    if (pzSrf == nullptr || pzTol == nullptr || !IsUsable(pzSrf))
        return zb::Fail(kName, 2, "illegal inputs ( surf )");
    const ZB_TOL& zTol = *pzTol;
    int bClosedU = 0, bClosedV = 0;
    if (nfCkCycl(&zTol, pzSrf, &bClosedU, &bClosedV) != 0)
        return zb::Fail(kName, 3, "nfCkCycl");
    // In a closed direction the rows end where they began and their chord vanishes, so neither
    // direction could serve as the sweep.
    if (bClosedU == 1 && bClosedV == 1)
        return 0;
    // The direction whose rows hold fewer points first.
    const int aiDir[2] = {pzSrf->vcpnt < pzSrf->ucpnt ? 1 : 0, pzSrf->vcpnt < pzSrf->ucpnt ? 0 : 1};
    for (int iTry = 0; iTry < 2; ++iTry) {
        int bYes = 0;
        if (ap_CheckTabcyl(zTol, dTol, pzSrf, aiDir[iTry], &bYes) != 0)
            return zb::Fail(kName, 4 + iTry, "ap_CheckTabcyl");
        if (!bYes)
            continue;
        // The record comes before the flag, so a failed build leaves the answer at 0.
        if (ppzTabCyl != nullptr && ap_CreateTabCyl(zTol, pzSrf, aiDir[iTry], ppzTabCyl) != 0)
            return zb::Fail(kName, 6, "ap_CreateTabCyl");
        *pbYes = 1;
        Put(piDir, aiDir[iTry]);
        return 0;
    }
    return 0;
}
