#include "vuq_simplify/hole_removal/st_RemoveWireCut.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RemoveWireCut(AX_ELEMENT* /*pzWireCut*/, int /*iOnWorkBody*/)
{
    return AX_NOT_AVAILABLE("st_RemoveWireCut");
}
