/*
 * Keeps the settings of the checks in one static table, indexed by check id minus
 * AX_CHECK_CURVE_SHORT: switches, threshold values, check function and log writer. Initialisation
 * fills the kinds from the category rows, binds functions from the item slots where the kinds
 * agree, clears switches and values, and then derives the thresholds from the model's tolerances.
 * Getters and setters pass through shared frames that test id, pointer and kind before they touch
 * a record. The table has no lock, so the functions that change it assert that no OpenMP parallel
 * region is active.
 */
#include "vuq_check/framework/ck_ControlEnvironment.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/st_CheckCategoryTable.h"
#include "vuq_check/framework/st_CheckItemSlots.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <omp.h>

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// Handed to KXU_GUARD_RC by the file name functions, apart from the small codes of the other
// accessors.
enum : int { CK_RC_INTERNAL = 99 };
// Number of tolerances read from the model; the thresholds use those with index 0 to 3 and 5 to 7.
enum : int { CK_MODEL_TOLERANCES = 16 };
// Destination system whose sharp-face-angle check keeps at least 10 degrees.
enum : int32_t { CK_DST_CAD_WITH_WIDE_FACE_ANGLE = 191 };

// iKind decides which member of zValue and which member of zCheck may be read. nValue is the
// number of values of an array kind.
struct CheckCategoryRecord {
    int32_t iCheckSwitch;
    int32_t iSkipSwitch;
    int32_t iKind;
    int32_t nValue;
    union {
        int32_t ai[CK_MAX_THRESHOLD_LONGS];
        double ad[CK_MAX_THRESHOLD_DOUBLES];
    } zValue;
    CkCheckFunc zCheck;
    CK_WRITE_LOG_FUNC pfWriteLog;
};
// Limits a record to at most 8 longs or 4 doubles, since 8 * 4 = 4 * 8 = 32.
static_assert(sizeof(CheckCategoryRecord::zValue) == 32, "32 bytes of threshold values");

// Zero until the first initialisation: every check off, kind none, no
// functions.
CheckCategoryRecord s_azRecord[CK_CATEGORY_COUNT];
// Set by the first initialisation; from then on an unforced one leaves the table alone.
bool s_bInitialised = false;
char s_acFormatFileName[CK_FILE_NAME_SIZE] = {0};

// The end id is excluded: it would index the place after the last check.
bool IsValidId(int32_t iId)
{
    return iId >= AX_CHECK_CURVE_SHORT && iId < AX_CHECK_ID_END_DUMMY;
}

// The record of a valid id, else null after logging code 1.
CheckCategoryRecord* RecordOf(int32_t iId, const char* acName)
{
    if (!IsValidId(iId)) {
        ax_Fail(acName, 1, "ID is out of range");
        return nullptr;
    }
    return &s_azRecord[iId - AX_CHECK_CURVE_SHORT];
}

