#include "vuq_simplify/cuboid_approximation/later_steps/st_GetFaceThicknessData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

double st_GetFaceThicknessData(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_GetFaceThicknessData");
    return -1.0;
}
