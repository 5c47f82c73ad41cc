/*
 * Measures curve lengths and keeps the smallest on each volume and each body. A volume is walked
 * down through shells, faces, loops and UV curves to the edge curves, with the running minimum in
 * s_dVolumeMin; the body's own edges are then walked against the value stored on the body. The
 * minimum found so far serves as the limit for the next curve, so a curve that cannot beat it is
 * dropped by a cheap test or gets only the fast length. Degenerate curves do not count.
 */
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateShortestCrvLengthAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/ax_gtcvep.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"

#include <cmath>

namespace {

// Start value of a minimum: larger than the lengths expected, so the first curve measured replaces
// it.
constexpr double ST_NO_CURVE = 1e16;
// The running minimum of the volume being measured.
double s_dVolumeMin = ST_NO_CURVE;

_AX_BODY* st_Body(AX_ELEMENT* p)
{
    return reinterpret_cast<_AX_BODY*>(p);
}

// Whether the curve's ends are farther apart than the limit, so that it
// cannot be shorter; a curve of length type other than 0 never is.
int st_CheckStartEndDistance(AX_ELEMENT* pzCurve, double dLimit, int* pbFar)
{
    static const char* const acName = "st_CheckStartEndDistance";
    *pbFar = 0;
    int iType = 0;
    if (ax_GetCurveLengthType(pzCurve, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetCurveLengthType");
    if (iType != 0)
        return 0;
    double adStart[3], adEnd[3];
    if (ax_gtcvep(pzCurve, adStart, adEnd) != 0)
        return ax_Fail(acName, 12, "ax_gtcvep");
    // A curve is at least as long as the straight line between its ends. With a limit of 0.5, ends
    // 0.8 apart rule the curve out without measuring it, while a closed curve, whose ends are 0
    // apart, still has to be measured.
    const double dx = adEnd[0] - adStart[0], dy = adEnd[1] - adStart[1], dz = adEnd[2] - adStart[2];
    *pbFar = std::sqrt(dx * dx + dy * dy + dz * dz) > dLimit ? 1 : 0;
    return 0;
}

// The curve's length when it may be below dLimit: *pbMeasured 0 for a
// degenerate or a far curve.
int st_MeasureCurve(const char* acName, AX_ELEMENT* pzCurve, double dLimit, int* pbMeasured, double* pdLength)
{
    *pbMeasured = 0;
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 21, "ax_GetCurveDegenFlag");
    // Without this exit a degenerate curve's length, near zero, would become the minimum of its
    // volume and body.
    if (iDegen == 1)
        return 0;
    int bFar = 0;
    if (st_CheckStartEndDistance(pzCurve, dLimit, &bFar) != 0)
        return ax_Fail(acName, 22, "st_CheckStartEndDistance");
    if (bFar)
        return 0;
    if (ax_GetCurveLengthInSettingMinCrvLen(dLimit, pzCurve, pdLength) != 0)
        return ax_Fail(acName, 23, "ax_GetCurveLengthInSettingMinCrvLen");
    *pbMeasured = 1;
    return 0;
}

// Lowers s_dVolumeMin to the length of the edge curve behind one UV curve. An edge shared by two
// faces is met once for each UV curve, which costs time but cannot change a minimum.
int st_MinimumOfUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_CheckMinimumLengthInVolume";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    int bMeasured = 0;
    double dLength = 0.0;
    if (const int iRc = st_MeasureCurve(acName, pzCurve, s_dVolumeMin, &bMeasured, &dLength))
        return iRc;
    // The comparison is still needed after measuring: ends closer than the limit do not make the
    // curve itself shorter than the limit.
    if (bMeasured && dLength < s_dVolumeMin)
        s_dVolumeMin = dLength;
    return 0;
}

int st_MinimumOfLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_MinimumOfUvc, 0);
}

int st_MinimumOfTFace(AX_ELEMENT* pzTFace)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail("st_CheckMinimumLengthInVolume", 13, "ax_GetTFaceFace");
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_MinimumOfLoop, 0);
}

int st_MinimumOfShell(AX_ELEMENT* pzShell)
{
    return ax_DoForAll(pzShell, AX_LIST_SHELL_TFACE, st_MinimumOfTFace, 0);
}

// The body's shortest length lowered to the edge's curve length.
int st_UpdateShortestOfBody(AX_ELEMENT* pzEdge, int64_t lBody)
{
    static const char* const acName = "st_UpdateShortestOfBody";
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(lBody);
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 21, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    double dShortest = -1.0;
    if (ax_GetBodyShortestCurve(st_Body(pzBody), &dShortest) != 0)
        return ax_Fail(acName, 24, "ax_GetBodyShortestCurve");
    // A negative length means that none is stored yet; 1e16 lets the first measured curve take its
    // place.
    if (dShortest < 0.0)
        dShortest = ST_NO_CURVE;
    int bMeasured = 0;
    double dLength = 0.0;
    if (const int iRc = st_MeasureCurve(acName, pzCurve, dShortest, &bMeasured, &dLength))
        return iRc;
    // The body is written only when the curve is shorter. With 0.3 stored, a curve of 0.2 lowers
    // it to 0.2 and the next edge is measured against 0.2, while one of 0.4 changes nothing.
    if (bMeasured && dLength < dShortest && ax_SetBodyShortestCurve(st_Body(pzBody), dLength) != 0)
        return ax_Fail(acName, 25, "ax_SetBodyShortestCurve");
    return 0;
}

