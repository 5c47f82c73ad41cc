/*
 * Converts a surface of revolution into a record made of an axis frame, a profile curve and an
 * angular range. A parallel that can be fitted as a circle supplies the centre, the normal and the
 * sweep. The profile at the angular start then supplies the origin and replaces the circle's u and
 * v, so the Axis structure is complete only after both steps. The angles are measured last because
 * they refer to that refined frame.
 */
#include "nurbs/analysis/nfClNfRv.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_circle.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_revolved_range.h"
#include "nurbs/analysis/na_set_forms.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <cmath>

using namespace na;

namespace {

const char* const kName = "nfClNfRv";

// The axis frame taken from one parallel.
struct Axis {
    double dParam = 0.0;  // parameter of the parallel along the profile
    double adCentre[3] = {0, 0, 0};
    // adU and adV first hold the circle's own directions and are later overwritten with directions
    // taken from the profile; adCentre and adN keep what the circle gave.
    double adU[3] = {0, 0, 0};
    double adV[3] = {0, 0, 0};
    double adN[3] = {0, 0, 0};
    // Sweep of the accepted parallel, used later for the angular range.
    double dSweep = 0.0;
};

ZB_TOL PairTol(const double adPair[2])
{
    // The pair carries no fitting tolerance, so the thread's current one completes the structure.
    return {adPair[0], adPair[1], zbGetThreadContext()->zTol.fittol};
}

// The first parallel that is a circle, tried at the middle of the profile's
// range and then a quarter and three quarters of the way along it (inside
// the range wherever it starts).
int ap_CalculateRotationAxis(const double adPair[2], NF_SURFACE* pzSrf, int iRotDir, Axis* pzAxis)
{
    const char* const acName = "ap_CalculateRotationAxis";
    if (iRotDir != 0 && iRotDir != 1)
        return zb::Fail(acName, 1, "Internal error");
    double s = 0, e = 0;
    rev::ProfileRange(rev::GetRanges(pzSrf), iRotDir, &s, &e);
    const double m = 0.5 * (s + e);
    // For a range from 2 to 6, m is 4 and the candidates are 4, 3 and 5. Measuring from s keeps
    // them inside when the range does not start at 0.
    const double adCandidate[3] = {m, s + 0.5 * (m - s), s + 1.5 * (m - s)};
    for (const double t : adCandidate) {
        CurveHolder zParallel;
        if (rev::Parallel(adPair, pzSrf, iRotDir, t, zParallel.Out()) != 0)
            return zb::Fail(acName, 2, "nfNbsUvv");
        rev::PreparePolynomial(zParallel.Get());
        double dRadius = 0.0;
        // A parallel that is no circle only moves the search to the next candidate, whereas a
        // failed extraction above ends it at once. Code 3 means that all three were refused.
        if (nwClNbCr(adPair, zParallel.Get(), pzAxis->adCentre, pzAxis->adU, pzAxis->adV, &dRadius,
                     &pzAxis->dSweep) != 0)
            continue;
        double adUxV[3];
        Cross(pzAxis->adU, pzAxis->adV, adUxV);
        if (hxVecNrm(adPair[1], adUxV, pzAxis->adN) == 0.0)
            return zb::Fail(acName, 4, "Cannot calculate rotation axis");
        // Kept because the refinement evaluates the profile at this same parameter to find u.
        pzAxis->dParam = t;
        return 0;
    }
    return zb::Fail(acName, 3, "Cannot calculate rotation axis");
}

// The origin on the axis below the profile's start, and the u direction
// towards the profile where it crosses the parallel.
int ap_RefineAxisData(const double adPair[2], const NW_CURVE* pzProfile, Axis* pzAxis, double* adOrigin)
{
    const char* const acName = "ap_RefineAxisData";
    const ZB_TOL zTol = PairTol(adPair);
    double s = 0, e = 0, S[3], T[3], d[3];
    ac_GetNbcParamRange(pzProfile, &s, &e);
    if (nwGtPtVc(&zTol, 0, s, pzProfile, S, nullptr, nullptr) != 0)
        return zb::Fail(acName, 1, "nwGtPtVc");
    // With the centre at (0, 0, 4), the normal along z and a profile starting at (1, 0, 0), the
    // component along the normal is -4 and the origin becomes (0, 0, 0).
    Sub(S, pzAxis->adCentre, d);
    AddScaled(pzAxis->adCentre, Dot(d, pzAxis->adN), pzAxis->adN, adOrigin);
    // u is taken where the profile meets the accepted circle and not at its start: a profile may
    // begin on the axis, where there is no radial direction.
    if (nwGtPtVc(&zTol, 0, pzAxis->dParam, pzProfile, T, nullptr, nullptr) != 0)
        return zb::Fail(acName, 2, "nwGtPtVc");
    double adFoot[3], adRadial[3], adNxU[3];
    Sub(T, pzAxis->adCentre, d);
    AddScaled(pzAxis->adCentre, Dot(d, pzAxis->adN), pzAxis->adN, adFoot);
    Sub(T, adFoot, adRadial);
    if (hxVecNrm(adPair[1], adRadial, pzAxis->adU) == 0.0)
        return zb::Fail(acName, 3, "Internal error");
    Cross(pzAxis->adN, pzAxis->adU, adNxU);
    if (hxVecNrm(adPair[1], adNxU, pzAxis->adV) == 0.0)
        return zb::Fail(acName, 4, "Internal error");
    return 0;
}

// The profile: the boundary curve along the axial direction, Cartesian with
// weight 1 when the surface is not rational that way.
int ap_CalculateProfileCurve(const double adPair[2], int iRotDir, NF_SURFACE* pzSrf, Axis* pzAxis, double* adOrigin,
                          CurveHolder* pzProfile, int* pbDir)
{
    const char* const acName = "ap_CalculateProfileCurve";
    if (iRotDir != 0 && iRotDir != 1)
        return zb::Fail(acName, 1, "Internal error");
    double a0 = 0, a1 = 0;
    // The profile is cut at the start of the angular range, so u, taken from it, marks that angle.
    rev::AngularRange(rev::GetRanges(pzSrf), iRotDir, &a0, &a1);
    if (rev::Profile(adPair, pzSrf, iRotDir, a0, pzProfile->Out()) != 0)
        return zb::Fail(acName, 2, "nfNbsUvv");
    NW_CURVE* pzCurve = pzProfile->Get();
    rev::PreparePolynomial(pzCurve);
    // The profile runs in the parameter that does not turn: v when the surface turns in u, and the
    // other way round.
    int iRat = iRotDir == 0 ? pzSrf->vratflg : pzSrf->uratflg;
    if (iRat == -1)
        ap_CheckRatCrv(adPair[1], pzCurve, &iRat);  // unknown on the surface: the curve's own weights decide
    const ZB_TOL zTol = PairTol(adPair);
    if (nwMdDmRtCp(&zTol, pzCurve->dim, iRat, pzCurve) != 0)
        return zb::Fail(acName, 5, "nwMdDmRtCp");
    if (iRat == 0) {
        for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
            double q[4];
            nwGetXYZW(pzCurve, i, q);
            // Written as a negated comparison so that a weight that is not a number is refused as
            // well as one too close to zero.
            if (!(std::fabs(q[3]) >= adPair[1]))
                return zb::Fail(acName, 5, "nwMdDmRtCp");
            // The coordinates read here are still multiplied by the weight: (4, 0, 6, 2) becomes
            // (2, 0, 3, 1).
            const double p[4] = {q[0] / q[3], q[1] / q[3], q[2] / q[3], 1.0};
            nwStXYZW(pzCurve, i, p);
        }
    }
    // Refinement evaluates the curve, so it has to follow the conversion of dimension and weights.
    if (ap_RefineAxisData(adPair, pzCurve, pzAxis, adOrigin) != 0)
        return zb::Fail(acName, 3, "ap_RefineAxisData");
    // The normal agrees with the frame whatever the surface's orientation.
    return ap_CheckSrfDir(pbDir);
}

} // namespace

