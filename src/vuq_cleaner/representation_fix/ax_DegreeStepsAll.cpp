#include "vuq_cleaner/representation_fix/ax_DegreeStepsAll.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_apx/degree_reduction/ax_ReduceDegree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nw/nw_elevate.h"

namespace {

const AX_DEGREE_STEP* st_Work(int64_t lWork)
{
    return reinterpret_cast<const AX_DEGREE_STEP*>(lWork);
}

int64_t st_Pack(const AX_DEGREE_STEP* pz)
{
    return reinterpret_cast<int64_t>(pz);
}

template <int (*InBody)(AX_ELEMENT*, int, int)>
int st_BodyOfTwo(AX_ELEMENT* pzBody, int64_t lWork)
{
    return InBody(pzBody, st_Work(lWork)->iOrder, st_Work(lWork)->bBezier);
}

template <int (*InBody)(AX_ELEMENT*, int)>
int st_BodyOfOne(AX_ELEMENT* pzBody, int64_t lWork)
{
    return InBody(pzBody, st_Work(lWork)->iOrder);
}

int st_AllBodies(AX_LIST_VISITOR_WITH_DATA pfBody, const AX_DEGREE_STEP& z)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), pfBody, 0, st_Pack(&z));
}

}  // namespace

int SetBezierNurbs(AX_ELEMENT* pzEdge, int64_t lWork)
{
    static const char* const NAME = "SetBezierNurbs";
    if (const int iRc = ax_StepEdgeForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeCurve");
    if (ax_ReduceCurveDegree(adTol, st_Work(lWork)->iOrder, st_Work(lWork)->bBezier, pzCurve, nullptr) != 0)
        return ax_Fail(NAME, 13, "ax_ReduceCurveDegree");
    return 0;
}

int st_ReduceSurfaceDegree(AX_ELEMENT* pzTSur, int64_t lWork)
{
    static const char* const NAME = "st_ReduceSurfaceDegree";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 12, "ax_GetTSurSurface");
    if (ax_ReduceSurfaceDegree(adTol, st_Work(lWork)->iOrder, st_Work(lWork)->bBezier, pzSurface, nullptr) != 0)
        return ax_Fail(NAME, 13, "ax_ReduceSurfaceDegree");
    return 0;
}

int st_IncreaseCurveDegree(AX_ELEMENT* pzEdge, int64_t lWork)
{
    static const char* const NAME = "st_IncreaseCurveDegree";
    if (pzEdge == nullptr || lWork == 0)
        return ax_Fail(NAME, 11, "NULL input");
    if (const int iRc = ax_StepEdgeForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    const int iMinOrder = st_Work(lWork)->iOrder;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 2, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) == 0 && iDegen == 1)
        return 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 3, "ax_GetCurveGeometryPtr");
    int iOrder = 0;
    if (ac_GetNbcOrder(pz, &iOrder) != 0)
        return ax_Fail(NAME, 4, "ac_GetNbcOrder");
    if (iOrder >= iMinOrder)
        return 0;
    int iType = 0;
    if (ac_GetNbcType(pz, &iType) != 0)
        return ax_Fail(NAME, 5, "ac_GetNbcType");
    na::CurveHolder zCopy;
    if (nwCpyNbs(pz, zCopy.Out()) != 0)
        return ax_Fail(NAME, 6, "nwCpyNbs");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzWork = zCopy.Release();
    const int iRaise = nwDupNbs(&zTol, iMinOrder, &pzWork);
    zCopy.Reset(pzWork);
    if (iRaise != 0)
        return ax_Fail(NAME, 7, "nwDupNbs");
    // A raised line is still the line.
    if (ac_SetNbcType(zCopy.Get(), iType == -1 ? 0 : iType) != 0)
        return ax_Fail(NAME, 8, "ac_SetNbcType");
    if (ax_ReplaceCurveGeometry(pzCurve, zCopy.Get()) != 0)
        return ax_Fail(NAME, 9, "ax_ReplaceCurveGeometry");
    return 0;
}

