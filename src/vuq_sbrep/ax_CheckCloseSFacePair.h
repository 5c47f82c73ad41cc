// Close and facing SFace pairs: SFaces of a body that lie within a distance
// of each other with a small taper between them (the two sides of a thin
// wall, the walls of a slot), with the point pairs that show it.
//
// Not read-only: the per-face work attaches analytic forms, computes UV
// curves, meshes faces and caches face boxes as face properties.
//
// adTol is the calculation tolerance record of the current model
// (ax_GetTol). Angles are in radians. Every function answers 0, or 99 when
// a step failed (logged under the function's name).
#ifndef AX_CHECK_CLOSE_SFACE_PAIR_H
#define AX_CHECK_CLOSE_SFACE_PAIR_H

#include "vuq_sbrep/st_CloseSFacePair.h"

#include <utility>
#include <vector>

// Two SFaces: the one with the smaller face-id list first.
using AxSFacePair = std::pair<AX_ELEMENT*, AX_ELEMENT*>;
using AxSFacePairList = std::vector<AxSFacePair>;
// One list of point pairs per reported SFace pair, each pair's first point
// on the pair's first SFace.
using AxPointPairLists = std::vector<std::vector<StPointPair>>;

// The pairs among the SFaces that lie within dDistance with a mean taper
// below dTaper; SFaces meeting at a shared SEdge at an angle below
// pi - 2 dTaper are not compared. Pairs are appended in the order of their
// face-id lists. Every output may be null.
int ax_CheckCloseSFacePair(const double adTol[3], double dDistance, double dTaper,
                           const std::vector<AX_ELEMENT*>& vSFace, AxSFacePairList* pvPair,
                           AxPointPairLists* pvPointPair, StFaceCorrespondence* pmapCorrespondence);

// The same from each seed SFace against the candidate SFaces. bMutual keeps
// only pairs the thickness check confirms, compares SFaces sharing an SEdge
// too and fills the face correspondences, made symmetric. pmapCache may be
// null. 99 also when the user interrupts; the pair outputs are then left
// untouched.
int ax_GetAllCloseSFaceFromOneSFace(const double adTol[3], double dDistance, double dTaper, int bMutual,
                                    const std::vector<AX_ELEMENT*>& vSeed, const std::vector<AX_ELEMENT*>& vCandidate,
                                    StSamplingCache* pmapCache, AxSFacePairList* pvPair,
                                    AxPointPairLists* pvPointPair, StFaceCorrespondence* pmapCorrespondence);

// Whether the SFaces of side 0 and of side 1 face each other within the ray
// length dRayLength (negative: the diagonal of the faces' boxes), testing
// both ways. nPoint sampling points per face (negative: 100), boundary
// points every dSpacing (negative: computed), dRadiusBound bounds the
// sphere radius. bFront 1 casts the rays into the material behind each
// face, 0 into the open space in front of it. *pbFacing, when given, is
// written always, *pdMaxTaper only when facing; the point pairs have their
// first point on side 0. Outputs and pmapCache may be null.
int ax_IsFacingSFaceGroupPair2(double dRayLength, int nPoint, double dSpacing, double dRadiusBound,
                               int bKeepBoundary, int bFront, int nSFace0, AX_ELEMENT* const* apzSFace0,
                               int nSFace1, AX_ELEMENT* const* apzSFace1, StSamplingCache* pmapCache,
                               int* pbFacing, double* pdMaxTaper, AxSFacePairList* pvPair,
                               std::vector<StPointPair>* pvPointPair);
// The same with bFront 1.
int ax_IsFacingSFaceGroupPair(double dRayLength, int nPoint, double dSpacing, double dRadiusBound,
                              int bKeepBoundary, int nSFace0, AX_ELEMENT* const* apzSFace0, int nSFace1,
                              AX_ELEMENT* const* apzSFace1, StSamplingCache* pmapCache, int* pbFacing,
                              double* pdMaxTaper, AxSFacePairList* pvPair, std::vector<StPointPair>* pvPointPair);
// One SFace on each side, no cache.
int ax_IsFacingSFacePair2(double dRayLength, int nPoint, double dSpacing, double dRadiusBound, int bKeepBoundary,
                          int bFront, AX_ELEMENT* pzSFace0, AX_ELEMENT* pzSFace1, int* pbFacing,
                          double* pdMaxTaper, std::vector<StPointPair>* pvPointPair);
int ax_IsFacingSFacePair(double dRayLength, int nPoint, double dSpacing, double dRadiusBound, int bKeepBoundary,
                         AX_ELEMENT* pzSFace0, AX_ELEMENT* pzSFace1, int* pbFacing, double* pdMaxTaper,
                         std::vector<StPointPair>* pvPointPair);

// Whether two face groups (face i with sense i) face each other within
// dRayLength (negative: computed), testing both ways; the point pairs have
// their first point on group A. Outputs may be null.
int ax_IsFacingFaceGroupPair2(double dRayLength, int nPoint, double dSpacing, int bKeepBoundary, int nFaceA,
                              AX_ELEMENT* const* apzFaceA, const int* aiSenseA, int nFaceB,
                              AX_ELEMENT* const* apzFaceB, const int* aiSenseB, int* pbFacing,
                              std::vector<StPointPair>* pvPointPair);

#endif
