// Merges of general-step attributes that describe one step: steps related
// to one face that share a wall, steps of which one's wall is a side face
// of the other, and steps next to each other on common side SFaces. A
// merge never edits an attribute: the merged step is created first, and
// only then are its members deleted, so a failed creation loses nothing.
//
// Results: 0, or 99 after logging the failure under the function's name;
// predicates answer false after a failure.
#ifndef ST_MERGE_SIMPLE_STEP_ATTRIBUTES_H
#define ST_MERGE_SIMPLE_STEP_ATTRIBUTES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// A general step as the merges read it (side faces with the expanded ones).
struct st_GeneralStepFaces {
    std::vector<AX_ELEMENT*> vpzWall, vpzConvex, vpzConcave;
    double dHeight = -1.0;
    double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
};
// Raises when the attribute cannot be read.
st_GeneralStepFaces st_ReadGeneralStepFaces(AX_ELEMENT* pzStep);
// Creates the merged step, then deletes the members; *ppzNew (may be null)
// names the new one.
int st_ReplaceGeneralSteps(const std::vector<AX_ELEMENT*>& vpzMember, const st_ElementIdSet& zWall,
                           const st_ElementIdSet& zConvex, const st_ElementIdSet& zConcave, double dHeight,
                           const double aadLoc[2][3], AX_ELEMENT** ppzNew);

int st_MergeSimpleStepAttributes(AX_ELEMENT* pzBody);
int st_MergeAllStepAttributeRelated2Face(AX_ELEMENT* pzFace);
// On a merge *ppzAttr0 names the new step; a deleted step's handle is
// cleared.
int st_Merge2AttributesSharingSameWall(AX_ELEMENT** ppzAttr0, AX_ELEMENT** ppzAttr1);
bool st_FaceGroupsAreDisjoint(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1);

int st_MergeConsequtiveStepAttributes(AX_ELEMENT* pzBody);
int st_MergeConsequtiveStepAttributesRelated2Face(AX_ELEMENT* pzFace);
int st_Merge2Attributes(AX_ELEMENT** ppzAttr0, AX_ELEMENT** ppzAttr1);

int st_MergeStepsSharingBothSide(AX_ELEMENT* pzBody);
int st_GetCommonGeneralStepBothSide(AX_ELEMENT* pzStep, st_ElementIdSet* pzStepSet);
// The arrays are the caller's (ax_free).
int st_GetFacesInGeneralStepSet(const st_ElementIdSet& zStepSet, int* piNumWall, AX_ELEMENT*** papzWall,
                                int* piNumSide0, AX_ELEMENT*** papzSide0, int* piNumSide1, AX_ELEMENT*** papzSide1,
                                double* pdHeight, double aadHeightPos[2][3]);

#endif
