/*
 * Tests all four pointers before the first read, so a null argument leaves every output untouched,
 * then fills the outputs one after another.
 */
#include "vuq_access/element_access/body_model/ax_gttfdt.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"

int ax_gttfdt(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzFace, int* piDirection, AX_ELEMENT** ppzShell)
{
    if (pzTFace == nullptr || ppzFace == nullptr || piDirection == nullptr || ppzShell == nullptr)
        return 1;
    ax_GetTFaceFace(pzTFace, ppzFace);
    ax_GetTFaceDirection(pzTFace, piDirection);
    ax_GetTFaceShell(pzTFace, ppzShell);
    return 0;
}
