#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_topology/face_division_param/ax_GetDisplayCurveAttributeFromFace.h"
#include "vuq_topology/face_division_param/df_CreateDevidedFace.h"
#include "vuq_topology/face_division_param/df_SeparateLoop.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetPreciseUVCurveToLoop.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_uv/query/ax_GetUvTolForFace.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_uv/range_gap/ax_MapUVToCurve.h"
#include "vuq_topology/face_division_param/df_SetIsoCrv.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/check/curve/gm_CheckUnKnownCurve.h"
#include "vuq_geometry/check/curve/gm_UnrationalizeNbcWithSameWeights.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const NAME = "df_DivideFaceByParameter3";

struct CurveHolder {
    NW_CURVE* pz = nullptr;
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder()
    {
        if (pz != nullptr)
            nwFreNbs(&pz);
    }
};

// Where the line crosses a UV curve of a loop: its edge and the edge
// curve's parameter there, or the vertex when that lies within 2 uvtol of
// an end of the edge's range, where only the UV curve is cut.
struct Crossing {
    AX_ELEMENT* pzUvc;
    AX_ELEMENT* pzEdge;
    double t;         // parameter of the edge curve
    double t2D;       // parameter of the UV curve's 2D curve
    double dOther;    // the other surface parameter there
    AX_ELEMENT* pzVertex = nullptr;
};

// The id shown in traces; 0 when it cannot be read.
int32_t IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0) {
        erClear();
        return 0;
    }
    return iId;
}

int Fail(int iCode, const char* acText, int* pbUnsuitable)
{
    if (pbUnsuitable != nullptr && (iCode == 11 || iCode == 16 || iCode == 20))
        *pbUnsuitable = 1;
    return ax_Fail(NAME, iCode, acText);
}

// The 3D curve of the iso line between two values of the other parameter,
// normalised, running from lo to hi; *pbWhole when it is the whole iso curve.
int IsoPiece(const double adTol[3], NF_SURFACE* pzSurface, int iDir, double dPar, double lo, double hi,
             CurveHolder* pzOut, bool* pbWhole)
{
    *pbWhole = false;
    CurveHolder zIso;
    if ((iDir == 1 ? nfVisoCv(pzSurface, dPar, &zIso.pz) : nfUisoCv(pzSurface, dPar, &zIso.pz)) != 0 ||
        zIso.pz == nullptr)
        return 1;
    double s0 = 0.0, s1 = 0.0;
    if (ac_GetNbcParamRange(zIso.pz, &s0, &s1) != 0)
        return 2;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // A cut that would leave a piece shorter than the point tolerance is
    // no cut: the line's end point lies there within tolerance.
    auto Short = [&](double a, double b) {
        double d = 0.0;
        if (nwLenNbs(&zTol, a, b, zIso.pz, &d) != 0) {
            erClear();
            return false;
        }
        return d < adTol[0];
    };
    if (hi < s1 - adTol[1] && Short(hi, s1))
        hi = s1;
    if (lo > s0 + adTol[1] && Short(s0, lo))
        lo = s0;
    NW_CURVE* pzCurrent = zIso.pz;
    zIso.pz = nullptr;
    pzOut->pz = pzCurrent;
    *pbWhole = !(hi < s1 - adTol[1]) && !(lo > s0 + adTol[1]);
    if (hi < s1 - adTol[1]) {
        NW_CURVE* a = nullptr;
        NW_CURVE* b = nullptr;
        if (nwBrkNb3(&zTol, hi, pzOut->pz, &a, &b) != 0)
            return 3;
        nwFreNbs(&pzOut->pz);
        nwFreNbs(&b);
        pzOut->pz = a;
    }
    if (lo > s0 + adTol[1]) {
        NW_CURVE* a = nullptr;
        NW_CURVE* b = nullptr;
        if (nwBrkNb3(&zTol, lo, pzOut->pz, &a, &b) != 0)
            return 3;
        nwFreNbs(&pzOut->pz);
        nwFreNbs(&a);
        pzOut->pz = b;
    }
    return ax_NormalizeCurve(pzOut->pz) == 0 ? 0 : 4;
}

// A loop's UV curves in loop order (the loop data table of the division),
// freed on every way out.
struct UvTable {
    AX_ELEMENT* pzLoop = nullptr;
    int nMax = 0, nUvc = 0;
    AX_ELEMENT** apz = nullptr;
    UvTable() = default;
    UvTable(const UvTable&) = delete;
    UvTable& operator=(const UvTable&) = delete;
    UvTable(UvTable&& z) noexcept : pzLoop(z.pzLoop), nMax(z.nMax), nUvc(z.nUvc), apz(z.apz) { z.apz = nullptr; }
    ~UvTable()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    DF_LOOP_DATA Data() const { return {pzLoop, nUvc, nMax, apz, 0}; }
};

// 0; 1 without 2D curves that cannot be made; the reading's code.
int MakeUvTable(const double adTol[3], AX_ELEMENT* pzLoop, UvTable* pz)
{
    pz->pzLoop = pzLoop;
    int iRc = df_CreateUvCurveTableInLoop(pzLoop, &pz->nMax, &pz->nUvc, &pz->apz);
    if (iRc == 1) {
        if (ax_SetPreciseUVCurveToLoop(adTol, adTol[2], pzLoop) != 0)
            return 1;
        iRc = df_CreateUvCurveTableInLoop(pzLoop, &pz->nMax, &pz->nUvc, &pz->apz);
    }
    return iRc;
}

struct IntPtHolder {
    DF_INT_PT z{};
    bool bInit = false;
    IntPtHolder() = default;
    IntPtHolder(const IntPtHolder&) = delete;
    IntPtHolder& operator=(const IntPtHolder&) = delete;
    ~IntPtHolder()
    {
        if (bInit)
            df_FreeIntPt(&z);
    }
    int Init() { return (bInit = df_InitIntPt(&z) == 0) ? 0 : 1; }
};

struct IntCurveDataHolder {
    DF_INT_CURVE_DATA z{};
    bool bInit = false;
    IntCurveDataHolder() = default;
    IntCurveDataHolder(const IntCurveDataHolder&) = delete;
    IntCurveDataHolder& operator=(const IntCurveDataHolder&) = delete;
    ~IntCurveDataHolder()
    {
        if (bInit)
            df_FreeIntCurveData(&z);
    }
    int Init() { return (bInit = df_InitIntCurveData(&z) == 0) ? 0 : 1; }
};

// The 2D curve of a UV curve that holds precise UV geometry, else null.
NW_CURVE* st_GetUvcGeometryPtr(AX_ELEMENT* pzUvc)
{
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || iStatus != 1)
        return nullptr;
    return pz2D;
}

// Whether an edge of the face is run along by two of its loops: such a
// loop pair touches along the edge and cannot be cut apart. 0; 11 a list
// not read.
int st_CheckEdgeSharedByLoops(AX_ELEMENT* pzFace, int* pbShared)
{
    *pbShared = 0;
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return 11;
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return 11;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            std::vector<AX_ELEMENT*> vEdgeUvc;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                !st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vEdgeUvc))
                return 11;
            if (vEdgeUvc.size() < 2)
                continue;
            for (AX_ELEMENT* pzOther : vEdgeUvc) {
                AX_ELEMENT* pzOtherLoop = nullptr;
                AX_ELEMENT* pzOtherFace = nullptr;
                if (pzOther == pzUvc || ax_GetUvcLoop(pzOther, &pzOtherLoop) != 0 || pzOtherLoop == nullptr ||
                    pzOtherLoop == pzLoop || ax_GetLoopFace(pzOtherLoop, &pzOtherFace) != 0 ||
                    pzOtherFace != pzFace)
                    continue;
                *pbShared = 1;
                return 0;
            }
        }
    }
    return 0;
}

// A UV point moved into the surface's parameter range.
void ClampIntoRange(NF_SURFACE* pzSurface, double adUv[2])
{
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return;
    adUv[0] = std::min(std::max(adUv[0], u0), u1);
    adUv[1] = std::min(std::max(adUv[1], v0), v1);
}

