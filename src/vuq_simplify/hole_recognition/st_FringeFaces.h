// The fringe of a hole: fillet and chamfer strips held by face-built SEdges
// between a hole's SFaces, and small corner faces of no SFace and no SEdge
// where strips meet. Collected between the SFaces of a set, grown around
// the boundary of a final face group, marked (fringe mark) and peeled off
// a group's boundary. Results: 0, 99 after a logged failure, and the codes
// given below. Sets grow in place: a failure leaves what was added.
#ifndef ST_FRINGE_FACES_H
#define ST_FRINGE_FACES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <set>
#include <vector>

// What the peeling of a group's boundary takes off.
enum : int {
    ST_EXCLUDE_CHILD_PARENTS = 1,    // faces of no SFace or of an SFace with general-hole children
    ST_EXCLUDE_CHILDLESS = 2,        // faces of no SFace or of an SFace without them
    ST_EXCLUDE_FRINGE = 3            // fringe-marked faces
};
enum : int { ST_EXCLUDE_SEVERAL_SFACES = -1 };

// Fringe between SFaces.
int st_AddFringeFacesAroundSFace2Set(AX_ELEMENT* pzSFace, st_ElementIdSet* psetFace);
int st_CollectFringeFacesBetweenFacesInGivenSet(AX_ELEMENT* pzSTEdge, const st_ElementIdSet& setSFace,
                                                st_ElementIdSet* psetFace, st_ElementIdSet* psetDegenSFace);
int st_CollectFringeFaceRelated2DegenFaceBetweenChild(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSEdge,
                                                      const st_ElementIdSet& setSFace, st_ElementIdSet* psetFace,
                                                      st_ElementIdSet* psetDegenSFace);
int st_AddInternalFringeFaces2FaceSet(st_ElementIdSet* psetFace, st_ElementIdSet* psetFringe);

// Fringe around a final face group.
int st_AddFringeFaces4FinalAttributeCreation(st_ElementIdSet* psetFace);
int st_AddFringeFaces4FinalAttributeCreationOnce(st_ElementIdSet* psetFace);
int st_AddFringeFaceAroundEdge(AX_ELEMENT* pzEdge, st_ElementIdSet* psetFace);
int st_AddCornerFaceAtTerminalEdgesAsFringe(AX_ELEMENT* pzFace, st_ElementIdSet* psetFace);
int st_CalcAverageSideLengthOfSEdge(AX_ELEMENT* pzSEdge, double* pdSideLen);
// Raises (after logging) instead of answering a code.
bool st_IsEdgeBetweenG1ContinuousFaces(AX_ELEMENT* pzEdge);
int st_IsFringeFace2BeIncluded(AX_ELEMENT* pzFace, const st_ElementIdSet& setFace, AX_ELEMENT* pzIgnoredNeighbor,
                               bool* pbIsFringe2BeIncluded);

int st_SetFringeProperty4FacesOfSEdge(AX_ELEMENT* pzSEdge);

// Fringe taken off a group's boundary. *papzFaceMod is a new ax_calloc
// array the caller frees.
int st_ExcludeFringeFaceAtAllBoundary(int nFace, AX_ELEMENT* const* apzFace, int* piNumFaceMod,
                                      AX_ELEMENT*** papzFaceMod);
int st_ExcludeFringeFaceAtAllBoundaryOnce(int nFace, AX_ELEMENT* const* apzFace, int* piNumFaceMod,
                                          AX_ELEMENT*** papzFaceMod);
int st_StoreFace2BeExcluded(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, int iIndex,
                            std::set<int>* psetExcluded);
// ST_EXCLUDE_SEVERAL_SFACES when a face of several SFaces is met (the
// selections 1 and 2).
int st_ExcludeTargerFacesFromBoundary(const st_ElementIdSet& setFace, const std::vector<AX_ELEMENT*>& vBoundary,
                                      st_ElementIdSet* psetExcluded, int iSelection);
int st_GetBoundaryOf2FaceGroups(const st_ElementIdSet& setRemaining, const st_ElementIdSet& setRemoved,
                                const std::vector<AX_ELEMENT*>& vOldBoundary,
                                std::vector<AX_ELEMENT*>* pvNewBoundary);

#endif
