#include "vuq_check/items/ck_CheckLoopGapWithUv3d.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_element/factory/ax_HandleErrorAttriuteLocation.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

namespace {

// Which end of a UV curve along its loop.
enum : int { ST_LOOP_END = 0, ST_LOOP_START = 1 };

// Origins whose UV geometry the check may rely on.
enum : int { ST_ORIGIN_UV = 1, ST_ORIGIN_UV_AND_3D = 2 };

// The parameter of the curve at the selected loop end: the UV curve's
// geometry runs along its edge, the loop along the direction flag. 0; 12,
// 13 the start or end parameter; 15 a direction or selector not known.
int st_TerminalParam(const NW_CURVE* pzCurve, int iSelect, int iDir, double* pdParam)
{
    const bool bEnd = (iSelect == ST_LOOP_END && iDir == 1) || (iSelect == ST_LOOP_START && iDir == -1);
    const bool bStart = (iSelect == ST_LOOP_END && iDir == -1) || (iSelect == ST_LOOP_START && iDir == 1);
    if (!bEnd && !bStart)
        return 15;
    if (bStart)
        return ac_GetNbcStartParam(pzCurve, pdParam) == 0 ? 0 : 12;
    return ac_GetNbcEndParam(pzCurve, pdParam) == 0 ? 0 : 13;
}

const char* st_ParamFailure(int iRc)
{
    return iRc == 15 ? "UV curve direction unkown" : iRc == 12 ? "ac_GetNbcStartParam" : "ac_GetNbcEndParam";
}

// The point of a 3D curve at the selected loop end. 0; 1 null input; 11
// tolerances; 12, 13, 15 the parameter; 14 evaluation.
int st_GetTerminalCodOfUv3d(NW_CURVE* pzCurve, int iSelect, int iDir, double adPoint[3])
{
    static const char* const acName = "st_GetTerminalCodOfUv3d";
    if (pzCurve == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double t = 0.0;
    if (const int iRc = st_TerminalParam(pzCurve, iSelect, iDir, &t))
        return ax_Fail(acName, iRc, st_ParamFailure(iRc));
    if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 14, "ax_gtptvc");
    return 0;
}

// The end of a 2D curve mapped onto the surface. 0; 1 null input; 11
// tolerances; 12, 13, 15 the parameter; 14 the 2D point; 16 the surface
// point.
int st_GetTerminalCodOfUv(NW_CURVE* pz2D, NF_SURFACE* pzSurface, int iSelect, int iDir, double adPoint[3])
{
    static const char* const acName = "st_GetTerminalCodOfUv";
    if (pz2D == nullptr || pzSurface == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double t = 0.0;
    if (const int iRc = st_TerminalParam(pz2D, iSelect, iDir, &t))
        return ax_Fail(acName, iRc, st_ParamFailure(iRc));
    double adUv[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 14, "ax_gtptvc");
    if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 16, "ax_sfvect");
    return 0;
}

// The point of the UV curve at the selected loop end, with its direction
// flag and edge. Under the geometry-origin restriction a UV curve whose
// geometry is not known to come from UV data stands for its edge's 3D
// curve. 0; -1 no 2D curve; 11 direction, 12 edge, 15 origin; 21 the UV
// geometry, 22 its UV-3D end, 23 its 2D end; 31 the edge's curve, 32 its
// end.
int st_GetUvcInfo(AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface, int iSelect, int* piDir, AX_ELEMENT** ppzEdge,
                  double adPoint[3])
{
    static const char* const acName = "st_GetUvcInfo";
    if (ax_GetUvcDirectionFlag(pzUvc, piDir) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcDirectionFlag");
    if (ax_GetUvcEdge(pzUvc, ppzEdge) != 0 || *ppzEdge == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcEdge");
    bool bUv = true;
    if (ch_GetFlagCheckOnlyElemWithGeomOrigin() != 0) {
        int bExist = 0;
        int iOrigin = -1;
        if (ax_GetUvcGeometryOrigin(pzUvc, &bExist, &iOrigin) != 0)
            return ax_Fail(acName, 15, "ax_GetUvcGeometryOrigin");
        bUv = bExist != 0 && (iOrigin == ST_ORIGIN_UV || iOrigin == ST_ORIGIN_UV_AND_3D);
    }
    if (!bUv) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 31, "ax_GetEdgeGeometryPtr");
        if (st_GetTerminalCodOfUv3d(pzCurve, iSelect, *piDir, adPoint) != 0)
            return ax_Fail(acName, 32, "st_GetTerminalCodOfUv3d");
        return 0;
    }
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pzUv3d = nullptr;
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pzUv3d) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcUVGeomDataPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return ax_Fail(acName, -1, "No UV curve. this function does not prepare UV");
    if (pzUv3d != nullptr) {
        if (st_GetTerminalCodOfUv3d(pzUv3d, iSelect, *piDir, adPoint) != 0)
            return ax_Fail(acName, 22, "st_GetTerminalCodOfUv3d");
        return 0;
    }
    if (st_GetTerminalCodOfUv(pz2D, pzSurface, iSelect, *piDir, adPoint) != 0)
        return ax_Fail(acName, 23, "st_GetTerminalCodOfUv");
    return 0;
}

