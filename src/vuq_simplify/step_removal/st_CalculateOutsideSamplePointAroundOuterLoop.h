// Outside points around the outer boundary of a face set, placed along
// outgoing vectors that are smoothed, cut at a box round the boundary,
// checked for crossings and repaired from good neighbours.
#ifndef ST_CALCULATE_OUTSIDE_SAMPLE_POINT_AROUND_OUTER_LOOP_H
#define ST_CALCULATE_OUTSIDE_SAMPLE_POINT_AROUND_OUTER_LOOP_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include <array>
#include <vector>

// Start and end of an outgoing line in local coordinates.
using ST_SEGMENT = std::array<double, 6>;

// Appends kind-3 points. nFlagged points (those before the normal
// smoothing) have unreliable-normal flags in vbFlag. 0; -1 the boundary
// points of one connected group belong to more than one loop; 99.
int st_CalculateOutsideSamplePointAroundOuterLoop(int nFace, AX_ELEMENT* const* apzFace, int nGroup,
                                                  ST_SAMPLE_POINTS* pvPoint, const ST_FRAME& zFrame,
                                                  size_t nFlagged, const std::vector<unsigned char>& vbFlag,
                                                  double dOutsideLength, double dSpacing, double dDiagonal);

// The dominant direction of the sampled faces' edges in the frame's XY
// plane, weighted by length; the zero vector when no edge counts. 0; 99.
int st_ModifyTranslationMatrixByEdgeDir(const ST_SAMPLE_POINTS& vPoint, const ST_FRAME& zFrame, int nGroup,
                                        ST_VEC3* padDir);

// Each unflagged vector summed with its unflagged cyclic neighbours that lie
// within 120 degrees of it, normalised; flagged ones give the zero vector.
int st_SmoothOutgoingVector(const std::vector<ST_VEC3>& vV, const std::vector<int>& viFlag,
                            std::vector<ST_VEC3>* pvW);
// Up to two near neighbours behind and ahead of k (cyclic), each within
// twice the spacing of the one before; -1 where there is none.
int st_GetId2CheckInt(const std::vector<ST_VEC3>& vKept, size_t k, double dSpacing, int aiIdChk[2][2]);
bool st_IsPointPairOnDifferentSidesOfLine(const ST_SEGMENT& zLine, const double* adP, const double* adQ);
bool st_IsIntersecting2DLinePair(const ST_SEGMENT& zA, const ST_SEGMENT& zB);
// iSide 0 minimum, 1 maximum; iAxis 0 x, 1 y.
bool st_IsSmallAngleFromBndDir(int iSide, int iAxis, const ST_SEGMENT& zSegment);
int st_GetReferencePoint4Repair(const std::vector<ST_VEC3>& vKept, size_t k, const std::vector<int>& viFlag,
                                const std::vector<int>& viCross, double dSpacing, size_t* piIdReference);
int st_RepairOutgoingVectorByGoodNeighbor(const std::vector<ST_VEC3>& vKept, std::vector<ST_VEC3>* pvVec,
                                          std::vector<double>* pvLength, size_t k, size_t r);
// Buckets: minimum x, minimum y, maximum x, maximum y.
int st_ExcludeIntersectingOutgoingLineMultiFaceFroupCase(const std::vector<ST_SEGMENT>& vSegment,
                                                         const std::array<std::vector<size_t>, 4>& avBucket,
                                                         std::vector<int>* pviFlag);
int st_CreateOutSamplePointFromPointAndOutVec(const ST_VEC3& adPoint, const ST_VEC3& adNormal, const ST_VEC3& adVec,
                                              double dLength, double dSpacing, AX_ELEMENT* pzFace,
                                              ST_SAMPLE_POINTS* pvPoint);

#endif
