/*
 * Answers the face, direction and shell of a TFace in one call; a null argument gives 1 before any
 * output is written.
 */
#include "vuq_access/ax_gttfdt.h"

#include "vuq_access/ax_GetTFaceData.h"

int ax_gttfdt(AX_ELEMENT* pzTFace, AX_ELEMENT** ppzFace, int* piDirection, AX_ELEMENT** ppzShell)
{
    if (pzTFace == nullptr || ppzFace == nullptr || piDirection == nullptr || ppzShell == nullptr)
        return 1;
    ax_GetTFaceFace(pzTFace, ppzFace);
    ax_GetTFaceDirection(pzTFace, piDirection);
    ax_GetTFaceShell(pzTFace, ppzShell);
    return 0;
}
