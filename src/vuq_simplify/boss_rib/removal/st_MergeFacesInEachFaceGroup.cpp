/*
 * Ignores the face count and array, even when empty, and returns what AX_NOT_AVAILABLE yields.
 */
#include "vuq_simplify/boss_rib/removal/st_MergeFacesInEachFaceGroup.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_MergeFacesInEachFaceGroup(int, AX_ELEMENT* const*)
{
    return AX_NOT_AVAILABLE("st_MergeFacesInEachFaceGroup");
}
