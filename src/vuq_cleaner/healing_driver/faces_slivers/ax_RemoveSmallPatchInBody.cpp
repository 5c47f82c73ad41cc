/*
 * Runs the small patch removal on the trimmed surfaces of one body, or of the loaded bodies of the
 * model, with tolerances passed to the visitor as its context.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSmallPatchInBody.h"

#include "vuq_apx/approximation/ax_RemoveSmallPatch.h"
#include "vuq_cleaner/healing_driver/short_edges/st_SmallSegmentTolerance.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_RemoveSmallPatchOfTSur(void* pContext, AX_ELEMENT* pzTSur)
{
    return ax_RemoveSmallPatch(static_cast<const double*>(pContext), pzTSur);
}

}  // namespace

int ax_RemoveSmallPatchInBody(AX_ELEMENT* pzBody)
{
    static const char* const NAME = "ax_RemoveSmallPatchInBody";
    double adTol[3];
    // Read once before the walk, so the surfaces of a body share the same three values; the model
    // form reads them again for each body.
    if (const int iRc = st_GetSmallSegmentTolerance(adTol))
        return ax_Fail(NAME, iRc, "ax_GetTol");
    if (const int iRc = ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_TSUR, st_RemoveSmallPatchOfTSur, adTol, 0, 0, 100))
        return ax_Fail(NAME, iRc, "ax_DoForAllWithTolPB");
    return 0;
}

int ax_rmsgsf()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveSmallPatchInBody, 0);
}
