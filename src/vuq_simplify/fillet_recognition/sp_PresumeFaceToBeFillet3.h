// Presumes one face to be a fillet face with relaxed limits; the relaxed
// values reached come out (each output may be null).
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_PRESUMEFACETOBEFILLET3_H
#define SP_PRESUMEFACETOBEFILLET3_H

#include "hdr/ax_ElementRecord.h"

int sp_PresumeFaceToBeFillet3(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int eDirection,
                              int bOptionG2, int bOptionFreeEdges, int bProbe, double dMaxFilletAngle,
                              int* pbIsFillet, double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut,
                              void* pzProbeRecord);

#endif
