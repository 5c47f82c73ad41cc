/*
 * Passes the call on with both step switches at 0, so a self-intersection that reaches into the
 * face itself is left unbroken.
 */
#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak.h"

#include "vuq_topology/face_division/ax_AvoidSelfIntSurfaceByBreak2.h"

int ax_AvoidSelfIntSurfaceByBreak(const double adTol[3], double dThreshold, AX_ELEMENT** ppzFace,
                                  const double adParam[4], int* pbDone, int* pnFace, AX_ELEMENT*** papzFace)
{
    return ax_AvoidSelfIntSurfaceByBreak2(adTol, dThreshold, ppzFace, adParam, 0, 0, pbDone, pnFace, papzFace);
}
