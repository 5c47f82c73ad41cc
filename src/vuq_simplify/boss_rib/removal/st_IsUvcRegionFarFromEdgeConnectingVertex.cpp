/*
 * Reads none of its six arguments: it records the refusal and leaves by an exception, so callers
 * must be ready for a throw.
 */
#include "vuq_simplify/boss_rib/removal/st_IsUvcRegionFarFromEdgeConnectingVertex.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"

bool st_IsUvcRegionFarFromEdgeConnectingVertex(double, AX_ELEMENT*, AX_ELEMENT*, int, AX_ELEMENT* const*, unsigned char)
{
    AX_NOT_AVAILABLE("st_IsUvcRegionFarFromEdgeConnectingVertex");
    throw KxuRuntimeErrorWithMsg("st_IsUvcRegionFarFromEdgeConnectingVertex", __FILE__, __LINE__);
}
