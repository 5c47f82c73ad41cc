#include "vuq_simplify/hole_recognition/st_IsSurroundedByParentSFace.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refuses, so that no loop is taken as surrounded without
// the test.
int st_IsSurroundedByParentSFace(int, AX_ELEMENT* const*, int, AX_ELEMENT* const*, bool* pbIsSurrounded)
{
    if (pbIsSurrounded != nullptr)
        *pbIsSurrounded = false;
    return AX_NOT_AVAILABLE("st_IsSurroundedByParentSFace");
}
