#include "vuq_check/framework/ck_CheckAllInBody.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

static const char* const NAME = "ck_CheckAllInBody";

enum : int { CK_PASS_COUNT = 3, CK_RC_INTERRUPT = 99 };

// Checks of surface geometry run before the surfaces could be extended.
const int32_t s_aiPass0[] = {113, 115, 116, 119, 121, 122, 123, 137, 138, 139, 140,
                             141, 142, 143, 144, 145, 160, 167, 168, 169, 187, 215};
const int32_t s_aiPass2[] = {150, 165, 166, 171, 172, 174, 176, 177, 178, 183, 195, 199, 214};

bool IsIn(const int32_t* ai, const int32_t* aiEnd, int32_t iId)
{
    return std::find(ai, aiEnd, iId) != aiEnd;
}

// The two reserved ids have no check item by design: nothing to run.
bool HasNoItemByDesign(int32_t iId)
{
    return iId == AX_CHECK_RESERVED_124 || iId == AX_CHECK_RESERVED_125;
}

// Fetches the category's function and threshold and calls it. 0; 99 as
// the item returned it; the row's code for a fetch or item failure;
// AX_RC_NOT_AVAILABLE when no item is built for the id.
int st_DoCheckOneCategory(AX_ELEMENT* pzBody, int32_t iId)
{
    static const char* const NAME_ONE = "st_DoCheckOneCategory";
    int iKind = -1;
    if (ck_GetThresholdType(iId, &iKind) != 0)
        return ax_Fail(NAME_ONE, 11, "ck_GetThresholdType");
    // A null function: 124 and 125 run nothing; any other id has no item yet.
    auto fnMissing = [&]() {
        if (HasNoItemByDesign(iId))
            return 0;
        const std::string strText = "check item not available yet: ID[" + std::to_string(iId) + "]";
        return ax_Fail(NAME_ONE, AX_RC_NOT_AVAILABLE, strText.c_str());
    };
    // An item's 99 passes unchanged; another failure becomes the row's code.
    auto fnResult = [&](int iRc, int iCode, const char* acCallee) {
        if (iRc == 0 || iRc == CK_RC_INTERRUPT)
            return iRc;
        return ax_Fail(NAME_ONE, iCode, acCallee);
    };
    switch (iKind) {
    case CK_THRESHOLD_NONE: {
        CK_CHECK_FUNC_NONE pf = nullptr;
        if (ck_GetCheckFuncWithThresholdNone(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 21, "ck_GetCheckFuncWithThresholdNone");
        if (pf == nullptr)
            return fnMissing();
        return fnResult(pf(pzBody), 22, "fpChkNone");
    }
    case CK_THRESHOLD_LONG: {
        CK_CHECK_FUNC_LONG pf = nullptr;
        if (ck_GetCheckFuncWithThresholdLong(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 31, "ck_GetCheckFuncWithThresholdLong");
        if (pf == nullptr)
            return fnMissing();
        int32_t i = 0;
        if (ck_GetThresholdLong(iId, &i) != 0)
            return ax_Fail(NAME_ONE, 32, "ck_GetThresholdLong");
        return fnResult(pf(pzBody, i), 33, "fpChkLong");
    }
    case CK_THRESHOLD_DOUBLE: {
        CK_CHECK_FUNC_DOUBLE pf = nullptr;
        if (ck_GetCheckFuncWithThresholdDouble(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 41, "ck_GetCheckFuncWithThresholdDouble");
        if (pf == nullptr)
            return fnMissing();
        double d = 0.0;
        if (ck_GetThresholdDouble(iId, &d) != 0)
            return ax_Fail(NAME_ONE, 42, "ck_GetThresholdDouble");
        return fnResult(pf(pzBody, d), 43, "fpChkDouble");
    }
    case CK_THRESHOLD_LONG_ARRAY: {
        CK_CHECK_FUNC_LONG_ARRAY pf = nullptr;
        if (ck_GetCheckFuncWithThresholdLongArray(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 51, "ck_GetCheckFuncWithThresholdLongArray");
        if (pf == nullptr)
            return fnMissing();
        int32_t ai[CK_MAX_THRESHOLD_LONGS] = {};
        if (ck_GetThresholdLongArray(iId, ai) != 0)
            return ax_Fail(NAME_ONE, 52, "ck_GetThresholdLongArray");
        return fnResult(pf(pzBody, ai), 53, "fpChkLongArray");
    }
    case CK_THRESHOLD_DOUBLE_ARRAY: {
        CK_CHECK_FUNC_DOUBLE_ARRAY pf = nullptr;
        if (ck_GetCheckFuncWithThresholdDoubleArray(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 61, "ck_GetCheckFuncWithThresholdDoubleArray");
        if (pf == nullptr)
            return fnMissing();
        double ad[CK_MAX_THRESHOLD_DOUBLES] = {};
        if (ck_GetThresholdDoubleArray(iId, ad) != 0)
            return ax_Fail(NAME_ONE, 62, "ck_GetThresholdDoubleArray");
        return fnResult(pf(pzBody, ad), 63, "fpChkDoubleArray");
    }
    default:
        return ax_Fail(NAME_ONE, 51, "Invalid threshold type");
    }
}

} // namespace

int st_CheckTypeOfPDQItems(int32_t iId, int* piPass)
{
    if (IsIn(std::begin(s_aiPass0), std::end(s_aiPass0), iId))
        *piPass = 0;
    else if (IsIn(std::begin(s_aiPass2), std::end(s_aiPass2), iId))
        *piPass = 2;
    else
        *piPass = 1;
    return 0;
}

int ck_CheckAllInBody(AX_ELEMENT* pzBody)
{
    int iMust = 1;
    if (ck_BodyMustBeChecked(pzBody, &iMust) == 0 && iMust == 0)
        return 0;

    bool abEnabled[AX_CHECK_ID_END_DUMMY - AX_CHECK_CURVE_SHORT] = {};
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
        int iOn = 0;
        int iSkip = 0;
        if (ck_GetCheckSwitch(iId, &iOn) != 0)
            return ax_Fail(NAME, 11, "ck_GetCheckSwitch");
        if (ck_GetCheckSkipSwitch(iId, &iSkip) != 0)
            return ax_Fail(NAME, 12, "ck_GetCheckSkipSwitch");
        abEnabled[iId - AX_CHECK_CURVE_SHORT] = iOn != 0 && iSkip == 0;
    }

    bool bMissing = false;
    for (int iPass = 0; iPass < CK_PASS_COUNT; ++iPass) {
        if (iPass == 1 && ch_GetFlagCheckWithExtendedSurfToIncludeUv() != 0) {
            AX_NOT_AVAILABLE("ax_ExtendSurfaceToIncludeUvInBody");
            return ax_Fail(NAME, 30, "ax_ExtendSurfaceToIncludeUvInBody");
        }
        for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
            int iPassOfId = 1;
            st_CheckTypeOfPDQItems(iId, &iPassOfId);
            if (!abEnabled[iId - AX_CHECK_CURVE_SHORT] || iPassOfId != iPass)
                continue;
            const int iRc = st_DoCheckOneCategory(pzBody, iId);
            if (iRc == CK_RC_INTERRUPT)
                return CK_RC_INTERRUPT;
            if (iRc == AX_RC_NOT_AVAILABLE)
                bMissing = true;
            if (iRc != 0)
                ax_ErrorClear(NAME, iRc, "st_DoCheckOneCategory", __FILE__, __LINE__);
        }
    }
    if (bMissing)
        return ax_Fail(NAME, AX_RC_NOT_AVAILABLE, "not available yet");
    return 0;
}
