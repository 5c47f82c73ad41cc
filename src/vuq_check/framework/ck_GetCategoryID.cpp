/*
 * Looks up check ids in the category table and turns their thresholds into the one or two values,
 * or the text, that get reported. The table is indexed by the id minus the first id, so an id has
 * to pass a range test before its row is read. ax_GetCheckingThresholdInfo asks for the threshold
 * kind first and then calls the getter of that kind. Both string entries go through one formatter,
 * which takes its numbers from ax_GetCheckingThresholdInfo; they differ in where the buffer size
 * comes from.
 */
#include "vuq_check/framework/ck_GetCategoryID.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CheckCategoryTable.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <climits>
#include <cstring>

namespace {

// The range is half open: AX_CHECK_ID_END_DUMMY ends it and is not an id itself.
bool IsValidId(int32_t iId)
{
    return iId >= AX_CHECK_CURVE_SHORT && iId < AX_CHECK_ID_END_DUMMY;
}

// Does no check of its own. An id below AX_CHECK_CURVE_SHORT would give a negative index, so
// callers test the range first.
const CkCategoryRow& RowOf(int32_t iId)
{
    return g_azCkCategoryRow[iId - AX_CHECK_CURVE_SHORT];
}

} // namespace

int ck_GetCategoryID(int32_t iId, char* acCode)
{
    static const char* const acName = "ck_GetCategoryID";
    if (!IsValidId(iId))
        return ax_Fail(acName, 1, "ID is out of range");
    if (acCode == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    std::strcpy(acCode, RowOf(iId).acPdqCode);
    return 0;
}

int st_GetErrorDescription(int32_t iId, int nSize, char* acText)
{
    return KXU_GUARD_RC("st_GetErrorDescription", 99, [&] {
        const int32_t iError = iId;
        // The sum on the right cancels to AX_CHECK_ID_END_DUMMY, so this is the same range as in
        // IsValidId. It has to hold before RowOf indexes the table.
        KXU_ASSERT(iError >= (AX_CHECK_CURVE_SHORT) && iError < (AX_CHECK_CURVE_SHORT)+(AX_CHECK_ID_END_DUMMY - (AX_CHECK_CURVE_SHORT)));
        // A positive size keeps the index nSize - 1 below inside the buffer.
        KXU_ASSERT(acText != 0 && nSize > 0);
        // strncpy writes no terminator when the description has nSize or more characters, hence
        // the zero stored afterwards. With nSize 4 and a longer text, three characters remain.
        std::strncpy(acText, RowOf(iId).acDescription, static_cast<size_t>(nSize));
        acText[nSize - 1] = '\0';
        return 0;
    });
}

int ax_GetCheckingThresholdInfo(int32_t iId, int* pnCount, int* piKind, int32_t aiValue[2], double adValue[2])
{
    static const char* const acName = "ax_GetCheckingThresholdInfo";
    if (pnCount == nullptr || piKind == nullptr || aiValue == nullptr || adValue == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iKind = 0;
    if (ck_GetThresholdType(iId, &iKind) != 0)
        return ax_Fail(acName, 11, "ck_GetThresholdType");
    // The branches set count and kind before they read the value, so a failed read still leaves
    // both filled in. GetCheckingThresholdString passes them on in that case.
    switch (iKind) {
    // The value slots are left untouched here; a count of 0 tells the caller not to read them.
    case CK_THRESHOLD_NONE:
        *pnCount = 0;
        *piKind = CK_REPORTED_INTEGER;
        return 0;
    case CK_THRESHOLD_LONG: {
        *pnCount = 1;
        *piKind = CK_REPORTED_INTEGER;
        int32_t iValue = 0;
        if (ck_GetThresholdLong(iId, &iValue) != 0)
            return ax_Fail(acName, 32, "ck_GetThresholdLong");
        // The table of thresholds holds an order, and the degree is one less: a stored 10 is
        // reported as 9.
        if (iId == AX_CHECK_CURVE_MAX_ORDER || iId == AX_CHECK_SURFACE_MAX_ORDER)
            --iValue;
        aiValue[0] = aiValue[1] = iValue;
        return 0;
    }
    case CK_THRESHOLD_DOUBLE: {
        *pnCount = 1;
        *piKind = CK_REPORTED_REAL;
        double dValue = 0.0;
        if (ck_GetThresholdDouble(iId, &dValue) != 0)
            return ax_Fail(acName, 42, "ck_GetThresholdDouble");
        adValue[0] = adValue[1] = dValue;
        return 0;
    }
    case CK_THRESHOLD_LONG_ARRAY: {
        *pnCount = 2;
        *piKind = CK_REPORTED_INTEGER;
        // The getter is given no length, so the array has the maximal size although only its first
        // two values are reported.
        int32_t aiAll[CK_MAX_THRESHOLD_LONGS] = {0};
        if (ck_GetThresholdLongArray(iId, aiAll) != 0)
            return ax_Fail(acName, 32, "ck_GetThresholdLongArray");
        aiValue[0] = aiAll[0];
        aiValue[1] = aiAll[1];
        return 0;
    }
    case CK_THRESHOLD_DOUBLE_ARRAY: {
        *pnCount = 2;
        *piKind = CK_REPORTED_REAL;
        double adAll[CK_MAX_THRESHOLD_DOUBLES] = {0};
        if (ck_GetThresholdDoubleArray(iId, adAll) != 0)
            return ax_Fail(acName, 42, "ck_GetThresholdDoubleArray");
        // The number of values is needed because most cases below count from the end of the array.
        int n = 0;
        if (ck_GetThresholdNum(iId, &n) != 0)
            return ax_Fail(acName, 43, "ck_GetThresholdNum");
        // For three values a, b, c the angle checks report c, the small knot gap reports a, and
        // the default reports b and c. The first two groups lower the count to 1 and fill both
        // slots with the same value.
        switch (iId) {
        case AX_CHECK_CURVE_CUSP:
        case AX_CHECK_SURFACE_CREASE:
        case AX_CHECK_CURVE_SEG_G2:
        case AX_CHECK_SURFACE_CREASE_PRECISE:
            // The angle: the last value.
            *pnCount = 1;
            if (n < 1)
                return ax_Fail(acName, 45, "Wrong Threshold!!");
            adValue[0] = adValue[1] = adAll[n - 1];
            return 0;
        case AX_CHECK_SURFACE_SMALL_KNOT_GAP:
            *pnCount = 1;
            adValue[0] = adValue[1] = adAll[0];
            return 0;
        default:
            // With fewer than two values the index n - 2 would be negative.
            if (n < 2)
                return ax_Fail(acName, 44, "Wrong Threshold!!");
            adValue[0] = adAll[n - 2];
            adValue[1] = adAll[n - 1];
            return 0;
        }
    }
    default:
        return ax_Fail(acName, 51, "Invalid threshold type");
    }
}

namespace {

// Shared by both string entries; acName is the public entry's name, so that failures are logged
// under the function the caller used.
int GetCheckingThresholdString(const char* acName, int32_t iId, const char* acSeparator, int* pnCount, int* piKind,
                               int nSize, char* acText)
{
    auto Reset = [&] {
        if (pnCount != nullptr)
            *pnCount = 0;
        if (piKind != nullptr)
            *piKind = CK_REPORTED_INTEGER;
    };
    if (acSeparator == nullptr || acText == nullptr) {
        Reset();
        return ax_Fail(acName, 1, "NULL pointer");
    }
    if (nSize < 1) {
        Reset();
        return ax_Fail(acName, 41, "Too small buffer");
    }
    // Text, count and kind get their empty values before the lookup, so a failed lookup leaves ""
    // in the buffer.
    acText[0] = '\0';
    Reset();
    int nCount = 0, iKind = CK_REPORTED_INTEGER;
    int32_t aiValue[2] = {0, 0};
    double adValue[2] = {0.0, 0.0};
    const int iRc = ax_GetCheckingThresholdInfo(iId, &nCount, &iKind, aiValue, adValue);
    // Count and kind are handed out even on failure. If the kind itself could not be found, they
    // are still 0 and integer.
    if (iRc != 0) {
        if (pnCount != nullptr)
            *pnCount = nCount;
        if (piKind != nullptr)
            *piKind = iKind;
        return ax_Fail(acName, 11, "ax_GetCheckingThresholdInfo");
    }
    const size_t n = static_cast<size_t>(nSize);
    const bool bInt = iKind == CK_REPORTED_INTEGER;
    int nWritten = 0;
    // Integers 3 and 5 with the separator ", " give "3, 5". A real always has sixteen decimals:
    // 0.1 becomes "0.1000000000000000", and 1e-20 shows as zeros only.
    switch (nCount) {
    case 0:
        break;
    case 1:
        if (bInt)
            nWritten = mog_sprintf(acText, n, "%" PRId32, aiValue[0]);
        else
            nWritten = mog_sprintf(acText, n, "%.16f", adValue[0]);
        break;
    case 2:
        if (bInt)
            nWritten = mog_sprintf(acText, n, "%" PRId32 "%s%" PRId32, aiValue[0], acSeparator, aiValue[1]);
        else
            nWritten = mog_sprintf(acText, n, "%.16f%s%.16f", adValue[0], acSeparator, adValue[1]);
        break;
    default:
        return ax_Fail(acName, 31, "invalid num of thresholds");
    }
    // A negative result is taken as a text that did not fit. Count and kind keep their reset
    // values here, because they are stored only after the text has been written.
    if (nWritten < 0) {
        acText[0] = '\0';
        return ax_Fail(acName, 41, "Too small buffer");
    }
    if (pnCount != nullptr)
        *pnCount = nCount;
    if (piKind != nullptr)
        *piKind = iKind;
    return 0;
}

} // namespace

int ax_GetCheckingThresholdStringN(int32_t iId, const char* acSeparator, int* pnCount, int* piKind, int nSize,
                                   char* acText)
{
    return GetCheckingThresholdString("ax_GetCheckingThresholdStringN", iId, acSeparator, pnCount, piKind, nSize,
                                      acText);
}

int ax_GetCheckingThresholdString(int32_t iId, const char* acSeparator, int* pnCount, int* piKind, char* acText)
{
    // strlen must not see a null separator. It counts as length 0 here and is then refused with 1
    // by the shared function.
    const size_t nSeparator = acSeparator != nullptr ? std::strlen(acSeparator) : 0;
    // Limits the sum to INT_MAX, so that adding the separator's length cannot overflow an int. A
    // separator of two characters gives 1026.
    const int nSize = nSeparator < static_cast<size_t>(INT_MAX - CK_THRESHOLD_TEXT_SIZE)
                          ? CK_THRESHOLD_TEXT_SIZE + static_cast<int>(nSeparator)
                          : INT_MAX;
    return GetCheckingThresholdString("ax_GetCheckingThresholdString", iId, acSeparator, pnCount, piKind, nSize,
                                      acText);
}