// The common frame of the getters: range, null output, kind.
template <class T, class F>
int Get(int32_t iId, T* pOut, const char* acName, int iKind, const char* acKindText, F&& fnRead)
{
    CheckCategoryRecord* pz = RecordOf(iId, acName);
    if (pz == nullptr)
        return 1;
    if (pOut == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    // A negative iKind skips this test, for data that records of every kind have, such as the
    // switches. On failure *pOut keeps its old value.
    if (iKind >= 0 && pz->iKind != iKind)
        return ax_Fail(acName, 3, acKindText);
    fnRead(*pz, pOut);
    return 0;
}

// The member of the slot that the kind test of the getter has chosen.
void Read(const CkCheckFunc& z, CK_CHECK_FUNC_NONE* pp) { *pp = z.pfNone; }
// The overload is chosen by the type of the caller's pointer, so that type and the kind passed to
// Get have to belong together.
void Read(const CkCheckFunc& z, CK_CHECK_FUNC_LONG* pp) { *pp = z.pfLong; }
void Read(const CkCheckFunc& z, CK_CHECK_FUNC_DOUBLE* pp) { *pp = z.pfDouble; }
void Read(const CkCheckFunc& z, CK_CHECK_FUNC_LONG_ARRAY* pp) { *pp = z.pfLongArray; }
void Read(const CkCheckFunc& z, CK_CHECK_FUNC_DOUBLE_ARRAY* pp) { *pp = z.pfDoubleArray; }

// A check without a bound function still returns 0 and delivers null, so the caller has to look at
// the pointer as well as the code.
template <class FN>
int GetCheckFunc(int32_t iId, FN* ppfFunc, const char* acName, int iKind, const char* acKindText)
{
    return Get(iId, ppfFunc, acName, iKind, acKindText,
               [](const CheckCategoryRecord& z, FN* pp) { Read(z.zCheck, pp); });
}

// No function, held as the member the getters of the kind read.
CkCheckFunc NoCheckOfKind(int32_t iKind)
{
    // The cast gives the null pointer its type and so selects the matching constructor.
    switch (iKind) {
    case CK_THRESHOLD_LONG: return CkCheckFunc(static_cast<CK_CHECK_FUNC_LONG>(nullptr));
    case CK_THRESHOLD_DOUBLE: return CkCheckFunc(static_cast<CK_CHECK_FUNC_DOUBLE>(nullptr));
    case CK_THRESHOLD_LONG_ARRAY: return CkCheckFunc(static_cast<CK_CHECK_FUNC_LONG_ARRAY>(nullptr));
    case CK_THRESHOLD_DOUBLE_ARRAY: return CkCheckFunc(static_cast<CK_CHECK_FUNC_DOUBLE_ARRAY>(nullptr));
    default: return CkCheckFunc();
    }
}

// The values of an array kind, typed by the kind.
int32_t* ValuesOf(CheckCategoryRecord& z, const int32_t*) { return z.zValue.ai; }
// The second argument only selects the overload and is not read.
double* ValuesOf(CheckCategoryRecord& z, const double*) { return z.zValue.ad; }
// Derives the kind from the element type, so that GetArray and SetArray cannot pair an array with
// the wrong kind.
constexpr int32_t ArrayKindOf(const int32_t*) { return CK_THRESHOLD_LONG_ARRAY; }
constexpr int32_t ArrayKindOf(const double*) { return CK_THRESHOLD_DOUBLE_ARRAY; }
const char* KindTextOf(const int32_t*) { return "Threshold type is not long"; }
const char* KindTextOf(const double*) { return "Threshold type is not double"; }

// The frame of the array accessors: range, null array, kind, then room for
// the record's count; nothing is copied before all of them hold.
template <class T>
CheckCategoryRecord* ArrayRecord(const char* acName, int32_t iId, int nSize, const T* p, int* piRc)
{
    *piRc = 0;
    CheckCategoryRecord* pz = RecordOf(iId, acName);
    if (pz == nullptr)
        *piRc = 1;
    else if (p == nullptr)
        *piRc = ax_Fail(acName, 2, "NULL pointer");
    else if (pz->iKind != ArrayKindOf(p))
        *piRc = ax_Fail(acName, 3, KindTextOf(p));
    else if (nSize < pz->nValue)
        *piRc = ax_Fail(acName, 4, "Array is too small");
    return *piRc == 0 ? pz : nullptr;
}

template <class T>
int GetArray(const char* acName, int32_t iId, int nSize, T* pValue)
{
    int iRc = 0;
    CheckCategoryRecord* pz = ArrayRecord(acName, iId, nSize, pValue, &iRc);
    if (pz != nullptr) {
        const T* p = ValuesOf(*pz, pValue);
        // Copies the record's count, not nSize. With 3 values and room for 8, the last 5 entries
        // of the caller's array stay as they were; with room for 2 the result is 4.
        std::copy(p, p + pz->nValue, pValue);
    }
    return iRc;
}

// nValue is the size of the caller's array and does not change the record's count; surplus entries
// are ignored.
template <class T>
int SetArray(const char* acName, int32_t iId, int nValue, const T* pValue)
{
    // Checked only in builds with assertions; other builds rely on the caller to keep this rule.
    assert(!omp_in_parallel());
    int iRc = 0;
    CheckCategoryRecord* pz = ArrayRecord(acName, iId, nValue, pValue, &iRc);
    if (pz != nullptr)
        std::copy(pValue, pValue + pz->nValue, ValuesOf(*pz, pValue));
    return iRc;
}

// The tolerances a value rule can refer to. A rule is a factor and a symbol, and its value is
// their product.
struct CkTolerances {
    double dT0, dT3, dS, dM, dE, dA;
    double Of(const CkValueRule& z) const
    {
        switch (z.eSymbol) {
        case CK_T0: return z.d * dT0;
        case CK_T3: return z.d * dT3;
        case CK_S: return z.d * dS;
        case CK_M: return z.d * dM;
        case CK_E: return z.d * dE;
        case CK_A: return z.d * dA;
        // The factor is itself the value here: d = 2 gives 2, while with CK_T3 and dT3 = 10 it
        // gives 20.
        case CK_K: break;
        }
        return z.d;
    }
};

// Writes as many values as the kind has and leaves the rest of the union as it is. Kind none has
// no values and falls to the default.
void WriteValues(CheckCategoryRecord& z, const CkValueRule* azRule, const CkTolerances& zTol)
{
    switch (z.iKind) {
    case CK_THRESHOLD_LONG:
        // The cast cuts the fraction off: 2.9 becomes 2.
        z.zValue.ai[0] = static_cast<int32_t>(zTol.Of(azRule[0]));
        break;
    case CK_THRESHOLD_DOUBLE:
        z.zValue.ad[0] = zTol.Of(azRule[0]);
        break;
    case CK_THRESHOLD_LONG_ARRAY:
        for (int i = 0; i < z.nValue; ++i)
            z.zValue.ai[i] = static_cast<int32_t>(zTol.Of(azRule[i]));
        break;
    case CK_THRESHOLD_DOUBLE_ARRAY:
        for (int i = 0; i < z.nValue; ++i)
            z.zValue.ad[i] = zTol.Of(azRule[i]);
        break;
    default:
        break;
    }
}

// The whole name or nothing: a cut name would open another file.
int GetFormatFileName(const char* acName, int nSize, char* acFileName)
{
    return KXU_GUARD_RC(acName, static_cast<int>(CK_RC_INTERNAL), [&] {
        KXU_ASSERT(acFileName != 0);
        // Bounded by the buffer less its terminator, so n is at most CK_FILE_NAME_SIZE - 1.
        const size_t n = strnlen(s_acFormatFileName, CK_FILE_NAME_SIZE - 1);
        // The terminator needs a place too: the 12 characters of VuqCheck.msg do not fit into 12
        // bytes but do fit into 13.
        if (nSize < 1 || static_cast<size_t>(nSize) <= n) {
            // Leaves an empty string rather than old content when there is room for at least the
            // terminator.
            if (nSize >= 1)
                acFileName[0] = '\0';
            throw KxuRuntimeErrorWithMsg("Too small buffer", __FILE__, __LINE__);
        }
        std::memcpy(acFileName, s_acFormatFileName, n);
        acFileName[n] = '\0';
        return 0;
    });
}

} // namespace

