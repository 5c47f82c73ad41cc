#include "vuq_cleaner/topology_repair/st_DivideSmallSelfIntFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_DivideSmallSelfIntFace(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_DivideSmallSelfIntFace");
}
