/*
 * Records the refusal and answers false, so false does not mean the S-face was examined.
 */
#include "vuq_simplify/cuboid_utilities/st_IsSFaceOfMovableSEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool st_IsSFaceOfMovableSEdge(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("st_IsSFaceOfMovableSEdge");
    return false;
}
