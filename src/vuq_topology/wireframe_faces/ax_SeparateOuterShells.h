// Outer shells of a volume told apart by rays, and the ray and box tools
// they share with the orientation of closed shells: min-max boxes of a
// shell, the pair of opposite box faces across its smallest extent, and a
// ray from a point of one box face through a sample point of a face to the
// plane of the other.
#ifndef AX_SEPARATE_OUTER_SHELLS_H
#define AX_SEPARATE_OUTER_SHELLS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The twelve weight rows, tried in this order, that place a ray origin on
// a box face as a weighted sum of its four corners.
extern const double g_aadSeedWeights[12][4];

// Box: minimum corner then maximum corner. Box face: four corners, the
// minimum corner (of the face), one step along its first axis, both steps,
// one step along its second axis.

// The two faces of the box across its smallest extent: aadFace1 on the
// minimum side from the minimum corner along the first remaining axis (x
// before y before z), aadFace2 on the maximum side from the maximum corner
// the opposite ways.
void st_GetLargestFacesOfMMB(const double adBox[6], double aadFace1[4][3], double aadFace2[4][3]);

// Where the line through adPoint along adDir meets the plane of the box
// face. 0; 1, 2 a degenerate face; 3 the line runs parallel to it.
int ax_MMBPlaneLineIntersect(const double adTol[3], const double aadFace[4][3], const double adPoint[3],
                             const double adDir[3], double adOut[3]);

// The box of the control points of the shell's face surfaces, grown by
// max(coincidence tolerance, 1% of its diagonal). 0; 100 first face use;
// 110 a face; 120 a surface; 130 a box; 140 the next face use.
int ax_CalcMMBForShellByControlPoints(AX_ELEMENT* pzShell, double adBox[6]);
// The box of the vertices of the first loops of the shell's faces, no
// margin (empty, minima 1e20 and maxima -1e20, without any). 0; 1 "NULL
// output"; 10 "ax_DoForAllWithData".
int ax_CalcMMBForShellByVertex(AX_ELEMENT* pzShell, double adBox[6]);

// A ray from adOrigin through a sample point of the face use's face to the
// plane of aadFar: *ppzRay an analytic line (origin, unit direction, from 0
// to its length) that the caller frees with nwFreGeo; adPoint the sample
// point, adUv (may be null) its (u, v). With bStoredSample the face's kept
// sample is used (made and kept when it has none). 0; -1 the ray would meet
// the face within dAngle degrees of its tangent plane; 5 the face; 9, 10
// sampling; 11 surface; 12 point and normal; 13, 14 unit vectors; 20 the
// far plane; 21 the line.
int ax_GetRay4FaceInsideMMB(const double adTol[3], double dAngle, const double adOrigin[3],
                            const double aadFar[4][3], AX_ELEMENT* pzTFace, int bStoredSample, double adPoint[3],
                            double adUv[2], NW_LINE** ppzRay);

#endif
