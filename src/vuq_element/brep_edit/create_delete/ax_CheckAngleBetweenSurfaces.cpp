/*
 * Measures the angle between the two faces that meet at an edge. The longest form gathers the
 * edge's curve, both surfaces and both start parameters in one face pair, hands them to the
 * geometry check and folds its answer into this layer's codes; each shorter form calls the next
 * longer one with fixed values filled in. The seam adjustment is an entry of its own: it treats
 * the two uv-curves one after the other and overwrites start coordinates that a closed or
 * collapsed surface leaves ambiguous.
 */
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_FacePairCheck.h"

#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_ANGLE_NO_ANSWER = -1, AX_ANGLE_CHECK = 32, AX_ANGLE_FAILED = 99 };

// The tens digit tells the stage: 2x for u and 3x for v on a closed direction, 4x and 5x for u and
// v on a degenerate surface. Each _POINT code must stay one above its _CURVE code, because
// st_CoordinateFrom2DCurve returns iReadCode + 1 for it.
enum : int {
    AX_SEAM_CLOSED = 11,
    AX_SEAM_BOUNDARY = 12,
    AX_SEAM_DEGENERATE = 13,
    AX_SEAM_DEGENERATE_V = 14,
    AX_SEAM_U_START = 21,
    AX_SEAM_U_END = 22,
    AX_SEAM_U_CURVE = 23,
    AX_SEAM_U_POINT = 24,
    AX_SEAM_V_START = 31,
    AX_SEAM_V_END = 32,
    AX_SEAM_V_CURVE = 33,
    AX_SEAM_V_POINT = 34,
    AX_SEAM_DEGEN_U_CURVE = 41,
    AX_SEAM_DEGEN_U_POINT = 42,
    AX_SEAM_DEGEN_V_CURVE = 51,
    AX_SEAM_DEGEN_V_POINT = 52,
};

// The boundary flag as seen on a surface with u and v exchanged.
int st_TransposedBoundary(int iFlag)
{
    // The mapping is its own inverse, and flags outside it pass unchanged. For example, flag 3 on
    // a transposed surface becomes 1, so st_AdjustOne sets v to vmin instead of u to umin.
    switch (iFlag) {
    case 1: return 3;
    case 3: return 1;
    case 2: return 4;
    case 4: return 2;
    case 5: return 6;
    case 6: return 5;
    case 11: return 13;
    case 13: return 11;
    case 12: return 14;
    case 14: return 12;
    default: return iFlag;
    }
}

bool st_IsClosed(int iFlag)
{
    // Both 1 and 2 count as closed or periodic here; any other value is treated as open.
    return iFlag == 1 || iFlag == 2;
}

