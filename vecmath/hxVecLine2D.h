// Closest points of lines and segments in the plane: two lines, a line and a
// segment, two segments. Line parameters are in units of the given direction
// (the point at s is P + s d); segment parameters run from 0 to 1. Lengths
// below max(dTol, 1e-15) are zero. Outputs may be null; nothing is written on
// failure and nothing is logged.
#ifndef HX_VEC_LINE_2D_H
#define HX_VEC_LINE_2D_H

extern "C" {

// 0; 1 when |a| is zero, 2 when |b| is. *piParallel 1 for parallel lines:
// then A itself and its foot on the second line.
int hxVecInfLineToInfLine2D(double dTol, const double adA[2], const double adDirA[2], const double adB[2],
                            const double adDirB[2], int* piParallel, double* pdS1, double* pdS2, double adQ1[2],
                            double adQ2[2], double* pdDistance);
// 0; 1 when |d| is zero; 10, 11, 12 when a step fails.
int hxVecInfLineToLineSegment2D(double dTol, const double adQ[2], const double adDir[2], const double adS0[2],
                                const double adS1[2], double* pdLineParam, double* pdSegParam, double adOnLine[2],
                                double adOnSeg[2], double* pdDistance);
// 0; 10, 11, 12 when a step fails.
int hxVecLineSegmentToLineSegment2D(double dTol, const double adA0[2], const double adA1[2], const double adB0[2],
                                    const double adB1[2], double* pdS1, double* pdS2, double adQ1[2], double adQ2[2],
                                    double* pdDistance);

} // extern "C"

#endif
