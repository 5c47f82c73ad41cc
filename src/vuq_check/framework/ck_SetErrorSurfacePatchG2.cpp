#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CrossingRecordText.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cinttypes>
#include <vector>

namespace {

enum : int { ST_TEXT_LENGTH = 88 };

}  // namespace

int ck_SetErrorSurfacePatchG2(AX_ELEMENT* pzTSur, int n, const int* aiDirection, const double* adParam,
                              const double* adGap, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorSurfacePatchG2";
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (pzTSur == nullptr || n < 1 || aiDirection == nullptr || adParam == nullptr || adGap == nullptr)
        return ax_Fail(acName, 4, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzTSur, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 1, "ax_GetElementBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (st_CreateCrossingRecord(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_CHECK_SURFACE_PATCH_G2, &pzAttr) != 0)
        return ax_Fail(acName, 2, "ax_CreateAttribute");
    if (st_AttachOnce(pzTSur, pzAttr) != 0)
        return ax_Fail(acName, 3, "ax_AttachAttribute");
    std::vector<std::vector<char>> vText(static_cast<size_t>(n), std::vector<char>(ST_TEXT_LENGTH, '\0'));
    std::vector<const char*> vpText(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (mog_sprintf(vText[i].data(), ST_TEXT_LENGTH, "%5" PRId32 "%25.16E%25.16E",
                        static_cast<int32_t>(aiDirection[i]), adParam[i], adGap[i]) < 0)
            return ax_Fail(acName, 12, "mog_sprintf");
        vpText[i] = vText[i].data();
    }
    if (ax_addatr(pzAttr, n, vpText.data()) != 0)
        return ax_Fail(acName, 21, "ax_addatr");
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}