// The start point (u, v) of the uv-curve's 2D curve, turned for a
// transposed surface, when the uv-curve has a NURBS 2D curve (geometry
// status 1): 0 with *pbHasCurve telling; 1 the 2D curve could not be read;
// 2 its start point.
enum : int { AX_2D_CURVE_READ = 1, AX_2D_CURVE_START = 2 };
enum : int { AX_UVC_GEOMETRY_NURBS = 1 };
int st_StartOf2DCurve(const double adTol[3], AX_ELEMENT* pzUvc, bool bTransposed, double adUv[2], bool* pbHasCurve)
{
    *pbHasCurve = false;
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    if (pz.IsNull())
        return AX_2D_CURVE_READ;
    // Another geometry status is no error: the result is 0 with *pbHasCurve false, and adUv is not
    // written.
    if (pz->GetGeometryStatusForVuqInternalUse() != AX_UVC_GEOMETRY_NURBS)
        return 0;
    mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pz->GetUVGeom();
    // The curve stays the property of the uv geometry, so pzUVGeom has to remain in scope while
    // pz2D is used. The cast drops const for the geometry call and gives no leave to change the
    // curve.
    NW_CURVE* pz2D = pzUVGeom.IsNull() ? nullptr : const_cast<NW_CURVE*>(pzUVGeom->GetUVCurveForVuqInternalUse());
    // The status promised a NURBS curve, so a missing one is a failed read and not the "no curve"
    // answer above.
    if (pz2D == nullptr)
        return AX_2D_CURVE_READ;
    double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
    if (gm_GetNbcTerminals(adTol, pz2D, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return AX_2D_CURVE_START;
    *pbHasCurve = true;
    // The 2D curve is in the parameters of the surface before the exchange. A start of (0.2, 0.7)
    // becomes (0.7, 0.2) for a transposed surface.
    adUv[0] = bTransposed ? adStart[1] : adStart[0];
    adUv[1] = bTransposed ? adStart[0] : adStart[1];
    return 0;
}

// One coordinate from the 2D curve's start; iReadCode is the code of a
// failed read, iReadCode + 1 that of a failed start point.
int st_CoordinateFrom2DCurve(const double adTol[3], AX_ELEMENT* pzUvc, bool bTransposed, int iCoord, int iReadCode,
                             double adStart[2])
{
    // The curve's start goes into a local pair and one coordinate is copied out, so a value
    // already set for the other direction survives. With iReadCode 23, a failed read gives 23 and
    // a failed start point 24.
    double adCurve[2] = {0, 0};
    bool bHasCurve = false;
    if (const int iRc = st_StartOf2DCurve(adTol, pzUvc, bTransposed, adCurve, &bHasCurve))
        return iRc == AX_2D_CURVE_READ ? iReadCode : iReadCode + 1;
    // Without a 2D curve the caller's start coordinate stays as it came in, and the result is
    // still 0.
    if (bHasCurve)
        adStart[iCoord] = adCurve[iCoord];
    return 0;
}

// Closedness, boundary flag and both degeneracy checks are read before anything is written, so the
// codes 11 to 14 leave adStart untouched. Later codes can come after u has already been changed.
int st_AdjustOne(const double adTol[3], AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface, bool bTransposed, double adStart[2])
{
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        return AX_SEAM_CLOSED;
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    if (pz.IsNull())
        return AX_SEAM_BOUNDARY;
    int iBoundary = pz->GetBoundaryForVuqInternalUse();
    int iDegenU = 0, iDegenV = 0;
    if (gr_CheckDgnOfNbf(adTol, 0, pzSurface, &iDegenU) != 0)
        return AX_SEAM_DEGENERATE;
    if (gr_CheckDgnOfNbf(adTol, 1, pzSurface, &iDegenV) != 0)
        return AX_SEAM_DEGENERATE_V;
    const bool bDegenerate = iDegenU != 0 || iDegenV != 0;
    // iU and iV were found on the surface as passed in, while the flag is stored with the
    // uv-curve, so the flag has to be turned before the two are compared.
    if (bTransposed)
        iBoundary = st_TransposedBoundary(iBoundary);
    double umin = 0, umax = 0, vmin = 0, vmax = 0;
    // A failed range is only remembered here. It becomes an error where a range end is needed; a
    // direction settled from the 2D curve does not depend on it.
    const bool bRange = gm_GetSurfParamRange(pzSurface, &umin, &umax, &vmin, &vmax) == 0;
    // Flags 3 and 13 mean the low end of u, 4 and 14 the high end. With u running from 0 to 1,
    // flag 4 sets the start to 1 even if the point was first located at 0, which is the same place
    // in space.
    if (st_IsClosed(iU)) {
        if (iBoundary == 3 || iBoundary == 13) {
            if (!bRange)
                return AX_SEAM_U_START;
            adStart[0] = umin;
        } else if (iBoundary == 4 || iBoundary == 14) {
            if (!bRange)
                return AX_SEAM_U_END;
            adStart[0] = umax;
        } else if (const int iRc = st_CoordinateFrom2DCurve(adTol, pzUvc, bTransposed, 0, AX_SEAM_U_CURVE, adStart)) {
            return iRc;
        }
    }
    // Not an alternative to the u branch: a surface closed both ways has both coordinates settled.
    // With flag 3, u becomes umin above, and v comes from the 2D curve here because 3 names no
    // side of v.
    if (st_IsClosed(iV)) {
        if (iBoundary == 1 || iBoundary == 11) {
            if (!bRange)
                return AX_SEAM_V_START;
            adStart[1] = vmin;
        } else if (iBoundary == 2 || iBoundary == 12) {
            if (!bRange)
                return AX_SEAM_V_END;
            adStart[1] = vmax;
        } else if (const int iRc = st_CoordinateFrom2DCurve(adTol, pzUvc, bTransposed, 1, AX_SEAM_V_CURVE, adStart)) {
            return iRc;
        }
    }
    // On a collapsed side one point in space belongs to a whole range of parameters, so the point
    // alone cannot fix the start. Closed directions were settled above and are skipped: with u
    // closed and v open only v is read, and a failure gives 51 or 52.
    if (bDegenerate) {
        if (!st_IsClosed(iU))
            if (const int iRc = st_CoordinateFrom2DCurve(adTol, pzUvc, bTransposed, 0, AX_SEAM_DEGEN_U_CURVE, adStart))
                return iRc;
        if (!st_IsClosed(iV))
            if (const int iRc = st_CoordinateFrom2DCurve(adTol, pzUvc, bTransposed, 1, AX_SEAM_DEGEN_V_CURVE, adStart))
                return iRc;
    }
    return 0;
}

} // namespace

int ax_AdjustStartParamOnSeam(const double adTol[3], AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, NF_SURFACE* pzSurface1,
                              NF_SURFACE* pzSurface2, int bTransposed1, int bTransposed2, double adStart1[2],
                              double adStart2[2])
{
    static const char* const acName = "ax_AdjustStartParamOnSeam";
    // The uv-curve handles are not part of this test; one that yields no uv-curve object ends as
    // 12 in st_AdjustOne. A null pointer shares code 11 with a failed closedness check, and the
    // logged text tells them apart.
    if (adTol == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr || adStart1 == nullptr ||
        adStart2 == nullptr)
        return ax_Fail(acName, AX_SEAM_CLOSED, "NULL pointer");
    // The second uv-curve is tried only when the first succeeded, so after a failure of the first
    // adStart2 is unchanged.
    int iRc = st_AdjustOne(adTol, pzUvc1, pzSurface1, bTransposed1 != 0, adStart1);
    if (iRc == 0)
        iRc = st_AdjustOne(adTol, pzUvc2, pzSurface2, bTransposed2 != 0, adStart2);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "st_AdjustOne");
    return 0;
}

