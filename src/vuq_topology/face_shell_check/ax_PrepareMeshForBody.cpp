#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int ST_RC_NOT_MESHED = 10;

} // namespace

int ax_PrepareMeshForBody(const double adSettings[2], AX_ELEMENT* pzBody, int* pbDone)
{
    static const char* const acName = "ax_PrepareMeshForBody";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbDone != nullptr)
            *pbDone = 0;
        if (adSettings == nullptr || pzBody == nullptr || pbDone == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace) != 0)
            return ax_Fail(acName, ST_RC_NOT_MESHED, "ax_GetAllElement");
        const std::vector<AX_ELEMENT*> vpzFace(apzFace, apzFace + (apzFace != nullptr ? nFace : 0));
        void* pv = apzFace;
        ax_free(&pv);
        for (AX_ELEMENT* pzFace : vpzFace)
            if (ax_PrepareMeshForFace(adSettings, pzFace, nullptr) != 0)
                return ax_Fail(acName, ST_RC_NOT_MESHED, "ax_PrepareMeshForFace");
        *pbDone = 1;
        return 0;
    });
}
