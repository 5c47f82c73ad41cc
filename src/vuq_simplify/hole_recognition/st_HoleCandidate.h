// Hole candidates built from the general-hole relations of a body's
// S-brep: groups of parent SFaces that share walls, each with the faces of
// its wall region, which is then trimmed (step-like walls between parents,
// walls that are their own grandchildren) and completed with the fringe
// faces between its walls. Results: 0, 99 after a logged failure, other
// values as given.
#ifndef ST_HOLE_CANDIDATE_H
#define ST_HOLE_CANDIDATE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// One hole candidate: the SFaces around its openings and the faces of its
// wall region.
struct ST_HOLE_CANDIDATE {
    st_ElementIdSet m_zParentSFaceSet;
    st_ElementIdSet m_zFaceSet;
};

// Appends the body's candidates to *pvCandidate; those found before a
// failure stay.
int st_BuildHoleCandidateRelation(AX_ELEMENT* pzBody, std::vector<ST_HOLE_CANDIDATE>* pvCandidate);
// The outer-loop length of the SFace's faces, negated unless two of its
// children share another parent.
int st_CalcOuterLoopLengthWithWeightByParent(AX_ELEMENT* pzSFace, double* pdOuterLoopLength);
// Grows one candidate from the SFace; -1 when the growth does not settle
// within as many steps as the body has SFaces (nothing appended then).
int st_CollectHoleFacesFromOneSFace(AX_ELEMENT* pzBody, AX_ELEMENT* pzSFace, std::vector<ST_HOLE_CANDIDATE>* pvCandidate,
                                    st_ElementIdSet* psetDone, st_ElementIdSet* psetAllChildren);
// Adds the children of every parent of the SFace (itself among them).
int st_CollectBrotherSFace(AX_ELEMENT* pzSFace, st_ElementIdSet* psetBrother);
// Whether a child of the SFace lies in the set; false when the children
// cannot be read. Raises after logging.
bool st_IsParentOfAnotherCurrentParent(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace);
int st_IsParentOfFaces(AX_ELEMENT* pzSFace, const st_ElementIdSet& setSFace, bool* pbIsParent);

int st_AdjustWallRegion(ST_HOLE_CANDIDATE* pzCandidate, st_ElementIdSet* psetAllChildren);
int st_ExcludeSuperfluousWallBetweenParents(ST_HOLE_CANDIDATE* pzCandidate, st_ElementIdSet* psetAllChildren);
// Whether the wall touches candidate parents both convexly (along less than
// 15 % of its boundary) and concavely, the two sets of parents differing.
int st_IsConvexConcaveFaceBetweenParents(AX_ELEMENT* pzSFace, const ST_HOLE_CANDIDATE& zCandidate,
                                         bool* pbIsFace2BeExcluded);
// Whether at least 75 % of the wall's boundary with a neighbour runs along
// related SFaces that are not its children.
int st_IsSurroundedByRelatedSFace(AX_ELEMENT* pzSFace, const st_ElementIdSet& setRelated, bool* pbIsSurrounded);
// The 3D length of the edges of the STEdge's uv-curves.
int st_CalcSTEdgeLength(AX_ELEMENT* pzSTEdge, double* pdLenCurr);
// Drops from the candidate's faces every wall of the set that is its own
// grandchild through a child it touches at several SLoops.
int st_CheckGrandChildIsCurrentParent(ST_HOLE_CANDIDATE* pzCandidate, const st_ElementIdSet& setWallSFace);
int st_CountCommonSLoopBetweenSFace(AX_ELEMENT* pzSFaceA, AX_ELEMENT* pzSFaceB, bool* pbIsTouchingAtMultipleSLoop);
int st_CollectSEdgeInSFace(AX_ELEMENT* pzSFace, st_ElementIdSet* psetSEdge);
int st_CollectSEdgeInSLoop(AX_ELEMENT* pzSLoop, st_ElementIdSet* psetSEdge);

#endif
