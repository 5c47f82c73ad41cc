#include "vuq_simplify/boss_rib/recognition/sp_GetAxisFromAnalytic.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Least form until the axis geometry of the boss recognition is built.
int sp_GetAxisFromAnalytic(NF_SURFACE*, double*, double*, double*, double*)
{
    return AX_NOT_AVAILABLE("sp_GetAxisFromAnalytic");
}
