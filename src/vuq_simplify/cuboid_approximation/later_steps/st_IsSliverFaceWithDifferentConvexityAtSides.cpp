#include "vuq_simplify/cuboid_approximation/later_steps/st_IsSliverFaceWithDifferentConvexityAtSides.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSliverFaceWithDifferentConvexityAtSides(double, AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsSliverFaceWithDifferentConvexityAtSides");
    return false;
}
