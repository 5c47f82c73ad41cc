// The short form of ax_AvoidSelfIntSurfaceByBreak2: neither the loop break
// nor the cleaning between opposite boundaries.
#ifndef AX_AVOIDSELFINTSURFACEBYBREAK_H
#define AX_AVOIDSELFINTSURFACEBYBREAK_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidSelfIntSurfaceByBreak(const double adTol[3], double dThreshold, AX_ELEMENT** ppzFace,
                                  const double adParam[4], int* pbDone, int* pnFace, AX_ELEMENT*** papzFace);

#endif
