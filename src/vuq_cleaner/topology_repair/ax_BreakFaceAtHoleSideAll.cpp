#include "vuq_cleaner/topology_repair/ax_BreakFaceAtHoleSideAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_BreakFaceAtHoleSide.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const char* const NAME = "st_BreakFaceAtHoleSideFace";

// Each break halves a hole side, so a sound face ends long before this;
// the limit keeps a face that breaks forever from overrunning the stack.
const int ST_MAX_DEPTH = 1000;

// The pieces are looked for in the face's own body: the body walked need
// not be the current one.
int st_BreakAndRecurse(_AX_BODY* pzBody, AX_ELEMENT* pzFace, int iDepth)
{
    if (iDepth > ST_MAX_DEPTH)
        return st_StepFail(NAME, 21, 1, "Too many division");
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        return AX_RC_INTERNAL;
    if (bForbid)
        return AX_RC_FORBID_CHANGE;

    int nFace = 0, bChanged = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int iBreak = ax_BreakFaceAtHoleSide(pzFace, &nFace, &apzFace, &bChanged);
    // Pieces are remembered by id: a later break may delete them.
    std::vector<int32_t> vId;
    int iRet = 0;
    if (iBreak != 0) {
        iRet = st_StepFail(NAME, 11, iBreak, "ax_BreakFaceAtHoleSide");
    } else if (bChanged) {
        for (int i = 0; i < nFace && iRet == 0; ++i) {
            int32_t iId = 0;
            if (const int iRc = ax_getidx(apzFace[i], &iId))
                iRet = st_StepFail(NAME, 12, iRc, "ax_getidx");
            else
                vId.push_back(iId);
        }
    }
    ax_free(reinterpret_cast<void**>(&apzFace));
    for (size_t i = 0; i < vId.size() && iRet == 0; ++i) {
        AX_ELEMENT* pzPiece = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), vId[i], &pzPiece) != 0 ||
            pzPiece == nullptr)
            continue;
        // A piece marked forbid-change is left as it is, not a failure.
        const int iRc = st_BreakAndRecurse(pzBody, pzPiece, iDepth + 1);
        if (iRc != 0 && iRc != AX_RC_FORBID_CHANGE)
            iRet = st_StepFail(NAME, 21, iRc, NAME);
    }
    return iRet;
}

}  // namespace

int st_BreakFaceAtHoleSideFace(AX_ELEMENT* pzFace)
{
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = ax_GetElementBody(pzFace, &pzBody); iRc != 0 || pzBody == nullptr)
        return st_StepFail(NAME, 1, iRc, "ax_GetElementBody");
    return st_BreakAndRecurse(pzBody, pzFace, 0);
}

int ax_BreakFaceAtHoleSideInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_FACE, st_BreakFaceAtHoleSideFace, AX_WALK_GO_ON);
}

int ax_BreakFaceAtHoleSideAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_BreakFaceAtHoleSideInBody, AX_WALK_GO_ON);
}
