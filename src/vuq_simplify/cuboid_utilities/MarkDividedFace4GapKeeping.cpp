/*
 * Returns the refusal code and leaves the face unmarked.
 */
#include "vuq_simplify/cuboid_utilities/MarkDividedFace4GapKeeping.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int MarkDividedFace4GapKeeping(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("MarkDividedFace4GapKeeping");
}
