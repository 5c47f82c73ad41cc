/*
 * Finds which parameter direction of a revolved surface turns about the axis: 1 for v, 0 for u, -1
 * when undecided. The surface type selects a test on orders, circle centres or circle normals; if
 * that leaves -1, a general test looks for the family of iso curves that are circles about one
 * axis. Helical surfaces use a variant of the general test and have no fallback. Family 0 holds
 * the curves at fixed u, which run along v, so a match there means direction 1.
 */
#include "gr_geometry/routines/intersection/gr_CheckRotDir.h"

#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetCircleParams.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/evaluation/gr_SamplePointsOnCurve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/gr_CheckRotDir";

// Turns a fraction of the range into a parameter, so that sampling does not depend on the knot
// range: with us 2 and ue 6, U(0.25) is 3.
struct Ranges {
    double us, ue, vs, ve;
    double U(double f) const { return us + f * (ue - us); }
    double V(double f) const { return vs + f * (ve - vs); }
};

// Frees an iso curve on every path.
struct Iso {
    // Owned by this object. Copying an Iso would free the same curve twice, so callers fill p in
    // place.
    NW_CURVE* p = nullptr;
    ~Iso() { nwFreNbs(&p); }
};

using hx::Dist;
using hx::Cross;
using hx::Dot;

// iFamily 0: the curve at u = p (running along v); 1: at v = p.
int st_IsoCurve(const NF_SURFACE* pzSurface, int iFamily, double p, NW_CURVE** ppz)
{
    return iFamily == 0 ? nfVisoCv(pzSurface, p, ppz) : nfUisoCv(pzSurface, p, ppz);
}

// A cylinder or cone is straight in one direction, and order 2 marks it; the other direction
// turns. ku 2 gives 1, even if kv is 2 as well. If neither order is 2, as for a line of raised
// degree, the result is -1 and the caller goes on to the general test.
int st_CheckRotDirOfRevolvedLine(const NF_SURFACE* pzSurface, int32_t* piDir)
{
    const char* const acName = "st_CheckRotDirOfRevolvedLine";
    int ku = 0, kv = 0;
    if (const int iRc = ac_GetNbfOrder(pzSurface, 0, &ku)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfOrder", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = ac_GetNbfOrder(pzSurface, 1, &kv)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfOrder", s_acFile, __LINE__);
        return iRc;
    }
    *piDir = ku == 2 ? 1 : kv == 2 ? 0 : -1;
    return 0;
}