// The first pair of consecutive crossings (i, i + 1) of the sorted table
// whose middle lies inside the loop: a middle on a UV curve of the loop
// (within d3 on the surface and duv in UV) runs along the boundary, one
// outside the loop between two pieces of the face. *pbFound 0 with brk_pos
// (0, 1) when none does, also when a projection or the inside test cannot
// decide; *pbAlongOnly then tells that every middle lay on the boundary
// (the line only runs along it). 0; 10 the line, 11 the surface, 12 a UV curve without precise 2D
// curve, 14 the foot on the surface not evaluated.
// The loop's UV polylines for the inside test, freed on every way out.
struct Polylines {
    int n = 0;
    NW_CURVE** ap = nullptr;
    Polylines() = default;
    Polylines(const Polylines&) = delete;
    Polylines& operator=(const Polylines&) = delete;
    ~Polylines() { ac_FreeNbcArray2(n, &ap); }
};

int st_SelectIntersectionPoint(const double adTol[3], const double adUvTol[2], double d3, double duv,
                               NF_SURFACE* pzSurface, NW_CURVE* pzUvLine, const DF_LOOP_DATA* pzLoopData,
                               const DF_INT_PT* pzPt, int* pbFound, int aiBrkPos[2], int* pbAlongOnly)
{
    const char* const acName = "st_SelectIntersectionPoint";
    *pbFound = 0;
    *pbAlongOnly = 1;
    aiBrkPos[0] = 0;
    aiBrkPos[1] = 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    Polylines zPoly;
    for (int i = 0; i + 1 < pzPt->numpnt; ++i) {
        double adM[3], adS[3];
        if (ax_gtptvc(adTol, 0, 0.5 * (pzPt->para[i] + pzPt->para[i + 1]), pzUvLine, adM, nullptr, nullptr) != 0)
            return ax_Fail(acName, 10, "ax_gtptvc");
        double adIn[2] = {adM[0], adM[1]};
        ClampIntoRange(pzSurface, adIn);
        if (ax_sfvect(adTol, 0, adIn[0], adIn[1], pzSurface, adS, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_sfvect");
        bool bOnBoundary = false;
        for (int j = 0; j < pzLoopData->numuvc && !bOnBoundary; ++j) {
            NW_CURVE* pz2D = st_GetUvcGeometryPtr(pzLoopData->uv_table[j]);
            if (pz2D == nullptr)
                return ax_Fail(acName, 12, "st_GetUvcGeometryPtr");
            double t0 = 0.0, t1 = 0.0, t = 0.0, d = 0.0, adFoot[3] = {0, 0, 0};
            ac_GetNbcParamRange(pz2D, &t0, &t1);
            if (ax_cvprp1(adTol, adUvTol[0], pz2D, adM, 0.5 * (t0 + t1), &t, adFoot, &d) != 0) {
                erClear();
                if (nwN1PtNb(&zTol, adM, pz2D, &t, adFoot) > 0) {
                    erClear();
                    return 0;
                }
            }
            double adUv[2] = {adFoot[0], adFoot[1]}, adS2[3];
            ClampIntoRange(pzSurface, adUv);
            if (ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adS2, nullptr, nullptr) != 0)
                return ax_Fail(acName, 14, "ax_sfvect");
            bOnBoundary = std::hypot(adS[0] - adS2[0], adS[1] - adS2[1], adS[2] - adS2[2]) < d3 &&
                          std::hypot(adM[0] - adFoot[0], adM[1] - adFoot[1]) < duv;
        }
        if (bOnBoundary)
            continue;
        *pbAlongOnly = 0;
        int iIn = 0;
        const double adPoint[2] = {adM[0], adM[1]};
        // The polylines follow the UV curves within the UV tolerance.
        if (zPoly.n == 0 && ax_CreatePolylineFromLoop2(0, pzLoopData->loop, adUvTol[0], 1, 0, adUvTol[0], nullptr, 100,
                                                       &zPoly.n, &zPoly.ap) != 0) {
            erClear();
            return 0;
        }
        if (ax_CheckLoopIncludeUVPnt2(adUvTol, adPoint, pzLoopData->loop, &iIn, &zPoly.n, &zPoly.ap) != 0) {
            erClear();
            return 0;
        }
        if (iIn == -1) {
            aiBrkPos[0] = i;
            aiBrkPos[1] = i + 1;
            *pbFound = 1;
            return 0;
        }
    }
    return 0;
}

// A degenerate UV curve whose edge point lies off the line's point P is a
// collapsed stand-in for a piece of a neighbour: the next, then the
// previous UV curve of the loop (pos its index in apzUvc) whose edge curve
// passes within dTol of P takes the crossing, at its end that meets the
// degenerate one. *pbMoved 1 with *ptval the neighbour edge's parameter
// at P, *ppara2 that end's 2D parameter and *ppos the neighbour's index.
// 0; 11, 12 next, previous not read; 21, 22 edge, edge curve; 31, 32 no uv
// geom; 33 direction; 34 direction unknown; 35, 36 parameter range; 37
// internal error.
int st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge(const double adTol[3], double dTol, const double adP[3],
                                                        AX_ELEMENT* const* apzUvc, int nUvc, int* pbMoved,
                                                        double* ptval, double* ppara2, int* ppos)
{
    const char* const acName = "st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge";
    *pbMoved = 0;
    const int iPos = *ppos;
    if (nUvc < 1 || iPos < 0 || iPos >= nUvc)
        return ax_Fail(acName, 37, "internal error");
    const int aiPos[2] = {(iPos + 1) % nUvc, (iPos + nUvc - 1) % nUvc};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int j = 0; j < 2; ++j) {
        const int q = aiPos[j];
        if (q == iPos || (j == 1 && q == aiPos[0]))
            continue;
        AX_ELEMENT* pzUvc = apzUvc[q];
        if (pzUvc == nullptr)
            return ax_Fail(acName, j == 0 ? 11 : 12, j == 0 ? "next uv curve" : "previous uv curve");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(acName, j == 0 ? 31 : 32, "no uv geom exists");
        if (iStatus != 1 || pz2D == nullptr)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 22, "ax_GetEdgeGeometryPtr");
        double t = 0.0, adFoot[3];
        if (nwN1PtNb(&zTol, adP, pzCurve, &t, adFoot) > 0) {
            erClear();
            continue;
        }
        erClear();
        if (std::hypot(adFoot[0] - adP[0], adFoot[1] - adP[1], adFoot[2] - adP[2]) > dTol)
            continue;
        int iFlag = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
            return ax_Fail(acName, 33, "ax_GetUvcDirectionFlag");
        if (iFlag == 0)
            return ax_Fail(acName, 34, "direction is unknown");
        if (iFlag != 1 && iFlag != -1)
            return ax_Fail(acName, 37, "internal error");
        double a0 = 0.0, a1 = 0.0;
        if (ac_GetNbcParamRange(pz2D, &a0, &a1) != 0)
            return ax_Fail(acName, j == 0 ? 35 : 36, "ac_GetNbcParamRange");
        const bool bStart = (j == 0 && iFlag == 1) || (j == 1 && iFlag == -1);
        *ppara2 = bStart ? a0 : a1;
        *ptval = t;
        *ppos = q;
        *pbMoved = 1;
        return 0;
    }
    return 0;
}

