/*
 * Finds faces on surfaces that shrink to a point at both ends of one direction, with the two
 * points coinciding and the surface sides there facing opposite ways, and trims the base surface
 * of such a face. The body entry passes a per-face visitor to st_TrimFacesInBody, which makes the
 * body current, reads the tolerances and walks the faces with them. Each face then goes through a
 * chain of tests, and the first one it does not meet ends the work with 0 and the face untouched.
 * Only a face that passes them all reaches ax_TrimOneFace2.
 */
#include "vuq_cleaner/face_surface_repair/ax_TrimFaceClosedProfileSubrevolutionSurfaceAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <cmath>

namespace {

const char* const NAME_FACE = "st_TrimFaceClosedProfileSubrevolutionSurfaceInFace";

// Analytic types the worker looks at: unknown and general NURBS.
enum : int { ST_TYPE_UNKNOWN = -1, ST_TYPE_GENERAL = 0 };
// Both boundaries of a direction are points.
const int ST_POLE_BOTH = 3;
// The pole flags are only reported, not stored on the surface.
const int ST_POLE_NO_STORE = 1;

// Inner half of the existence check: the walk's result is returned unchanged, so a -1 from one UV
// curve also stops the outer walk over the loops.
int st_CheckLoopUvcExistence(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvcExistence, AX_WALK_STOP_ON_NEGATIVE);
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Scaled to length 1; false for a direction shorter than dMin.
bool st_Normalise(double* a, double dMin)
{
    const double d = std::sqrt(st_Dot(a, a));
    // Written as a negated >= so that a NaN length is refused too. The separate zero test prevents
    // a division by zero when dMin is 0, as in the call for the cross product.
    if (!(d >= dMin) || d == 0.0)
        return false;
    for (int i = 0; i < 3; ++i)
        a[i] /= d;
    return true;
}

int st_TrimClosedProfile(const double adTol[3], AX_ELEMENT* pzFace)
{
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME_FACE, 1, "ax_GetTolByIndex");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_FACE, 1, "ax_GetFaceSurfGeometryPtr");
    int iType = ST_TYPE_UNKNOWN;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME_FACE, 2, "ac_GetNbfType");
    // Surfaces recognised as any other analytic type are left alone.
    if (iType != ST_TYPE_UNKNOWN && iType != ST_TYPE_GENERAL)
        return 0;
    const int iExist = st_CheckFaceUvcExistence(pzFace);
    // Negative means some UV curve has no usable 2D curve, which leaves the face alone without an
    // error; positive is a real failure and is reported.
    if (iExist < 0)
        return 0;
    if (iExist > 0)
        return st_StepFail(NAME_FACE, 3, iExist, "ax_DoForAll");

    int iUPole = 0, iVPole = 0;
    if (const int iRc = gm_CheckNbfPole2(adTol, pzSurface, ST_POLE_NO_STORE, &iUPole, &iVPole))
        return st_StepFail(NAME_FACE, 4, iRc, "gm_CheckNbfPole2");
    // Exactly one direction must have points at both ends. Flags 3 and 0 go on; 3 and 3, or 0 and
    // 0, leave the face alone.
    if ((iUPole == ST_POLE_BOTH) == (iVPole == ST_POLE_BOTH))
        return 0;
    // d is the direction the profile runs in, from one point to the other: 0 for u, 1 for v.
    const int d = iUPole == ST_POLE_BOTH ? 0 : 1;

    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1))
        return st_StepFail(NAME_FACE, 10, iRc, "gm_GetSurfParamRange");
    double adP0[3], adP1[3];
    if (const int iRc = ax_sfvect(adTol, 0, u0, v0, pzSurface, adP0, nullptr, nullptr))
        return st_StepFail(NAME_FACE, 11, iRc, "ax_sfvect");
    if (const int iRc = ax_sfvect(adTol, 0, u1, v1, pzSurface, adP1, nullptr, nullptr))
        return st_StepFail(NAME_FACE, 11, iRc, "ax_sfvect");
    // Opposite corners are enough to compare the two ends: each end boundary is a single point, so
    // with d = 0 the corner (u1, v1) is the same point as (u1, v0).
    const double adGap[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1], adP1[2] - adP0[2]};
    if (std::sqrt(st_Dot(adGap, adGap)) > dTol0)
        return 0;

    // The profile's two ends, and at each the derivative along the profile
    // (T) and across it (S).
    const double aadQ[2][2] = {{u0, v0}, {d == 0 ? u1 : u0, d == 0 ? v0 : v1}};
    double aadT[2][3], aadS[2][3];
    for (int i = 0; i < 2; ++i) {
        double adSu[3], adSv[3];
        if (const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, aadQ[i], nullptr, adSu, adSv, nullptr))
            return st_StepFail(NAME_FACE, 12, iRc, "gm_GetVectorsOnSrf");
        // Swapped by d, so that T follows the profile and S crosses it whichever parameter the
        // profile runs in.
        double* pdT = d == 0 ? adSu : adSv;
        double* pdS = d == 0 ? adSv : adSu;
        // Without both directions the sides cannot be compared, so a vector shorter than adTol[1]
        // gives a warning and 0, not a failure code.
        if (!st_Normalise(pdT, adTol[1]) || !st_Normalise(pdS, adTol[1])) {
            ax_Warn(NAME_FACE, 12, "hxVecNrm");
            return 0;
        }
        for (int k = 0; k < 3; ++k)
            aadT[i][k] = pdT[k], aadS[i][k] = pdS[k];
    }
    // Normal of the plane spanned by the two end tangents. They have length 1, so its length is
    // the sine of the angle between them.
    double adN[3] = {aadT[0][1] * aadT[1][2] - aadT[0][2] * aadT[1][1],
                     aadT[0][2] * aadT[1][0] - aadT[0][0] * aadT[1][2],
                     aadT[0][0] * aadT[1][1] - aadT[0][1] * aadT[1][0]};
    double dFold = 0.0;
    // Parallel tangents span no plane, so the cross directions are compared with each other
    // directly.
    if (std::sqrt(st_Dot(adN, adN)) < dTol0) {
        dFold = st_Dot(aadS[0], aadS[1]);
    } else {
        st_Normalise(adN, 0.0);
        // Negative when the cross directions lie on opposite sides of the tangent plane. With
        // tangents (1,0,0) and (0,1,0) the normal is (0,0,1); cross directions (0,0,1) and
        // (0,0,-1) give -1 and the face is trimmed, while two equal ones give 1 and it is left
        // alone.
        dFold = st_Dot(adN, aadS[0]) * st_Dot(adN, aadS[1]);
    }
    if (!(dFold < 0.0))
        return 0;
    // The trim proper: the flag of the two-flag form switches the trim on.
    AX_ELEMENT* pzTrimmed = pzFace;
    if (const int iRc = ax_TrimOneFace2(&pzTrimmed, 1))
        return st_StepFail(NAME_FACE, 1, iRc, "ax_TrimOneFace2");
    return 0;
}

