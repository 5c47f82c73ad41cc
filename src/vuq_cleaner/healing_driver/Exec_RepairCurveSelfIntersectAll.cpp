#include "vuq_cleaner/healing_driver/Exec_RepairCurveSelfIntersectAll.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/repair_steps/ax_ApproximateCurveWithCptReversalAll.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace {

// The check that finds the curves is on for the repair and written back
// after it.
class StCheckSwitchOn {
public:
    explicit StCheckSwitchOn(int32_t iId) : m_iId(iId)
    {
        m_bSaved = ck_GetCheckSwitch(iId, &m_iSaved) == 0;
        ck_SetCheckSwitch(iId, 1);
    }
    ~StCheckSwitchOn()
    {
        if (m_bSaved)
            ck_SetCheckSwitch(m_iId, m_iSaved);
    }
    StCheckSwitchOn(const StCheckSwitchOn&) = delete;
    StCheckSwitchOn& operator=(const StCheckSwitchOn&) = delete;

private:
    int32_t m_iId;
    int m_iSaved = 0;
    bool m_bSaved = false;
};

int st_RepairBoth(int iBits, AX_ELEMENT* pzBody, bool bModel)
{
    int iRc = 0;
    if (iBits & AX_DIVIDE_SELFINT_REPAIR) {
        StCheckSwitchOn zCheck(AX_CHECK_CURVE_SELF_INT);
        iRc = ax_RepairSelfIntCurveAll();
    }
    if (iBits & AX_DIVIDE_SELFINT_CPT_REVERSAL) {
        const int iRev =
            bModel ? ax_ApproximateCurveWithCptReversalAll() : ax_ApproximateCurveWithCptReversalInBody(pzBody);
        if (iRev != 0)
            iRc = iRev;
    }
    return iRc;
}

}  // namespace

int ax_RepairSelfIntCurveAll()
{
    return AX_NOT_AVAILABLE("ax_RepairSelfIntCurveAll");
}

int Exec_RepairCurveSelfIntersectAll(const HealStepTarget& zTarget)
{
    const int iBits = st_RepairSwitch(AX_SW_DIVIDE_SELFINT_CURVE);
    return st_RunHealStep(
        zTarget, iBits != 0, "Repairing Self-intersecting Curves!!",
        [&] { return st_RepairBoth(iBits, nullptr, true); },
        [&](AX_ELEMENT* pzBody) { return st_RepairBoth(iBits, pzBody, false); });
}
