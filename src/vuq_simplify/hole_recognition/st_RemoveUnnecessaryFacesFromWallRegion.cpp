#include "vuq_simplify/hole_recognition/st_RemoveUnnecessaryFacesFromWallRegion.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refuses and leaves the group as it is.
int st_RemoveUnnecessaryFacesFromWallRegion(int, const int*, AX_ELEMENT* const* const*, const double*, double, int,
                                            const st_ElementIdSet&, int*, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("st_RemoveUnnecessaryFacesFromWallRegion");
}
