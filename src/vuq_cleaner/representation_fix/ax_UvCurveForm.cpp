/*
 * Changes the 2D curves of UV curves in two separate ways: bringing them into Bezier form, or
 * removing those whose order is above a limit. Both go from body to edge to UV curve, with small
 * adapters between the levels. The conversion needs the rational flags recalculated before its
 * walk, while the removal carries its limit down as the walk's data. UV curves without 2D geometry
 * are left as they are by both.
 */
#include "vuq_cleaner/representation_fix/ax_UvCurveForm.h"

#include "vuq_cleaner/repair_steps/ax_RecalcRationalUvc.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"


#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/zb_record.h"

namespace {

// Order is degree plus one, so a limit of at least 4 means that cubic curves and lower ones are
// never removed.
const int ST_LOWEST_MAX_ORDER = 4;
const int ST_BEZIER_ORDER = 4;

int st_BezierOfEdge(AX_ELEMENT* pzEdge)
{
    return ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_CnvUvCrvIntoBezier, 0);
}

int st_HighOrderOfEdge(AX_ELEMENT* pzEdge, int64_t lMaxOrder)
{
    return ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_RemoveHighOrderUvc, 0, lMaxOrder);
}

int st_HighOrderBody(AX_ELEMENT* pzBody, int64_t lMaxOrder)
{
    return ax_RemoveHighOrderUvcInBody(pzBody, static_cast<int>(lMaxOrder));
}

}  // namespace

int st_CnvUvCrvIntoBezier(AX_ELEMENT* pzUvc)
{
    static const char* const NAME = "st_CnvUvCrvIntoBezier";
    if (const int iRc = ax_StepUvcForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 12, "ax_GetTol");
    int bBezier = 0;
    if (gm_IsBezierCrv(adTol, pz2D, &bBezier) != 0)
        return ax_Fail(NAME, 12, "gm_IsBezierCrv");
    // Both conditions must hold: a Bezier curve of order 3 is not skipped but goes on to the knot
    // change.
    if (bBezier && pz2D->mord == ST_BEZIER_ORDER)
        return 0;
    // The knots are changed on a copy, so a failure there leaves the UV curve with the 2D curve it
    // had.
    na::CurveHolder zCopy;
    if (nwCpyNbs(pz2D, zCopy.Out()) != 0)
        return ax_Fail(NAME, 21, "nwCpyNbs");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t bChanged = 0;
    // nwMdfKnt gets the address of the pointer and may put another curve in it, so the holder
    // gives up the curve first. It takes back whatever came out before the return code is tested;
    // otherwise the failure path would leak it.
    NW_CURVE* pzWork = zCopy.Release();
    const int iMdf = nwMdfKnt(&zTol, &bChanged, &pzWork);
    zCopy.Reset(pzWork);
    if (iMdf != 0)
        return ax_Fail(NAME, 22, "nwMdfKnt");
    // The status read at the start is handed on with the new curve. Return codes 1 and 2 become 31
    // and 32, any other becomes 33.
    if (const int iRc = ax_AttachUvcGeometry(pzUvc, zCopy.Get(), iStatus))
        return ax_Fail(NAME, iRc == 1 ? 31 : iRc == 2 ? 32 : 33, "ax_AttachUvcGeometry");
    return 0;
}

int ax_CnvUvCrvIntoBezierInBody(AX_ELEMENT* pzBody)
{
    static const char* const NAME = "ax_CnvUvCrvIntoBezierInBody";
    // Must come before the walk; when it fails, no curve of the body is converted.
    if (ax_RecalcRationalUvcInBody(pzBody) != 0)
        return ax_Fail(NAME, 11, "ax_RecalcRationalUvcInBody");
    if (ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_BezierOfEdge, 0, 0, 100) != 0)
        return ax_Fail(NAME, 12, "ax_DoForAllPB");
    return 0;
}

int ax_CnvUvCrvIntoBezierAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_CnvUvCrvIntoBezierInBody, 0);
}

int st_RemoveHighOrderUvc(AX_ELEMENT* pzUvc, int64_t lMaxOrder)
{
    static const char* const NAME = "st_RemoveHighOrderUvc";
    if (const int iRc = ax_StepUvcOrFaceForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 1, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    // The limit itself is kept: with 6, a curve of order 6 stays and one of order 7 loses its 2D
    // geometry. The limit's lower bound is not tested at this level.
    if (pz2D->mord <= lMaxOrder)
        return 0;
    if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
        return ax_Fail(NAME, 2, "ax_RemoveUvc2DGeometry");
    return 0;
}

int ax_RemoveHighOrderUvcInBody(AX_ELEMENT* pzBody, int iMaxOrder)
{
    static const char* const NAME = "ax_RemoveHighOrderUvcInBody";
    if (iMaxOrder < ST_LOWEST_MAX_ORDER)
        return ax_Fail(NAME, 1, "iMaxOrder is too small.");
    if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_HighOrderOfEdge, 0, iMaxOrder) != 0)
        return ax_Fail(NAME, 10, "ax_DoForAllWithData");
    return 0;
}

int ax_RemoveHighOrderUvcAll(int iMaxOrder)
{
    static const char* const NAME = "ax_RemoveHighOrderUvcAll";
    // Tested here as well as per body, so that a limit of 3 gives 1 at once, whatever bodies are
    // loaded, and not the walk's code 10.
    if (iMaxOrder < ST_LOWEST_MAX_ORDER)
        return ax_Fail(NAME, 1, "iMaxOrder is too small.");
    if (ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_HighOrderBody, 0, iMaxOrder) != 0)
        return ax_Fail(NAME, 10, "ax_DoForAllLoadedBodyInModelWithData");
    return 0;
}
