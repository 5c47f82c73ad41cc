// Sample points of the face approximation: one point inside every face,
// points along the boundary loops of the face set and, for one connected
// group, outside points continuing its inner loops.
#ifndef ST_CALC_POINTS4_SURFACE_CALCULATION_H
#define ST_CALC_POINTS4_SURFACE_CALCULATION_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

// Walls of general steps, fillet faces and corners and sliver faces; true
// adds the face to the set.
bool st_IsFace2Ignore(double dSliverTol, AX_ELEMENT* pzFace, st_ElementIdSet* psetIgnoredByKind);

// The direction (1 or -1) of the face's first use in its shell, 0 when it
// cannot be read.
int st_GetFaceDirInShell(AX_ELEMENT* pzFace, int* peDir);

// A point at the middle of the uv curve with the oriented normal of its
// face. 0 also when the normal is too short (no point, *pbCreated false);
// -1 the uv curve has no usable 2D curve; 99.
int st_CreateSamplePointOnEdge(AX_ELEMENT* pzUvc, int iKind, ST_SAMPLE_POINTS* pvPoint, ST_SAMPLE_POINT* pzPoint,
                               int iLoopTag, bool* pbCreated);

// The face points, the edge points of the boundary loops and the outside
// points of the inner loops of one connected group. 0; -1 a connected group
// without a boundary loop; 99. The replace option and the offset do not
// change the result.
int st_CalcPoints4SurfaceCalculation(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int bReplace,
                                     double dOffset, const st_ElementIdSet& setAll,
                                     const st_ElementIdSet& setIgnored, st_ElementIdSet* psetIgnoredBoundary,
                                     ST_SAMPLE_POINTS* pvPoint, double* pdDefaultExtensionLength,
                                     ST_SAMPLE_POINTS* pvOutside);

// The point moved a quarter of the way toward the inverse-distance-weighted
// mean of the list. 0; 99.
int st_SmoothCodByLaplacian(const ST_VEC3& adPoint, const ST_SAMPLE_POINTS& vList, ST_VEC3* padOut);

// Points continuing an edge point outward in the tangent plane of its face,
// over the length at about the spacing. 0 (maybe none); -1 not an edge point
// or unsuitable geometry; -2 no uv curve; 99.
int st_CalcOutsideSamplePoint(const ST_SAMPLE_POINT& zPoint, double dLength, double dSpacing,
                              std::vector<ST_VEC3>* pvOut);

// Edge points around the ignored boundary faces at the extremes of the
// parameter array. The local axes are not used.
int st_AddSamplePointsAtIgnoredBoundaryFace(ST_SAMPLE_POINTS* pvPoint, const ST_FRAME* pzAxes,
                                            const ST_UV_PAIRS& vUv, const st_ElementIdSet& setIgnored,
                                            const st_ElementIdSet& setIgnoredBoundary,
                                            const ST_FACE_POINTS& mFacePoints);
int st_AddSamplePointAroundEdgeOfFace(AX_ELEMENT* pzFace, ST_SAMPLE_POINTS* pvPoint,
                                      const st_ElementIdSet& setIgnored, const st_ElementIdSet& setIgnoredBoundary,
                                      const ST_FACE_POINTS& mFacePoints);

#endif
