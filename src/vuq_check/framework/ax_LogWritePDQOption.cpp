#include "vuq_check/framework/ax_LogWritePDQOption.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetCategoryID.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>

namespace {

enum : int { CK_RC_INTERNAL = 99 };
enum : int { CK_MAX_SEVERITY = 999 };

[[noreturn]] void Throw(const char* acWhat)
{
    throw KxuRuntimeErrorWithMsg(acWhat, __FILE__, __LINE__);
}

} // namespace

int st_WritePDQCategory(int32_t iId)
{
    return KXU_GUARD_RC("st_WritePDQCategory", static_cast<int>(CK_RC_INTERNAL), [&] {
        const int32_t iError = iId;
        KXU_ASSERT(iError >= (AX_CHECK_CURVE_SHORT) && iError < (AX_CHECK_CURVE_SHORT)+(AX_CHECK_ID_END_DUMMY - (AX_CHECK_CURVE_SHORT)));
        char acErrorType[16];
        mog_sprintf(acErrorType, "%" PRId32, iId);
        char acCode[32] = {0};
        if (ck_GetCategoryID(iId, acCode) != 0)
            Throw("ck_GetCategoryID");
        char acDescription[128] = {0};
        if (st_GetErrorDescription(iId, sizeof acDescription, acDescription) != 0)
            Throw("st_GetErrorDescription");
        int iSeverity = 0;
        if (ck_GetCategorySeverity(iId, &iSeverity) != 0)
            Throw("ck_GetCategorySeverity");
        if (iSeverity > CK_MAX_SEVERITY)
            Throw("Exceed max severity");
        char acSeverity[16];
        mog_sprintf(acSeverity, "%d", iSeverity);
        int iKind = 0, nValue = 0;
        if (ck_GetThresholdType(iId, &iKind) != 0)
            Throw("ck_GetThresholdType");
        if (ck_GetThresholdNum(iId, &nValue) != 0)
            Throw("ck_GetThresholdNum");
        static const char acSeparator[] = " ";
        char acValue[CK_THRESHOLD_TEXT_SIZE + sizeof acSeparator] = {0};
        int nReported = 0, iReported = 0;
        if (ax_GetCheckingThresholdString(iId, acSeparator, &nReported, &iReported, acValue) != 0)
            Throw("ax_GetCheckingThresholdString");
        const char* acType = nullptr;
        if (nReported == 0 || iReported == 0)
            acType = "None";
        else if (iReported == CK_REPORTED_INTEGER)
            acType = "Integer";
        else if (iReported == CK_REPORTED_REAL)
            acType = "Real";
        else
            Throw("invalid threshold type");
        if (ax_LogOpenTagSixAttr("Category", "errorType", acErrorType, "jamaType", acCode, "description",
                                 acDescription, "severity", acSeverity, "thresholdType", acType, "thresholdValue",
                                 acValue, nullptr, 1) != 0)
            Throw("ax_LogOpenTagSixAttr");
        return 0;
    });
}

int ax_WritePDQOptions()
{
    static const char* const acName = "ax_WritePDQOptions";
    return KXU_GUARD_RC(acName, static_cast<int>(CK_RC_INTERNAL), [&] {
        if (ax_LogOpenTag("PDQOption", nullptr, nullptr, 0) != 0)
            Throw("ax_LogOpenTag");
        // Closed on every way out once open.
        struct Close {
            bool bDone = false;
            ~Close()
            {
                if (!bDone && ax_LogCloseTag("PDQOption") != 0)
                    ax_ErrorPush("ax_WritePDQOptions", 0, "ax_LogCloseTag", __FILE__, __LINE__);
            }
        } zClose;
        for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
            int iOn = 0;
            if (ck_GetCheckSwitch(iId, &iOn) != 0)
                Throw("ck_GetCheckSwitch");
            if (iOn != 0 && st_WritePDQCategory(iId) != 0)
                Throw("st_WritePDQCategory");
        }
        zClose.bDone = true;
        if (ax_LogCloseTag("PDQOption") != 0)
            Throw("ax_LogCloseTag");
        return 0;
    });
}