// The order matters: the kinds must stand before the slots are compared with them, and the values
// must be cleared before the defaults are written. With iForce 0 a repeated call keeps the
// switches and thresholds set since the first one.
int ck_InitControlData2(int iForce)
{
    assert(!omp_in_parallel());
    if (s_bInitialised && iForce == 0)
        return 0;
    s_bInitialised = true;
    for (int i = 0; i < CK_CATEGORY_COUNT; ++i) {
        const CkCategoryRow& zRow = g_azCkCategoryRow[i];
        CheckCategoryRecord& z = s_azRecord[i];
        z.iKind = zRow.iKind;
        z.nValue = zRow.nValue;
        // Drops earlier bindings, so a check without a slot ends with no function even after a
        // forced call.
        z.zCheck = NoCheckOfKind(z.iKind);
        z.pfWriteLog = nullptr;
    }
    // A slot of another kind than its id would be called with the wrong
    // arguments: it stays unbound.
    for (int i = 0; i < g_nCkItemSlot; ++i) {
        const CkItemSlot& zSlot = g_azCkItemSlot[i];
        // A slot with an id outside the table is passed over without a message. If two slots of
        // the right kind share an id, the later one wins.
        if (!IsValidId(zSlot.iId))
            continue;
        CheckCategoryRecord& z = s_azRecord[zSlot.iId - AX_CHECK_CURVE_SHORT];
        if (zSlot.iKind != z.iKind)
            continue;
        z.zCheck = zSlot.zCheck;
        z.pfWriteLog = zSlot.pfWriteLog;
    }
    for (CheckCategoryRecord& z : s_azRecord) {
        z.iCheckSwitch = 0;
        z.iSkipSwitch = 0;
        // Clears the whole union, because the defaults fill only as many values as the kind has.
        std::memset(&z.zValue, 0, sizeof z.zValue);
    }
    // The thresholds stay 0 when the model's tolerances cannot be read.
    ck_SetDefaultThreshold(0);
    ck_SetFormatFileName("VuqCheck.msg");
    // The option flags are kept outside this table and have to be reset along with it.
    st_ResetCheckOptionFlags();
    return 0;
}