int st_UpdateShortestOfBodyInModel(AX_ELEMENT* pzBody)
{
    return ax_UpdateShortestCrvLengthInBody(pzBody);
}

} // namespace

// The result is exact enough to compare only when it falls below dLimit. *pdLength is set to 0
// before the look-ups, so after a failing code from them it holds 0 and not a length.
int ax_GetCurveLengthInSettingMinCrvLen(double dLimit, AX_ELEMENT* pzCurve, double* pdLength)
{
    static const char* const acName = "ax_GetCurveLengthInSettingMinCrvLen";
    if (pdLength == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdLength = 0.0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NW_CURVE* pzGeom = nullptr;
    if (pzCurve == nullptr || ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 11, "ax_GetCurveGeometryPtr");
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzGeom, &t0, &t1) != 0)
        return ax_Fail(acName, 12, "ac_GetNbcParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dLength = 0.0;
    if (nwLenNbs2(&zTol, t0, t1, pzGeom, &dLength) != 0)
        return ax_Fail(acName, 13, "nwLenNbs2");
    // With a limit of 0.5, a fast length of 0.7 is returned as it is, but one of 0.4 is replaced
    // by the precise length. A limit of 1e16, as for the first curve of a volume, leads to the
    // precise length for ordinary curves.
    if (dLimit > dLength && nwLenNbs(&zTol, t0, t1, pzGeom, &dLength) != 0)
        return ax_Fail(acName, 14, "nwLenNbs");
    *pdLength = dLength;
    return 0;
}

int st_CheckMinimumLengthInVolume(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_CheckMinimumLengthInVolume";
    if (pzVolume == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The minimum is shared by the callbacks below this walk, so it has to start again for each
    // volume; otherwise the previous volume's shortest curve would count here too.
    s_dVolumeMin = ST_NO_CURVE;
    if (const int iRc = ax_DoForAll(pzVolume, AX_LIST_VOLUME_SHELL, st_MinimumOfShell, 0))
        return ax_Fail(acName, iRc, "ax_DoForAll");
    const double dMin = s_dVolumeMin;
    if (const int iRc = ax_SetVolCrvMinLen(pzVolume, dMin))
        return ax_Fail(acName, iRc, "ax_SetVolCrvMinLen");
    AX_ELEMENT* pzBody = nullptr;
    if (const int iRc = ax_GetVolBody(pzVolume, &pzBody); iRc != 0 || pzBody == nullptr)
        return ax_Fail(acName, iRc != 0 ? iRc : 2, "ax_GetVolBody");
    double dBody = -1.0;
    const int iGet = ax_GetBodyShortestCurve(st_Body(pzBody), &dBody);
    if (iGet > 0)
        return ax_Fail(acName, iGet, "ax_GetBodyShortestCurve");
    // A negative code is not a failure here: it is cleared from the error stack and the body is
    // treated as having no length yet.
    if (iGet < 0) {
        ax_ErrorClear(acName, iGet, "ax_GetBodyShortestCurve", __FILE__, __LINE__);
        dBody = -1.0;
    }
    // With 0.3 on the body, a volume minimum of 0.2 is stored and one of 0.5 is not. A volume
    // without curves brings 1e16, which only a body with no length, or a larger one, takes.
    if (dBody < 0.0 || dBody > dMin) {
        if (const int iRc = ax_SetBodyShortestCurve(st_Body(pzBody), dMin))
            return ax_Fail(acName, iRc, "ax_SetBodyShortestCurve");
    }
    return 0;
}

// The volumes go first and leave their least length on the body, which then is the limit for the
// edge walk. That second walk also reaches edges of the body that are in no volume.
int ax_UpdateShortestCrvLengthInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_UpdateShortestCrvLengthInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_DoForAll(pzBody, AX_LIST_BODY_VOLUME, st_CheckMinimumLengthInVolume, 0) != 0)
        return ax_Fail(acName, 11, "st_CheckMinimumLengthInVolume");
    if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_UpdateShortestOfBody, 0,
                            reinterpret_cast<int64_t>(pzBody)) != 0)
        return ax_Fail(acName, 12, "st_UpdateShortestOfBody");
    return 0;
}

int ax_UpdateShortestCrvLengthAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), st_UpdateShortestOfBodyInModel, 0);
}
