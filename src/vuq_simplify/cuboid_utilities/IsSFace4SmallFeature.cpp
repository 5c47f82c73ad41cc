/*
 * Records the refusal and answers false for whatever S-face is passed.
 */
#include "vuq_simplify/cuboid_utilities/IsSFace4SmallFeature.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

bool IsSFace4SmallFeature(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("IsSFace4SmallFeature");
    return false;
}
