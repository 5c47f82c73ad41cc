// The poles of a surface: boundaries collapsed to one point, with their
// points and sides, for edge breaking, vertex refinement and sliver tests.
#ifndef AX_GET_TSUR_DEGEN_INFO_H
#define AX_GET_TSUR_DEGEN_INFO_H

#include "hdr/ax_ElementRecord.h"

// Sides: 1 u-start, 2 u-end, 3 v-start, 4 v-end. At most two poles are
// filled. iCallerValue is the caller's own and never touched here.
typedef struct AX_DEGEN_INFO {
    int iCallerValue;
    NF_SURFACE* pzSurface;
    int nPole;
    double adPole[4][3];
    int aiSide[4];
} AX_DEGEN_INFO;

// For the trimmed surface's NURBS surface with the model's calculation
// tolerances.
int ax_GetTSurDegenInfo(AX_ELEMENT* pzTSur, AX_DEGEN_INFO* pzInfo);
// Stored pole flags of -1 are computed from the geometry for this call
// only. 1 null record.
int ax_GetNbfDegenInfo(const double adTol[3], NF_SURFACE* pzSurface, AX_DEGEN_INFO* pzInfo);
// Count, points and sides from the two flags (0 none, 1 start, 2 end, 3
// both). Both non-zero: "Surface is degenerated in both direction!?" is
// recorded and the v poles are given. 1 null record; a failing read's code.
int ax_GetPoleCoordinates(NF_SURFACE* pzSurface, int iUFlag, int iVFlag, AX_DEGEN_INFO* pzInfo);

#endif
