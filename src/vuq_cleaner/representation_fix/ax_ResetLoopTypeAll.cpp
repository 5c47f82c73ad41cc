/*
 * Writes -1 into the type of loops so that they count as undecided. The model form goes over the
 * loaded bodies, the body form over a body's faces, and the face form does the work on one face's
 * loops. The mode travels down these walks as their 64-bit data argument.
 */
#include "vuq_cleaner/representation_fix/ax_ResetLoopTypeAll.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

const int ST_LOOP_TYPE_UNDECIDED = -1;

int st_VisitBody(AX_ELEMENT* pzBody, int64_t lMode)
{
    return ax_ResetLoopTypeInBody(pzBody, static_cast<int>(lMode));
}

}  // namespace

int ax_ResetLoopTypeForFace(AX_ELEMENT* pzFace, int64_t lMode)
{
    static const char* const NAME = "ax_ResetLoopTypeForFace";
    // Tested before the forbid check, so another mode, say 3, gives 0 even on a marked face.
    if (lMode != 1 && lMode != 2)
        return 0;
    if (const int iRc = ax_StepFaceForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzFace))
        return iRc;
    if (lMode == 2) {
        // A query that fails counts as no outer loop: the types are reset.
        AX_ELEMENT* pzOuter = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0) {
            ax_ErrorClear(NAME, 1, "ax_GetFaceFirstOuterLoop", __FILE__, __LINE__);
            pzOuter = nullptr;
        }
        if (pzOuter != nullptr)
            return 0;
    }
    int nLoop = 0;
    AX_ELEMENT** ppzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &ppzLoop) != 0)
        return ax_Fail(NAME, 11, "ax_GetFaceAllLoop");
    int iRc = 0;
    // The first failure ends the loop but does not return, because the array must still be freed
    // below. Loops handled before it keep -1.
    for (int i = 0; i < nLoop && iRc == 0; ++i)
        if (ax_SetLoopType(ppzLoop[i], ST_LOOP_TYPE_UNDECIDED) != 0)
            iRc = ax_Fail(NAME, 21, "ax_SetLoopType");
    void* p = ppzLoop;
    ax_free(&p);
    return iRc;
}

int ax_ResetLoopTypeInBody(AX_ELEMENT* pzBody, int iMode)
{
    // Comes before the mode test: a null body fails with 1 even in mode 0.
    if (pzBody == nullptr)
        return ax_Fail("ax_ResetLoopTypeInBody", 1, "NULL input (body)");
    if (iMode != 1 && iMode != 2)
        return 0;
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, ax_ResetLoopTypeForFace, 0, iMode, 0, 100);
}

int ax_ResetLoopTypeAll(int iMode)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_VisitBody, 0, iMode);
}
