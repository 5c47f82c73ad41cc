/*
 * Divides surfaces and faces that close on themselves, in one body or in every loaded body.
 * Surfaces without faces are cut at 0.5 in each closed direction. Faces are either divided in
 * repeated passes until a pass makes no new face, or handled by angle: a face spanning about half
 * a turn or less only gets its surface trimmed to a half turn, and a wider one is broken at angle
 * pi. The angle route measures the face's span round an axis, or round a torus tube, and turns
 * angles into surface parameters by projecting a constructed point onto the surface.
 */
#include "vuq_cleaner/topology_repair/ax_DivideAllClosedSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"
#include "ts_utility/ts_angle.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_ProjectPointOnPlane.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_division/df_DivideSurfaceAtParameter.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_topology/seam_pole/ax_CalcAngleSpanOfFaceAroundAxis.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const ISO = "st_DivideClosedIsoSurface";
const char* const FACE = "st_DivideClosedFace";
const char* const KEEP = "st_DivideClosedSurfaceWithoutBreakingFaceIfPossible";
const char* const ANGLE = "st_CalcParamFromAngle";
const char* const BODY = "ax_DivideAllClosedSurfaceInBody";

const double ST_PI = 3.14159265358979323846;
// Upper bound on the face passes, so that the loop ends even if every pass keeps making faces.
const int ST_MAX_FACE_PASS = 6;
const int ST_TYPE_TORUS = 5;

bool st_Closed(int iFlag) { return iFlag == 1 || iFlag == 2; }

// The result must not share storage with a or b, because c[0] is written while a[0] and b[0] are
// still to be read.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

// Handles only surfaces that no face uses; one with faces returns 0 untouched and is left to the
// face routines.
int st_DivideClosedIsoSurface(AX_ELEMENT* pzTSur)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int iFaces = ax_GetTSurAllFace(pzTSur, &nFace, &apzFace);
    // Freed before the code is checked, so the array is released on the failing path too. Only the
    // count is needed.
    ax_free(reinterpret_cast<void**>(&apzFace));
    if (iFaces != 0)
        return st_StepFail(ISO, 5, iFaces, "ax_GetTSurAllFace");
    if (nFace > 0)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), adTol))
        return st_StepFail(ISO, 1, iRc, "ax_GetModelCalcTolerances");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(ISO, 2, iRc, "ax_GetTSurGeometryPtr");
    int iU = 0, iV = 0;
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 0, &iU))
        return st_StepFail(ISO, 3, iRc, "ac_GetNbfOpnCls");
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 1, &iV))
        return st_StepFail(ISO, 4, iRc, "ac_GetNbfOpnCls");
    AX_ELEMENT* apzHalf[2] = {nullptr, nullptr};
    // A surface closed in both directions ends as four pieces: the cut in direction 1 gives two
    // halves, and each is then cut in direction 2. The open/closed query numbers the directions 0
    // and 1, while the dividing call numbers them 1 and 2.
    if (st_Closed(iU)) {
        if (const int iRc = df_DivideSurfaceAtParameter(adTol, pzTSur, 1, 0.5, &apzHalf[0], &apzHalf[1]))
            return st_StepFail(ISO, 11, iRc, "df_DivideSurfaceAtParameter");
        if (!st_Closed(iV))
            return 0;
        AX_ELEMENT* apzQuarter[2] = {nullptr, nullptr};
        // A failure here does not return, so the second half is still divided. Only a failure on
        // that half gives the walk a non-zero code.
        if (const int iRc = df_DivideSurfaceAtParameter(adTol, apzHalf[0], 2, 0.5, &apzQuarter[0], &apzQuarter[1]))
            st_StepFail(ISO, 12, iRc, "df_DivideSurfaceAtParameter");
        if (const int iRc = df_DivideSurfaceAtParameter(adTol, apzHalf[1], 2, 0.5, &apzQuarter[0], &apzQuarter[1]))
            return st_StepFail(ISO, 13, iRc, "df_DivideSurfaceAtParameter");
        return 0;
    }
    if (st_Closed(iV)) {
        if (const int iRc = df_DivideSurfaceAtParameter(adTol, pzTSur, 2, 0.5, &apzHalf[0], &apzHalf[1]))
            return st_StepFail(ISO, 21, iRc, "df_DivideSurfaceAtParameter");
    }
    return 0;
}

