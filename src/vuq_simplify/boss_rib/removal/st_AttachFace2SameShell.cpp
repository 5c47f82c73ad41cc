#include "vuq_simplify/boss_rib/removal/st_AttachFace2SameShell.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "mox_utility/base/KxuGuard.h"

int st_AttachFace2SameShell(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace)
{
    return KXU_GUARD_RC("st_AttachFace2SameShell", 99, [&]() -> int {
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            AX_RAISE("ax_GetFaceFirstTFace");
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr)
            AX_RAISE("ax_GetTFaceShell");
        int iDirection = 0;
        if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        AX_ELEMENT* pzNewTFace = nullptr;
        if (ax_addtfc(pzNewFace, pzShell, iDirection, &pzNewTFace) != 0)
            AX_RAISE("ax_addtfc");
        return 0;
    });
}