// Exchanges the function and log writer of one check. Returns 1 for a bad id and 3 for another
// kind, without logging and with *pzOld untouched. Passing the slot received in pzOld back in
// restores the former binding. The table must be initialised first, since until then every kind is
// none.
int st_ReplaceCheckItemSlot(const CkItemSlot& zSlot, CkItemSlot* pzOld)
{
    assert(!omp_in_parallel());
    if (!IsValidId(zSlot.iId))
        return 1;
    CheckCategoryRecord& z = s_azRecord[zSlot.iId - AX_CHECK_CURVE_SHORT];
    if (zSlot.iKind != z.iKind)
        return 3;
    // Saved before the record is overwritten below.
    if (pzOld != nullptr) {
        pzOld->iId = zSlot.iId;
        pzOld->iKind = z.iKind;
        pzOld->zCheck = z.zCheck;
        pzOld->pfWriteLog = z.pfWriteLog;
    }
    z.zCheck = zSlot.zCheck;
    z.pfWriteLog = zSlot.pfWriteLog;
    return 0;
}

int ck_InitControlData()
{
    // Unforced, so callers may use this freely before they need the table without losing settings.
    return ck_InitControlData2(0);
}

int ck_InitCheckEnvironment(int iForce)
{
    return ck_InitControlData2(iForce);
}

int ck_InitCheckEnvironment()
{
    return ck_InitControlData2(0);
}

