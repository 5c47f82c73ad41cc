/*
 * Runs ax_RemoveSmallSegment over the edges of one body, or of each loaded body in turn, reading
 * the tolerances afresh before each body's walk.
 */
#include "vuq_cleaner/healing_driver/short_edges/ax_RemoveShortSegmentInBody.h"

#include "vuq_apx/ax_RemoveSmallSegment.h"
#include "vuq_cleaner/healing_driver/short_edges/st_SmallSegmentTolerance.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The context is the tolerance array on the stack of ax_RemoveShortSegmentInBody, so it is valid
// only while that walk runs.
int st_RemoveSmallSegmentOfEdge(void* pContext, AX_ELEMENT* pzEdge)
{
    return ax_RemoveSmallSegment(static_cast<const double*>(pContext), pzEdge);
}

}  // namespace

int ax_RemoveShortSegmentInBody(AX_ELEMENT* pzBody)
{
    static const char* const NAME = "ax_RemoveShortSegmentInBody";
    double adTol[3];
    if (const int iRc = st_GetSmallSegmentTolerance(adTol))
        return ax_Fail(NAME, iRc, "ax_GetTol");
    if (const int iRc = ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_EDGE, st_RemoveSmallSegmentOfEdge, adTol, 0, 0, 100))
        return ax_Fail(NAME, iRc, "ax_DoForAllWithTolPB");
    return 0;
}

int ax_RemoveShortSegmentAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveShortSegmentInBody, 0);
}
