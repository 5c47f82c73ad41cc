#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CreateSBrepOfBrepTopology(_AX_BODY*)
{
    return AX_NOT_AVAILABLE("st_CreateSBrepOfBrepTopology");
}
