// What the repairs of single check errors share: the type test that lets a
// repair leave another check's record alone, the guard of the repairs that
// set model tolerances from a threshold, and the reading of thresholds.
#ifndef ST_CHECK_REPAIR_FRAME_H
#define ST_CHECK_REPAIR_FRAME_H

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

enum : int {
    // The record is of another check: nothing done, nothing pushed.
    CK_REPAIR_OTHER_CHECK = -1,
    CK_REPAIR_TYPE = 11,
    CK_REPAIR_RECORD = 21,
    CK_REPAIR_THRESHOLD = 22,
    CK_REPAIR_EXCEPTION = 99,
};

// The model tolerance under whose width a face counts as degenerate, which
// the repairs of narrow and tiny faces set from their thresholds.
enum : int { CK_MERGE_TOLERANCE = 6 };

// 0 a record of the check; CK_REPAIR_OTHER_CHECK; CK_REPAIR_TYPE (pushed)
// when the type cannot be read, a null record included.
inline int st_IsRecordOf(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck)
{
    int iType = 0;
    if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, CK_REPAIR_TYPE, "ax_GetAttrType");
    return iType == iCheck ? 0 : CK_REPAIR_OTHER_CHECK;
}

// The repair body after the type test, without a guard.
template <class F>
int st_RepairRecord(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck, F&& fnRepair)
{
    if (const int iOf = st_IsRecordOf(acName, pzAttr, iCheck))
        return iOf;
    return fnRepair();
}

// The same under the tolerance guard: the 16 model tolerances, the UV
// tolerances and the thread's tolerances come back on every way out, and an
// exception is pushed under the repair's name and gives 99.
template <class F>
int st_GuardedRepairRecord(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck, F&& fnRepair)
{
    return KXU_GUARD_RC(acName, static_cast<int>(CK_REPAIR_EXCEPTION), [&]() -> int {
        vuq::KevAutoRestoreTolerance zTolerances(true);
        return st_RepairRecord(acName, pzAttr, iCheck, fnRepair);
    });
}

// The check's single threshold. 0, or CK_REPAIR_THRESHOLD (pushed).
inline int st_RepairThreshold(const char* acName, int32_t iCheck, double* pdThreshold)
{
    *pdThreshold = 0.0;
    if (ck_GetThresholdDouble(iCheck, pdThreshold) != 0)
        return ax_Fail(acName, CK_REPAIR_THRESHOLD, "ck_GetThresholdDouble");
    return 0;
}

// The check's threshold array (room for the largest). 0, or
// CK_REPAIR_THRESHOLD (pushed).
inline int st_RepairThresholds(const char* acName, int32_t iCheck, double adThreshold[CK_MAX_THRESHOLD_DOUBLES])
{
    for (int i = 0; i < CK_MAX_THRESHOLD_DOUBLES; ++i)
        adThreshold[i] = 0.0;
    if (ck_GetThresholdDoubleArray(iCheck, adThreshold) != 0)
        return ax_Fail(acName, CK_REPAIR_THRESHOLD, "ck_GetThresholdDoubleArray");
    return 0;
}

// A real of the current model's special tolerances set for one repair and
// put back when the holder ends: a check's threshold must not become the
// model's own limit for the steps after the repair.
class StModelRealScope {
public:
    using Getter = double (*)(const _AX_MODEL*);
    using Setter = void (*)(_AX_MODEL*, double);
    StModelRealScope(Getter pfGet, Setter pfSet, double dValue)
        : m_pzModel(ax_GetModel()), m_pfSet(pfSet), m_dSaved(pfGet(m_pzModel))
    {
        m_pfSet(m_pzModel, dValue);
    }
    ~StModelRealScope() { m_pfSet(m_pzModel, m_dSaved); }
    StModelRealScope(const StModelRealScope&) = delete;
    StModelRealScope& operator=(const StModelRealScope&) = delete;

private:
    _AX_MODEL* m_pzModel;
    Setter m_pfSet;
    double m_dSaved;
};

#endif