int ax_CheckAngleBetweenSurfaces5(const double adTol[3], double dSamplingAngle, double dAngleBound, AX_ELEMENT* pzEdge,
                                  int bDistanceCheck, int bEarlyResult, double dDistanceBound, int* pbDistanceExceeded,
                                  int* piEarlyResult, double* pdMinAngle, double* pdMinParam, double* adMinRecord,
                                  double* pdMaxAngle, double* pdMaxParam, double* adMaxRecord)
{
    static const char* const acName = "ax_CheckAngleBetweenSurfaces5";
    // The lambda has no declared return type, so every return must have the type int; this is why
    // the enumerator is cast below.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ANGLE_FAILED), [&] {
        vuq::st_FacePair zPair;
        // A preparation code goes back to the caller unchanged, and at that point none of the
        // caller's outputs has been passed on.
        if (const int iRc = vuq::st_PrepareFacePair(acName, pzEdge, true, adTol, &zPair))
            return iRc;
        const int iRc = gm_CheckAngleBetweenSurfaces5(
            adTol, dSamplingAngle, dAngleBound, zPair.pzEdgeCurve, zPair.apzSurface[0], zPair.apzSurface[1],
            bDistanceCheck, bEarlyResult, dDistanceBound, zPair.aadStart[0], zPair.aadStart[1], pbDistanceExceeded,
            piEarlyResult, pdMinAngle, pdMinParam, adMinRecord, pdMaxAngle, pdMaxParam, adMaxRecord);
        // A negative answer (apart, or nothing but poles) is for the caller
        // to read from the outputs: no failure.
        if (iRc < 0)
            return static_cast<int>(AX_ANGLE_NO_ANSWER);
        // The geometry check's own number is not passed up: any positive code becomes 32, just as
        // any negative one became -1 above.
        if (iRc > 0)
            return ax_Fail(acName, AX_ANGLE_CHECK, "gm_CheckAngleBetweenSurfaces4");
        return 0;
    });
}