// The crossing of table entry i, whose 3D point on the iso curve is adP.
// The edge parameter is the UV curve's parameter carried over to the edge
// curve; where that lands off the point, the point's projection onto a
// regular edge is taken, a degenerate (pole) edge keeps the UV parameter.
// 0; 12 the boundary flag; 2002 the UV curve's geometry or edge.
int MakeCrossing(const double adTol[3], double dModelTol, double dUvTol, NF_SURFACE* pzSurface, int k,
                 const UvTable& zTable, DF_INT_PT* pzMove, const DF_INT_PT& zPt, int i, const double adP[3],
                 Crossing* pz)
{
    if (zPt.ints_pos[i] < 0 || zPt.ints_pos[i] >= zTable.nUvc)
        return 2002;
    AX_ELEMENT* pzUvc = zTable.apz[zPt.ints_pos[i]];
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    NW_CURVE* pz2D = st_GetUvcGeometryPtr(pzUvc);
    if (pz2D == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
        ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return 2002;
    // The crossing's other parameter is read off the UV curve, which the
    // loop runs along, and kept in the surface's range.
    double adOn[3];
    if (ax_gtptvc(adTol, 0, zPt.para2[i], pz2D, adOn, nullptr, nullptr) != 0)
        return 2002;
    ClampIntoRange(pzSurface, adOn);
    int bDegen = 0, iBnd = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return 2002;
    if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0)
        return 12;
    double s = zPt.para2[i];
    double t = s;
    if (!(bDegen && iBnd != 0 && iBnd != -1)) {
        double adQ[3], adS[3];
        if (ax_MapUVToCurve(s, pz2D, pzSurface, pzCurve, &t, adQ, adS) > 0)
            return 2002;
        if (std::hypot(adQ[0] - adP[0], adQ[1] - adP[1], adQ[2] - adP[2]) > dModelTol) {
            int bMoved = 0;
            if (bDegen && pzMove != nullptr) {
                double tval = 0.0, dPara2 = 0.0;
                int iPos = zPt.ints_pos[i];
                if (st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge(adTol, dModelTol, adP, zTable.apz,
                                                                        zTable.nUvc, &bMoved, &tval, &dPara2,
                                                                        &iPos) != 0)
                    return 13;
                if (bMoved) {
                    // The crossing now lies on the neighbour, at its end
                    // next to the degenerate curve.
                    pzMove->para2[i] = dPara2;
                    pzMove->ints_pos[i] = iPos;
                    pzUvc = zTable.apz[iPos];
                    pz2D = st_GetUvcGeometryPtr(pzUvc);
                    if (pz2D == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                        ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
                        ax_gtptvc(adTol, 0, dPara2, pz2D, adOn, nullptr, nullptr) != 0)
                        return 2002;
                    ClampIntoRange(pzSurface, adOn);
                    s = dPara2;
                    t = tval;
                }
            }
            if (bDegen) {
                if (!bMoved)
                    t = s;
            } else {
                const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
                double tFoot = t, adFoot[3];
                if (nwN1PtNb(&zTol, adP, pzCurve, &tFoot, adFoot) <= 0 &&
                    std::hypot(adFoot[0] - adP[0], adFoot[1] - adP[1], adFoot[2] - adP[2]) <= dModelTol)
                    t = tFoot;
                erClear();
            }
        }
    }
    *pz = Crossing{pzUvc, pzEdge, t, s, adOn[1 - k]};
    double e0 = 0.0, e1 = 1.0;
    if (ac_GetNbcParamRange(pzCurve, &e0, &e1) != 0 || !(e1 > e0))
        return 2002;
    const double f = (t - e0) / (e1 - e0);
    if (!(f > 2.0 * dUvTol && f < 1.0 - 2.0 * dUvTol)) {
        AX_ELEMENT* pzVertex = nullptr;
        if ((f < 0.5 ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) != 0 ||
            pzVertex == nullptr)
            return 2002;
        pz->pzVertex = pzVertex;
    }
    return 0;
}

// A cut at an existing vertex breaks no edge: the UV curve alone is cut
// there, its piece whose ends meet the edge's curve ends taking its place
// (a 2D curve running past the vertex). 0, also when nothing is to cut;
// 10 a failure.
int st_BreakAndReplaceOnlyUvc(const double adTol[3], double dUvTol, AX_ELEMENT* pzUvc, double t)
{
    const char* const acName = "st_BreakAndReplaceOnlyUvc";
    NW_CURVE* pz2D = st_GetUvcGeometryPtr(pzUvc);
    AX_ELEMENT* pzEdge = nullptr;
    NW_CURVE* pzCurve = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double dTol0 = 0.0;
    if (pz2D == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
        ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr || ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 10, "UV curve");
    int bOk = 0;
    if (gm_CheckResultOfBreakingNbc(adTol, dUvTol, pz2D, t, &bOk) != 0)
        return ax_Fail(acName, 10, "gm_CheckResultOfBreakingNbc");
    if (!bOk)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    CurveHolder azHalf[2];
    if (nwBrkNb3(&zTol, t, pz2D, &azHalf[0].pz, &azHalf[1].pz) != 0 || azHalf[0].pz == nullptr ||
        azHalf[1].pz == nullptr) {
        erClear();
        return 0;
    }
    double r0 = 0.0, r1 = 0.0, c0 = 0.0, c1 = 0.0, adC0[3], adC1[3];
    if (ac_GetNbcParamRange(pz2D, &r0, &r1) != 0 || ac_GetNbcParamRange(pzCurve, &c0, &c1) != 0 || ax_gtptvc(adTol, 0, c0, pzCurve, adC0, nullptr, nullptr) != 0 ||
        ax_gtptvc(adTol, 0, c1, pzCurve, adC1, nullptr, nullptr) != 0)
        return ax_Fail(acName, 10, "ax_gtptvc");
    auto Dist = [](const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); };
    for (CurveHolder& zHalf : azHalf) {
        double h0 = 0.0, h1 = 0.0, adA[3], adB[3], adS[3], adE[3];
        if (ac_GetNbcParamRange(zHalf.pz, &h0, &h1) != 0 ||
            ax_gtptvc(adTol, 0, h0, zHalf.pz, adA, nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, h1, zHalf.pz, adB, nullptr, nullptr) != 0 ||
            nfSfVect(pzSurface, adA[0], adA[1], 0, adS, nullptr, nullptr) != 0 ||
            nfSfVect(pzSurface, adB[0], adB[1], 0, adE, nullptr, nullptr) != 0)
            return ax_Fail(acName, 10, "nfSfVect");
        if (Dist(adS, adC0) <= dTol0 && Dist(adE, adC1) <= dTol0) {
            // The piece keeps the old range, which runs like the edge's.
            NW_CURVE* pzHalf = zHalf.pz;
            ac_FreeNbcPol(pzHalf);
            for (int j = 0; j < pzHalf->mord + pzHalf->ncpnt; ++j)
                pzHalf->knot[j] = r0 + (pzHalf->knot[j] - h0) / (h1 - h0) * (r1 - r0);
            AX_ELEMENT* pzGeom = nullptr;
            if (ax_GetUvcGeom(pzUvc, &pzGeom) != 0 || pzGeom == nullptr || ax_UpdateUvgGeometry(pzGeom, pzHalf) != 0)
                return ax_Fail(acName, 10, "ax_UpdateUvgGeometry");
            return 0;
        }
    }
    return 0;
}

// The end vertex of the edge nearer to parameter t of its curve; null
// where it cannot be read.
AX_ELEMENT* st_NearerEndVertex(AX_ELEMENT* pzEdge, double t)
{
    NW_CURVE* pzCurve = nullptr;
    double t0 = 0.0, t1 = 1.0;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return nullptr;
    AX_ELEMENT* pzVertex = nullptr;
    const int iRc = t - t0 <= t1 - t ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex);
    return iRc == 0 ? pzVertex : nullptr;
}

// Breaks the edges at a pair of crossings; apzVertex the vertices at the
// two. 0; -1 a break refused; 7 a break failed; 10 cutting a UV curve alone.
int BreakAtPair(const double adTol[3], double dUvTol, const Crossing& a, const Crossing& b, int iLoose,
                AX_ELEMENT* apzVertex[2])
{
    if (a.pzEdge != b.pzEdge || a.pzVertex != nullptr || b.pzVertex != nullptr) {
        const Crossing* apz[2] = {&a, &b};
        bool abTrim[2] = {false, false};
        // A cut at an existing vertex divides the loop there; its UV curve
        // is cut first, before a break of the same edge replaces it.
        for (int i = 0; i < 2; ++i) {
            if (apz[i]->pzVertex == nullptr)
                continue;
            if (st_BreakAndReplaceOnlyUvc(adTol, dUvTol, apz[i]->pzUvc, apz[i]->t2D) != 0)
                return 10;
            apzVertex[i] = apz[i]->pzVertex;
        }
        for (int i = 0; i < 2; ++i) {
            if (apz[i]->pzVertex != nullptr)
                continue;
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzSecond = nullptr;
            const int iRc = ax_Break1EdgeTo2_3(apz[i]->pzEdge, apz[i]->t, -1.0, iLoose, &pzFirst, &pzSecond);
            if (iRc < 0) {
                // The break gave no second piece: the cut goes through the
                // nearer end vertex and only the UV curve ends on the line,
                // once both cuts are known to meet the loop apart.
                apzVertex[i] = st_NearerEndVertex(apz[i]->pzEdge, apz[i]->t);
                if (apzVertex[i] == nullptr)
                    return -1;
                abTrim[i] = true;
                continue;
            }
            if (iRc != 0)
                return 7;
            if (ax_GetEdgeEndVertex(pzFirst, &apzVertex[i]) != 0 || apzVertex[i] == nullptr)
                return 7;
        }
        if (apzVertex[0] == apzVertex[1])
            return -1;
        for (int i = 0; i < 2; ++i)
            if (abTrim[i] && st_BreakAndReplaceOnlyUvc(adTol, dUvTol, apz[i]->pzUvc, apz[i]->t2D) != 0)
                return 10;
        return 0;
    }
    // Both on one edge: broken twice, at the parameters in ascending order,
    // or once where the two meet.
    const bool bSwap = b.t < a.t;
    double adParam[2] = {bSwap ? b.t : a.t, bSwap ? a.t : b.t};
    const int nBreak = std::fabs(a.t2D - b.t2D) < dUvTol ? 1 : 2;
    AX_ELEMENT* pzEdge = a.pzEdge;
    int nPiece = 0;
    AX_ELEMENT** apzPiece = nullptr;
    const int iRc = ax_brkedg3(&pzEdge, nBreak, adParam, -1.0, iLoose, &nPiece, &apzPiece);
    std::vector<AX_ELEMENT*> vPiece(apzPiece, apzPiece + (apzPiece == nullptr ? 0 : nPiece));
    void* pv = apzPiece;
    ax_free(&pv);
    if (iRc != 0)
        return 7;
    if (vPiece.size() != static_cast<size_t>(nBreak + 1))
        return -1;
    AX_ELEMENT* apzAt[2] = {nullptr, nullptr};
    if (ax_GetEdgeEndVertex(vPiece[0], &apzAt[0]) != 0 ||
        ax_GetEdgeEndVertex(vPiece[static_cast<size_t>(nBreak - 1)], &apzAt[1]) != 0 || apzAt[0] == nullptr ||
        apzAt[1] == nullptr)
        return 7;
    apzVertex[0] = apzAt[bSwap ? 1 : 0];
    apzVertex[1] = apzAt[bSwap ? 0 : 1];
    return 0;
}

