#include "vuq_uv/range_gap/ax_CheckShortEdge.h"

#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_CheckShortUv3d.h"

#include <cstdint>

namespace {

// -1 stops the visit at a UV curve whose 3D image is short.
int st_CheckUv3D(AX_ELEMENT* pzUvc, int64_t lData)
{
    const double dTol = *reinterpret_cast<const double*>(lData);
    int bShort = 0;
    const int iRc = ax_CheckShortUv3d(dTol, pzUvc, 1, &bShort);
    if (iRc > 0)
        return ax_Fail("st_CheckUv3D", 4, "ax_CheckShortUv3d");
    return iRc == 0 && bShort ? -1 : 0;
}

} // namespace

int ax_CheckShortEdge(double dTol, AX_ELEMENT* pzEdge, int iMode, int bUv, int* pbShort)
{
    static const char* const acName = "ax_CheckShortEdge";
    if (pbShort == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbShort = 0;
    if (ax_CheckShortCurve3(dTol, pzEdge, iMode, pbShort, nullptr) != 0)
        return ax_Fail(acName, 2, "ax_CheckShortCurve3");
    if (*pbShort || !bUv)
        return 0;
    // Error mode 1: the first short image stops the walk with -1.
    if (ax_DoForAllWithData(pzEdge, AX_LIST_EDGE_UVC, st_CheckUv3D, 1, reinterpret_cast<int64_t>(&dTol)) == -1)
        *pbShort = 1;
    return 0;
}