int ax_CheckAngleBetweenSurfaces4(const double adTol[3], double dSamplingAngle, double dAngleBound, AX_ELEMENT* pzEdge,
                                  int bDistanceCheck, double dDistanceBound, int* pbDistanceExceeded,
                                  double* pdMinAngle, double* pdMinParam, double* adMinRecord, double* pdMaxAngle,
                                  double* pdMaxParam, double* adMaxRecord)
{
    // With no early result requested, the geometry check receives a null piEarlyResult.
    return ax_CheckAngleBetweenSurfaces5(adTol, dSamplingAngle, dAngleBound, pzEdge, bDistanceCheck, 0,
                                         dDistanceBound, pbDistanceExceeded, nullptr, pdMinAngle, pdMinParam,
                                         adMinRecord, pdMaxAngle, pdMaxParam, adMaxRecord);
}

int ax_CheckAngleBetweenSurfaces3(const double adTol[3], double dAngleBound, AX_ELEMENT* pzEdge, int bDistanceCheck,
                                  double dDistanceBound, int* pbDistanceExceeded, double* pdMinAngle,
                                  double* pdMinParam, double* adMinRecord, double* pdMaxAngle, double* pdMaxParam,
                                  double* adMaxRecord)
{
    // The added -1.0 is the sampling angle and stands before dAngleBound. Both are doubles, so
    // exchanging them would still compile.
    return ax_CheckAngleBetweenSurfaces4(adTol, -1.0, dAngleBound, pzEdge, bDistanceCheck, dDistanceBound,
                                         pbDistanceExceeded, pdMinAngle, pdMinParam, adMinRecord, pdMaxAngle,
                                         pdMaxParam, adMaxRecord);
}

int ax_CheckAngleBetweenSurfaces2(const double adTol[3], double dAngleBound, AX_ELEMENT* pzEdge, double* pdMinAngle,
                                  double* pdMinParam, double* adMinRecord, double* pdMaxAngle, double* pdMaxParam,
                                  double* adMaxRecord)
{
    // The distance check is off, so a null pointer goes down in place of the flag that would
    // report the faces apart.
    return ax_CheckAngleBetweenSurfaces3(adTol, dAngleBound, pzEdge, 0, 0.0, nullptr, pdMinAngle, pdMinParam,
                                         adMinRecord, pdMaxAngle, pdMaxParam, adMaxRecord);
}

int ax_CheckAngleBetweenSurfaces(const double adTol[3], AX_ELEMENT* pzEdge, double* pdMinAngle, double* pdMinParam,
                                 double* adMinRecord, double* pdMaxAngle, double* pdMaxParam, double* adMaxRecord)
{
    // This call runs through all the longer forms, so the geometry check gets -1.0 both as
    // sampling angle and as angle bound.
    return ax_CheckAngleBetweenSurfaces2(adTol, -1.0, pzEdge, pdMinAngle, pdMinParam, adMinRecord, pdMaxAngle,
                                         pdMaxParam, adMaxRecord);
}