// Adapter for the walk: pContext must be the three-value tolerance array that st_TrimFacesInBody
// passes along.
int st_TrimClosedProfileOfFace(void* pContext, AX_ELEMENT* pzFace)
{
    return st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(static_cast<const double*>(pContext), pzFace);
}

}  // namespace

int st_CheckUvcExistence(AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail("st_CheckUvcExistence", 1, "ax_GetUvc2DCurveGeometryPtr");
    // The missing curve is reported as -1 because the walks above stop on negative codes.
    return iStatus == 1 && pz2D != nullptr ? 0 : -1;
}

int st_CheckFaceUvcExistence(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_CheckLoopUvcExistence, AX_WALK_STOP_ON_NEGATIVE);
}

int st_TrimFaceClosedProfileSubrevolutionSurfaceInFace(const double adTol[3], AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(NAME_FACE, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (adTol == nullptr || pzFace == nullptr)
            return ax_Fail(NAME_FACE, 1, "NULL pointer");
        return st_TrimClosedProfile(adTol, pzFace);
    });
}

int ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody(AX_ELEMENT* pzBody)
{
    return st_TrimFacesInBody("ax_TrimFaceClosedProfileSubrevolutionSurfaceInBody", pzBody,
                              st_TrimClosedProfileOfFace);
}

// Shared by body entries that differ only in acName, used for reporting, and in the visitor
// pfFace.
int st_TrimFacesInBody(const char* acName, AX_ELEMENT* pzBody, AX_LIST_VISITOR_WITH_TOL pfFace)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // A named object, so that it lives until the lambda returns and spans both the tolerance
        // read and the walk.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, AX_RC_INTERNAL, "ax_SetCurrentBody");
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 2, iRc, "ax_GetTol");
        return st_WalkDone(acName, "ax_DoForAllWithTolByTableCheck",
                           ax_DoForAllWithTolByTableCheck(pzBody, AX_LIST_BODY_FACE, pfFace, adTol, AX_WALK_GO_ON));
    });
}
