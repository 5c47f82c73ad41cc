#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateFaceInBody2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RemoveDuplicateFaceInBody2(AX_ELEMENT*, int, int, int*)
{
    return AX_NOT_AVAILABLE("ax_RemoveDuplicateFaceInBody2");
}