// Rewrites the thresholds of all categories and leaves switches and functions alone; values set by
// hand are lost. With iAlternative nonzero, rows that have an alternative set use it in place of
// the default.
int ck_SetDefaultThreshold(int iAlternative)
{
    static const char* const acName = "ck_SetDefaultThreshold";
    assert(!omp_in_parallel());
    const _AX_MODEL* pzModel = ax_GetModel();
    double adTol[CK_MODEL_TOLERANCES] = {0};
    // All tolerances are read before the first record is written, so a failure with code 11 leaves
    // the thresholds as they were.
    for (int i = 0; i < CK_MODEL_TOLERANCES; ++i)
        if (ax_GetModelTolerance(pzModel, i, &adTol[i]) != 0)
            return ax_Fail(acName, 11, "ax_GetModelTolerance");
    CkTolerances zTol;
    zTol.dT0 = adTol[0];
    zTol.dT3 = adTol[3];
    // Not below the tolerance with index 0: for 0.01 and 0.002 the result is 0.01.
    zTol.dS = std::max(adTol[0], adTol[5]);
    zTol.dM = std::max(adTol[0], adTol[6]);
    // A choice, not a maximum: index 1 is compared but index 2 is taken. With 0.02, 0.05 and 0.01
    // at indices 1, 2 and 7, dE is 0.05; with 0.03 at index 7 it is 0.03.
    zTol.dE = adTol[1] > adTol[7] ? adTol[2] : adTol[7];
    // At least 10: dT3 = 4 gives 10, dT3 = 8 gives 16.
    zTol.dA = std::max(2.0 * adTol[3], 10.0);
    for (int i = 0; i < CK_CATEGORY_COUNT; ++i) {
        const CkCategoryRow& zRow = g_azCkCategoryRow[i];
        WriteValues(s_azRecord[i], zRow.azDefault, zTol);
        // Written over the defaults, so this has to follow them.
        if (iAlternative != 0 && zRow.bAlternative)
            WriteValues(s_azRecord[i], zRow.azAlternative, zTol);
    }
    int32_t iDstCad = 0;
    if (ax_GetModelDstCadId(pzModel, &iDstCad) != 0) {
        // Only logged: the thresholds are complete by now, and just the adjustment for the
        // destination system is left out.
        ax_ErrorPush(acName, 0, "ax_GetModelDstCadId", __FILE__, __LINE__);
        return 0;
    }
    // Has to follow the loop, which would overwrite it. With dT3 = 5 the value becomes 10; from
    // dT3 = 10 upwards the value of the rule stays.
    if (iDstCad == CK_DST_CAD_WITH_WIDE_FACE_ANGLE && zTol.dT3 < 10.0)
        s_azRecord[AX_CHECK_FACES_ACUTE_CONNECTION - AX_CHECK_CURVE_SHORT].zValue.ad[0] = 10.0;
    return 0;
}

int ck_GetCheckSwitch(int32_t iId, int* piOn)
{
    return Get(iId, piOn, "ck_GetCheckSwitch", -1, nullptr,
               [](const CheckCategoryRecord& z, int* p) { *p = z.iCheckSwitch; });
}

int ck_SetCheckSwitch(int32_t iId, int iOn)
{
    assert(!omp_in_parallel());
    CheckCategoryRecord* pz = RecordOf(iId, "ck_SetCheckSwitch");
    if (pz == nullptr)
        return 1;
    // Stored as given, without reduction to 0 or 1.
    pz->iCheckSwitch = iOn;
    return 0;
}

int ck_GetCheckSkipSwitch(int32_t iId, int* piSkip)
{
    return Get(iId, piSkip, "ck_GetCheckSkipSwitch", -1, nullptr,
               [](const CheckCategoryRecord& z, int* p) { *p = z.iSkipSwitch; });
}

int ck_SetCheckSkipSwitch(int32_t iId, int iSkip)
{
    assert(!omp_in_parallel());
    CheckCategoryRecord* pz = RecordOf(iId, "ck_SetCheckSkipSwitch");
    if (pz == nullptr)
        return 1;
    // Kept apart from the check switch; setting one does not change the other.
    pz->iSkipSwitch = iSkip;
    return 0;
}

int ck_GetThresholdType(int32_t iId, int* piKind)
{
    return Get(iId, piKind, "ck_GetThresholdType", -1, nullptr,
               [](const CheckCategoryRecord& z, int* p) { *p = z.iKind; });
}