// Walk callback; lData is the address of two counters. The first gathers the faces made and
// decides whether the caller runs another pass, the second counts the closed faces met, including
// those whose division then fails.
int st_DivideClosedFace(AX_ELEMENT* pzFace, int64_t lData)
{
    int32_t* aiCount = reinterpret_cast<int32_t*>(static_cast<intptr_t>(lData));
    if (pzFace == nullptr || aiCount == nullptr)
        return st_StepFail(FACE, 1, 1, "NULL pointer");
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;
    double adTol[3] = {0, 0, 0}, dTol0 = 0;
    ax_GetModelCalcTolerances(ax_GetModel(), adTol);
    ax_GetModelTolerance(ax_GetModel(), 0, &dTol0);
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(FACE, 1, iRc, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (const int iRc = gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV))
        return st_StepFail(FACE, 2, iRc, "gm_CheckNbfOpnCls");
    if (!st_Closed(iU) && !st_Closed(iV))
        return 0;
    ++aiCount[1];
    int nMade = 0;
    if (const int iRc = ax_DivideFaceWithClosedSurface(pzFace, 0, 1, &nMade, nullptr))
        return st_StepFail(FACE, 3, iRc, "ax_DivideFaceWithClosedSurface");
    aiCount[0] += nMade;
    return 0;
}

