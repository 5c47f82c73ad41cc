/*
 * Writes an identification text on the faces, edges and volumes of a body, built from the ids that
 * ax_getidx returns. The body's id is read once and travels with the mode in an StIdData whose
 * address is passed through each walk as an integer. The callback turns it back into a pointer and
 * picks the text by mode.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CreateIdAttributeInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"

#include <cinttypes>
#include <cstdio>

namespace {

enum : int { ST_MODE_KEEP = 1, ST_MODE_BODY_AND_ID = 2 };

// Lives on the stack of ax_CreateIdAttributeInBody, which outlasts the walks that carry its
// address.
struct StIdData {
    int iMode;
    int32_t iBodyId;
};

int st_CreateIdAttributeForElement(AX_ELEMENT* pzElement, int64_t lData)
{
    static const char* const acName = "st_CreateIdAttributeForElement";
    const StIdData& z = *reinterpret_cast<const StIdData*>(lData);
    // The mode is tested per element, so a bad one gives one failure for each element visited
    // while the body function still returns 0.
    if (z.iMode != ST_MODE_KEEP && z.iMode != ST_MODE_BODY_AND_ID)
        return ax_Fail(acName, 99, "Invalid flag");
    char cType = 0;
    if (const int iRc = ax_GetElementType(pzElement, &cType))
        return st_StepFail(acName, 11, iRc, "ax_GetElementType");
    int32_t iId = -1;
    if (const int iRc = ax_getidx(pzElement, &iId))
        return st_StepFail(acName, 14, iRc, "ax_getidx");
    char acText[64] = "";
    if (z.iMode == ST_MODE_KEEP) {
        // Volumes are walked in both modes, so mode 1 has to pass over them here without an error.
        if (cType != AX_TYPE_FACE && cType != AX_TYPE_EDGE)
            return 0;
        char acOld[AX_IDENTIFICATION_SIZE + 1] = "";
        const int iRc = ax_GetIdentification(pzElement, acOld);
        // Zero means an identification exists and is kept, a positive code is a failure, and a
        // negative one falls through to creating the text.
        if (iRc == 0)
            return 0;
        if (iRc > 0)
            return st_StepFail(acName, 12, iRc, "ax_GetIdentification");
        std::snprintf(acText, sizeof acText, cType == AX_TYPE_FACE ? "F%" PRId32 "-VUQ" : "C%" PRId32 "-VUQ", iId);
    } else {
        // Body id 2 and element id 5 give "2 5"; two 32-bit numbers and the space fit well within
        // 64 bytes.
        std::snprintf(acText, sizeof acText, "%" PRId32 " %" PRId32, z.iBodyId, iId);
    }
    if (const int iRc = ax_CreateIdentification(pzElement, acText))
        return st_StepFail(acName, 1, iRc, "ax_CreateIdentification");
    return 0;
}

}  // namespace

int ax_CreateIdAttributeInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_CreateIdAttributeInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        StIdData z{iMode, -1};
        if (const int iRc = ax_getidx(pzBody, &z.iBodyId))
            return st_StepFail(acName, 13, iRc, "ax_getidx");
        for (const int iList : {AX_LIST_BODY_FACE, AX_LIST_BODY_EDGE, AX_LIST_BODY_VOLUME}) {
            // A failed walk only warns, so trouble with the faces does not keep the edges and
            // volumes from their turn.
            if (const int iRc = ax_DoForAllWithDataPB(pzBody, iList, st_CreateIdAttributeForElement, AX_WALK_GO_ON,
                                                      reinterpret_cast<int64_t>(&z), AX_STEP_PROGRESS_FROM,
                                                      AX_STEP_PROGRESS_TO))
                ax_Warn(acName, 0, iRc == static_cast<int>(AX_RC_INTERNAL) ? "interrupted" : "ax_DoForAllWithDataPB");
        }
        return 0;
    });
}

int ax_CreateIdAttributeAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_CreateIdAttributeInBody>(iMode);
}
