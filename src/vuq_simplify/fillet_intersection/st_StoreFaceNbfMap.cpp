/*
 * Answers the callback as not available and reads neither argument.
 */
#include "vuq_simplify/fillet_intersection/st_StoreFaceNbfMap.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_StoreFaceNbfMap(AX_ELEMENT* /*pzUvc*/, int64_t /*lMap*/)
{
    return AX_NOT_AVAILABLE("st_StoreFaceNbfMap");
}