// Finds the parameter in direction iDir at which the surface reaches dAngle. It takes a sample
// point off the axis, settles a centre and a two-vector frame, places a target at the sample's
// radius and the wanted angle, and projects that target onto the surface. The other parameter
// keeps the sample's value as the start of the projection.
int st_CalcParamFromAngle(const double adTol[3], NF_SURFACE* pzSurface, double dAngle, int iDir, int bTorus,
                          int iAxisKind, const double adOrigin[3], const double adD1[3], const double adD2[3],
                          double* pdParam)
{
    if (pdParam == nullptr)
        return st_StepFail(ANGLE, AX_RC_INTERNAL, 1, "pdParam");
    if (adTol == nullptr || pzSurface == nullptr || adOrigin == nullptr || adD1 == nullptr || adD2 == nullptr)
        return st_StepFail(ANGLE, AX_RC_INTERNAL, 1, "NULL pointer");
    double dTol0 = 0;
    ax_GetTolByIndex(0, &dTol0);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
        return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "gm_GetSurfParamRange");
    double adAxis[3] = {0, 0, 0};
    st_Cross(adD1, adD2, adAxis);
    double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
    double adP[3] = {0, 0, 0}, adFoot[3] = {0, 0, 0};
    bool bGood = false;
    // A point on the axis has no radius and so no angle, as at a pole. Up to three samples are
    // tried, each halfway from the last to the upper ends: on a range of 0 to 1 they lie at 0.5,
    // 0.75 and 0.875.
    for (int i = 0; i < 3 && !bGood; ++i) {
        if (const int iRc = ax_sfvect(adTol, 0, um, vm, pzSurface, adP, nullptr, nullptr))
            return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "ax_sfvect");
        double dDist = 0, dT = 0;
        if (const int iRc = ax_PntProjLin(adP, adOrigin, adAxis, adFoot, &dDist, &dT))
            return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "ax_PntProjLin");
        bGood = dDist > adTol[0];
        if (!bGood) {
            um = (um + u1) / 2;
            vm = (vm + v1) / 2;
        }
    }
    if (!bGood)
        return st_StepFail(ANGLE, AX_RC_INTERNAL, 1, "failed to find non-degen sample point on surface");

    // The centre and frame of the rotation; by default the foot point on
    // the axis and (D1, D2).
    double adC[3] = {adFoot[0], adFoot[1], adFoot[2]};
    double adF1[3] = {adD1[0], adD1[1], adD1[2]}, adF2[3] = {adD2[0], adD2[1], adD2[2]};
    // Both cases need the torus radii dR and dr, so a surface without an analytic form fails here.
    // A plain surface of revolution round its axis skips the block and keeps the default frame.
    if (bTorus || iAxisKind != 0) {
        void* pForm = nullptr;
        if (ac_GetNbfAnalytic(pzSurface, &pForm) < 0 || pForm == nullptr)
            return st_StepFail(ANGLE, AX_RC_INTERNAL, 2, "ac_GetNbfAnalytic");
        double adO[3], adE1[3], adE2[3], adN[3], dR = 0, dr = 0, dB = 0, dE = 0, dBot = 0, dTop = 0;
        if (const int iRc = ac_GetTorusAll(static_cast<const NF_TORUS*>(pForm), adO, adE1, adE2, adN, &dR, &dr, &dB,
                                           &dE, &dBot, &dTop))
            return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "ac_GetTorusAll");
        // Dropping the sample onto the plane through the origin and normal to the axis gives the
        // radial direction along which the tube's centre must lie.
        double adQ[3] = {0, 0, 0}, dH = 0, adUnit[3] = {0, 0, 0}, adRad[3];
        if (const int iRc = ax_PntProjPln(adP, adOrigin, adAxis, adQ, &dH))
            return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "ax_PntProjPln");
        for (int k = 0; k < 3; ++k)
            adRad[k] = adQ[k] - adOrigin[k];
        if (const int iRc = hxVecUnt(adTol[1], adRad, adUnit))
            return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "hxVecUnt");
        double adPlus[3], adMinus[3];
        for (int k = 0; k < 3; ++k) {
            adPlus[k] = adOrigin[k] + dR * adUnit[k];
            adMinus[k] = adOrigin[k] - dR * adUnit[k];
        }
        // The tube's centre can lie on either side of the axis, and the right one is at distance
        // dr from the sample. With dR 1, dr 3 and a sample 2 out in the plane, the plus centre is
        // 1 away (error 2) and the minus centre 3 away (error 0), so minus wins.
        const bool bMinus = std::fabs(st_Dist(adP, adMinus) - dr) < std::fabs(st_Dist(adP, adPlus) - dr);
        if (bTorus) {
            // The radial direction is turned round together with the centre, so that it still
            // points from the axis to the tube's centre.
            if (iAxisKind != 0 && bMinus) {
                std::copy(adMinus, adMinus + 3, adC);
                for (double& d : adUnit)
                    d = -d;
            } else {
                std::copy(adPlus, adPlus + 3, adC);
            }
            // The angle now runs round the tube, in the plane of the radial direction and the
            // axis; adTurn is normal to that plane. The frame is turned by dB, the same torus
            // value that the caller subtracts from the face's angles, so both count from the same
            // start.
            double adTurn[3];
            st_Cross(adAxis, adUnit, adTurn);
            if (ax_RotateVec(adTol[1], adUnit, adTurn, dB, adF1) != 0 ||
                ax_RotateVec(adTol[1], adAxis, adTurn, dB, adF2) != 0)
                return st_StepFail(ANGLE, AX_RC_INTERNAL, 3, "ax_RotateVec");
        } else {
            // The centre stays the foot point on the axis.
            const double s = bMinus ? -1.0 : 1.0;
            // Negating both vectors is a half turn of the frame, which keeps its sense of
            // rotation.
            for (int k = 0; k < 3; ++k) {
                adF1[k] = s * adE1[k];
                adF2[k] = s * adE2[k];
            }
        }
    }
    // The sample's distance from the centre serves as the radius of the target: at angle pi the
    // target is the centre minus dLen times adF1.
    const double dLen = st_Dist(adP, adC);
    double adTarget[3];
    for (int k = 0; k < 3; ++k)
        adTarget[k] = adC[k] + dLen * (std::cos(dAngle) * adF1[k] + std::sin(dAngle) * adF2[k]);

    // The start value from whether the angle grows with the parameter.
    const double dS0 = iDir == 0 ? u0 : v0, dS1 = iDir == 0 ? u1 : v1, dMid = iDir == 0 ? um : vm;
    // A second sample, halfway from the first to the upper end, is moved in iDir only, so that the
    // change of angle between the two shows the parameter's sense.
    const double dHalf = (dMid + dS1) / 2;
    double adP2[3] = {0, 0, 0};
    if (const int iRc = ax_sfvect(adTol, 0, iDir == 0 ? dHalf : um, iDir == 0 ? vm : dHalf, pzSurface, adP2, nullptr,
                                  nullptr))
        return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "ax_sfvect");
    double adA[3], adB[3], dA = 0, dB2 = 0;
    for (int k = 0; k < 3; ++k) {
        adA[k] = adP[k] - adC[k];
        adB[k] = adP2[k] - adC[k];
    }
    if (hxVecRad2(adTol[1], adA, adF1, adF2, &dA) != 0 || hxVecRad2(adTol[1], adB, adF1, adF2, &dB2) != 0)
        return st_StepFail(ANGLE, AX_RC_INTERNAL, 4, "hxVecRad2");
    // Brought into -pi to pi, so that passing the zero angle does not look like a reversal: from
    // 350 to 80 degrees gives -270, which becomes +90, a growing angle.
    double dDiff = dB2 - dA;
    if (dDiff > ST_PI)
        dDiff -= 2 * ST_PI;
    if (dDiff < -ST_PI)
        dDiff += 2 * ST_PI;
    // Assumes for the start value that the range covers one full turn evenly. For pi/2 on a range
    // of 0 to 4, f is 0.25 and the start is 1 when the angle grows with the parameter, 3 when it
    // falls.
    const double f = dAngle / (2 * ST_PI);
    const double dStart = dDiff >= 0 ? dS0 + f * (dS1 - dS0) : dS1 - f * (dS1 - dS0);
    const double su = iDir == 0 ? dStart : um, sv = iDir == 0 ? vm : dStart;
    double adFoot2[3], u = 0, v = 0, dDist = 0;
    int iStatus = 0;
    // The projection from the start value comes first. If it fails or ends farther than dTol0 from
    // the target, the projection that takes no start value replaces its result.
    if (gm_SfPrp1(pzSurface, adTarget, su, sv, adFoot2, &u, &v, &dDist, &iStatus) != 0 || dDist > dTol0) {
        if (const int iRc = nfSfPrp0(pzSurface, adTarget, adFoot2, &u, &v, &dDist, &iStatus))
            return st_StepFail(ANGLE, AX_RC_INTERNAL, iRc, "nfSfPrp0");
    }
    *pdParam = iDir == 0 ? u : v;
    return 0;
}

