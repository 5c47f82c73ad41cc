#include "vuq_cleaner/healing_driver/st_CallTopFunctions.h"

#include "vuq_cleaner/healing_driver/Exec_LimitPatchAngleOfRevolutionAll2.h"
#include "vuq_cleaner/healing_driver/Exec_cluval.h"
#include "vuq_cleaner/repair_steps/ax_ChangeConeAxisDir.h"
#include "vuq_cleaner/repair_steps/ax_LimitPatchAngleOfRevolutionAll.h"
#include "vuq_cleaner/repair_steps/ax_LimitSegmentAngleOfCircleAll.h"
#include "vuq_cleaner/repair_steps/ax_MakeGeomPeriodicAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalSurfaceAll.h"
#include "vuq_cleaner/repair_steps/ax_RecalcSrfLargeDeviationFromOrgAll.h"

namespace {

const HealStepRow kHealTable[] = {
    {Exec_LimitPatchAngleOfRevolutionAll, "Exec_LimitPatchAngleOfRevolutionAll"},
    {Exec_RecalcIllegalSurfaceAll, "Exec_RecalcIllegalSurfaceAll"},
    {Exec_RecalcIllegalSurfaceAll2, "Exec_RecalcIllegalSurfaceAll2"},
    {Exec_RecalcSelfIntSurfaceAll, "Exec_RecalcSelfIntSurfaceAll"},
    {Exec_BreakAndTrimSelfIntersectingSurfaceAll, "Exec_BreakAndTrimSelfIntersectingSurfaceAll"},
    {Exec_RecalcSrfLargeDeviationFromOrgAll, "Exec_RecalcSrfLargeDeviationFromOrgAll"},
};

const HealStepRow kFormTable[] = {
    {Exec_LimitSegmentAngleOfCircleAll, "Exec_LimitSegmentAngleOfCircleAll"},
    {Exec_LimitPatchAngleOfRevolutionAll2, "Exec_LimitPatchAngleOfRevolutionAll2"},
    {Exec_cluval, "Exec_cluval"},
    {Exec_ChangeConeAxisDir, "Exec_ChangeConeAxisDir"},
    {Exec_MakeGeomClosedExactlyAll, "Exec_MakeGeomClosedExactlyAll"},
};

}  // namespace

int st_CallTopFunctions(const HealStepRow* azRow, int nRow, const HealStepTarget& zTarget)
{
    if (azRow == nullptr && nRow > 0)
        return ax_Fail("st_CallTopFunctions", 1, "NULL input");
    int iFirst = 0;
    for (int i = 0; i < nRow; ++i) {
        if (azRow[i].pfStep == nullptr)
            continue;
        const int iRc = azRow[i].pfStep(zTarget);
        if (iRc == 0)
            continue;
        // One step's failure must not keep the later steps from the model.
        ax_ErrorClear("st_CallTopFunctions", iRc, azRow[i].acName, __FILE__, __LINE__);
        if (iFirst == 0)
            iFirst = iRc;
    }
    return iFirst;
}

const HealStepRow* st_HealStepTable(int* pnRow)
{
    if (pnRow != nullptr)
        *pnRow = static_cast<int>(sizeof(kHealTable) / sizeof(kHealTable[0]));
    return kHealTable;
}

const HealStepRow* st_FormStepTable(int* pnRow)
{
    if (pnRow != nullptr)
        *pnRow = static_cast<int>(sizeof(kFormTable) / sizeof(kFormTable[0]));
    return kFormTable;
}
