// Self-intersection test of a closed 2D polyline.
#ifndef GM_CHECK_2D_POLYLINE_SELF_INTERSECT_H
#define GM_CHECK_2D_POLYLINE_SELF_INTERSECT_H

// adPoint holds nPoint (x, y) pairs; the polyline is closed from the last
// point back to the first unless they coincide within dPointTol. *pbCrosses
// is 1 when two segments that are not neighbours meet (a touch within
// dPointTol counts), else 0. dAreaTol is the cross-product size below which
// three points count as collinear. 0; 1 null argument ("NULL pointer").
int gm_Check2DPolylineSelfIntersect(double dPointTol, double dAreaTol, int nPoint, const double* adPoint,
                                    int* pbCrosses);

#endif
