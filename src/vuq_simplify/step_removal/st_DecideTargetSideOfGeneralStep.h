// The target side of a general step: the side (0 convex, 1 concave) whose
// faces are removed with the walls. The measures of each side (its boundary
// shared with the walls, the intersection existence of its opposite pairs,
// inner loops, cylindrical shape) go through a fixed sequence of rules; the
// first that fires decides. Lengths are absolute in model units, ratios
// between 0 and 1.
#ifndef ST_DECIDE_TARGET_SIDE_OF_GENERAL_STEP_H
#define ST_DECIDE_TARGET_SIDE_OF_GENERAL_STEP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// *pfTarget written only by the rule that decides (the caller presets it);
// the ratios of intersection existence as each rule says (preset by the
// caller). iTargetSide -1 allows either side, 0 or 1 only that side.
// 0 decided or not; 99.
int st_DecideTargetSideOfGeneralStep(int nWall, AX_ELEMENT** apzWall, int nSide0, AX_ELEMENT** apzSide0, int nSide1,
                                     AX_ELEMENT** apzSide1, int iTargetSide, double dWidthThreshold, int* pfTarget,
                                     double adRatioOfIntersectionExistenceRange[2]);

// The side's boundary length shared with the walls and the other side, its
// ratio to the whole boundary length, that length, and those edges (a new
// array, ax_free). 0 (nothing written but the lengths for no side face);
// -1 when the boundary is shorter than model tolerance 1; 99.
int st_CalcLengthRatioOfWallRelatedEdge(int nSide, AX_ELEMENT** apzSide, int nWall, AX_ELEMENT** apzWall,
                                        int nOther, AX_ELEMENT** apzOther, double* pdLengthOfWallRelatedEdge,
                                        double* pdRatioOfWallRelatedEdge, double* pdLengthOfWholeBnd,
                                        int* piNumCommonEdge, AX_ELEMENT*** papzCommonEdge);

// A boundary loop of the side that touches neither the walls nor the edges
// of T. False on failure (logged).
bool st_IsSideWithNonWallInnerLoop(int nSide, AX_ELEMENT** apzSide, int nWall, AX_ELEMENT** apzWall,
                                   const st_ElementIdSet& setT);
// Coaxial circular faces of radius at least d whose boundary loops stack
// along the axis; *pbMoreThan2Loops (may be null) more than two loops.
// False on failure (logged).
bool st_IsCylindricalFaceGroup(int nFace, AX_ELEMENT** apzFace, double d, double v, bool* pbMoreThan2Loops);
// The sum plus the face's area (from its mesh when it has one); the sum
// unchanged on failure (logged).
double st_AddFaceAreaFromMesh(double dSum, AX_ELEMENT* pzFace);

#endif
