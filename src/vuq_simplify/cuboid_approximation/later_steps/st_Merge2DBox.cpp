#include "vuq_simplify/cuboid_approximation/later_steps/st_Merge2DBox.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_Merge2DBox(const ST_2D_BOX&, const std::vector<ST_2D_BOX>&, double, double, std::vector<ST_2D_BOX>*)
{
    return AX_NOT_AVAILABLE("st_Merge2DBox");
}
