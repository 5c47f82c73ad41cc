// Whether one NURBS surface continues another: a boundary of the first lies
// on an iso-parameter curve of the second, and both leave that curve in
// opposite directions with one tangent plane.
#ifndef SP_ARE_CONNECTABLE_SURFACES_WITH_SAME_ISOPARA_H
#define SP_ARE_CONNECTABLE_SURFACES_WITH_SAME_ISOPARA_H

#include "nurbs/zb/zb_types.h"

// Boundary numbers of a surface.
enum SpSurfaceBoundary : int {
    SP_BND_U_MIN = 1,
    SP_BND_U_MAX = 2,
    SP_BND_V_MIN = 3,
    SP_BND_V_MAX = 4,
};

// What the test answers.
enum SpConnection : int {
    SP_CONNECT_NONE = 0,
    // The second surface continues below the iso-parameter value.
    SP_CONNECT_BELOW = 1,
    // The second surface continues above it.
    SP_CONNECT_ABOVE = 2,
    // The first surface lies on the second.
    SP_CONNECT_ON = 3,
};

// Iso-parameter directions of the second surface: 0 the curve of constant
// first parameter, 1 of constant second parameter.
enum SpIsoDirection : int {
    SP_ISO_CONST_U = 0,
    SP_ISO_CONST_V = 1,
};

// adTol: the calculation tolerances; dTol a distance, dAngle degrees.
// aiBndFlag[k] non-zero: boundary k + 1 of the first surface is tried
// (boundaries that are poles never are). iAllowFit non-zero lets boundary
// curves that only coincide geometrically count (*piFit 1 then). *piConnect
// and *piFit (may be null) are always written; *piBnd, *piIsoDir and
// *pdIsoParam (each may be null) only when a connection is found. 0; 1 a
// null argument ("NULL pointer"); 11 the pole test or a boundary's test
// failed; 12 the pole relation of a boundary.
int sp_AreConnectableSurfacesWithSameIsopara(const double adTol[3], double dTol, double dAngle,
                                             const int aiBndFlag[4], NF_SURFACE** ppzSrf0, NF_SURFACE** ppzSrf1,
                                             int iAllowFit, int* piConnect, int* piFit, int* piBnd, int* piIsoDir,
                                             double* pdIsoParam);

#endif
