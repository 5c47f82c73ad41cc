#include "vuq_file/entry_point/ax_SetMergeTolerance.h"

#include "vuq_file/entry_point/ax_SetSwitchByConfigFile.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ax_SetMergeTolerance(double dTol)
{
    // A merge tolerance of 0 or less would lower the coincident tolerance
    // to nothing; NaN fails the comparison as well.
    if (!(dTol > 0.0))
        return ax_Fail("ax_SetMergeTolerance", 1, "invalid tolerance");
    return ax_SetMergeToleranceInHealing(dTol);
}
