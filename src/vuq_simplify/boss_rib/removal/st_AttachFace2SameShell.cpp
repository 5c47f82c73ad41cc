/*
 * Refuses before either pointer is read, so neither face changes shell.
 */
#include "vuq_simplify/boss_rib/removal/st_AttachFace2SameShell.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_AttachFace2SameShell(AX_ELEMENT*, AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_AttachFace2SameShell");
}