// Walk callback; here lData is the direction itself, 0 for u and 1 for v, not an address.
int st_DivideClosedSurfaceWithoutBreakingFaceIfPossible(AX_ELEMENT* pzFace, int64_t lData)
{
    const int iDir = static_cast<int>(lData);
    if (pzFace == nullptr)
        return st_StepFail(KEEP, AX_RC_INTERNAL, 1, "NULL pointer");
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ax_GetFaceSurfGeometryPtr");
    int iClosed = 0;
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, iDir, &iClosed))
        return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ac_GetNbfOpnCls");
    if (!st_Closed(iClosed))
        return 0;
    int bRev = 0, iKind = 0, iRot = -1;
    double adO[3] = {0, 0, 0}, adD1[3] = {1, 0, 0}, adD2[3] = {0, 1, 0};
    // Finding no axis of revolution is no error; the face can still qualify as a torus below.
    if (ax_GetAxisOfClosedRevSrf(pzSurface, &bRev, adO, adD1, adD2, &iKind) != 0)
        bRev = 0;
    if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRot))
        return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ac_GetNbfRotationParam");
    int bTorus = 0;
    double dOffset = 0;
    // The axis frame fits only the direction that turns round it. With iRot 0, direction 0 uses
    // that frame, while direction 1 is handled only on a torus, where the angle runs round the
    // tube. Other closed surfaces return 0 unchanged.
    if (!(bRev && iDir == iRot)) {
        int iType = 0;
        if (const int iRc = ac_GetNbfType(pzSurface, &iType))
            return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ac_GetNbfType");
        if (iType != ST_TYPE_TORUS)
            return 0;
        void* pForm = nullptr;
        if (ac_GetNbfAnalytic(pzSurface, &pForm) < 0 || pForm == nullptr)
            return 0;
        double adN[3], dR = 0, dr = 0, dEnd = 0, dBot = 0, dTop = 0;
        if (const int iRc = ac_GetTorusAll(static_cast<const NF_TORUS*>(pForm), adO, adD1, adD2, adN, &dR, &dr,
                                           &dOffset, &dEnd, &dBot, &dTop))
            return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ac_GetTorusAll");
        bTorus = 1;
    }
    double dBegin = 0, dEnd = 0, dRadius = 0;
    if (const int iRc = ax_CalcAngleSpanOfFaceAroundAxis(pzFace, bTorus, iKind, adO, adD1, adD2, &dBegin, &dEnd,
                                                          &dRadius))
        return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ax_CalcAngleSpanOfFaceAroundAxis");
    // dOffset is the torus's start angle and stays 0 for the rotation round the axis.
    dBegin -= dOffset;
    dEnd -= dOffset;
    // Both ends move by the same full turns, so the span is kept while its start is brought into 0
    // to 2 pi: -3 pi/2 to -pi becomes pi/2 to pi. Each loop makes at most eight turns.
    for (int i = 0; i < 8 && dBegin > 2 * ST_PI; ++i) {
        dBegin -= 2 * ST_PI;
        dEnd -= 2 * ST_PI;
    }
    for (int i = 0; i < 8 && dBegin < 0; ++i) {
        dBegin += 2 * ST_PI;
        dEnd += 2 * ST_PI;
    }
    // A tolerance divided by the radius is an angle, so the slack over pi shrinks as the face gets
    // larger: 0.01 at radius 10 allows 0.001 radian. The lower bound on the divisor keeps a tiny
    // radius from dividing by zero.
    if (dEnd - dBegin < adTol[2] / std::max(adTol[1], dRadius) + ST_PI) {
        // The window is half a turn wide round the middle of the face's span and is shifted, not
        // shortened, to stay within 0 to 2 pi. A span of 0.2 to 1.0 has its middle at 0.6, so the
        // window would start near -0.97 and becomes 0 to pi.
        const double m = (dBegin + dEnd) / 2;
        double a0 = m - ST_PI / 2, a1 = m + ST_PI / 2;
        if (a0 < 0) {
            a0 = 0;
            a1 = ST_PI;
        } else if (a1 > 2 * ST_PI) {
            a0 = ST_PI;
            a1 = 2 * ST_PI;
        }
        double t0 = 0, t1 = 0;
        if (st_CalcParamFromAngle(adTol, pzSurface, a0, iDir, bTorus, iKind, adO, adD1, adD2, &t0) != 0 ||
            st_CalcParamFromAngle(adTol, pzSurface, a1, iDir, bTorus, iKind, adO, adD1, adD2, &t1) != 0)
            return st_StepFail(KEEP, AX_RC_INTERNAL, 2, ANGLE);
        // Where the parameter falls as the angle grows, the two ends come out reversed, and the
        // trim is given them in rising order.
        if (t1 < t0)
            std::swap(t0, t1);
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
            return st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "gm_GetSurfParamRange");
        // Only the closed direction is narrowed; the other one gets its full range back.
        const int iRc = iDir == 0 ? ax_TrimSurfaceByParameter(adTol, pzFace, t0, t1, v0, v1)
                                  : ax_TrimSurfaceByParameter(adTol, pzFace, u0, u1, t0, t1);
        return iRc != 0 ? st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ax_TrimSurfaceByParameter") : 0;
    }
    double t = 0;
    // Too wide for a half turn, so the face is cut at angle pi, the middle of the full turn. The
    // break call gets one parameter for iDir, and a count of 0 with a null list for the other
    // direction.
    if (st_CalcParamFromAngle(adTol, pzSurface, ST_PI, iDir, bTorus, iKind, adO, adD1, adD2, &t) != 0)
        return st_StepFail(KEEP, AX_RC_INTERNAL, 2, ANGLE);
    int nFace = 0;
    const int iRc = ax_BreakFaceAtMultipleParamsAtATime2(pzFace, 2, 0, 0, iDir == 0 ? 1 : 0, iDir == 0 ? &t : nullptr,
                                                         iDir == 0 ? 0 : 1, iDir == 0 ? nullptr : &t, nullptr, &nFace,
                                                         nullptr);
    return iRc != 0 ? st_StepFail(KEEP, AX_RC_INTERNAL, iRc, "ax_BreakFaceAtMultipleParamsAtATime2") : 0;
}

