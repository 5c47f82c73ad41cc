/*
 * Finds a shell and a face by their ids and adds the face to the shell with the given direction.
 * Failure code 2 covers both lookups, 3 the addition, and 99 is the code given to the guard.
 */
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_AddTFaceByIds(int iShellId, int iFaceId, int iDirection, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_AddTFaceByIds";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzShell = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchShellById(iShellId, &pzShell) != 0 || pzShell == nullptr || ax_cmoxid(iFaceId, &pzFace) != 0 ||
            pzFace == nullptr)
            return ax_Fail(acName, 2, "ax_SearchShellById");
        // Set before the addition, so the caller has the face even if ax_addtfc fails; after a
        // failed lookup the output is left untouched.
        if (ppzFace != nullptr)
            *ppzFace = pzFace;
        if (ax_addtfc(pzFace, pzShell, iDirection, nullptr) != 0)
            return ax_Fail(acName, 3, "ax_addtfc");
        return 0;
    });
}
