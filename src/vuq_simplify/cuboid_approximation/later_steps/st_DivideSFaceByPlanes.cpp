#include "vuq_simplify/cuboid_approximation/later_steps/st_DivideSFaceByPlanes.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideSFaceByPlanes(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, vuq::ST_PLANE_VALIDATION_DATA_SFACE*, bool)
{
    return AX_NOT_AVAILABLE("st_DivideSFaceByPlanes");
}
