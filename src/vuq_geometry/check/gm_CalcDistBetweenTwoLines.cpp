/*
 * Offers the geometry library's line and segment distances to callers of this layer. Arguments are
 * forwarded in order and the library's code comes back unchanged; nothing is checked or kept here.
 */
#include "vuq_geometry/check/gm_CalcDistBetweenTwoLines.h"

#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"

int gm_CalcDistBetweenTwoLines(const double adTol[3], const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2,
                               double* pdT1, double* pdT2, double* pdDistance)
{
    return gr_CalcDistBetweenTwoLines(adTol, pzCurve1, pzCurve2, pdT1, pdT2, pdDistance);
}

// Takes a start and a vector per segment, where gm_CalcDistBetweenTwoSegments takes two end
// points. The pointer types are the same, so mixing up the two forms still compiles.
int gm_CalcDistBetweenTwoLines2(const double adTol[3], const double adP1[3], const double adD1[3],
                                const double adP2[3], const double adD2[3], double* pdS, double* pdT,
                                double* pdDistance, double* adQ1, double* adQ2)
{
    return gr_CalcDistBetweenTwoLines2(adTol, adP1, adD1, adP2, adD2, pdS, pdT, pdDistance, adQ1, adQ2);
}

// The distance comes last here, after the nearest points, while in gm_CalcDistBetweenTwoLines2 it
// stands before them. The compiler cannot catch a swap, as they are all double pointers.
int gm_CalcDistBetweenTwoInfLines(double dTol, const double adP1[3], const double adD1[3], const double adP2[3],
                                  const double adD2[3], int* piParallel, double* pdT1, double* pdT2, double* adQ1,
                                  double* adQ2, double* pdDistance)
{
    return gr_CalcDistBetweenTwoInfLines(dTol, adP1, adD1, adP2, adD2, piParallel, pdT1, pdT2, adQ1, adQ2,
                                         pdDistance);
}

int gm_CalcDistBetweenTwoSegments(double dTol, const double adA1[3], const double adB1[3], const double adA2[3],
                                  const double adB2[3], double* pdS, double* pdT, double* adQ1, double* adQ2,
                                  double* pdDistance)
{
    return gr_CalcDistBetweenTwoSegments(dTol, adA1, adB1, adA2, adB2, pdS, pdT, adQ1, adQ2, pdDistance);
}

// The infinite line comes first, as point and vector, and the segment second, as its two ends; the
// parameters come out in that order too.
int gm_CalcDistInfLineToSegment(double dTol, const double adP[3], const double adD[3], const double adA[3],
                                const double adB[3], double* pdLineParam, double* pdSegParam, double* adQ1,
                                double* adQ2, double* pdDistance)
{
    return gr_CalcDistInfLineToSegment(dTol, adP, adD, adA, adB, pdLineParam, pdSegParam, adQ1, adQ2,
                                       pdDistance);
}
