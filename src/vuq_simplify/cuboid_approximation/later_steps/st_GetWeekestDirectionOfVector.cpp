#include "vuq_simplify/cuboid_approximation/later_steps/st_GetWeekestDirectionOfVector.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_GetWeekestDirectionOfVector(const double*)
{
    AX_NOT_AVAILABLE("st_GetWeekestDirectionOfVector");
    return 0;
}