// A divider curve's rational flag decided where the iso curve left it open.
void st_DecideRational(const double adTol[3], NW_CURVE* pz)
{
    int bRational = 0;
    if (pz->ratflg != -1)
        return;
    if (gm_CheckNbcRational(adTol[1], pz, &bRational) == 0)
        ac_SetNbcRational(pz, bRational);
    else
        ax_Warn(NAME, 0, "gm_CheckNbcRational");
}

// The analytic form of a divider's curve when it has one, and the same
// curve without weights when they are all equal; the curve is kept as it
// is where neither applies.
void st_SimplifyDividerCurve(const double adTol[3], CurveHolder* pzCurve)
{
    NW_CURVE* pzNew = nullptr;
    if (gm_CheckUnKnownCurve(adTol, pzCurve->pz, &pzNew) == 0 && pzNew != nullptr) {
        nwFreNbs(&pzCurve->pz);
        pzCurve->pz = pzNew;
    } else {
        nwFreNbs(&pzNew);
        erClear();
    }
    st_DecideRational(adTol, pzCurve->pz);
    int bDone = 0;
    pzNew = nullptr;
    if (gm_UnrationalizeNbcWithSameWeights(adTol, pzCurve->pz, &bDone, &pzNew) != 0) {
        ax_Warn(NAME, 0, "gm_UnrationalizeNbcWithSameWeights");
    } else if (bDone && pzNew != nullptr) {
        nwFreNbs(&pzCurve->pz);
        pzCurve->pz = pzNew;
        return;
    }
    nwFreNbs(&pzNew);
}

// Whether one of the loop's edges lies on the iso curve within the larger
// of model tolerances 6 and 0. 0; 1 "NULL Loop Input"; 21 a UV curve's
// edge or a tolerance.
int st_IsInnerLoopAttachedToOuterLoop(const double adTol[3], const NW_CURVE* pzIso, AX_ELEMENT* pzLoop,
                                      int* pbAttached)
{
    const char* const acName = "st_IsInnerLoopAttachedToOuterLoop";
    *pbAttached = 0;
    std::vector<AX_ELEMENT*> vUvc;
    if (pzLoop == nullptr || pzIso == nullptr || !st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(acName, 1, "NULL Loop Input");
    double dTol0 = 0.0, dTol6 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(6, &dTol6) != 0)
        return ax_Fail(acName, 21, "ax_GetTolByIndex");
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 ||
            pzCurve == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        int bOn = 0;
        if (gm_CheckOnNbs(adTol, std::max(dTol0, dTol6), pzCurve, pzIso, &bOn) != 0)
            return ax_Fail(acName, 21, "gm_CheckOnNbs");
        if (bOn) {
            *pbAttached = 1;
            return 0;
        }
    }
    return 0;
}

// A cut: its vertex and its UV point.
struct Cut {
    AX_ELEMENT* pzVertex;
    double adUv[2];
};

// The UV curves of a cut loop running forward from cut a to cut b, and
// from b on to a, by the loop separation (which tells the UV curves at one
// vertex apart by their UV ends, as at a pole). iKind 0 the outer loop, 1
// an inner loop. 0; 1 no vertex point; the failing step's code.
int SplitRing(AX_ELEMENT* pzLoop, int iKind, int iDir, int iCheck, const Cut& zA, const Cut& zB,
              std::vector<AX_ELEMENT*>* pvAB, std::vector<AX_ELEMENT*>* pvBA)
{
    double adA[3], adB[3];
    if (ax_gtcdvx(zA.pzVertex, adA) != 0 || ax_gtcdvx(zB.pzVertex, adB) != 0)
        return 1;
    // The edges broken at the cuts may have lost their 2D curves: they
    // are made again before the loop is read.
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return 1;
    UvTable zTable;
    if (const int iRc = MakeUvTable(adTol, pzLoop, &zTable))
        return iRc;
    DF_LOOP_DATA zData = zTable.Data();
    DF_LOOP_DATA* apzHalf[2] = {nullptr, nullptr};
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    const int iRc = df_SeparateLoop(iKind, iDir, iCheck, adA, zA.adUv, adB, zB.adUv, &zData, &apzHalf[0],
                                    &apzHalf[1], apzVertex);
    zTable.apz = zData.uv_table;
    if (iRc == 0) {
        // Which half is the forward part goes by the loop kind and the direction.
        const bool bForwardFirst = (iKind == 0) == (iDir == 2);
        const DF_LOOP_DATA* pzF = apzHalf[bForwardFirst ? 0 : 1];
        const DF_LOOP_DATA* pzB = apzHalf[bForwardFirst ? 1 : 0];
        pvAB->assign(pzF->uv_table, pzF->uv_table + pzF->numuvc);
        pvBA->assign(pzB->uv_table, pzB->uv_table + pzB->numuvc);
        std::reverse(pvBA->begin(), pvBA->end());
    }
    df_FreeLoopData(&apzHalf[0]);
    df_FreeLoopData(&apzHalf[1]);
    return iRc;
}

// Whether the UV point lies inside the polygon of a ring of UV curves'
// 2D curves, each sampled from its loop-start to its loop-end.
bool RingHoldsUvPoint(const double adTol[3], const std::vector<AX_ELEMENT*>& vUvc, const double adUv[2])
{
    std::vector<std::array<double, 2>> vPoly;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0, iDir = 1;
        NW_CURVE* pz2D = nullptr;
        double t0 = 0.0, t1 = 0.0;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
            ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
            continue;
        const int nStep = 16;
        for (int i = 0; i < nStep; ++i) {
            const double f = static_cast<double>(i) / nStep;
            const double t = iDir == -1 ? t1 - f * (t1 - t0) : t0 + f * (t1 - t0);
            double p[3];
            if (ax_gtptvc(adTol, 0, t, pz2D, p, nullptr, nullptr) == 0)
                vPoly.push_back({p[0], p[1]});
        }
    }
    bool bIn = false;
    const size_t n = vPoly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto& a = vPoly[i];
        const auto& b = vPoly[j];
        if ((a[1] > adUv[1]) != (b[1] > adUv[1]) &&
            adUv[0] < (b[0] - a[0]) * (adUv[1] - a[1]) / (b[1] - a[1]) + a[0])
            bIn = !bIn;
    }
    return bIn;
}

// A point of the loop's first UV curve, short of its middle so that it
// stays off a symmetric loop's axis, in the 2D curve's own range.
bool LoopUvPoint(const double adTol[3], AX_ELEMENT* pzLoop, double adUv[2])
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc) || vUvc.empty())
        return false;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    double t0 = 0.0, t1 = 0.0, p[3];
    if (ax_GetUvc2DCurveGeometryPtr(vUvc.front(), &iStatus, &pz2D) != 0 || pz2D == nullptr ||
        ac_GetNbcParamRange(pz2D, &t0, &t1) != 0 ||
        ax_gtptvc(adTol, 0, t0 + 0.45 * (t1 - t0), pz2D, p, nullptr, nullptr) != 0)
        return false;
    adUv[0] = p[0];
    adUv[1] = p[1];
    return true;
}