extern "C" int ap_CheckSrfDir(int* piFlag)
{
    *piFlag = 1;
    return 0;
}

extern "C" int nfClNfRv(const double adPair[2], NF_SURFACE* pzSrf, int iRotDir, int bSweep, NF_REVOLUTION** ppzRev,
                        int* piNrmDir)
{
    if (const int iRc = rev::CheckContract(kName, ppzRev, "illegal inputs ( revp )", iRotDir))
        return iRc;
    // A null pair or surface shares code 1 and its message with a null output pointer.
    if (adPair == nullptr || pzSrf == nullptr)
        return zb::Fail(kName, 1, "illegal inputs ( revp )");
    Axis zAxis;
    if (ap_CalculateRotationAxis(adPair, pzSrf, iRotDir, &zAxis) != 0)
        return zb::Fail(kName, 4, "ap_CalculateRotationAxis");
    double adOrigin[3];
    CurveHolder zProfile;
    int bDir = 1;
    // Besides fetching the profile, this call sets adOrigin and rewrites u and v in zAxis;
    // AngleRange below depends on both.
    if (ap_CalculateProfileCurve(adPair, iRotDir, pzSrf, &zAxis, adOrigin, &zProfile, &bDir) != 0)
        return zb::Fail(kName, 5, "ap_CalculateProfileCurve");
    double dBgn = 0, dEnd = 0;
    rev::AngleRange(adPair, bSweep, zAxis.dSweep, adOrigin, zAxis.adU, zAxis.adV, zAxis.adN, pzSrf, &dBgn, &dEnd);
    double t0 = 0, t1 = 0;
    // The record gets the whole parameter range of the profile as its limits.
    ac_GetNbcParamRange(zProfile.Get(), &t0, &t1);
    NF_REVOLUTION* pzRev = nullptr;
    if (nfSetRev(adOrigin, zAxis.adU, zAxis.adV, zAxis.adN, zProfile.Get(), dBgn, dEnd, t0, t1, &pzRev) != 0)
        return zb::Fail(kName, 6, "nfSetRev");
    *ppzRev = pzRev;
    // Reached only after the record has been made, so a failed call leaves the caller's flag as it
    // was.
    Put(piNrmDir, bDir);
    return 0;
}
