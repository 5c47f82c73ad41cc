/*
 * Cuts the faces of a body that a predicate finds too heavy and puts the pieces through the same
 * test. ax_DivideHeavyFaceInBody makes the body current and walks its faces with one shared
 * StHeavyFaceRecord holding the predicate and the depth. The list callback resets the depth and
 * calls st_DivideFace, whose guard wraps st_DivideFaceBody; there the predicate is asked, the face
 * is cut at all the given parameters in one go, and the piece ids are passed on with st_DivideFace
 * as the function to run on them.
 */
#include "vuq_cleaner/topology_repair/ax_DivideHeavyFaceInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_division/ax_CheckToDivideHeavyElements.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/KutAxBlock.h"

#include <cstdint>
#include <vector>

namespace {

const char* const FACE = "st_DivideFace";
const char* const BODY = "ax_DivideHeavyFaceInBody";
const char* const PREDICATE = "g_pfTsurDividePredicator";

int st_DivideFaceBody(AX_ELEMENT* pzFace, StHeavyFaceRecord* pzRecord)
{
    if (pzFace == nullptr || pzRecord == nullptr)
        return st_StepFail(FACE, 1, 0, "NULL pointer");
    // Tested before the increment, so a face that arrives with the depth at the limit is refused
    // without asking the predicate.
    if (pzRecord->iDepth >= ST_MAX_DIVISION_DEPTH)
        return st_StepFail(FACE, 101, 0, "Too many division");
    ++pzRecord->iDepth;
    if (pzRecord->pfPredicate == nullptr)
        return st_StepFail(FACE, 100, 0, "g_pfFaceDividePredicator is not set");
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(FACE, 12, iRc, "ax_GetTol");

    int bDivide = 0, nU = 0, nV = 0;
    KutAxBlock<double> zU, zV;
    {
        // The predicate may format numbers for the user.
        const KxuTempRollbackLocale zLocale;
        // Verdict first, with neither parameter array requested; a light face is left here before
        // the second, fuller call.
        if (const int iRc = pzRecord->pfPredicate(pzFace, &bDivide, &nU, nullptr, &nV, nullptr)) {
            st_StepFail(FACE, 40, iRc, PREDICATE);
            // The answer is fixed at 40 whatever code the predicate gave; that code goes only into
            // the record made above.
            return 40;
        }
        if (!bDivide)
            return 0;
        if (const int iRc = pzRecord->pfPredicate(pzFace, &bDivide, &nU, zU.Out(), &nV, zV.Out())) {
            st_StepFail(FACE, 40, iRc, PREDICATE);
            return 40;
        }
    }
    // A cut without its parameters cannot be made.
    if (!bDivide || nU < 0 || nV < 0 || (nU > 0 && zU.Get() == nullptr) || (nV > 0 && zV.Get() == nullptr))
        return st_StepFail(FACE, 40, 0, PREDICATE);

    _AX_BODY* pzBody = nullptr;
    // The body and the face id are read before the break, while pzFace is still the face that was
    // tested.
    if (const int iRc = ax_GetElementBody(pzFace, &pzBody); iRc != 0 || pzBody == nullptr)
        return st_StepFail(FACE, 60, iRc, "ax_GetElementBody");
    int32_t iFaceId = 0;
    if (const int iRc = ax_getidx(pzFace, &iFaceId))
        return st_StepFail(FACE, 60, iRc, "ax_getidx");
    int nPiece = 0;
    KutAxBlock<AX_ELEMENT*> zPiece;
    // A count of 0 is valid for one direction: nU = 1 and nV = 0 cuts in u only, and zV may then
    // hold null.
    if (const int iRc = ax_BreakFaceAtMultipleParamsAtATime(pzFace, 1, nU, zU.Get(), nV, zV.Get(), &nPiece,
                                                             zPiece.Out()))
        return st_StepFail(FACE, 60, iRc, "ax_BreakFaceAtMultipleParamsAtATime");
    // The pieces go on as ids, along with the id of the face they came from, and are found again
    // through pzBody instead of by pointers kept across further cuts.
    return st_DividePiecesAgain(FACE, pzBody, AX_TYPE_FACE, st_PieceIds(nPiece, zPiece), iFaceId, pzRecord, &st_DivideFace);
}

// The list callback: every face starts at depth 0.
int st_DivideFaceOfList(AX_ELEMENT* pzFace, int64_t lData)
{
    StHeavyFaceRecord* pzRecord = reinterpret_cast<StHeavyFaceRecord*>(static_cast<intptr_t>(lData));
    if (pzRecord == nullptr)
        return st_StepFail(FACE, 1, 0, "NULL pointer");
    // The record is shared by all faces of the walk, so the depth reached in one face must not
    // carry over to the next.
    pzRecord->iDepth = 0;
    return st_DivideFace(pzFace, pzRecord);
}

}  // namespace

int st_DivideFace(AX_ELEMENT* pzFace, StHeavyFaceRecord* pzRecord)
{
    return KXU_GUARD_RC(FACE, static_cast<int>(AX_RC_INTERNAL), [&] { return st_DivideFaceBody(pzFace, pzRecord); });
}

int ax_DivideHeavyFaceInBody(AX_ELEMENT* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    // Has to outlive the walk, hence a named local and not a temporary.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(BODY, 1, "ax_SetCurrentBody");
    StHeavyFaceRecord zRecord{ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR, 0};
    const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_DivideFaceOfList, AX_WALK_GO_ON,
                                                      static_cast<int64_t>(reinterpret_cast<intptr_t>(&zRecord)),
                                                      AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO);
    // Any nonzero answer of the walk is reported as step 10 of this function, with the walk's own
    // code kept in the record.
    return iRc == 0 ? 0 : st_StepFail(BODY, 10, iRc, "ax_DoForAllWithDataByTableCheckPB");
}

int ax_DivideHeavyFaceAll()
{
    return st_ForEachLoadedBody(ax_DivideHeavyFaceInBody);
}
