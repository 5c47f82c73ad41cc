#include "vuq_check/framework/ck_RemoveUnnecessaryCheckAttr.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_RemoveUnnecessaryCheckAttrInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ck_RemoveUnnecessaryCheckAttrInBody";
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
        int iOn = 0;
        if (const int iRc = ck_GetCheckSwitch(iId, &iOn)) {
            ax_ErrorPush(acName, iRc, "ck_GetCheckSwitch", __FILE__, __LINE__);
            return 11;
        }
        if (iOn != 0)
            continue;
        if (const int iRc = ck_RemoveCheckAttrInBody(pzBody, iId)) {
            ax_ErrorPush(acName, iRc, "ck_RemoveCheckAttrInBody", __FILE__, __LINE__);
            return 12;
        }
    }
    return 0;
}

int ck_RemoveUnnecessaryCheckAttr()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ck_RemoveUnnecessaryCheckAttrInBody, 0);
}
