/*
 * Returns the refusal code; the element passed gets no mark.
 */
#include "vuq_simplify/cuboid_utilities/MarkSmallFeatureSFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int MarkSmallFeatureSFaceGroup(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("MarkSmallFeatureSFaceGroup");
}
