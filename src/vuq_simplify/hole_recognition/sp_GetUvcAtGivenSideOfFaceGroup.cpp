#include "vuq_simplify/hole_recognition/sp_GetUvcAtGivenSideOfFaceGroup.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_utility/KutAxBlock.h"

#include <algorithm>

int sp_GetUvcAtGivenSideOfFaceGroup(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, int iSide,
                                    AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "sp_GetUvcAtGivenSideOfFaceGroup";
    return KXU_GUARD_RC(acName, 99, [&] {
        const int fSide = iSide;
        AX_CHECK(fSide==1 || fSide==2);
        AX_CHECK(ppzUvc);
        *ppzUvc = nullptr;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        AX_ELEMENT* const* const apzEnd = apzFace + (apzFace != nullptr && nFace > 0 ? nFace : 0);
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(zUvc[static_cast<size_t>(i)], &pzFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            const bool bInside = pzFace != nullptr && std::find(apzFace, apzEnd, pzFace) != apzEnd;
            if (bInside == (fSide == 1)) {
                *ppzUvc = zUvc[static_cast<size_t>(i)];
                return 0;
            }
        }
        return -1;
    });
}
