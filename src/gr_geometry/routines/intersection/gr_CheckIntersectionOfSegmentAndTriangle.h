// Whether a segment meets a triangle, or passes close to one of its edges.
#ifndef GR_CHECK_INTERSECTION_OF_SEGMENT_AND_TRIANGLE_H
#define GR_CHECK_INTERSECTION_OF_SEGMENT_AND_TRIANGLE_H

// dTol: the zero length. dEdgeDist > 0 also accepts the segment P0-P1 when
// it passes within that distance of an edge (V0V1, V0V2, V1V2 tested in
// that order; the first decides); then adPoint is the nearest point on the
// segment, adBary (1 - t, t, 0), (1 - t, 0, t) or (0, 1 - t, t) with t along
// the edge, and adNormal (V1 - V0) x (V2 - V0) unnormalised. Otherwise a
// crossing gives the point, its barycentric weights of V0, V1, V2 and the
// unit normal; bounds are inclusive. Each out argument may be null.
// 0 met; -1 not met; 1 null input; 10, 11, 12 the distance to edge V0V1,
// V0V2, V1V2 failed (logged).
int gr_CheckIntersectionOfSegmentAndTriangle(double dTol, double dEdgeDist, const double adP0[3],
                                             const double adP1[3], const double adV0[3], const double adV1[3],
                                             const double adV2[3], double* adPoint, double* adBary,
                                             double* adNormal);

#endif
