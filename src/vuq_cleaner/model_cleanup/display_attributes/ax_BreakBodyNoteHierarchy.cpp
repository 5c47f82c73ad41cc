/*
 * Collects notes, from one body or from everywhere in the model, and breaks each one's hierarchy
 * with the given mode. The two collecting functions differ only in the ax_GetAllNote overload they
 * call; both leave the result code, the count and the block to st_BreakNotes, which stops at the
 * first note that fails and leaves the notes before it broken.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_BreakBodyNoteHierarchy.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/heal_helper/ax_BreakNoteHierarchy.h"
#include "vuq_element/heal_helper/ax_GetAllNote.h"
#include "vuq_utility/KutAxBlock.h"

#include <vector>

namespace {

// The listed notes broken in order. 0; 11 listing; 12 a note.
int st_BreakNotes(const char* acName, int iListRc, int n, KutAxBlock<AX_ELEMENT*>& zNote, int iMode)
{
    // The listing's code is passed in unchecked, so that both callers share this one failure path.
    if (iListRc != 0)
        return st_StepFail(acName, 11, iListRc, "ax_GetAllNote");
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < n && zNote.Get() != nullptr; ++i)
        v.push_back(zNote[static_cast<size_t>(i)]);
    for (AX_ELEMENT* pzNote : v) {
        // ax_BreakNoteHierarchy gets the address of the loop's own copy, so the list itself is not
        // altered.
        if (pzNote == nullptr)
            continue;
        if (const int iRc = ax_BreakNoteHierarchy(&pzNote, iMode))
            return st_StepFail(acName, 12, iRc, "ax_BreakNoteHierarchy");
    }
    return 0;
}

}  // namespace

int ax_BreakBodyNoteHierarchy(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_BreakBodyNoteHierarchy";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        const int iRc = ax_GetAllNote(pzBody, &n, z.Out());
        return st_BreakNotes(acName, iRc, n, z, iMode);
    });
}

int ax_BreakBodyNoteHierarchyAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_BreakBodyNoteHierarchy>(iMode);
}

int ax_BreakNoteHierarchyAll(int iMode)
{
    static const char* const acName = "ax_BreakNoteHierarchyAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        const int iRc = ax_GetAllNote(&n, z.Out());
        return st_BreakNotes(acName, iRc, n, z, iMode);
    });
}
