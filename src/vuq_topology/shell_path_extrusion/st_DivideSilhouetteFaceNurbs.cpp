#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refused, so that the face stays undivided.
int st_DivideSilhouetteFaceNurbs(const double[2], AX_ELEMENT*, const double[3], int*, AX_ELEMENT***, int*,
                                 AX_ELEMENT***)
{
    return AX_NOT_AVAILABLE("st_DivideSilhouetteFaceNurbs");
}
