/*
 * Defines the variant with bStrict that ax_FillFreeEdges.h declares; bStrict, like the other
 * arguments, is not read.
 */
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesWithoutCleaningWF2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_FillFreeEdgesWithoutCleaningWF2(const double*, int, AX_ELEMENT* const*, int, int, int)
{
    return AX_NOT_AVAILABLE("ax_FillFreeEdgesWithoutCleaningWF2");
}
