/*
 * Breaks the hierarchies of the notes owned by the current model itself. The notes are copied into
 * a vector first, and the loop works on that copy.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_BreakModelNoteHierarchy.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/heal_helper/ax_BreakNoteHierarchy.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const int AX_ATTR_NOTE = 6;

}  // namespace

int ax_BreakModelNoteHierarchy(int iMode)
{
    static const char* const NAME = "ax_BreakModelNoteHierarchy";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_ATTR_NOTE, &n, &ppz);
    std::vector<AX_ELEMENT*> vpzNote;
    if (iRc == 0 && ppz != nullptr && n > 0)
        vpzNote.assign(ppz, ppz + n);
    // The array is freed before iRc is tested, so that the failing path releases it too. From here
    // on only the copy in vpzNote may be used.
    void* pv = ppz;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(NAME, 11, "ax_GetAllAttributeTypeOwner");
    // A null entry is skipped; the first failure ends the loop with the later notes untouched.
    for (AX_ELEMENT* pzNote : vpzNote)
        if (pzNote != nullptr && ax_BreakNoteHierarchy(&pzNote, iMode) != 0)
            return ax_Fail(NAME, 12, "ax_BreakNoteHierarchy");
    return 0;
}
