/*
 * Counts what shells and volumes hold and deletes those that hold nothing. Both walks share one
 * helper, which gets the list to count and the deleting function from a small step for each kind.
 * The walks go by a table of the body's list, so an element may drop out of that list while it is
 * visited.
 */
#include "vuq_element/element_ops/brep_records/ax_DeleteEmptyVolumeAndShellInBody.h"

#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// A failing element is reported and the walk goes on.
enum : int { AX_WALK_REPORT = 0 };

// Deletes the element when its list of the type is empty; the deleter takes
// the handle as it is.
int st_DeleteWhenEmpty(const char* acName, AX_ELEMENT* pzElement, int iListType, int (*pfDelete)(AX_ELEMENT*),
                       const char* acDelete)
{
    // With a null array address only the count is asked for, so there is nothing to free.
    int n = 0;
    if (const int iRc = ax_GetAllElement(pzElement, iListType, &n, nullptr))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    if (n > 0)
        return 0;
    // The deleter's own code is passed on to the walk, not replaced by a fixed one.
    if (const int iRc = pfDelete(pzElement))
        return ax_Fail(acName, iRc, acDelete);
    return 0;
}

int st_CleanEmptyShell(AX_ELEMENT* pzShell)
{
    return st_DeleteWhenEmpty("st_CleanEmptyShell", pzShell, AX_LIST_SHELL_TFACE, ax_delshl, "ax_delshl");
}

int st_CleanEmptyVolume(AX_ELEMENT* pzVolume)
{
    // Looks at the shells still present: a volume with one empty shell counts 1 before the shell
    // walk and 0 after it.
    return st_DeleteWhenEmpty("st_CleanEmptyVolume", pzVolume, AX_LIST_VOLUME_SHELL, ax_delvlm, "ax_delvlm");
}

} // namespace

int ax_DeleteEmptyVolumeAndShellInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_DeleteEmptyVolumeAndShellInBody";
    if (const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_SHELL, st_CleanEmptyShell, AX_WALK_REPORT)) {
        ax_ErrorClear(acName, iRc, "ax_DoForAllByTable", __FILE__, __LINE__);
        return iRc;
    }
    // Reached only after the shell walk succeeded, since the counts taken here depend on its
    // deletions.
    if (const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_VOLUME, st_CleanEmptyVolume, AX_WALK_REPORT)) {
        ax_ErrorClear(acName, iRc, "ax_DoForAllByTable", __FILE__, __LINE__);
        return iRc;
    }
    return 0;
}