// Whether a point of the loop's 2D curves lies on the line within the UV
// tolerance, between the two values of the other parameter.
bool LoopTouchesLine(const double adTol[3], AX_ELEMENT* pzLoop, int k, double dPar, double lo, double hi,
                     double dUvTol)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        double t0 = 0.0, t1 = 0.0;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
            ac_GetNbcParamRange(pz2D, &t0, &t1) != 0)
            continue;
        const int nStep = 32;
        for (int i = 0; i <= nStep; ++i) {
            double p[3];
            if (ax_gtptvc(adTol, 0, t0 + (t1 - t0) * i / nStep, pz2D, p, nullptr, nullptr) != 0)
                continue;
            if (std::fabs(p[k] - dPar) < dUvTol && p[1 - k] > lo && p[1 - k] < hi)
                return true;
        }
    }
    return false;
}

// An inner loop that the line crosses between the outer cut points.
struct CrossedHole {
    AX_ELEMENT* pzLoop;
    Crossing azCross[2];  // ascending in the other parameter
    AX_ELEMENT* apzVertex[2];
};

// A dividing edge along the line between two cut vertices, from the lower
// other parameter to the higher.
struct Divider {
    double lo, hi;
    AX_ELEMENT* pzLo;
    AX_ELEMENT* pzHi;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzUvcUp = nullptr;    // running lo -> hi
    AX_ELEMENT* pzUvcDown = nullptr;  // running hi -> lo
};

// The dividers' own UV curves are only patterns for the faces' copies: they
// go on every exit, and with them a divider that no face took.
class DividerCleanup {
public:
    explicit DividerCleanup(std::vector<Divider>* pv) : m_pv(pv) {}
    DividerCleanup(const DividerCleanup&) = delete;
    DividerCleanup& operator=(const DividerCleanup&) = delete;
    ~DividerCleanup()
    {
        for (Divider& z : *m_pv) {
            for (AX_ELEMENT** ppzUvc : {&z.pzUvcUp, &z.pzUvcDown})
                if (*ppzUvc != nullptr && ax_deluvc(1, *ppzUvc) != 0)
                    ax_Warn(NAME, 0, "ax_deluvc");
            AX_ELEMENT* pzUvc = nullptr;
            if (z.pzEdge != nullptr && ax_GetEdgeFirstUvc(z.pzEdge, &pzUvc) == 0 && pzUvc == nullptr &&
                ax_deledg(&z.pzEdge) != 0)
                ax_Warn(NAME, 0, "st_DeleteWireEdge");
        }
    }

private:
    std::vector<Divider>* m_pv;
};

struct FaceDataHolder {
    DF_FACE_DATA* pz = nullptr;
    FaceDataHolder() = default;
    FaceDataHolder(const FaceDataHolder&) = delete;
    FaceDataHolder& operator=(const FaceDataHolder&) = delete;
    ~FaceDataHolder() { df_FreeFaceData(&pz); }
};

// Appends a loop of the listed UV curves to the face data.
bool AddListToFaceData(const std::vector<AX_ELEMENT*>& vUvc, DF_FACE_DATA* pzData)
{
    DF_LOOP_DATA* pzLoop = nullptr;
    if (df_AllocateLoopData(std::max(1, 2 * static_cast<int>(vUvc.size())), &pzLoop) != 0)
        return false;
    bool bOk = true;
    for (AX_ELEMENT* pzUvc : vUvc)
        bOk = bOk && df_AddUVcpLoopData(pzUvc, &pzLoop) == 0;
    bOk = bOk && df_AddLoopDataToFaceData(pzLoop, pzData) == 0;
    df_FreeLoopData(&pzLoop);
    return bOk;
}

} // namespace

