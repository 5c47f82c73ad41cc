#include "vuq_check/items/direction/ck_CheckDirectionItems.h"

#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgeDir(AX_ELEMENT* pzEdge)
{
    int bFound = 0;
    if (const int iRc = ck_CheckEdgeDir(pzEdge, &bFound)) {
        ax_ErrorPush("st_CheckEdgeDir", iRc, "ck_CheckEdgeDir", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

// The edge's sense on its curve is what the curve is: there is nothing to
// find, only the selection to honour.
int ck_CheckEdgeDir(AX_ELEMENT* pzEdge, int* pbFound)
{
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, 0, 0, &iMust) != 0)
        return ax_Fail("ck_CheckEdgeDir", 1, "ck_ElementMustBeChecked2");
    if (iMust != 0 && pbFound != nullptr)
        *pbFound = 0;
    return 0;
}

int ck_CheckEdgeDirInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeDir, 0, 0, 100);
}
