// Groove recognition: the concave sides of general steps that share bottom
// faces form the bottom region of a candidate groove, parallel opposite
// uv-curve pairs on its boundary measure its width, and each chain of pairs
// running along the region becomes one groove attribute (515) with its
// walls, bottoms, tops, depth and width. The general steps, opposite
// pairs and convexo-concave pairs the check works with are deleted when it
// ends, whichever way it ends: only grooves stay.
//
// Results: 0, or 99 after logging the failure under the function's name.
#ifndef SP_CHECK_ALL_GROOVE_IN_BODY_H
#define SP_CHECK_ALL_GROOVE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

struct GrooveCandidateSide {
    AX_ELEMENT* pzUvc = nullptr;      // on a boundary loop of the region
    AX_ELEMENT* pzWallFace = nullptr; // beyond it, outside the region
    std::vector<AX_ELEMENT*> apzStep; // the general steps of that wall
    double adLocation[3] = {0, 0, 0}; // where the width is reached
};
struct GrooveCandidate {
    GrooveCandidateSide aSide[2];
    double dWidth = 0.0;
    bool bGrouped = false;
};
using GrooveChain = std::deque<GrooveCandidate>;
using Wall2StepMap = std::map<AX_ELEMENT*, std::vector<AX_ELEMENT*>, KelCompareIdElementPtr>;

// dMaxHeight, dMaxWidth: negative for no limit; dAngle in degrees.
int sp_CheckAllGrooveInBody(AX_ELEMENT* pzBody, double dMaxHeight, double dMaxWidth, double dAngle);
int sp_CheckAllGrooveInModel(double dMaxHeight, double dMaxWidth, double dAngle);
// lData: the address of three doubles (height, width, angle).
int st_CheckAllGrooveInBodyCallback(AX_ELEMENT* pzBody, int64_t lData);
int st_CheckGrooveFromGeneralStep(AX_ELEMENT* pzBody, double dMaxHeight, double dMaxWidth, double dAngle);
int st_CheckGrooveFromGeneralStepByConcaveSideFace(AX_ELEMENT* pzStep, double dMaxHeight, double dMaxWidth,
                                                   st_ElementIdSet* pzUsedStep, st_ElementIdSet* pzVisitedFace);
int st_CollectAllStepWithCommonConcaveSideFace(AX_ELEMENT* pzStep, st_ElementIdSet* pzRegion, Wall2StepMap* pzWallMap,
                                               st_ElementIdSet* pzVisitedFace);
int st_StoreGeneralStepAttr4GrooveCandidate(AX_ELEMENT* pzPair, double dMaxWidth, int nRegion, AX_ELEMENT** apzRegion,
                                            const Wall2StepMap& zWallMap, std::vector<GrooveCandidate>* pvzCandidate);
int st_CollectConnectedGrooveCandidate(size_t iStart, std::vector<GrooveCandidate>* pvzCandidate,
                                       std::vector<GrooveChain>* pvzChain);
int st_CreateGrooveAttr(double dMaxHeight, const GrooveChain& zChain, int nRegion, AX_ELEMENT** apzRegion,
                        st_ElementIdSet* pzUsedStep);
// The array is the caller's (ax_free).
int st_CollectAdditionalWallFaces(int nWall, AX_ELEMENT** apzWall, int nTop, AX_ELEMENT** apzTop, int nBottom,
                                  AX_ELEMENT** apzBottom, int* piNumAdditionalWall, AX_ELEMENT*** papzAdditionalWall);
// Deletes the body's general steps, opposite-uv-curve pairs and
// convexo-concave STEdge pairs; a failed deletion is logged and the others
// go on.
int st_CleanWorkAttributes(AX_ELEMENT* pzBody);

#endif
