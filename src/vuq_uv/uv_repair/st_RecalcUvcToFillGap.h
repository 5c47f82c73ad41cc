// Filling UV gaps between consecutive UV curves of a loop whose edges meet:
// one of the two is computed again so that it starts (or ends) where its
// neighbour ends (or starts).
#ifndef ST_RECALC_UVC_TO_FILL_GAP_H
#define ST_RECALC_UVC_TO_FILL_GAP_H

#include "hdr/ax_ElementRecord.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// One UV curve's end data in loop order (for direction -1 the geometry's
// ends are exchanged). The third UV value is not read.
struct st_UvcRecalcData {
    NW_CURVE* pz2D = nullptr;  // in the model
    NW_CURVE* pz3D = nullptr;  // in the model
    int iDir = 0;
    double adUvStart[3] = {0, 0, 0};
    double adUvEnd[3] = {0, 0, 0};
    double adStart[3] = {0, 0, 0};
    double adEnd[3] = {0, 0, 0};
    unsigned char bOnSeam = 0;

    // 0; -1 a degenerate UV curve; -2 one without precise 2D geometry; a
    // positive code on failure (2 degenerate flag, 3 2D geometry, 4 3D
    // geometry, 5 direction, 6 and 7 terminals, 11 surface, 18 edge, 19 edge
    // id). dLoopTol is not read.
    static int InitData(st_UvcRecalcData* pzRecord, AX_ELEMENT* pzUvc, const double adTol[3], double dLoopTol,
                        int nSeam, const int32_t* aiSeam);
};

// Walks the loop pair by pair (the last with the first too) and recomputes
// a UV curve off a seam edge where two ends meet in space within the loop
// tolerance but not in the parameter plane; then repairs the loop's start
// (st_RevocerUnstableResultAtFirstOfLoop). *pbChanged (may be null) 1 when
// a 2D curve changed. 0; 1 the pair walk failed; 2 the start repair failed.
int st_RecalcUvcToFillGap(const double adTol[3], double dLoopTol, AX_ELEMENT* pzLoop, int nSeam,
                          const int32_t* aiSeam, int* pbChanged);

// Attaches a copy of the curve as precise geometry and leaves the boundary
// flag undecided (-1). 0; 99 on failure.
int st_AttachUvcGeometryWithoutBndFlag(AX_ELEMENT* pzUvc, const NW_CURVE* pz2D);

// u into [umin, umax], v into [vmin, vmax] of the range (umin, umax, vmin,
// vmax).
void st_ValidateUvIntoRange(const double adRange[4], const double adUv[2], double adOut[2]);

#endif