// The operation itself; the interface function guards it.
//
// The line's crossings with the outer loop, sorted along the line: the
// first two consecutive ones whose middle lies inside the face bound the
// piece of the line to cut along. Inner loops that this piece crosses are
// cut too: the dividing edges run from the outer cut over each hole to the
// next, and each hole's two halves go to the two faces. The first face
// takes the part from the higher cut back to the lower plus the dividers
// upwards; the second the rest. Holes the piece does not cross go to the
// face that holds them. A piece that collapses to a point gets no divider:
// its two cut vertices become one.
static int st_DivideFaceByParameter3Body(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int iLoose, int* pnFace,
                                         AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2, int* pbFatal, int* pbUnsuitable)
{
    if (pnFace == nullptr || ppzFace1 == nullptr || ppzFace2 == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pnFace = 0;
    *ppzFace1 = *ppzFace2 = nullptr;
    if (pbFatal != nullptr)
        *pbFatal = 0;
    if (pbUnsuitable != nullptr)
        *pbUnsuitable = 0;
    if (pzFace == nullptr || (iDir != 1 && iDir != 2))
        return ax_Fail(NAME, 1, "NULL input");
    const int k = iDir - 1;
    if (ax_GetDebugLevel() > 5) {
        char ac[96];
        std::snprintf(ac, sizeof ac, "(%s) ***** Start to Divide ***** index =(%ld)", NAME,
                      static_cast<long>(IdOf(pzFace)));
        ax_ShowMessageString(1, 6, ac);
    }

    double adTol[3], dUvTol = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        return ax_Fail(NAME, 21, "ax_GetModelCalcTolerances");
    dUvTol = std::max(dUvTol, adTol[1]);
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr ||
        ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 21, "st_GetSurfacePtr");
    // The dividers show like the face's boundary before any edge is broken.
    AX_MATERIAL_COLOR zColor{};
    int iLayer = 0, iDisplay = 0, iPick = 0, iLineType = 0, iLineWidth = 0;
    if (ax_GetDisplayCurveAttributeFromFace(pzFace, &iLayer, &iDisplay, &iPick, &zColor, &iLineType, &iLineWidth) !=
        0)
        return ax_Fail(NAME, 2002, "ax_GetDisplayCurveAttributeFromFace");
    // Loops that run along one edge are joined first; the crossings are
    // then read from freshly computed 2D curves, degenerate edges included.
    int bShared = 0;
    if (st_CheckEdgeSharedByLoops(pzFace, &bShared) != 0)
        return ax_Fail(NAME, 2002, "st_CheckEdgeSharedByLoops");
    if (bShared && ax_CleanAllTouchingLoopsInFace2(0, pzFace, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 2002, "ax_CleanAllTouchingLoopsInFace2");
    if (ax_CreateDgnCrvOnSurface(adTol, pzTSur) != 0)
        return ax_Fail(NAME, 2002, "ax_CreateDgnCrvOnSurface");
    if (ax_stfcpu(pzFace) != 0 || ax_cluvfc(pzFace) != 0) {
        if (pbFatal != nullptr)
            *pbFatal = 1;
        ax_ErrorClearHere(NAME, 2001, "cannot create uv curve");
        return 2001;
    }
    if (st_CheckEdgeSharedByLoops(pzFace, &bShared) != 0)
        return ax_Fail(NAME, 2002, "st_CheckEdgeSharedByLoops");
    if (bShared)
        return ax_Fail(NAME, 21, "Same edge is included in 2 loops");
    // The cut and the halves assume an outer loop that runs counter-clockwise
    // in UV and holes that run clockwise. A reversed outer loop leaves the
    // face uses without a direction rather than guessing one.
    int nReversed = 0;
    if (ax_AdjustLoopDirection(pzFace, AX_LOOPDIR_RESET_TFACE, &nReversed) != 0)
        return ax_Fail(NAME, 2002, "ax_AdjustLoopDirection");
    if (nReversed > 0 && ax_GetDebugLevel() > 0) {
        char ac[96];
        std::snprintf(ac, sizeof ac, "(%s) loop direction of face %ld is reverse.", NAME,
                      static_cast<long>(IdOf(pzFace)));
        ax_ShowMessageString(2, 1, ac);
    }
    std::vector<AX_ELEMENT*> vLoop, vTFace;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop) || !st_topo::ListOf(pzFace, AX_LIST_FACE_TFACE, &vTFace) ||
        vLoop.empty())
        return ax_Fail(NAME, 21, "df_CreateLoopDataTable");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        pzLoop = vLoop.front();
    std::vector<AX_ELEMENT*> vInner;
    for (AX_ELEMENT* p : vLoop)
        if (p != pzLoop)
            vInner.push_back(p);

    double dModelTol = 0.0, dUvTol1 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dModelTol) != 0 ||
        ax_GetModelUVTolerance(ax_GetModel(), 1, &dUvTol1) != 0)
        return ax_Fail(NAME, 21, "ax_GetModelTolerance");
    // The parameter tolerances of the surface, at least what the model's
    // coincidence tolerance is worth in UV (the thread's own point
    // tolerance, which they come from, may be smaller). A model without UV
    // tolerances measures UV space by that too.
    double dUvFloor = 0.0;
    ax_CalcUVPrmLenFor3DLength(pzSurface, adTol[0], &dUvFloor);
    dUvFloor = std::max(dUvFloor, adTol[1]);
    double dParTolU = 0.0, dParTolV = 0.0;
    if (nfParTol(pzSurface, &dParTolU, &dParTolV) != 0) {
        erClear();
        dParTolU = dParTolV = dUvTol;
    }
    dParTolU = std::max(dParTolU, dUvFloor);
    dParTolV = std::max(dParTolV, dUvFloor);
    const double adUvTol[2] = {dUvTol > adTol[1] ? dUvTol : dUvFloor, std::max(dUvTol1, adTol[1])};

    // The UV line, its iso curve on the surface and the crossings of the
    // line with the outer loop, sorted along the line.
    {
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(NAME, 21, "gm_GetSurfParamRange");
        const double lo = iDir == 1 ? u0 : v0, hi = iDir == 1 ? u1 : v1;
        if (dPar < lo - dUvTol || dPar > hi + dUvTol)
            return Fail(11, "No intersection in PS", pbUnsuitable);
    }
    CurveHolder zLine, zIso;
    int iClosed = 0;
    if (df_SetIsoCrv(pzSurface, iDir, dPar, &zLine.pz, &iClosed, &zIso.pz) != 0)
        return ax_Fail(NAME, 2002, "df_SetIsoCrv");
    UvTable zOuter;
    if (MakeUvTable(adTol, pzLoop, &zOuter) != 0)
        return ax_Fail(NAME, 2002, "df_CreateUvCurveTableInLoop");
    IntPtHolder zOuterPt;
    if (zOuterPt.Init() != 0)
        return ax_Fail(NAME, 2002, "df_InitIntPt");
    IntCurveDataHolder zCurveData;
    if (zCurveData.Init() != 0)
        return ax_Fail(NAME, 103, "df_InitIntCurveData");
    int nInt = 0;
    if (df_CalUvIntersection2(zLine.pz, zOuter.nUvc, zOuter.apz, 0, 0, nullptr, &nInt, &zOuterPt.z) != 0)
        return ax_Fail(NAME, 14, "Error in df_CalUvIntersection().");
    if (nInt == 0)
        return Fail(11, "No intersection in PS", pbUnsuitable);
    if (nInt == 1)
        return Fail(20, "Only 1 intersection in PS", pbUnsuitable);
    int bNeedBreak = 1, bDegenerate = 0;
    double adUvA[3] = {0, 0, 0}, adUvB[3] = {0, 0, 0};
    if (df_MntIntPnt(zLine.pz, pzSurface, zIso.pz, &zOuterPt.z, &zCurveData.z, &bNeedBreak, adUvA, adUvB,
                     &bDegenerate) != 0)
        return ax_Fail(NAME, 2002, "df_MntIntPnt");
    const DF_INT_PT& zPt = zOuterPt.z;
    if (zPt.numpnt < 2)
        return ax_Fail(NAME, 53, "df_MntIntPnt");
    bool bMore = zPt.numpnt > 2;
    // The pair of crossings that bounds a piece of the line inside the face.
    int aiBrkPos[2] = {0, 1};
    if (!bDegenerate) {
        int bFound = 0, bAlongOnly = 0;
        const DF_LOOP_DATA zOuterData = zOuter.Data();
        if (st_SelectIntersectionPoint(adTol, adUvTol, 0.5 * dModelTol,
                                       std::max(dParTolU, dParTolV) * (dModelTol / adTol[0]) * 0.1, pzSurface,
                                       zLine.pz, &zOuterData, &zPt, &bFound, aiBrkPos, &bAlongOnly) != 0)
            return ax_Fail(NAME, 96, "st_SelectIntersectionPoint");
        // A line that only runs along the boundary does not meet the face.
        if (!bFound && bAlongOnly)
            return Fail(11, "No intersection in PS", pbUnsuitable);
        if (!bFound)
            return Fail(16, "Parameter is not suitable", pbUnsuitable);
    }
    Crossing zLo{}, zHi{};
    {
        Crossing* apz[2] = {&zLo, &zHi};
        for (int j = 0; j < 2; ++j) {
            double t = 0.0, adP[3];
            if (df_GetIntParamAndPointFromIntCurveData(&zCurveData.z, aiBrkPos[j], &t, adP) != 0)
                return ax_Fail(NAME, 25, "Error in df_GetIntParamAndPointFromIntCurveData()");
            if (const int iRc =
                    MakeCrossing(adTol, dModelTol, dUvTol, pzSurface, k, zOuter, &zOuterPt.z, zPt, aiBrkPos[j], adP, apz[j]))
                return ax_Fail(NAME, iRc,
                               iRc == 12   ? "Error in ax_GetUvcBndFlag()."
                               : iRc == 13 ? "Error in st_IsIntersectIsoCrvAndNeighborEdgeOfTempDegenEdge()."
                                           : "MakeCrossing");
        }
    }
    const double dParLo = zPt.para[aiBrkPos[0]], dParHi = zPt.para[aiBrkPos[1]];

    // The holes that the piece of the line between the outer cuts crosses
    // (none for a degenerate piece), each with its crossings along the
    // line. A hole met once only touches the line.
    std::vector<std::pair<AX_ELEMENT*, std::vector<Crossing>>> vCrossed;
    std::vector<AX_ELEMENT*> vKeptInner;
    std::vector<double> vHoleTouch;  // where holes touch the line
    for (size_t h = 0; h < vInner.size(); ++h) {
        AX_ELEMENT* pzInner = vInner[h];
        if (!bNeedBreak) {
            vKeptInner.push_back(pzInner);
            continue;
        }
        UvTable zTable;
        if (MakeUvTable(adTol, pzInner, &zTable) != 0)
            return ax_Fail(NAME, 2002, "df_CreateUvCurveTableInLoop");
        IntPtHolder zInnerPt;
        if (zInnerPt.Init() != 0)
            return ax_Fail(NAME, 2002, "df_InitIntPt");
        int nInner = 0;
        if (df_CalUvIntersection2(zLine.pz, zTable.nUvc, zTable.apz, static_cast<int>(h) + 1, 0, nullptr, &nInner,
                                  &zInnerPt.z) != 0)
            return ax_Fail(NAME, 15, "Error in df_CalUvIntersection().");
        if (df_SortIntPnt(&zInnerPt.z) != 0)
            return ax_Fail(NAME, 62, "df_SortIntPnt");
        std::vector<Crossing> vIn;
        for (int i = 0; i < zInnerPt.z.numpnt; ++i) {
            const double p = zInnerPt.z.para[i];
            if (!(p > dParLo && p < dParHi))
                continue;
            double t = 0.0, adP[3], adS[3];
            if (ax_MapUVToCurve(p, zLine.pz, pzSurface, zIso.pz, &t, adP, adS) > 0)
                return ax_Fail(NAME, 2002, "ax_MapUVToCurve");
            Crossing z{};
            if (const int iRc = MakeCrossing(adTol, dModelTol, dUvTol, pzSurface, k, zTable, nullptr, zInnerPt.z, i, adP, &z))
                return ax_Fail(NAME, iRc, iRc == 12 ? "Error in ax_GetUvcBndFlag()." : "MakeCrossing");
            vIn.push_back(z);
        }
        if (ax_GetDebugLevel() > 5) {
            char ac[96];
            std::snprintf(ac, sizeof ac, "(%s) Inner[%d] int_inner_pt.numpnt = (%d)", NAME, static_cast<int>(h) + 1,
                          static_cast<int>(vIn.size()));
            ax_ShowMessageString(1, 6, ac);
        }
        bMore = bMore || vIn.size() > 2;
        if (vIn.size() >= 2) {
            std::sort(vIn.begin(), vIn.end(),
                      [](const Crossing& a, const Crossing& b) { return a.dOther < b.dOther; });
            vCrossed.emplace_back(pzInner, std::move(vIn));
            continue;
        }
        if (vIn.size() == 1)
            vHoleTouch.push_back(vIn.front().dOther);
        vKeptInner.push_back(pzInner);
    }
    // The dividing path runs along the line from the lower outer cut to the
    // first crossing of a hole, around that hole to its last crossing, on
    // along the line to the next crossing of another hole past that point,
    // and so on to the higher outer cut. The stretches of the line it leaves
    // out (the mouth of a U-shaped hole, say) stay in one of the two faces,
    // which may then need dividing again. A hole whose crossings all lie in
    // such a stretch is met by no dividing edge and goes to the face that
    // holds it; one with crossings on both sides of the path's jump (two
    // hooked holes) is cut at its first crossing past the jump.
    std::vector<CrossedHole> vHole;
    {
        std::vector<bool> vbUsed(vCrossed.size(), false);
        double dAt = zLo.dOther;
        for (;;) {
            size_t iHole = vCrossed.size(), iCross = 0;
            for (size_t h = 0; h < vCrossed.size(); ++h) {
                if (vbUsed[h])
                    continue;
                const std::vector<Crossing>& v = vCrossed[h].second;
                for (size_t i = 0; i < v.size(); ++i)
                    if (v[i].dOther > dAt) {
                        if (iHole == vCrossed.size() || v[i].dOther < vCrossed[iHole].second[iCross].dOther) {
                            iHole = h;
                            iCross = i;
                        }
                        break;
                    }
            }
            if (iHole == vCrossed.size())
                break;
            vbUsed[iHole] = true;
            const std::vector<Crossing>& v = vCrossed[iHole].second;
            // Met at its last crossing only, the hole touches the path
            // there: it stays whole.
            if (iCross + 1 == v.size())
                continue;
            vHole.push_back({vCrossed[iHole].first, {v[iCross], v.back()}, {nullptr, nullptr}});
            dAt = v.back().dOther;
        }
        for (size_t h = 0; h < vCrossed.size(); ++h)
            if (std::none_of(vHole.begin(), vHole.end(),
                             [&](const CrossedHole& z) { return z.pzLoop == vCrossed[h].first; }))
                vKeptInner.push_back(vCrossed[h].first);
    }
    // The stretches of the line that become dividing edges.
    std::vector<std::array<double, 2>> vSpan;
    if (bNeedBreak) {
        double lo = zLo.dOther;
        for (const CrossedHole& z : vHole) {
            vSpan.push_back({lo, z.azCross[0].dOther});
            lo = z.azCross[1].dOther;
        }
        vSpan.push_back({lo, zHi.dOther});
    }
    // Strict: a hole that a dividing edge would touch, or one with a curve
    // lying on the iso curve, is refused.
    if (iCheck != 0) {
        for (double d : vHoleTouch)
            for (const auto& a : vSpan)
                if (d > a[0] - dUvTol && d < a[1] + dUvTol)
                    return ax_Fail(NAME, 101, "Inner loop is very near to the dividing edge(s)");
        for (AX_ELEMENT* pzInner : vKeptInner)
            for (const auto& a : vSpan)
                if (LoopTouchesLine(adTol, pzInner, k, dPar, a[0], a[1], dUvTol))
                    return ax_Fail(NAME, 101, "Inner loop is very near to the dividing edge(s)");
        for (AX_ELEMENT* pzInner : vInner) {
            int bAttached = 0;
            if (st_IsInnerLoopAttachedToOuterLoop(adTol, zIso.pz, pzInner, &bAttached) != 0)
                ax_Warn(NAME, 0, "st_IsInnerLoopAttachedToOuterLoop");
            else if (bAttached)
                return ax_Fail(NAME, 101, "Inner loop is very near to the dividing edge(s)");
        }
    }

    // The crossed edges broken; the break vertices are the cut points.
    AX_ELEMENT* apzCut[2] = {nullptr, nullptr};
    if (const int iRc = BreakAtPair(adTol, dUvTol, zLo, zHi, iLoose, apzCut))
        return iRc < 0    ? Fail(16, "Parameter is not suitable", pbUnsuitable)
               : iRc == 10 ? ax_Fail(NAME, 10, "Error in st_BreakAndReplaceOnlyUvc().")
                           : ax_Fail(NAME, 7, "Error in ax_brkedg2().");
    for (CrossedHole& z : vHole)
        if (const int iRc = BreakAtPair(adTol, dUvTol, z.azCross[0], z.azCross[1], iLoose, z.apzVertex))
            return iRc < 0    ? Fail(16, "Parameter is not suitable", pbUnsuitable)
                   : iRc == 10 ? ax_Fail(NAME, 10, "Error in st_BreakAndReplaceOnlyUvc().")
                               : ax_Fail(NAME, 79, "ax_brkedg3");

    // The dividing edges: from the lower outer cut over each hole to the
    // higher outer cut.
    // A degenerate piece (the line between the cuts collapses to a point)
    // gets no dividing edge: the two cut vertices are merged instead.
    std::vector<Divider> vDivider;
    DividerCleanup zDividers(&vDivider);
    if (bNeedBreak) {
        double lo = zLo.dOther;
        AX_ELEMENT* pzLoV = apzCut[0];
        for (const CrossedHole& z : vHole) {
            vDivider.push_back({lo, z.azCross[0].dOther, pzLoV, z.apzVertex[0]});
            lo = z.azCross[1].dOther;
            pzLoV = z.apzVertex[1];
        }
        vDivider.push_back({lo, zHi.dOther, pzLoV, apzCut[1]});
    }
    int iMaxEdge = 0;
    if (ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 31, "ax_mxegid2");
    for (size_t i = 0; i < vDivider.size(); ++i) {
        Divider& z = vDivider[i];
        CurveHolder zPiece;
        bool bWhole = false;
        if (IsoPiece(adTol, pzSurface, iDir, dPar, z.lo, z.hi, &zPiece, &bWhole) != 0)
            return ax_Fail(NAME, 31, "df_SetIsoCrv");
        int iType = 0, iRational = -1;
        // A single divider takes the analytic form it has, and loses
        // weights that are all the same.
        if (vDivider.size() == 1)
            st_SimplifyDividerCurve(adTol, &zPiece);
        else
            st_DecideRational(adTol, zPiece.pz);
        if (ac_GetNbcType(zPiece.pz, &iType) != 0 || iType < 0)
            iType = 0;
        if (ac_GetNbcRational(zPiece.pz, &iRational) != 0)
            iRational = -1;
        if (ax_CreateEdge3(iMaxEdge + 1 + static_cast<int>(i), 0, 0, 0, zColor, -1, -1, iType, 0,
                           bWhole ? iClosed : 0, -1, iRational, 4, 0, 0, nullptr, nullptr, zPiece.pz, &z.pzEdge) !=
                0 ||
            z.pzEdge == nullptr)
            return ax_Fail(NAME, 31, "ax_CreateEdge3");
        if (st_SetDisplayCurveAttributeOfEdge(z.pzEdge, iLayer, iDisplay, iPick, iLineType, zColor, iLineWidth) != 0)
            return ax_Fail(NAME, 95, "st_SetDisplayCurveAttributeOfEdge");
        double adLine[8] = {0, 0, 0, 1, 0, 0, 0, 1};
        adLine[k] = adLine[4 + k] = dPar;
        adLine[1 - k] = z.lo;
        adLine[5 - k] = z.hi;
        const double adKnot[4] = {0, 0, 1, 1};
        CurveHolder zLine;
        if (nwStNURB2(2, 2, adLine, adKnot, 2, 0, &zLine.pz) != 0)
            return ax_Fail(NAME, 31, "nwStNURB2");
        if (ax_adduv2(pzTSur, z.pzEdge, nullptr, 1, 0, 0, 0, 0, nullptr, nullptr, &z.pzUvcUp) != 0 ||
            ax_AttachUvcGeometry(z.pzUvcUp, zLine.pz, 1) != 0 ||
            ax_adduv2(pzTSur, z.pzEdge, nullptr, -1, 0, 0, 0, 0, nullptr, nullptr, &z.pzUvcDown) != 0 ||
            ax_AttachUvcGeometry(z.pzUvcDown, zLine.pz, 1) != 0)
            return ax_Fail(NAME, 31, "ax_adduv2");
    }

    // The two rings. P runs along the outer loop from the lower cut to the
    // higher, Q back; R along a hole from its lower cut to its higher, S
    // back.
    std::vector<AX_ELEMENT*> vP, vQ;
    auto CutOf = [k, dPar](AX_ELEMENT* pzVertex, const Crossing& z) {
        Cut zCut{pzVertex, {0.0, 0.0}};
        zCut.adUv[k] = dPar;
        zCut.adUv[1 - k] = z.dOther;
        return zCut;
    };
    if (SplitRing(pzLoop, 0, iDir, iCheck, CutOf(apzCut[0], zLo), CutOf(apzCut[1], zHi), &vP, &vQ) != 0)
        return ax_Fail(NAME, 86, "df_SeparateLoop");
    if (vP.empty() || vQ.empty())
        return ax_Fail(NAME, 17, "Failed to re-build outer loop");
    std::vector<AX_ELEMENT*> vKeep(vQ), vNew(vP);
    std::vector<std::vector<AX_ELEMENT*>> vS(vHole.size());
    for (size_t i = 0; i < vHole.size(); ++i) {
        std::vector<AX_ELEMENT*> vR;
        if (SplitRing(vHole[i].pzLoop, 1, iDir, iCheck, CutOf(vHole[i].apzVertex[0], vHole[i].azCross[0]),
                      CutOf(vHole[i].apzVertex[1], vHole[i].azCross[1]), &vR, &vS[i]) != 0)
            return ax_Fail(NAME, 86, "df_SeparateLoop");
        vKeep.push_back(vDivider[i].pzUvcUp);
        vKeep.insert(vKeep.end(), vR.begin(), vR.end());
    }
    if (!vDivider.empty())
        vKeep.push_back(vDivider.back().pzUvcUp);
    for (size_t i = vDivider.size(); i-- > 0;) {
        vNew.push_back(vDivider[i].pzUvcDown);
        if (i > 0)
            vNew.insert(vNew.end(), vS[i - 1].begin(), vS[i - 1].end());
    }

    // Both faces are made from the lists (face 1 from P's complement, face
    // 2 from P) while the input face stays whole; it is deleted only once
    // both exist, so a failure leaves it as it was but for broken edges.
    for (const Divider& z : vDivider)
        if (ax_AttachVertexToEdge(z.pzEdge, z.pzLo, z.pzHi) != 0)
            return ax_Fail(NAME, 87, "ax_AttachVertexToEdge");
    if (!bNeedBreak && ax_mrrkdx(apzCut[0], &apzCut[1]) != 0)
        return ax_Fail(NAME, 22, "Error in ax_mrrkdx");
    FaceDataHolder azData[2];
    for (int i = 0; i < 2; ++i) {
        if (df_AllocateFaceData(10, &azData[i].pz) != 0)
            return ax_Fail(NAME, 30, "df_AllocateFaceData");
        if (!AddListToFaceData(i == 0 ? vKeep : vNew, azData[i].pz))
            return ax_Fail(NAME, 32, "df_AddLoopDataToFaceData");
    }
    // The holes that were not crossed go to the face that holds them.
    for (AX_ELEMENT* pzInner : vKeptInner) {
        double adUv[2];
        std::vector<AX_ELEMENT*> vInnerUvc;
        if (!LoopUvPoint(adTol, pzInner, adUv) || !st_topo::ListOf(pzInner, AX_LIST_LOOP_UVC, &vInnerUvc))
            return ax_Fail(NAME, 2002, "st_AppendInnerLoopDataToFaceData");
        if (!AddListToFaceData(vInnerUvc, azData[RingHoldsUvPoint(adTol, vNew, adUv) ? 1 : 0].pz))
            return ax_Fail(NAME, 2002, "st_AppendInnerLoopDataToFaceData");
    }
    std::vector<AX_ELEMENT*> vShell;
    std::vector<int> vSense;
    for (AX_ELEMENT* pzTFace : vTFace) {
        AX_ELEMENT* pzShell = nullptr;
        int iSense = 0;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || ax_GetTFaceDirection(pzTFace, &iSense) != 0)
            return ax_Fail(NAME, 2002, "st_GetSurfShellInfoFromFace");
        vShell.push_back(pzShell);
        vSense.push_back(iSense);
    }
    int iMaxFace = 0;
    if (ax_mxfcid2(&iMaxFace) != 0)
        return ax_Fail(NAME, 94, "ax_mxfcid2");
    AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        if (df_CreateDevidedFace2(azData[i].pz, pzFace, static_cast<int>(vShell.size()), vShell.data(),
                                  vSense.data(), pzTSur, &apzNew[i]) != 0) {
            // The faces made so far go again; the input face is kept.
            for (AX_ELEMENT* pzNew : apzNew)
                if (pzNew != nullptr && ax_delfac(1, pzNew) != 0)
                    ax_Warn(NAME, 94, "ax_delfac");
            return ax_Fail(NAME, 94, "df_CreateDevidedFace2");
        }
    }
    // Elements that join the loops are numbered anew on the way: their ids
    // are given back.
    for (size_t i = 0; i < vDivider.size(); ++i)
        if (ax_setidx(vDivider[i].pzEdge, iMaxEdge + 1 + static_cast<int>(i)) != 0)
            return ax_Fail(NAME, 41, "ax_setidx");
    for (int i = 0; i < 2; ++i) {
        if (ax_setidx(apzNew[i], iMaxFace + 1 + i) != 0)
            return ax_Fail(NAME, 41, "ax_setidx");
        if (ax_GetDebugLevel() > 5) {
            char ac[64];
            std::snprintf(ac, sizeof ac, "Divided Face(%d) index=(%ld)", i + 1, static_cast<long>(iMaxFace + 1 + i));
            ax_ShowMessageString(1, 6, ac);
        }
        // The input face's attributes go to both faces.
        if (ax_CopyNonAssemblyAttribute(pzFace, apzNew[i]) != 0)
            ax_Warn(NAME, 0, "ax_CopyNonAssemblyAttribute");
    }
    *pnFace = bMore ? 2 : 1;
    *ppzFace1 = apzNew[0];
    *ppzFace2 = apzNew[1];
    if (ax_dlfcal(1, pzFace) != 0)
        return ax_Fail(NAME, 47, "ax_dlfcal");
    return 0;
}