// The vertex of the edge at the end (bEnd) or start of its curve.
int st_EdgeVertex(AX_ELEMENT* pzEdge, bool bEnd, AX_ELEMENT** ppzVertex)
{
    const int iRc = bEnd ? ax_GetEdgeEndVertex(pzEdge, ppzVertex) : ax_GetEdgeStartVertex(pzEdge, ppzVertex);
    return iRc != 0 || *ppzVertex == nullptr ? 1 : 0;
}

// 0; 1 null input; 11 the surface; 12 the next UV curve; 21, 22 the two
// points; 31, 32 the first vertex (end, start); 41, 42 the second (start,
// end); 51 the record.
int st_CheckLoopGapToNextUvCurve(AX_ELEMENT* pzLoop, AX_ELEMENT* pzUvc, double dThreshold, int* pbFound)
{
    static const char* const acName = "st_CheckLoopGapToNextUvCurve";
    if (pzLoop == nullptr || pzUvc == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcSurfaceGeometryPtr");
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(acName, 12, "ax_GetNonDegenUvcNextInLoop");
    int aiDir[2] = {0, 0};
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    double adP1[3] = {0, 0, 0}, adP2[3] = {0, 0, 0};
    if (st_GetUvcInfo(pzUvc, pzSurface, ST_LOOP_END, &aiDir[0], &apzEdge[0], adP1) != 0)
        return ax_Fail(acName, 21, "st_GetUvcInfo");
    if (st_GetUvcInfo(pzNext, pzSurface, ST_LOOP_START, &aiDir[1], &apzEdge[1], adP2) != 0)
        return ax_Fail(acName, 22, "st_GetUvcInfo");
    const double dGap = gm_CalcPointDistance(adP1, adP2);
    if (!(dGap > dThreshold))
        return 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    const bool bFirstAtEnd = aiDir[0] == 1;
    if (st_EdgeVertex(apzEdge[0], bFirstAtEnd, &apzVertex[0]) != 0)
        return ax_Fail(acName, bFirstAtEnd ? 31 : 32, bFirstAtEnd ? "ax_GetEdgeEndVertex" : "ax_GetEdgeStartVertex");
    const bool bSecondAtStart = aiDir[1] == 1;
    if (st_EdgeVertex(apzEdge[1], !bSecondAtStart, &apzVertex[1]) != 0)
        return ax_Fail(acName, bSecondAtStart ? 41 : 42, bSecondAtStart ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
    AX_ELEMENT* pzAttr = nullptr;
    if (ck_SetErrorLoopGapWithUv3d(pzLoop, apzVertex, apzEdge, dGap, &pzAttr) != 0)
        return ax_Fail(acName, 51, "ck_SetErrorLoopGapWithUv3d");
    *pbFound = 1;
    // The record stands without its location.
    if (ch_GetFlagWriteErrorLocation() != 0 && ax_SetErrorAttributeLocation(pzAttr, adP1) != 0)
        ax_Warn(acName, 0, "ax_SetErrorAttributeLocation");
    return 0;
}

// Every curve is measured; a failing one is logged and passed over.
int st_CheckGapAllUvCurves(AX_ELEMENT* pzLoop, int n, AX_ELEMENT* const* apzUvc, double dThreshold, int* pbFound)
{
    static const char* const acName = "st_CheckGapAllUvCurves";
    if (pzLoop == nullptr || apzUvc == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "Null pointer");
    for (int i = 0; i < n; ++i) {
        int bFound = 0;
        if (st_CheckLoopGapToNextUvCurve(pzLoop, apzUvc[i], dThreshold, &bFound) != 0) {
            ax_Warn(acName, 1, "st_CheckLoopGapToNextUvCurve");
            continue;
        }
        if (bFound != 0)
            *pbFound = 1;
    }
    return 0;
}

int st_CheckLoopGapWithUv3d(AX_ELEMENT* pzLoop, int64_t lThreshold)
{
    static const char* const acName = "st_CheckLoopGapWithUv3d";
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pzLoop == nullptr || pdThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckLoopGapWithUv3d(pzLoop, *pdThreshold, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckLoopGapWithUv3d", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

int st_CheckLoopGapWithUv3dInFace(AX_ELEMENT* pzFace, int64_t lThreshold)
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckLoopGapWithUv3d, 0, lThreshold);
}

}  // namespace

int ck_CheckLoopGapWithUv3d(AX_ELEMENT* pzLoop, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckLoopGapWithUv3d";
    if (pzLoop == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int bMust = 0;
    if (ck_ElementMustBeChecked(pzLoop, &bMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked");
    if (bMust == 0)
        return 0;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &n, zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllNonDegenUvcInLoop");
    if (n <= 0 || zUvc.Get() == nullptr)
        return 0;
    if (st_CheckGapAllUvCurves(pzLoop, n, zUvc.Get(), dThreshold, pbFound) != 0)
        return ax_Fail(acName, 12, "st_CheckGapAllUvCurves");
    return 0;
}

int ck_CheckLoopGapWithUv3dInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckLoopGapWithUv3dInBody", 1, "NULL pointer");
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckLoopGapWithUv3dInFace, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
