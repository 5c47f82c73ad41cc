#include "vuq_topology/edge_sequence/ax_CleanRelatedFaces.h"

#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"

#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

#include <cstdint>

namespace {

// The face of the id, or null without a record when the id names none.
AX_ELEMENT* st_FaceOfId(int iId)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr) {
        erClearTo(nKeep);
        return nullptr;
    }
    return pzFace;
}

} // namespace

int ax_CleanRelatedFaces(int nFace, const int aiFaceId[])
{
    static const char* const acName = "ax_CleanRelatedFaces";
    for (int i = 0; aiFaceId != nullptr && i < nFace; ++i) {
        AX_ELEMENT* pzFace = st_FaceOfId(aiFaceId[i]);
        if (pzFace == nullptr)
            continue;
        if (const int iRc = ax_CleanIllegalFaceAtVertex(&pzFace, nullptr, nullptr))
            ax_Warn(acName, iRc, "ax_CleanIllegalFaceAtVertex");
        // The cleaning may have replaced the face: ask for the id again.
        pzFace = st_FaceOfId(aiFaceId[i]);
        if (pzFace == nullptr)
            continue;
        int bRemoved = 0;
        if (const int iRc = ax_RemoveInnerSeamInFace(&pzFace, &bRemoved, nullptr, nullptr))
            ax_Warn(acName, iRc, "ax_RemoveInnerSeamInFace");
    }
    return 0;
}