int ck_GetThresholdNum(int32_t iId, int* pnValue)
{
    static const char* const acName = "ck_GetThresholdNum";
    CheckCategoryRecord* pz = RecordOf(iId, acName);
    if (pz == nullptr)
        return 1;
    if (pnValue == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    // The count follows from the kind: nValue is used for the array kinds only, and a single value
    // counts as 1 whatever nValue holds.
    switch (pz->iKind) {
    case CK_THRESHOLD_NONE: *pnValue = 0; return 0;
    case CK_THRESHOLD_LONG:
    case CK_THRESHOLD_DOUBLE: *pnValue = 1; return 0;
    case CK_THRESHOLD_LONG_ARRAY:
    case CK_THRESHOLD_DOUBLE_ARRAY: *pnValue = pz->nValue; return 0;
    default: break;
    }
    return ax_Fail(acName, 3, "Threshold type is invalid");
}

// Returns 3 for a long array as well, although its values lie in the same member.
int ck_GetThresholdLong(int32_t iId, int32_t* piValue)
{
    return Get(iId, piValue, "ck_GetThresholdLong", CK_THRESHOLD_LONG, "Threshold type is not long",
               [](const CheckCategoryRecord& z, int32_t* p) { *p = z.zValue.ai[0]; });
}

int ck_GetThresholdDouble(int32_t iId, double* pdValue)
{
    return Get(iId, pdValue, "ck_GetThresholdDouble", CK_THRESHOLD_DOUBLE, "Threshold type is not double",
               [](const CheckCategoryRecord& z, double* p) { *p = z.zValue.ad[0]; });
}

// The caller can learn the size needed from ck_GetThresholdNum.
int ck_GetThresholdLongArrayN(int32_t iId, int nSize, int32_t* aiValue)
{
    return GetArray("ck_GetThresholdLongArrayN", iId, nSize, aiValue);
}

int ck_GetThresholdDoubleArrayN(int32_t iId, int nSize, double* adValue)
{
    return GetArray("ck_GetThresholdDoubleArrayN", iId, nSize, adValue);
}

int ck_GetThresholdLongArray(int32_t iId, int32_t* aiValue)
{
    // The caller's real size is unknown here, so the maximum stands in for it. The array must have
    // room for the record's count, or the copy runs past its end.
    return GetArray("ck_GetThresholdLongArray", iId, CK_MAX_THRESHOLD_LONGS, aiValue);
}

int ck_GetThresholdDoubleArray(int32_t iId, double* adValue)
{
    return GetArray("ck_GetThresholdDoubleArray", iId, CK_MAX_THRESHOLD_DOUBLES, adValue);
}

int ck_SetThresholdLong(int32_t iId, int32_t iValue)
{
    static const char* const acName = "ck_SetThresholdLong";
    assert(!omp_in_parallel());
    CheckCategoryRecord* pz = RecordOf(iId, acName);
    if (pz == nullptr)
        return 1;
    // A wrong kind is code 2 here, while the getters and the array setters return 3 for it.
    if (pz->iKind != CK_THRESHOLD_LONG)
        return ax_Fail(acName, 2, "Threshold type is not long");
    pz->zValue.ai[0] = iValue;
    return 0;
}

int ck_SetThresholdDouble(int32_t iId, double dValue)
{
    static const char* const acName = "ck_SetThresholdDouble";
    assert(!omp_in_parallel());
    CheckCategoryRecord* pz = RecordOf(iId, acName);
    if (pz == nullptr)
        return 1;
    if (pz->iKind != CK_THRESHOLD_DOUBLE)
        return ax_Fail(acName, 2, "Threshold type is not double");
    pz->zValue.ad[0] = dValue;
    return 0;
}

int ck_SetThresholdLongArrayN(int32_t iId, int nValue, const int32_t* aiValue)
{
    // The record's count is fixed by its category: a shorter array is refused with 4, and nothing
    // is changed.
    return SetArray("ck_SetThresholdLongArrayN", iId, nValue, aiValue);
}

int ck_SetThresholdDoubleArrayN(int32_t iId, int nValue, const double* adValue)
{
    return SetArray("ck_SetThresholdDoubleArrayN", iId, nValue, adValue);
}

int ck_SetThresholdLongArray(int32_t iId, const int32_t* aiValue)
{
    // As the maximum is passed as size, the caller has to provide at least the record's count of
    // values.
    return SetArray("ck_SetThresholdLongArray", iId, CK_MAX_THRESHOLD_LONGS, aiValue);
}

int ck_SetThresholdDoubleArray(int32_t iId, const double* adValue)
{
    return SetArray("ck_SetThresholdDoubleArray", iId, CK_MAX_THRESHOLD_DOUBLES, adValue);
}

int ck_GetCheckFuncWithThresholdNone(int32_t iId, CK_CHECK_FUNC_NONE* ppfFunc)
{
    return GetCheckFunc(iId, ppfFunc, "ck_GetCheckFuncWithThresholdNone", CK_THRESHOLD_NONE,
                        "Threshold type is not NONE");
}

int ck_GetCheckFuncWithThresholdLong(int32_t iId, CK_CHECK_FUNC_LONG* ppfFunc)
{
    return GetCheckFunc(iId, ppfFunc, "ck_GetCheckFuncWithThresholdLong", CK_THRESHOLD_LONG,
                        "Threshold type is not LONG");
}

int ck_GetCheckFuncWithThresholdDouble(int32_t iId, CK_CHECK_FUNC_DOUBLE* ppfFunc)
{
    return GetCheckFunc(iId, ppfFunc, "ck_GetCheckFuncWithThresholdDouble", CK_THRESHOLD_DOUBLE,
                        "Threshold type is not DOUBLE");
}

int ck_GetCheckFuncWithThresholdLongArray(int32_t iId, CK_CHECK_FUNC_LONG_ARRAY* ppfFunc)
{
    return GetCheckFunc(iId, ppfFunc, "ck_GetCheckFuncWithThresholdLongArray", CK_THRESHOLD_LONG_ARRAY,
                        "Threshold type is not LONG ARRAY");
}

int ck_GetCheckFuncWithThresholdDoubleArray(int32_t iId, CK_CHECK_FUNC_DOUBLE_ARRAY* ppfFunc)
{
    return GetCheckFunc(iId, ppfFunc, "ck_GetCheckFuncWithThresholdDoubleArray", CK_THRESHOLD_DOUBLE_ARRAY,
                        "Threshold type is not DOUBLE ARRAY");
}

// Valid for every kind. A check without a log writer gives null with code 0.
int ck_GetFuncToWriteLog(int32_t iId, CK_WRITE_LOG_FUNC* ppfFunc)
{
    return Get(iId, ppfFunc, "ck_GetFuncToWriteLog", -1, nullptr,
               [](const CheckCategoryRecord& z, CK_WRITE_LOG_FUNC* pp) { *pp = z.pfWriteLog; });
}

// Read from the category row rather than the record, so the result does not depend on
// ck_InitControlData2 or on any setter.
int ck_GetCategorySeverity(int32_t iId, int* piSeverity)
{
    static const char* const acName = "ck_GetCategorySeverity";
    if (!IsValidId(iId))
        return ax_Fail(acName, 1, "ID is out of range");
    if (piSeverity == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    *piSeverity = g_azCkCategoryRow[iId - AX_CHECK_CURVE_SHORT].iSeverity;
    return 0;
}

int ck_SetFormatFileName(const char* acFileName)
{
    assert(!omp_in_parallel());
    return KXU_GUARD_RC("ck_SetFormatFileName", static_cast<int>(CK_RC_INTERNAL), [&] {
        KXU_ASSERT(acFileName != 0);
        // The bytes as given: a conversion could change or lose characters
        // of a name that must still open the same file.
        const size_t n = strnlen(acFileName, CK_FILE_NAME_SIZE);
        // No terminator within the buffer size means that the name does not fit; the longest one
        // has CK_FILE_NAME_SIZE - 1 characters. The stored name is still the old one at this
        // point.
        if (n >= CK_FILE_NAME_SIZE)
            throw KxuRuntimeErrorWithMsg("Too long file name", __FILE__, __LINE__);
        // One byte more than the length, to take the terminator along.
        std::memcpy(s_acFormatFileName, acFileName, n + 1);
        return 0;
    });
}

int ck_GetFormatFileNameN(int nSize, char* acFileName)
{
    return GetFormatFileName("ck_GetFormatFileNameN", nSize, acFileName);
}

int ck_GetFormatFileName(char* acFileName)
{
    // Takes the buffer to be CK_FILE_NAME_SIZE bytes long; a caller with a smaller one has to use
    // ck_GetFormatFileNameN.
    return GetFormatFileName("ck_GetFormatFileName", CK_FILE_NAME_SIZE, acFileName);
}
