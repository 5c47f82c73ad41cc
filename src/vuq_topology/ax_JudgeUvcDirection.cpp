/*
 * Gives the direction flag 1 to the UV curves of a loop whose flag is still 0.
 * ax_JudgeUvcDirection collects them through Undecided, then looks at the surface of the loop's
 * face, and sets flags only after that, so a refusal for a closed surface leaves the loop
 * unchanged. When nothing is undecided it returns 0 before the face or surface is looked up.
 */
#include "vuq_topology/ax_JudgeUvcDirection.h"

#include "vuq_access/ax_GetEdgeData.h"
#include "vuq_access/ax_GetFaceData.h"
#include "vuq_access/ax_GetLoopData.h"
#include "vuq_access/ax_GetUVCrvData.h"
#include "vuq_access/ax_ModelFiles.h"
#include "vuq_access/ax_SetUVCrvData.h"
#include "vuq_geometry/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_topology/st_TopologyLists.h"

#include <vector>

namespace {

const char* const NAME = "ax_JudgeUvcDirection";

// The undecided UV curves whose edge curve is longer than dLong.
bool Undecided(const double adTol[3], AX_ELEMENT* pzLoop, double dLong, std::vector<AX_ELEMENT*>* pv)
{
    pv->clear();
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return false;
        // A flag other than 0 is a decision already made and is kept.
        if (iDir != 0)
            continue;
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE* pzCurve = nullptr;
        double dLength = 0.0;
        // The chain stops at the first failure, so the curve is known to be there before its
        // length is measured.
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 ||
            pzCurve == nullptr || ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &dLength) != 0)
            return false;
        // A curve of exactly dLong or less is left out: its flag stays 0 and the caller still
        // reports success.
        if (dLength > dLong)
            pv->push_back(pzUvc);
    }
    return true;
}

} // namespace

int ax_JudgeUvcDirection(const double adTol[3], AX_ELEMENT* pzLoop)
{
    if (adTol == nullptr || pzLoop == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    double dTol0 = 0.0, dTol2 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(2, &dTol2) != 0)
        return ax_Fail(NAME, 1, "ax_GetModelTolerance");
    std::vector<AX_ELEMENT*> vUndecided;
    if (!Undecided(adTol, pzLoop, dTol2, &vUndecided))
        return ax_Fail(NAME, 11, "st_CountUvcWithUnknownDir");
    if (vUndecided.empty())
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 12, "ax_GetLoopFace");
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 13, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 14, "gm_CheckNbfOpnCls");
    // State 1 or 2 in either direction counts as closed, so one closed direction is enough to
    // refuse.
    if (iU == 1 || iU == 2 || iV == 1 || iV == 2)
        return AX_NOT_AVAILABLE(NAME);
    // Without a seam nothing tells one undecided UV curve from the next:
    // each is decided on its own as running along its edge.
    for (AX_ELEMENT* pzUvc : vUndecided)
        if (ax_SetUvcDirectionFlag(pzUvc, 1) != 0)
            return ax_Fail(NAME, 26, "ax_SetUvcDirectionFlag");
    return 0;
}
