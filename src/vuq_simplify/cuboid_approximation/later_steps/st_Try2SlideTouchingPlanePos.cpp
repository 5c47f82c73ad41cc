/*
 * Answers a call with the result of AX_NOT_AVAILABLE under its own name; body, options and items
 * are left untouched.
 */
#include "vuq_simplify/cuboid_approximation/later_steps/st_Try2SlideTouchingPlanePos.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_Try2SlideTouchingPlanePos(_AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*,
                                 std::vector<vuq::ST_PLANE_VALIDATION_DATA*>&, size_t, size_t)
{
    return AX_NOT_AVAILABLE("st_Try2SlideTouchingPlanePos");
}
