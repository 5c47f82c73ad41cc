#include "vuq_simplify/cuboid_approximation/later_steps/st_SortSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_SortSFace(_AX_BODY*, int, AX_ELEMENT* const*, int*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_SortSFace");
}

int st_SortSFace(int, AX_ELEMENT* const*, int*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_SortSFace");
}
