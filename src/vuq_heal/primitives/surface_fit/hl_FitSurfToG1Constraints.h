// Refitting a surface until it meets its constraint curves in position (G0)
// and, along the curves it shares with neighbour surfaces, in tangent plane
// (G1): the surface is refined, then a block of control points around the
// worst discontinuity is moved by a regularised least-squares solve round by
// round, the best surface seen being kept.
#ifndef HL_FIT_SURF_TO_G1_CONSTRAINTS_H
#define HL_FIT_SURF_TO_G1_CONSTRAINTS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Outcome of a fit (the status out-pointer).
enum HlG1FitStatus {
    HL_G1FIT_CONTINUOUS = 0,        // the fitted surface is the result
    HL_G1FIT_ALREADY = 1,           // the input met its constraints; nothing handed out
    HL_G1FIT_ROUNDS = 3,            // 60 rounds without continuity
    HL_G1FIT_TOO_LARGE = 5,         // the least-squares system was refused as too large
    HL_G1FIT_STOPPED = 7,           // an error or the user interrupt
    HL_G1FIT_WORSE = 8,             // the moved surface failed the quality check
    HL_G1FIT_NO_PROGRESS = 9,       // no progress over the last five tests
    HL_G1FIT_BEST = 100,            // added: the best surface found is the result
    HL_G1FIT_BEST_OFF_FIT_TOL = 1100 // added instead: and its G0 gap exceeds the fitting tolerance
};

// adTol: the calculation tolerances; adFitTol: G0 distance, G1 angle
// (degrees), upper angle limit (degrees; larger angles are creases and never
// fitted). The face's surface is replaced by the fitted or the best surface,
// or left as it was, as the status says; piStatus may be null. The face's
// constraints are the edges of its loops, its G1 constraints the edges it
// shares with exactly one other face. 0 (the status tells the outcome); 11
// "NULL pointer"; the failing step's code otherwise (status 7); 99 an
// exception (no status).
int hl_FitSurfToG1Constraints(const double adTol[3], const double adFitTol[3], AX_ELEMENT* pzFace, int* piStatus);

// The same on a bare surface, which is not changed: *ppzResult receives a
// new surface (nfFreNbf) on status 0 and 100 and above, else stays
// untouched. apzNeighbour[i] is the surface across apzG1[i]. With bRelax
// the checks before the iteration double the G0 tolerance and the upper
// limit (at least 30 degrees when the G1 tolerance is below 30). 0; 11
// "NULL pointer"; -99 the user interrupt (status 7); the failing step's
// code (status 7); 99 an exception.
int hl_FitSurfToG1Constraints2(const double adTol[3], const double adFitTol[3], int bRelax,
                               const NF_SURFACE* pzSurface, int nCurve, NW_CURVE* const* apzCurve, int nG1,
                               NW_CURVE* const* apzG1, NF_SURFACE* const* apzNeighbour, NF_SURFACE** ppzResult,
                               int* piStatus);

#endif