int st_DivideClosedSurfaceWithoutBreakingFaceIfPossibleInBody(AX_ELEMENT* pzBody)
{
    // One complete walk per direction, u before v. A walk that fails is cleared from the error
    // state and does not stop the next, so this always returns 0 and the caller's result does not
    // show it.
    for (int64_t iDir = 0; iDir < 2; ++iDir)
        if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE,
                                                              st_DivideClosedSurfaceWithoutBreakingFaceIfPossible,
                                                              AX_WALK_GO_ON, iDir, AX_STEP_PROGRESS_FROM,
                                                              AX_STEP_PROGRESS_TO))
            ax_ErrorClear(KEEP, iRc, "ax_DoForAllWithDataByTableCheckPB", __FILE__, __LINE__);
    return 0;
}

int ax_DivideAllClosedSurfaceInBody(AX_ELEMENT* pzBody, int iType)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(BODY, 1, "ax_SetCurrentBody");
    // Codes are joined bit by bit, so a non-zero result says that something failed but not what: 5
    // and 2 together give 7.
    int iRet = 0;
    // Type 2 leaves out the surfaces without faces. Type 3 handles them and then takes the angle
    // route in place of the passes below, which serve all other types.
    if (iType != 2)
        iRet |= ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_DivideClosedIsoSurface, AX_WALK_GO_ON,
                                     AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    if (iType == 3)
        return iRet | st_DivideClosedSurfaceWithoutBreakingFaceIfPossibleInBody(pzBody);
    // A further pass gives the faces made by the last one their own check, since a piece may still
    // be closed in the other direction. The counters start at 0 in each pass, and the first pass
    // that makes no face ends the loop.
    for (int i = 0; i < ST_MAX_FACE_PASS; ++i) {
        int32_t aiCount[2] = {0, 0};
        iRet |= ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_DivideClosedFace, AX_WALK_GO_ON,
                                                  static_cast<int64_t>(reinterpret_cast<intptr_t>(aiCount)),
                                                  AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
        if (aiCount[0] == 0)
            break;
    }
    return iRet;
}

int ax_DivideAllClosedSurface(int iType)
{
    return st_ForEachLoadedBodyWith<ax_DivideAllClosedSurfaceInBody>(iType);
}
