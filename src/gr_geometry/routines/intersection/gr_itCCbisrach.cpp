/*
 * Runs a bisection search for a curve intersection and, on return code -1, a second one from the
 * parameters reached. Work goes on in a local record, which is copied out at the end.
 */
#include "gr_geometry/routines/intersection/gr_itCCbisrach.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "nurbs/zb/er_stack.h"

int gr_itCCbisrach(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, double tA, double tB,
                   CurveBisectionResult* pzResult)
{
    const char* const acName = "gr_itCCbisrach";
    if (pzResult == nullptr || adTol == nullptr || pzA == nullptr || pzB == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    CurveBisectionResult zR;
    itInitCCResult(&zR);
    int iRc = itCCbisrch2(&zTol, pzA, pzB, tA, tB, 0, &zR);
    if (iRc == -1) {
        // Out of steps but not lost: go on from the pair it reached.
        erClear();
        // Both parameters must be saved before the record is initialised again for the second run.
        const double t1 = zR.t1, t2 = zR.t2;
        itInitCCResult(&zR);
        iRc = itCCbisrch2(&zTol, pzA, pzB, t1, t2, 1, &zR);
    }
    if (iRc != 0)
        return GR_FAIL(acName, 11, "itCCbisrch2");
    *pzResult = zR;
    return 0;
}
