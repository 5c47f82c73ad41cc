#include "vuq_simplify/hole_recognition/sp_GetUvcAtGivenSideOfFaceGroup.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"

int sp_GetUvcAtGivenSideOfFaceGroup(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, int iSide,
                                    AX_ELEMENT** ppzUvc)
{
    return KXU_GUARD_RC("sp_GetUvcAtGivenSideOfFaceGroup", 99, [&] {
        AX_CHECK(ppzUvc);
        *ppzUvc = nullptr;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        // One rule for both forms of the group: a uv-curve without face
        // lies on neither side.
        const st_ElementIdSet setFace(apzFace, apzFace + nFace);
        return sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setFace, iSide, ppzUvc);
    });
}
