// One simple face for a set of work faces: a surface fitted to sample
// points of the set, a face over its full parameter range and the record
// whose inside points tell which of its pieces cover the old faces.
#ifndef ST_APPROXIMATE_FACES_WITH_SIMPLE_FACE_H
#define ST_APPROXIMATE_FACES_WITH_SIMPLE_FACE_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include "nurbs/zb/zb_types.h"

// Appends exactly one record on success (a copy for a single face). Faces
// of one connected set that lie on one cylinder (within model tolerance 0)
// and wrap round its axis get the full turn of that cylinder, closed round
// the axis, reaching the default extension length past their ends; those
// on one cylinder that do not wrap round it get the part they cover, and
// those on one plane that plane, reaching as far past their boundary;
// those whose normals all stand across one direction the sweep of their
// profile along it, closed round it where the faces close round it. The
// proximity is the largest distance of the sample points from the fitted
// surface. 0; 99.
int st_ApproximateFacesWithSimpleFace(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int bReplace,
                                      double dOffset, double dDiagonal, ST_APX_FACES* pvApxFace,
                                      double* pdProximity);

// The same when the faces are connected and lie within model tolerance 0
// on one cylinder or one plane, on the sweep of their profile or on the
// ruled surface between their ends: they get that surface. -1, with no
// face made, when they lie on no such surface (their runs of free edges
// may be joined by then, as the fit joins them).
int st_ApproximateFacesWithExactSurface(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int bReplace,
                                        double dOffset, double dDiagonal, ST_APX_FACES* pvApxFace,
                                        double* pdProximity);

// The same for one of several face groups that are trimmed against each
// other: of the exact surfaces only the full turn is taken, since groups
// on one cylinder or one plane would get coinciding surfaces, which meet
// in no intersection curve.
int st_ApproximateFaceGroupWithSimpleFace(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int bReplace,
                                          double dOffset, double dDiagonal, ST_APX_FACES* pvApxFace,
                                          double* pdProximity);

// Inside points (kind 0) and the proximity (kinds 0 and 3). 0; 99.
int st_CollectSamplePoints4EffectiveAreaJudgment(NF_SURFACE* pzSurface, const ST_SAMPLE_POINTS& vPoint,
                                                 const ST_UV_PAIRS& vUv, std::vector<ST_INSIDE_POINT>* pvInside,
                                                 double* pdProximity);

// Runs of free edges of each loop merged into single edges. 0; 99.
int st_SimplifyFreeEdgesInFace(AX_ELEMENT* pzFace);

// 0 the record whose stored id the face carries; -1 none; 99.
int st_GetFaceCorrespondingIndexInApxFaceArray(AX_ELEMENT* pzFace, const ST_APX_FACES& vApxFace, size_t* piIndex);

// True when the face maps to a record none of whose inside points lies on it.
bool st_IsNewFace2Remove(AX_ELEMENT* pzFace, const ST_APX_FACES& vApxFace, double dTol);
bool st_CheckPointInsideOfFace(AX_ELEMENT* pzFace, const ST_VEC3& adPoint, const std::array<double, 2>& adUv,
                               double dTol);

#endif
