#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/loop_face/ax_ClassifyLoopsInFace.h"

namespace {

int st_CheckFaceMultiRegion(AX_ELEMENT* pzFace)
{
    int bFound = 0;
    if (const int iRc = ck_CheckFaceMultiRegion(pzFace, &bFound)) {
        ax_ErrorPush("st_CheckFaceMultiRegion", iRc, "ck_CheckFaceMultiRegion", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckFaceMultiRegion(AX_ELEMENT* pzFace, int* pbFound)
{
    static const char* const NAME = "ck_CheckFaceMultiRegion";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzFace, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    int nOuter = 0, nInner = 0, nOther = 0;
    KutAxBlock<AX_ELEMENT*> zOuter, zInner, zOther;
    if (ax_ClassifyLoopsInFace2(pzFace, 0, 0, &nOuter, &nInner, &nOther, zOuter.Out(), zInner.Out(), zOther.Out()) !=
        0)
        return ax_Fail(NAME, 11, "ax_ClassifyLoopsInFace2");
    if (nOuter < 2)
        return 0;
    if (ck_SetErrorFaceMultiRegion(pzFace, nullptr) != 0)
        return ax_Fail(NAME, 12, "ck_SetErrorFaceMultiRegion");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckFaceMultiRegionInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_CheckFaceMultiRegion, 0, 0, 100);
}
