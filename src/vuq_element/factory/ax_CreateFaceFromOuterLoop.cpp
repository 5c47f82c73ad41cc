/*
 * Makes a new face from one outer loop of an existing face. The face is copied onto the same
 * trimmed surface, then the shell uses are repeated on the copy, and last the loop is copied into
 * it. The simple entry point finds the loop's own face and passes it on as the model. Each level
 * returns its own codes, so a caller sees the step that failed at that level while the inner code
 * goes to the log.
 */
#include "vuq_element/factory/ax_CreateFaceFromOuterLoop.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/factory/ax_CopyLoopToFace.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>

namespace {

// The ring of face uses of the face, from its first.
int st_CopyFaceUses(const char* acName, AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace)
{
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzFirst) != 0)
        return ax_Fail(acName, 21, "ax_GetFaceFirstTFace");
    // Stops the walk if the ring closes on a use other than the first: for uses a, b, c, b it ends
    // after c instead of running forever.
    std::set<AX_ELEMENT*> setSeen;
    // A face without uses gives a null first use, so the loop is skipped and the result is 0.
    for (AX_ELEMENT* pzTFace = pzFirst; pzTFace != nullptr && setSeen.insert(pzTFace).second;) {
        AX_ELEMENT* pzShell = nullptr;
        int iDirection = 0;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
            return ax_Fail(acName, 22, "ax_GetTFaceShell");
        if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
            return ax_Fail(acName, 23, "ax_GetTFaceDirection");
        if (ax_addtfc(pzNewFace, pzShell, iDirection, nullptr) != 0)
            return ax_Fail(acName, 24, "ax_addtfc");
        // Reads the next use into the loop variable itself, so this comes last, after shell and
        // direction have been taken from the current use.
        if (ax_GetTFaceNextInFace(pzTFace, &pzTFace) != 0)
            return ax_Fail(acName, 25, "ax_GetTFaceNextInFace");
        // The usual end: the ring is back at its first use.
        if (pzTFace == pzFirst)
            break;
    }
    return 0;
}

} // namespace

int ax_CopyFaceAllTFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace)
{
    static const char* const acName = "ax_CopyFaceAllTFace";
    return KXU_GUARD_RC(acName, 99, [&] { return st_CopyFaceUses(acName, pzFace, pzNewFace); });
}

// Does the same work as ax_CopyFaceAllTFace; only the name in the log differs.
int ax_CopyFaceTFaceRelation(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace)
{
    static const char* const acName = "ax_CopyFaceTFaceRelation";
    return KXU_GUARD_RC(acName, 99, [&] { return st_CopyFaceUses(acName, pzFace, pzNewFace); });
}

int ax_CreateFaceFromFaceAndOuterLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "ax_CreateFaceFromFaceAndOuterLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzNewFace == nullptr)
            return ax_Fail(acName, 1, "NULL Input");
        *ppzNewFace = nullptr;
        // The type is checked before anything is created, so a refused loop leaves the body as it
        // was.
        int iType = -1;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            return ax_Fail(acName, 2, "ax_GetLoopType");
        if (iType != AX_LOOP_OUTER)
            return ax_Fail(acName, 3, "Invalid Type");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
            return ax_Fail(acName, 4, "ax_GetFaceTSur");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_CopyFaceSkeletonInBody(pzFace, pzTSur, 1, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, 11, "ax_CopyFaceSkeletonInBody");
        // Codes 21 to 25 from the copying of uses all come out as 21 here.
        if (ax_CopyFaceAllTFace(pzFace, pzNew) != 0)
            return ax_Fail(acName, 21, "ax_CopyFaceAllTFace");
        if (ax_CopyLoopToFace(pzNew, pzLoop) != 0)
            return ax_Fail(acName, 31, "ax_CopyLoopToFace");
        *ppzNewFace = pzNew;
        return 0;
    });
}

int ax_CreateFaceFromOuterLoop(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNewFace)
{
    static const char* const acName = "ax_CreateFaceFromOuterLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzNewFace == nullptr)
            return ax_Fail(acName, 1, "NULL Input");
        *ppzNewFace = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        // A loop that belongs to no face is an error too, since there would be no model to copy.
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 2, "ax_GetLoopFace");
        // An inner loop, refused with 3 by the called function, is reported as 11 here.
        if (ax_CreateFaceFromFaceAndOuterLoop(pzFace, pzLoop, ppzNewFace) != 0)
            return ax_Fail(acName, 11, "ax_CreateFaceFromFaceAndOuterLoop");
        return 0;
    });
}
