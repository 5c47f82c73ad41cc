/*
 * Tests edges for a 3D curve that meets itself, as one edge, a body walk or an array of edges.
 * SelfIntCurveItem supplies what is particular to check 132 (the id, the names for the log, how to
 * get the curve, how to record), and the templates of the self-intersection checker run the phases
 * with it. The body walk goes through the single-edge call for each edge, while the array call
 * hands all its edges to the checker at once.
 */
#include "vuq_check/items/ck_CheckCurveSelfInt.h"

#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_SelfIntCurveChecker.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"


namespace {

// Check 132: the edge's own curve; a degenerate one is not tested.
struct SelfIntCurveItem {
    // These constants are read by the shared templates, so the check id and the names put in the
    // error log follow the item and not the template.
    static constexpr int iCheck = AX_CHECK_CURVE_SELF_INT;
    static constexpr const char* acCtorName = "SelfIntCurveChecker::SelfIntCurveChecker";
    static constexpr const char* acPrepareName = "SelfIntCurveChecker::Prepare";
    static constexpr const char* acUpdateName = "SelfIntCurveChecker::UpdateResult";
    static constexpr const char* acSetError = "ck_SetErrorCurveSelfInt";

    // Any flag value other than 1 counts as off, so the result is strictly 0 or 1.
    static int DropNearEnds() { return ch_GetFlagCheckCurveSelfIntersectStrictly() == 1 ? 1 : 0; }

    static int GetCurve(const char* acName, AX_ELEMENT* pzEdge, NW_CURVE** ppzGeometry)
    {
        AX_ELEMENT* pzCurve = nullptr;
        int iDegen = 0;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 99, "ax_GetEdgeCurve");
        // Success without touching *ppzGeometry: the caller must set it to null beforehand to tell
        // a degenerate edge from one with a curve to test.
        if (iDegen != 0)
            return 0;
        // A non-degenerate edge without geometry is a failure, not an edge to pass over.
        if (ax_GetCurveGeometryPtr(pzCurve, ppzGeometry) != 0 || *ppzGeometry == nullptr)
            return ax_Fail(acName, 99, "ax_GetCurveGeometryPtr");
        return 0;
    }

    static int SetError(AX_ELEMENT* pzEdge, int n, const double* adPairs)
    {
        return ck_SetErrorCurveSelfInt(pzEdge, n, adPairs, nullptr);
    }
};

// The element function of the body walk: the tolerance comes as context.
int st_CheckCurveSelfInt(void* pTol, AX_ELEMENT* pzEdge)
{
    // The walk hands the context over as an untyped pointer, so it is checked before it is read as
    // a double.
    if (pTol == nullptr)
        return ax_Fail("st_CheckCurveSelfInt", 1, "NULL pointer");
    // The found flag is not needed here, since the record on the edge is the result. Whatever code
    // the test gives becomes 11 for the walk.
    if (ck_CheckCurveSelfInt(pzEdge, *static_cast<const double*>(pTol), nullptr) != 0)
        return ax_Fail("st_CheckCurveSelfInt", 11, "ck_CheckCurveSelfInt");
    return 0;
}

}  // namespace

int ck_CheckCurveSelfInt(AX_ELEMENT* pzEdge, double dTol, int* pbFound)
{
    return st_CheckOneSelfIntCurve<SelfIntCurveItem>("ck_CheckCurveSelfInt", pzEdge, dTol, pbFound);
}

int ck_CheckCurveSelfIntInBody(AX_ELEMENT* pzBody, double dTol)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckCurveSelfIntInBody", 1, "NULL input");
    // The address of the parameter is passed as context, which holds because dTol lives until the
    // walk returns.
    return ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveSelfInt, &dTol, 0, 0, 100);
}

int ck_CheckCurvesSelfInt(const double adTol[3], double dTol, int n, AX_ELEMENT* const* apzEdge)
{
    // adTol carries the three calculation tolerances from the caller, whereas the single-edge call
    // takes only dTol.
    return st_CheckManySelfIntCurves<SelfIntCurveItem>("ck_CheckCurvesSelfInt", adTol, dTol, n, apzEdge);
}
