// Outer shells of a volume told apart by rays, and the ray and box tools
// they share with the orientation of closed shells: min-max boxes of a
// shell, the pair of opposite box faces across its smallest extent, and a
// ray from a point of one box face through a sample point of a face to the
// plane of the other.
#ifndef AX_SEPARATE_OUTER_SHELLS_H
#define AX_SEPARATE_OUTER_SHELLS_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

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

// ---- Outer shells ----

// Every outer shell of the volume (a closed shell inside no other closed
// shell of it) gets a volume of its own with the void shells directly
// inside it; a shell inside a void is an outer shell again. The volume
// keeps its first outer shell, which becomes its first shell; the others go
// to skeleton copies of the volume (with its attribute relations) named
// "<name>_<j>" when that stays under 80 characters, else "<name>". Open
// shells stay. Empty shells are deleted first. The volume's mass
// properties go when shells left it. The work is done with the volume's
// body current; the caller's current body comes back afterwards.
//
// *pnVolume and *ppzVolumes (both optional): the number of outer shells
// and an array from ax_calloc (the volume first, then the new volumes;
// freed with ax_free; null for none). 0; 1 "NULL pointer"; 5 the empty
// shells; 10 the shells; 11 the body; 12 a closed test; 13 the array; 17,
// 18 the boxes; 21 an inclusion test; 31 "Invalid share of shells. failed
// to recreate volume"; 32 making the body current; 33 the mass properties
// (or the user stopped an inclusion test); 40 the first shell; 41, 42 a
// new volume, its attribute relations; 43 to 46 moving a shell; 51, 52 the
// name. What was done before a failure stays; nothing is handed out then.
int ax_SeparateOuterShellsInVolume2(AX_ELEMENT* pzVolume, int* pnVolume, AX_ELEMENT*** ppzVolumes);
// The volume form over every volume of the body; the first failure ends
// the walk with its code. 1 "NULL pointer".
int ax_SeparateOuterShellsInBody(AX_ELEMENT* pzBody);
// The body form over every body of the current model; 0 without a model.
int ax_SeparateOuterShellsInAllBodies();

// Whether shell A lies inside shell B. adBoxA (the vertex box when null)
// and adBoxB (the control-point box when null) filter first; then rays
// from the face of B's box across its smallest extent through sample
// points of A's faces count their crossings with both shells. bRelaxed: A
// need not be closed and may be crossed an odd number of times;
// bHitDistance: crossings of A and B closer than model tolerance 0 mean
// interference (the ray is dropped); bModelTol: the crossings are told
// inside a face with model tolerance 0 instead of the coincidence (A) and
// fitting (B) tolerances. Unless the model flag to skip it is set, A found
// inside B is confirmed by the shell interference test: interfering shells
// are not nested.
//
// *piInclude (required) 1 inside, 0 not, -1 an open shell was met;
// *pbUndecided (may be null) 1 when no ray decided (then *piInclude 0). 0;
// 1 "NULL output"; 10 closed state; 11 model tolerance 0; 33 the user
// stopped the interference test; 100, 110 the boxes; 110, 120 the face
// uses of A, B; 210, 240 crossing A, B; 270 the crossing test.
int st_CheckShellIncludeWithMMB(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, const double* adBoxA,
                                const double* adBoxB, int bRelaxed, int bHitDistance, int bModelTol, int* piInclude,
                                int* pbUndecided);
// No boxes given, strict, no hit distance, the calculation tolerances.
int st_CheckShellInclude(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, int* piInclude);

// From the line parameters where one ray enters or leaves A's faces and
// B's faces (both lists sorted here): *pbInclude 1 when every crossing of A
// lies in a stretch of the ray inside B (an odd number of B's crossings
// before it, A's crossings even in each stretch unless bRelaxed, none
// within the coincidence tolerance of a B crossing that ends a stretch).
// *pbInterfere 1 (with bHitDistance) when a crossing of A and one of B are
// closer than model tolerance 0. 0; 99 after logging ("pbInclude &&
// pbInterfere" when an output is missing).
int st_CheckShellIncludeByIntersecions(const double adTol[3], int bHitDistance, int bRelaxed,
                                       std::vector<double>* pvHitA, std::vector<double>* pvHitB, int* pbInclude,
                                       int* pbInterfere);

// Appends to *pvHit the ray parameters where the ray crosses the inside of
// the face use's face, told with dTol; *pbOnBoundary 1 (and no more
// crossings read) when one lies on the face's boundary. 0; -1 the surface
// and the ray could not be intersected; 200 "NULL pointer"; 210 the face;
// 215 its surface.
int st_AddIntersection4Face(const double adTol[3], double dTol, const NW_LINE* pzRay, AX_ELEMENT* pzTFace,
                            std::vector<double>* pvHit, int* pbOnBoundary);

#endif
