/*
 * Hands back the refusal for any edge, null included, without reading it.
 */
#include "vuq_cleaner/topology_repair/st_RestoreConnectedVertex.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RestoreConnectedVertex(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_RestoreConnectedVertex");
}
