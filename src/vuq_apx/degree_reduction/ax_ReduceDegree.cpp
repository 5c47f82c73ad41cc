#include "vuq_apx/degree_reduction/ax_ReduceDegree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_insert.h"

int ax_ReduceCurveDegree(const double adTol[3], int iMaxOrder, int bBezier, AX_ELEMENT* pzCurve, void*)
{
    static const char* const NAME = "ax_ReduceCurveDegree";
    if (adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    NW_CURVE* pz = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 2, "ax_GetCurveGeometryPtr");
    if (iMaxOrder > 0 && pz->mord > iMaxOrder)
        return AX_NOT_AVAILABLE(NAME);
    if (!bBezier)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::CurveHolder zCopy;
    if (nwCpyNbs(pz, zCopy.Out()) != 0)
        return ax_Fail(NAME, 3, "nwCpyNbs");
    int32_t bChanged = 0;
    NW_CURVE* pzWork = zCopy.Release();
    const int iRc = nwMdfKnt(&zTol, &bChanged, &pzWork);
    zCopy.Reset(pzWork);
    if (iRc != 0)
        return ax_Fail(NAME, 3, "nwMdfKnt");
    if (bChanged && ax_ReplaceCurveGeometry(pzCurve, zCopy.Get()) != 0)
        return ax_Fail(NAME, 4, "ax_ReplaceCurveGeometry");
    return 0;
}

int ax_ReduceSurfaceDegree(const double adTol[3], int iMaxOrder, int bBezier, AX_ELEMENT* pzSurface, void*)
{
    static const char* const NAME = "ax_ReduceSurfaceDegree";
    if (adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    NF_SURFACE* pz = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 2, "ax_GetSurfGeometryPtr");
    if (iMaxOrder > 0 && (pz->uord > iMaxOrder || pz->vord > iMaxOrder))
        return AX_NOT_AVAILABLE(NAME);
    if (!bBezier)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zU, zUV;
    if (nfMdfKnt(&zTol, 0, pz, zU.Out()) != 0 || nfMdfKnt(&zTol, 1, zU.Get(), zUV.Out()) != 0)
        return ax_Fail(NAME, 3, "nfMdfKnt");
    if (zUV.Get()->ucpnt == pz->ucpnt && zUV.Get()->vcpnt == pz->vcpnt)
        return 0;
    if (ax_ReplaceSurfaceGeometry2(pzSurface, zUV.Get(), AX_UV_MODE_REMOVE) != 0)
        return ax_Fail(NAME, 4, "ax_ReplaceSurfaceGeometry2");
    return 0;
}