// Fetches centre and normal of two circles of one family. Iso failures become 11 or 12 for family
// 0 and 13 or 14 for family 1, because a null curve may come with iRc 0, which must not be
// returned as success.
int st_Get2CircleParam(const double adTol[3], const NF_SURFACE* pzSurface, int iFamily, double p1, double p2,
                       double adC1[3], double adC2[3], double adN1[3], double adN2[3])
{
    const char* const acName = "st_Get2CircleParam";
    Iso a, b;
    if (const int iRc = st_IsoCurve(pzSurface, iFamily, p1, &a.p); iRc != 0 || a.p == nullptr) {
        gr_ErrorPush(acName, iRc, iFamily == 0 ? "nfVisoCv" : "nfUisoCv", s_acFile, __LINE__);
        return iFamily == 0 ? 11 : 13;
    }
    if (const int iRc = st_IsoCurve(pzSurface, iFamily, p2, &b.p); iRc != 0 || b.p == nullptr) {
        gr_ErrorPush(acName, iRc, iFamily == 0 ? "nfVisoCv" : "nfUisoCv", s_acFile, __LINE__);
        return iFamily == 0 ? 12 : 14;
    }
    double u[3];
    if (const int iRc = gr_GetCircleParams(adTol, a.p, adC1, u, adN1, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_GetCircleParams", s_acFile, __LINE__);
        return 21;
    }
    if (const int iRc = gr_GetCircleParams(adTol, b.p, adC2, u, adN2, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "gr_GetCircleParams", s_acFile, __LINE__);
        return iRc;
    }
    return 0;
}

// Meridians of a sphere share its centre, while the centres of parallels are spread along the
// axis. Coinciding centres at fixed u therefore mean that u turns (0), and at fixed v that v turns
// (1).
int st_CheckRotDirOfSphere(const double adTol[3], const NF_SURFACE* pzSurface, double u1, double u2, double v1,
                           double v2, int32_t* piDir)
{
    const char* const acName = "st_CheckRotDirOfSphere";
    *piDir = -1;
    double c1[3], c2[3], n1[3], n2[3];
    if (const int iRc = st_Get2CircleParam(adTol, pzSurface, 0, u1, u2, c1, c2, n1, n2)) {
        gr_ErrorPush(acName, iRc, "st_Get2CircleParam", s_acFile, __LINE__);
        return iRc;
    }
    const double e = Dist(c1, c2);
    // Normals are the second criterion, used when both centre distances reach adTol[2]: parallels
    // have parallel normals, meridians in general do not.
    int32_t iParU = -1, iParV = -1;
    if (const int iRc = gr_chkpar(adTol, 0.5, n1, n2, &iParU)) {
        gr_ErrorPush(acName, iRc, "gr_chkpar", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = st_Get2CircleParam(adTol, pzSurface, 1, v1, v2, c1, c2, n1, n2)) {
        gr_ErrorPush(acName, iRc, "st_Get2CircleParam", s_acFile, __LINE__);
        return iRc;
    }
    const double h = Dist(c1, c2);
    if (const int iRc = gr_chkpar(adTol, 0.5, n1, n2, &iParV)) {
        gr_ErrorPush(acName, iRc, "gr_chkpar", s_acFile, __LINE__);
        return iRc;
    }
    const double t = adTol[2];
    // When both pairs coincide within t, the larger distance marks the parallels: e 0.004 and h
    // 0.001 with t 0.01 give 1.
    if (e < t && h < t)
        *piDir = e >= h ? 1 : 0;
    else if (e < t)
        *piDir = 0;
    else if (h < t)
        *piDir = 1;
    else if (iParU == 1 && iParV == 0)
        *piDir = 1;
    else if (iParU == 0 && iParV == 1)
        *piDir = 0;
    return 0;
}

// Circles swept by the turn of a torus lie in parallel planes, while its cross-sections swing
// round with the angle. The family whose three normals agree is the turning one. A return of 0
// with *piDir at -1 means undecided.
int st_CheckRotDirOfTorus(const double adTol[3], const NF_SURFACE* pzSurface, const double adU[3],
                          const double adV[3], int32_t* piDir)
{
    const char* const acName = "st_CheckRotDirOfTorus";
    *piDir = -1;
    double aadC[6][3], aadA[6][3], aadN[6][3], adR[6];
    for (int k = 0; k < 6; ++k) {
        // Local to the loop body, so each curve is freed before the next is made. The circle data
        // stays: entries 0 to 2 for fixed u, 3 to 5 for fixed v.
        Iso c;
        const int iFamily = k < 3 ? 0 : 1;
        const double p = k < 3 ? adU[k] : adV[k - 3];
        if (const int iRc = st_IsoCurve(pzSurface, iFamily, p, &c.p); iRc != 0 || c.p == nullptr) {
            gr_ErrorPush(acName, iRc, iFamily == 0 ? "nfVisoCv" : "nfUisoCv", s_acFile, __LINE__);
            return iRc != 0 ? iRc : 11;
        }
        if (const int iRc = gr_GetCircleParams(adTol, c.p, aadC[k], aadA[k], aadN[k], nullptr, &adR[k])) {
            gr_ErrorPush(acName, iRc, "gr_GetCircleParams", s_acFile, __LINE__);
            return iRc;
        }
    }
    // The angle is the fitting value over a radius: a vanishing radius decides nothing.
    const double t = adTol[2];
    const double dRv1 = adR[3], dRu1 = adR[0];
    // The negated comparison also rejects a NaN radius. For t 0.01 and radius 2 the angle used
    // below is 0.005.
    if (!(dRv1 > adTol[1]) || !(dRu1 > adTol[1])) {
        gr_ErrorPush(acName, 31, "radius of an iso circle is zero", s_acFile, __LINE__);
        return 31;
    }
    int32_t iPar = -1, iPar2 = -1;
    if (const int iRc = gr_chkpar(adTol, t / dRv1, aadN[0], aadN[1], &iPar)) {
        gr_ErrorPush(acName, iRc, "gr_chkpar", s_acFile, __LINE__);
        return iRc;
    }
    // Cross-sections half a turn apart have parallel normals too, so the third curve must agree as
    // well; if it does not, -1 is returned without trying the other family.
    if (iPar == 1) {
        if (const int iRc = gr_chkpar(adTol, t / dRv1, aadN[0], aadN[2], &iPar2)) {
            gr_ErrorPush(acName, iRc, "gr_chkpar", s_acFile, __LINE__);
            return iRc;
        }
        *piDir = iPar2 == 1 ? 1 : -1;
        return 0;
    }
    if (const int iRc = gr_chkpar(adTol, t / dRu1, aadN[3], aadN[4], &iPar)) {
        gr_ErrorPush(acName, iRc, "gr_chkpar", s_acFile, __LINE__);
        return iRc;
    }
    if (iPar == 1) {
        if (const int iRc = gr_chkpar(adTol, t / dRu1, aadN[3], aadN[5], &iPar2)) {
            gr_ErrorPush(acName, iRc, "gr_chkpar", s_acFile, __LINE__);
            return iRc;
        }
        *piDir = iPar2 == 1 ? 0 : -1;
    }
    return 0;
}

// Axial spread plus radial spread of the curve's samples about the axis
// (unit direction).
int st_CheckGapForRotationAxis(const double adTol[3], NW_CURVE* pzCurve, const double adPoint[3],
                               const double adDir[3], double* pdGap)
{
    const char* const acName = "st_CheckGapForRotationAxis";
    int32_t n = 0;
    double* adT = nullptr;
    if (const int iRc = gr_SamplePointsOnCurve(adTol[1], pzCurve, 3, &n, &adT)) {
        gr_ErrorPush(acName, iRc, "gr_SamplePointsOnCurve", s_acFile, __LINE__);
        return iRc;
    }
    double dAMin = 0, dAMax = 0, dRMin = 0, dRMax = 0;
    for (int32_t i = 0; i < n; ++i) {
        double q[3];
        if (const int iRc = gr_gtptvc(adTol, 0, adT[i], pzCurve, q, nullptr, nullptr)) {
            // The sample array is owned here and must be freed on this early return too.
            ts_free(reinterpret_cast<void**>(&adT));
            gr_ErrorPush(acName, iRc, "gr_gtptvc", s_acFile, __LINE__);
            return iRc;
        }
        const double d[3] = {q[0] - adPoint[0], q[1] - adPoint[1], q[2] - adPoint[2]};
        double x[3];
        Cross(adDir, d, x);
        // Splits the offset into the distance r from the axis and the height a along it. A circle
        // about the axis keeps both constant, so its gap is 0. A circle of radius 1 in a
        // perpendicular plane, centred 0.1 off the axis, has r from 0.9 to 1.1 and a gap of 0.2.
        const double r = std::sqrt(Dot(x, x)), a = Dot(adDir, d);
        // The first sample sets all four limits; the initial zeros would otherwise be counted in
        // the spread.
        dAMin = i == 0 ? a : std::min(dAMin, a);
        dAMax = i == 0 ? a : std::max(dAMax, a);
        dRMin = i == 0 ? r : std::min(dRMin, r);
        dRMax = i == 0 ? r : std::max(dRMax, r);
    }
    ts_free(reinterpret_cast<void**>(&adT));
    *pdGap = (dAMax - dAMin) + (dRMax - dRMin);
    return 0;
}

// One family of st_CheckRotDirOfRvl / st_CheckRotDirOfHelix: *pbOk when the
// curves at 10% and 90% are circles (helices) about one axis, *pdGap the
// spread of the second about the axis of the first.
int st_FamilyAboutAxis(const double adTol[3], double a, NF_SURFACE* pzSurface, int iFamily, const Ranges& r,
                       bool bHelix, bool* pbOk, double* pdGap)
{
    const char* const acName = bHelix ? "st_CheckRotDirOfHelix" : "st_CheckRotDirOfRvl";
    *pbOk = false;
    Iso c[2];
    double aadC[2][3], aadU[2][3], aadV[2][3];
    for (int k = 0; k < 2; ++k) {
        const double f = k == 0 ? 0.1 : 0.9;
        const double p = iFamily == 0 ? r.U(f) : r.V(f);
        if (const int iRc = st_IsoCurve(pzSurface, iFamily, p, &c[k].p); iRc != 0 || c[k].p == nullptr) {
            gr_ErrorPush(acName, iRc, iFamily == 0 ? "nfVisoCv" : "nfUisoCv", s_acFile, __LINE__);
            return iRc != 0 ? iRc : 11;
        }
        int32_t iIs = 0;
        double dR = 0.0, dE = 0.0, dP = 0.0;
        if (bHelix) {
            // A failed helix test counts as "not a helix" and its error is cleared, whereas a
            // failed circle test ends the call.
            if (const int iRc = gr_CrvIsHelical(adTol, c[k].p, &iIs, aadC[k], aadU[k], aadV[k], &dR, &dE, &dP)) {
                gr_ErrorClear(acName, iRc, "gr_CrvIsHelical", s_acFile, __LINE__);
                iIs = 0;
            }
        } else if (const int iRc = gr_CrvIsCircle(adTol, c[k].p, &iIs, aadC[k], aadU[k], aadV[k], &dR, &dE)) {
            gr_ErrorPush(acName, iRc, "gr_CrvIsCircle", s_acFile, __LINE__);
            return iRc;
        }
        // *pdGap is not written on a negative answer like this one, so it has a meaning only when
        // *pbOk is true.
        if (iIs != 1)
            return 0;
    }
    double n[3], adN[3];
    Cross(aadU[0], aadV[0], n);
    if (hxVecNrm(adTol[1], n, adN) == 0.0)
        return 0;
    // Both in-plane vectors of the second curve must be square to the first curve's axis. For unit
    // vectors the dot product is the sine of the tilt, so a limit of 1 degree allows about
    // 0.01745.
    if (!(std::fabs(Dot(aadU[1], adN)) < a && std::fabs(Dot(aadV[1], adN)) < a))
        return 0;
    double dGap = 0.0;
    // A helix climbs along its axis, so its axial spread would count as a gap; the distance of its
    // centre from the axis is used instead. Circles fall back on the same distance when sampling
    // fails.
    if (bHelix || st_CheckGapForRotationAxis(adTol, c[1].p, aadC[0], adN, &dGap) != 0) {
        if (!bHelix)
            gr_ErrorClear(acName, 1, "st_CheckGapForRotationAxis", s_acFile, __LINE__);
        if (const int iRc = hxVecPtL(adTol[1], aadC[1], aadC[0], adN, nullptr, &dGap)) {
            gr_ErrorPush(acName, iRc, "hxVecPtL", s_acFile, __LINE__);
            return iRc;
        }
    }
    *pbOk = dGap < adTol[2];
    *pdGap = dGap;
    return 0;
}

int st_CheckRotDirOfAxis(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, const Ranges& r,
                         bool bHelix, int32_t* piDir)
{
    *piDir = -1;
    const double a = dAngleDeg * M_PI / 180.0;
    bool bU = false, bV = false;
    double dGapU = 0.0, dGapV = 0.0;
    if (const int iRc = st_FamilyAboutAxis(adTol, a, pzSurface, 0, r, bHelix, &bU, &dGapU))
        return iRc;
    if (const int iRc = st_FamilyAboutAxis(adTol, a, pzSurface, 1, r, bHelix, &bV, &dGapV))
        return iRc;
    // If both families qualify, the tighter one wins and a tie goes to 1: gaps of 0.000001 for U
    // and 0.000004 for V give 1.
    if (bU && bV)
        *piDir = dGapU <= dGapV ? 1 : 0;
    else if (bU)
        *piDir = 1;
    else if (bV)
        *piDir = 0;
    return 0;
}

} // namespace

int32_t gr_CheckRotDir(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, int32_t* piDir)
{
    const char* const acName = "gr_CheckRotDir";
    // Set before the null check, so the out holds -1 on the error returns that follow.
    if (piDir != nullptr)
        *piDir = -1;
    if (adTol == nullptr || pzSurface == nullptr || piDir == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    Ranges r{};
    if (const int iRc = gr_GetSurfParamRange(pzSurface, &r.us, &r.ue, &r.vs, &r.ve)) {
        gr_ErrorPush(acName, iRc, "gr_GetSurfParamRange", s_acFile, __LINE__);
        return iRc;
    }
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfType", s_acFile, __LINE__);
        return iRc;
    }
    int32_t iDir = -1;
    switch (iType) {
    case NF_TYPE_CYLINDER:
    case NF_TYPE_CONE:
        if (const int iRc = st_CheckRotDirOfRevolvedLine(pzSurface, &iDir)) {
            gr_ErrorPush(acName, iRc, "st_CheckRotDirOfRevolvedLine", s_acFile, __LINE__);
            return iRc;
        }
        break;
    case NF_TYPE_SPHERE:
        if (const int iRc =
                st_CheckRotDirOfSphere(adTol, pzSurface, r.U(0.25), r.U(0.75), r.V(0.25), r.V(0.75), &iDir)) {
            gr_ErrorPush(acName, iRc, "st_CheckRotDirOfSphere", s_acFile, __LINE__);
            return iRc;
        }
        // Meridians half a turn apart lie in one plane and have parallel normals. 0.4 and 0.75 are
        // 0.35 of the range apart, about 126 degrees on a full turn with even parameters, which
        // avoids that case.
        if (iDir == -1) {
            if (const int iRc =
                    st_CheckRotDirOfSphere(adTol, pzSurface, r.U(0.4), r.U(0.75), r.V(0.4), r.V(0.75), &iDir)) {
                gr_ErrorPush(acName, iRc, "st_CheckRotDirOfSphere", s_acFile, __LINE__);
                return iRc;
            }
        }
        break;
    case NF_TYPE_TORUS: {
        const double adU1[3] = {r.U(0.25), r.U(0.5), r.U(0.75)}, adV1[3] = {r.V(0.25), r.V(0.5), r.V(0.75)};
        // The second set of samples is tried only after an error, such as a vanishing radius. An
        // undecided -1 goes straight to the general test.
        if (const int iRc = st_CheckRotDirOfTorus(adTol, pzSurface, adU1, adV1, &iDir)) {
            gr_ErrorClear(acName, iRc, "st_CheckRotDirOfTorus", s_acFile, __LINE__);
            const double adU2[3] = {r.U(0.4), r.U(0.6), r.U(0.8)}, adV2[3] = {r.V(0.4), r.V(0.6), r.V(0.8)};
            if (const int iRc2 = st_CheckRotDirOfTorus(adTol, pzSurface, adU2, adV2, &iDir)) {
                gr_ErrorPush(acName, iRc2, "st_CheckRotDirOfTorus", s_acFile, __LINE__);
                return iRc2;
            }
        }
        break;
    }
    // Returns from inside the case, because the general test below asks for circles, not helices.
    case NF_TYPE_HELIX:
        if (const int iRc = st_CheckRotDirOfAxis(adTol, dAngleDeg, pzSurface, r, true, &iDir)) {
            gr_ErrorPush(acName, iRc, "st_CheckRotDirOfHelix", s_acFile, __LINE__);
            return iRc;
        }
        *piDir = iDir;
        return iDir == -1 ? 1 : 0;
    case NF_TYPE_REVOLUTION:
        break;
    default:
        gr_ErrorPush(acName, 2, "not revolved surface", s_acFile, __LINE__);
        return 2;
    }
    if (iDir == -1) {
        if (const int iRc = st_CheckRotDirOfAxis(adTol, dAngleDeg, pzSurface, r, false, &iDir)) {
            gr_ErrorPush(acName, iRc, "st_CheckRotDirOfRvl", s_acFile, __LINE__);
            return iRc;
        }
    }
    *piDir = iDir;
    // Undecided gives 1, the same code as a null argument, but this function pushes no error for
    // it.
    return iDir == -1 ? 1 : 0;
}
