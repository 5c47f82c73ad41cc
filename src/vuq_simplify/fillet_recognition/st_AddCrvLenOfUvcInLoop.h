// The length tally of a face's boundary against fillets, filled loop by
// loop. Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef ST_ADD_CRV_LEN_OF_UVC_IN_LOOP_H
#define ST_ADD_CRV_LEN_OF_UVC_IN_LOOP_H

#include "hdr/ax_ElementRecord.h"

struct ST_UVC_LENGTH_SUMS {
    double adTol[3] = {0, 0, 0};
    double dAngleTol = 0.0;
    bool bFilletSidesCount = false;
    bool bStrict = false;
    int nRelated = 0;
    int nEnd = 0;
    int nFree = 0;
    int nConvexSide = 0;
    int nConcaveSide = 0;
    double dRelated = 0.0;
    double dFree = 0.0;
    double dNonG1 = 0.0;
    double dSide = 0.0;
    double dNeighbor = 0.0;
    double dPerimeter = 0.0;
};

int st_AddCrvLenOfUvcInLoop(AX_ELEMENT* pzLoop, ST_UVC_LENGTH_SUMS* pzSums);

#endif
