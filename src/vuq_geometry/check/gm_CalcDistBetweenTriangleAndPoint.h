// The point of a triangle nearest to a given point, with its distance and
// the (u, v) interpolated from values given at the three corners.
#ifndef GM_CALC_DIST_BETWEEN_TRIANGLE_AND_POINT_H
#define GM_CALC_DIST_BETWEEN_TRIANGLE_AND_POINT_H

// adTol: point coincidence, underflow, fitting (the underflow value is the
// zero length). adTri: corners p0, p1, p2 (nine doubles). adUvs: the corners'
// (u, v) (six doubles), required when adUv is asked for; corner values
// (0, 0), (1, 0), (0, 1) give the barycentric weights of p1 and p2.
// adFoot and adUv may be null. *piNear (required when dLimit >= 0) is 1 when
// dLimit > 0 and the distance is below it, else 0.
// 0; 1 null distance or input; 2 null near flag; 3 null corner values;
// 21, 22, 23 the distance to edge p0-p1, p0-p2, p1-p2 failed.
int gm_CalcDistBetweenTriangleAndPoint2(const double adTol[3], double dLimit, const double adTri[9],
                                        const double* adUvs, const double adPoint[3], int* piNear,
                                        double* adFoot, double* adUv, double* pdDistance);
// With no limit and no near flag.
int gm_CalcDistBetweenTriangleAndPoint(const double adTol[3], const double adTri[9], const double* adUvs,
                                       const double adPoint[3], double* adFoot, double* adUv, double* pdDistance);

#endif
