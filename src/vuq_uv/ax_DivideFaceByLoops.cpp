#include "vuq_uv/ax_DivideFaceByLoops.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_utility/ax_Memory.h"

int ax_DivideFaceByLoops(AX_ELEMENT* pzFace, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const NAME = "ax_DivideFaceByLoops";
    if (pzFace == nullptr || pnFace == nullptr || papzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnFace = 0;
    *papzFace = nullptr;
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
        return ax_Fail(NAME, 2, "ax_GetFaceAllLoop");
    int nOuter = 0;
    int iRc = 0;
    for (int i = 0; i < nLoop && iRc == 0; ++i) {
        int iType = 0;
        if (ax_GetLoopType(apzLoop[i], &iType) != 0)
            iRc = ax_Fail(NAME, 2, "ax_GetLoopType");
        else if (iType == 0 || iType == 2)
            ++nOuter;
    }
    void* pv = apzLoop;
    ax_free(&pv);
    if (iRc != 0)
        return iRc;
    if (nOuter > 1)
        return AX_NOT_AVAILABLE(NAME);
    void* pvOut = nullptr;
    if (ax_calloc(1, sizeof(AX_ELEMENT*), &pvOut) != 0 || pvOut == nullptr)
        return ax_Fail(NAME, 3, "ax_calloc");
    auto** apzFace = static_cast<AX_ELEMENT**>(pvOut);
    apzFace[0] = pzFace;
    *pnFace = 1;
    *papzFace = apzFace;
    return 0;
}
