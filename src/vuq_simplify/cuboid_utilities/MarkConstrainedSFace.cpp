/*
 * Returns the refusal code and sets no mark.
 */
#include "vuq_simplify/cuboid_utilities/MarkConstrainedSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int MarkConstrainedSFace(AX_ELEMENT*) { return AX_NOT_AVAILABLE("MarkConstrainedSFace"); }
