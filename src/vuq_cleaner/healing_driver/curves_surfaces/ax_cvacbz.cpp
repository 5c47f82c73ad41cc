/*
 * Applies the curve approximation to the edges of one body or of the loaded bodies. Both entries
 * copy mode and tolerances into an AX_APX_STEP_DATA on their stack and pass its address as the
 * walk's context; the visitors cast it back and forward it. Codes are narrowed on the way up: an
 * edge reports the approximation's code, the body level just 2.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_cvacbz.h"

#include "vuq_apx/approximation/ax_ApproximateCurve.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_ApproximateOneEdgeVisitor(void* pContext, AX_ELEMENT* pzEdge)
{
    return st_ApproximateOneEdge(pzEdge, static_cast<const AX_APX_STEP_DATA*>(pContext));
}

int st_ApproximateCrvOfBody(AX_APX_STEP_DATA* pzData, AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithTolByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_ApproximateOneEdgeVisitor, pzData, 0, 0,
                                            100);
}

// Joins the two walks: the model walk calls this for a body, and it starts the edge walk with the
// same context. It is used by ax_cvacbz alone, hence that name in the error record.
int st_ApproximateCrvOfBodyVisitor(void* pContext, AX_ELEMENT* pzBody)
{
    if (st_ApproximateCrvOfBody(static_cast<AX_APX_STEP_DATA*>(pContext), pzBody) != 0)
        return ax_Fail("ax_cvacbz", 2, "ax_DoForAllWithTolByTableCheckPB");
    return 0;
}

}  // namespace

int st_ApproximateOneEdge(AX_ELEMENT* pzEdge, const AX_APX_STEP_DATA* pzData)
{
    static const char* const acName = "st_ApproximateOneEdge";
    if (pzData == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The edge itself is passed, not its curve, since the call may replace the curve the edge
    // holds.
    const int iRc = ax_ApproximateCurve(pzData->adTol, pzData->iMode, pzEdge);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_ApproximateCurve");
    return 0;
}

int ax_ApproximateCrvInBody(const double* pdTol, AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_ApproximateCrvInBody";
    if (pdTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The initialiser follows the field order of the struct, mode first and then the three
    // tolerances.
    AX_APX_STEP_DATA zData{iMode, {pdTol[0], pdTol[1], pdTol[2]}};
    if (st_ApproximateCrvOfBody(&zData, pzBody) != 0)
        return ax_Fail(acName, 2, "ax_DoForAllWithTolByTableCheckPB");
    return 0;
}

int ax_cvacbz(const double* pdTol, int iMode)
{
    if (pdTol == nullptr)
        return ax_Fail("ax_cvacbz", 1, "NULL pointer");
    AX_APX_STEP_DATA zData{iMode, {pdTol[0], pdTol[1], pdTol[2]}};
    if (ax_DoForAllLoadedBodyInModelWithTol(ax_GetModel(), st_ApproximateCrvOfBodyVisitor, &zData, 0) != 0)
        return ax_Fail("ax_cvacbz", 2, "ax_DoForAllLoadedBodyInModelWithTol");
    return 0;
}
