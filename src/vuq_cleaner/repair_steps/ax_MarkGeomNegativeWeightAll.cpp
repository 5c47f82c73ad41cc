/*
 * Finds edges, UV curves and trimmed surfaces with a weight below 0 and puts an error mark on
 * them, without touching the geometry. Each per-element function fetches the geometry pointer,
 * runs a weight test on it and sets the mark only when the test reports a hit. The body and model
 * entries run three separate walks, and a failure in one does not keep the next from running. The
 * healing step chooses between the two entries according to its target.
 */
#include "vuq_cleaner/repair_steps/ax_MarkGeomNegativeWeightAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_MarkNegativeWeightWalks.h"
#include "vuq_cleaner/repair_steps/ax_AvoidGeomNegativeWeightAll.h"
#include "vuq_element/element_ops/brep_records/ax_HandleGeomNegativeWeight.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The marking counts only weights below 0; a zero weight is left to the
// avoidance step.
const double kNegative = 0.0;
// Tested as a bit, not as a level: a switch value of 130 runs the step because 130 & 128 is 128,
// while 127 does not.
const int kExtendErrorNegativeWeight = 128;

int MarkEdges(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_MarkEdgeNegativeWeight, AX_WALK_GO_ON, 0, 100);
}

// The second argument is ignored; it gives these two wrappers the callback form that the walk over
// loaded bodies is handed below.
int EdgesOfBody(AX_ELEMENT* pzBody, int64_t) { return MarkEdges(pzBody); }
int TSursOfBody(AX_ELEMENT* pzBody, int64_t) { return ax_MarkTSurNegativeWeightInBody(pzBody); }

}  // namespace

int st_MarkEdgeNegativeWeight(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_MarkEdgeNegativeWeight";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 1, "ax_GetEdgeGeometryPtr");
    int bBad = 0;
    if (const int iRc = st_HasCurveWeightBelow(kNegative, pzCurve, &bBad))
        return st_StepFail(acName, 2, iRc, "st_HasCurveWeightBelow");
    // The mark has its own code 11, so a caller can tell a hit that could not be recorded from a
    // failed test, which gives 2.
    if (bBad)
        if (const int iRc = ax_MarkEdgeNegativeWeight(pzEdge))
            return st_StepFail(acName, 11, iRc, "ax_MarkEdgeNegativeWeight");
    return 0;
}

int st_MarkUvcNegativeWeight(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_MarkUvcNegativeWeight";
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (const int iRc = ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D))
        return st_StepFail(acName, 1, iRc, "ax_GetUvcUVGeomDataPtr");
    // Having no 2D curve is a normal state here and counts as success, whereas an edge or a
    // surface without geometry fails with 1.
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    int bBad = 0;
    if (const int iRc = st_HasCurveWeightBelow(kNegative, pz2D, &bBad))
        return st_StepFail(acName, 2, iRc, "st_HasCurveWeightBelow");
    if (bBad)
        if (const int iRc = ax_MarkUvcNegativeWeight(pzUvc))
            return st_StepFail(acName, 11, iRc, "ax_MarkUvcNegativeWeight");
    return 0;
}

int st_MarkTSurNegativeWeight(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_MarkTSurNegativeWeight";
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 1, "ax_GetTSurGeometryPtr");
    int bBad = 0;
    if (const int iRc = st_HasSurfaceWeightBelow(kNegative, pzGeom, &bBad))
        return st_StepFail(acName, 2, iRc, "st_HasSurfaceWeightBelow");
    if (bBad)
        if (const int iRc = ax_MarkTSurNegativeWeight(pzTSur))
            return st_StepFail(acName, 11, iRc, "ax_MarkTSurNegativeWeight");
    return 0;
}

int ax_MarkGeomNegativeWeightAll()
{
    const int iEdges = st_ForEachLoadedBody(EdgesOfBody, nullptr);
    const int iUvcs = ax_MarkUvcNegativeWeightAll();
    // The bitwise or does not short-circuit, so the surface walk runs even after earlier failures.
    // The result only tells that something failed: codes 1 and 2 combine to 3, which neither walk
    // returned.
    return iEdges | iUvcs | st_ForEachLoadedBody(TSursOfBody, nullptr);
}

int ax_MarkGeomNegativeWeightInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_MarkGeomNegativeWeightInBody", 1, "NULL input");
    const int iEdges = MarkEdges(pzBody);
    const int iUvcs = ax_MarkUvcNegativeWeightInBody(pzBody);
    const int iTSurs = ax_MarkTSurNegativeWeightInBody(pzBody);
    return iEdges | iUvcs | iTSurs;
}

int Exec_MarkGeomNegativeWeightAll(const HealStepTarget& zTarget)
{
    const bool bRun = (ax_GetSwitchExtendErrorInfo(ax_GetModel()) & kExtendErrorNegativeWeight) != 0;
    return st_RunHealStep(
        zTarget, bRun, "Marking all edges, uv cuvres, and surfaces whose control points have negative weights!!",
        [] { return ax_MarkGeomNegativeWeightAll(); },
        [](AX_ELEMENT* pzBody) { return ax_MarkGeomNegativeWeightInBody(pzBody); });
}
