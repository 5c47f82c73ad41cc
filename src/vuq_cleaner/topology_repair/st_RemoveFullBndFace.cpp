/*
 * Answers every call with the same refusal, whatever face is passed.
 */
#include "vuq_cleaner/topology_repair/st_RemoveFullBndFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RemoveFullBndFace(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_RemoveFullBndFace");
}