int df_DivideFaceByParameter2(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    return df_DivideFaceByParameter3(pzFace, iDir, dPar, iCheck, 0, pnFace, ppzFace1, ppzFace2, nullptr, nullptr);
}

int df_DivideFaceByParameter(AX_ELEMENT* pzFace, int iDir, double dPar, int* pnFace, AX_ELEMENT** ppzFace1,
                             AX_ELEMENT** ppzFace2)
{
    return df_DivideFaceByParameter2(pzFace, iDir, dPar, 0, pnFace, ppzFace1, ppzFace2);
}

int df_DivideFaceByParameter3(AX_ELEMENT* pzFace, int iDir, double dPar, int iCheck, int iLoose, int* pnFace,
                              AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2, int* pbFatal, int* pbUnsuitable)
{
    // The input face is gone after a division: its id is read first.
    const long iId = pzFace != nullptr ? static_cast<long>(IdOf(pzFace)) : 0;
    const int iRc = KXU_GUARD_RC("df_DivideFaceByParameter3", 99, [&] {
        return st_DivideFaceByParameter3Body(pzFace, iDir, dPar, iCheck, iLoose, pnFace, ppzFace1, ppzFace2, pbFatal,
                                             pbUnsuitable);
    });
    if (ax_GetDebugLevel() > 1) {
        const bool bOut = iRc == 0 && ppzFace1 != nullptr && ppzFace2 != nullptr;
        const long iId1 = bOut && *ppzFace1 != nullptr ? static_cast<long>(IdOf(*ppzFace1)) : 0;
        const long iId2 = bOut && *ppzFace2 != nullptr ? static_cast<long>(IdOf(*ppzFace2)) : 0;
        char ac[192];
        std::snprintf(ac, sizeof ac,
                      "(%s) Face index=(%ld)->(%ld,%ld),dir=(%ld),par=(%lf),END rc=(%ld)"
                      "*************************************",
                      NAME, iId, iId1, iId2, static_cast<long>(iDir), dPar, static_cast<long>(iRc));
        ax_ShowMessageString(1, 2, ac);
    }
    return iRc;
}
