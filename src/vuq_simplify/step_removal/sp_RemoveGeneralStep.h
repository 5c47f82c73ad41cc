// Removal of one general step: its walls and the faces of one side (the
// target side) are removed and the opening closed by extending the faces
// around it, so that the other side continues where the step was. The
// other-side faces are offered to the free-edge filling as the faces an
// open loop is closed from (st_ChoosePriorFaceFromAnotherSideFaces); the
// chooser and the other-side face set are as before once a removal ends.
// Results: 0; 99 when a failure ended the function (logged), unless said
// otherwise.
#ifndef SP_REMOVE_GENERAL_STEP_H
#define SP_REMOVE_GENERAL_STEP_H

#include "hdr/ax_ElementRecord.h"

// Removes the step from the attribute's body. The face, when given, chooses
// the target side: the side that does not hold it. 0 also when nothing was
// removed (the step is marked unable to remove, or no side was decided);
// 14 geometry that is not finite in the body (refused before anything
// changes); 99 also for a run the host stopped. A failure takes the run
// back (KspAutoTakeBackRun.h): the body and its attributes as they were.
enum : int { SP_REMOVE_GENERAL_STEP_RC_NON_FINITE = 14 };
int sp_RemoveGeneralStep(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace, int iTargetSide);

// The faces to remove (walls in the attribute's order, then the target-side
// faces), a new array (ax_free) left untouched when there is none; the
// other-side faces (the array handed over only with its count asked for);
// the walls-only flag (1: the step is lower than model tolerance 6 and only
// its walls are listed); the ratio of intersection existence of the target
// side. A step whose side is undecided, or whose ratio stays below 0.7, is
// marked unable to remove. 0 (also with nothing to remove); -1 when the
// given face is on neither side; 99.
int st_DetermineFaces2RemoveFromGeneralStepAttr(AX_ELEMENT* pzAttr, AX_ELEMENT* pzFace, int iTargetSide,
                                                double dWidthThreshold, int* piNumFace2Remove,
                                                AX_ELEMENT*** papzFace2Remove, int* piNumOtherSideFace,
                                                AX_ELEMENT*** papzOtherSideFace, char* pbWallsOnly,
                                                double* pdRatioOfIntersectionExistence);

// The faces removed group by group of faces connected through edges, each
// later group looked up again by id; the five integers go unchanged to
// ax_RemoveFacesWithFix3. With several groups every group is tried and the
// first failure is the result. The outputs (may be null): the distinct new
// faces in ascending id order (ax_free).
int st_RemoveFacesWithFix(_AX_BODY* pzBody, const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iFillMode,
                          int iOptionA, int iOptionB, int iBoundaryLoopKind, int iOptionC, int* pnNewFace,
                          AX_ELEMENT*** papzNewFace);

// The prior-face chooser: of the other-side faces that border the loop, the
// one with the longest shared edge length (the smallest id among equals);
// null when none does ("ppzPriorFace").
int st_ChoosePriorFaceFromAnotherSideFaces(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzPriorFace);

// The largest maximum width of the opposite uv-curve pairs of the face that
// run along the edge; -1.0 when there is none ("pdWidth"). The pairs the
// search made are deleted before it returns.
int st_CalcFaceWidthFromEdge(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, double* pdWidth);

#endif
