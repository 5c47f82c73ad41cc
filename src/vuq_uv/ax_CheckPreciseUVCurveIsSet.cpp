/*
 * Reads the geometry status of the UV curves in a face's loops and condenses them into two
 * answers, all set and precise, of which the exported check asks only for the second.
 */
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

const char* const NAME = "st_CheckUVCurveIsSet";

enum { GEOM_NONE = 0, GEOM_ROUGH = 2 };

// *pbAllSet: no UV curve without 2D geometry; *pbPrecise: besides, none of
// it rough. Both are written on every way out.
int st_CheckUVCurveIsSet(AX_ELEMENT* pFace, int* pbAllSet, int* pbPrecise)
{
    bool bAllSet = true, bRough = false;
    // Captures the flags by reference, so it writes them as they stand at the moment of the
    // return. Either output pointer may be null.
    const auto Answer = [&](int iRc) {
        if (pbAllSet != nullptr)
            *pbAllSet = bAllSet ? 1 : 0;
        if (pbPrecise != nullptr)
            *pbPrecise = bAllSet && !bRough ? 1 : 0;
        return iRc;
    };
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0) {
        // Nothing was looked at: nothing may be taken as precise.
        bAllSet = false;
        return Answer(ax_Fail(NAME, 2, "ax_GetTol"));
    }
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return Answer(ax_Fail(NAME, 11, "ax_GetFaceFirstLoop"));
    for (AX_ELEMENT* pLoop : vLoop) {
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
            return Answer(ax_Fail(NAME, 12, "ax_GetLoopFirstUvc"));
        for (AX_ELEMENT* pUvc : vUvc) {
            int iStatus = 0;
            // After a failed read the answer covers only the curves seen so far and may still be
            // 1, so callers must look at the return code first.
            if (ax_GetUvcGeomStatus(pUvc, &iStatus) != 0)
                return Answer(ax_Fail(NAME, 13, "ax_GetUvcGeomStatus"));
            if (iStatus == GEOM_NONE) {
                bAllSet = false;
                return Answer(0);
            }
            // A rough curve does not end the walk, because a later curve without geometry would
            // still change *pbAllSet. Statuses 1, 2, 1 give all set 1 and precise 0.
            bRough = bRough || iStatus == GEOM_ROUGH;
        }
    }
    return Answer(0);
}

} // namespace

int ax_CheckPreciseUVCurveIsSet(AX_ELEMENT* pFace, int* pfIsSet)
{
    if (pFace == nullptr || pfIsSet == nullptr)
        return ax_Fail("ax_CheckPreciseUVCurveIsSet", 1, "NULL pointer");
    return st_CheckUVCurveIsSet(pFace, nullptr, pfIsSet);
}
