// Whether a boundary of a first surface is an iso-parameter curve of a
// second one along which the two continue each other.
// Least form: not built yet; it refuses with AX_RC_NOT_AVAILABLE and a
// record naming itself, *piConnect 0.
#ifndef SP_ARE_CONNECTABLE_SURFACES_WITH_SAME_ISOPARA_H
#define SP_ARE_CONNECTABLE_SURFACES_WITH_SAME_ISOPARA_H

#include "nurbs/zb/zb_types.h"

// dAngle in degrees; aiBndFlag[k] non-zero: boundary k + 1 of *ppzSrf0 is a
// candidate. 0; 1 null *piConnect; 90 not available.
int sp_AreConnectableSurfacesWithSameIsopara(const double adTol[3], double dTol, double dAngle,
                                             const int aiBndFlag[4], NF_SURFACE** ppzSrf0, NF_SURFACE** ppzSrf1,
                                             int iAllowFit, int* piConnect, int* piFit, int* piBnd, int* piIsoDir,
                                             double* pdIsoParam);

#endif
