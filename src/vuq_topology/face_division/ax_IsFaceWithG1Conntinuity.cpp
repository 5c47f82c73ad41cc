#include "vuq_topology/face_division/ax_IsFaceWithG1Conntinuity.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_IsFaceWithG1Conntinuity(AX_ELEMENT* pzFace, int* pbG1)
{
    (void)pzFace;
    if (pbG1 == nullptr)
        return ax_Fail("ax_IsFaceWithG1Conntinuity", 1, "NULL pointer");
    *pbG1 = 0;
    return AX_NOT_AVAILABLE("ax_IsFaceWithG1Conntinuity");
}
