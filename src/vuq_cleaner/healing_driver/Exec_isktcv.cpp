#include "vuq_cleaner/healing_driver/Exec_isktcv.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int Exec_isktcv(const HealStepTarget& zTarget)
{
    (void)zTarget;
    return AX_NOT_AVAILABLE("Exec_isktcv");
}
