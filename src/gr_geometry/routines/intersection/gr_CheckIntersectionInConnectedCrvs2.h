// Where the pieces of a chain (each piece's end joined to the next one's
// start, the last to the first when the chain is closed) meet one another
// away from the joints they share by construction.
#ifndef GR_CHECK_INTERSECTION_IN_CONNECTED_CRVS2_H
#define GR_CHECK_INTERSECTION_IN_CONNECTED_CRVS2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// pzCtx may be null (defaults). adTol: point, underflow, fitting tolerance;
// dModelTol0, dModelTol3 go to the curve-curve intersection; d: the
// intersection distance (also the box margin); r: the terminal tolerance.
// With bValidate (pzUncut then required) candidates that are only
// neighbours along the uncut curve are dropped. The scan of a piece stops
// once more than nLimit intersections were found. *pn is required; each
// list given (piece indices (j, k), parameter pairs (t_j, t_k), two entries
// per intersection, ts_free, null for none) is handed over, a list not
// asked for is freed. 0; 1 "NULL pointer"; 3 no memory for the boxes; 4
// vmOBBNbc; 11 vmOBBsInt; 13 appending.
int gr_CheckIntersectionInConnectedCrvs2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                         double dModelTol3, double d, double r, int32_t nPiece, NW_CURVE** apzPiece,
                                         int bValidate, NW_CURVE* pzUncut, int bClosed, int bLocalResolution,
                                         int32_t nLimit, int32_t* pn, int32_t** ppiIndex, double** ppdPairs);

// As above; *pnFailed (optional) counts the pairs of pieces whose test or
// validation failed and so were left out: the chain is then not fully checked.
int gr_CheckIntersectionInConnectedCrvs3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                         double dModelTol3, double d, double r, int32_t nPiece, NW_CURVE** apzPiece,
                                         int bValidate, NW_CURVE* pzUncut, int bClosed, int bLocalResolution,
                                         int32_t nLimit, int32_t* pn, int32_t** ppiIndex, double** ppdPairs,
                                         int32_t* pnFailed);

#endif