int st_IncreaseSurfaceDegree(AX_ELEMENT* pzTSur, int64_t lWork)
{
    static const char* const NAME = "st_IncreaseSurfaceDegree";
    if (pzTSur == nullptr || lWork == 0)
        return ax_Fail(NAME, 11, "NULL input");
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    const int iMinOrder = st_Work(lWork)->iOrder;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 2, "ax_GetTSurSurface");
    NF_SURFACE* pz = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 3, "ax_GetSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        return ax_Fail(NAME, 4, "ac_GetNbfType");
    if (iType == -1)
        iType = 0;
    const int iU = pz->uord, iV = pz->vord;
    if (iU <= 0 || iV <= 0)
        return ax_Fail(NAME, 5, "orders");
    if (iU >= iMinOrder && iV >= iMinOrder)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zNew;
    const NF_SURFACE* pzFrom = pz;
    if (iU < iMinOrder) {
        if (nfDupNbf(&zTol, 0, iMinOrder, pzFrom, zNew.Out()) != 0 || zNew.Get() == nullptr)
            return ax_Fail(NAME, 6, "nfDupNbf");
        pzFrom = zNew.Get();
    }
    if (iV < iMinOrder) {
        na::SurfaceHolder zV;
        if (nfDupNbf(&zTol, 1, iMinOrder, pzFrom, zV.Out()) != 0 || zV.Get() == nullptr)
            return ax_Fail(NAME, 7, "nfDupNbf");
        zNew.Reset(zV.Release());
    }
    if (ac_SetNbfType(zNew.Get(), iType) != 0)
        return ax_Fail(NAME, 8, "ac_SetNbfType");
    if (ax_ReplaceSurfaceGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_KEEP) != 0)
        return ax_Fail(NAME, 9, "ax_ReplaceSurfaceGeometry2");
    return 0;
}

int ax_ReduceCurveDegreeInBody(AX_ELEMENT* pzBody, int iMaxOrder, int bBezier)
{
    const AX_DEGREE_STEP z{iMaxOrder, bBezier};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, SetBezierNurbs, 0, st_Pack(&z), 0, 100);
}

int ax_ReduceSurfaceDegreeInBody(AX_ELEMENT* pzBody, int iMaxOrder, int bBezier)
{
    const AX_DEGREE_STEP z{iMaxOrder, bBezier};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_ReduceSurfaceDegree, 0, st_Pack(&z), 0, 100);
}

int ax_IncreaseCurveDegreeInBody(AX_ELEMENT* pzBody, int iMinOrder)
{
    const AX_DEGREE_STEP z{iMinOrder, 0};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_IncreaseCurveDegree, 0, st_Pack(&z), 0, 100);
}

int ax_IncreaseSurfaceDegreeInBody(AX_ELEMENT* pzBody, int iMinOrder)
{
    const AX_DEGREE_STEP z{iMinOrder, 0};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_IncreaseSurfaceDegree, 0, st_Pack(&z), 0, 100);
}

int ax_ReduceCurveDegreeAll(int iMaxOrder, int bBezier)
{
    return st_AllBodies(st_BodyOfTwo<ax_ReduceCurveDegreeInBody>, AX_DEGREE_STEP{iMaxOrder, bBezier});
}

int ax_ReduceSurfaceDegreeAll(int iMaxOrder, int bBezier)
{
    return st_AllBodies(st_BodyOfTwo<ax_ReduceSurfaceDegreeInBody>, AX_DEGREE_STEP{iMaxOrder, bBezier});
}

int ax_IncreaseCurveDegreeAll(int iMinOrder)
{
    return st_AllBodies(st_BodyOfOne<ax_IncreaseCurveDegreeInBody>, AX_DEGREE_STEP{iMinOrder, 0});
}

int ax_IncreaseSurfaceDegreeAll(int iMinOrder)
{
    return st_AllBodies(st_BodyOfOne<ax_IncreaseSurfaceDegreeInBody>, AX_DEGREE_STEP{iMinOrder, 0});
}
