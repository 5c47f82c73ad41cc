// Readers of steps and general steps, and the listings by body. Arrays
// handed out are new (ax_free), null when empty.
#ifndef SP_GET_INFO_STEP_ATTR_H
#define SP_GET_INFO_STEP_ATTR_H

#include "hdr/ax_ElementRecord.h"

// The faces attached to a step. 0; 10 "piNumRel is NULL"; 20 the type; 30
// "Illegal attribute type!!"; 40 the elements.
int sp_GetInfoStepAttr(AX_ELEMENT* pzAttr, int* piNumRel, AX_ELEMENT*** papzFace);

// Walls, convex side and concave side (each side with its expanded faces
// after the plain ones), height and its two points; every pair of outputs
// may be null. A height or location asked for but missing fails. 0; 99.
int sp_GetInfoGeneralStepAttr(AX_ELEMENT* pzAttr, int* pnWall, AX_ELEMENT*** papzWall, int* pnConvex,
                              AX_ELEMENT*** papzConvex, int* pnConcave, AX_ELEMENT*** papzConcave,
                              double* pdMaxWallHeight, double aadLoc[2][3]);

// One side (bConcave 0 convex, 1 concave), with bWithExpanded the expanded
// faces after the plain ones (a face in both lists comes twice). 0; 99
// ("piNumSideFace" when the count is missing).
int sp_GetGeneralStepSideFaces(AX_ELEMENT* pzAttr, int bConcave, int bWithExpanded, int* piNumSideFace,
                               AX_ELEMENT*** papzFace);

// The general steps that have the face among their walls, in the order of
// the related general steps. The count is always set; the array only when
// asked for and not empty. 0; 99 ("pnRelatedStep").
int sp_IsWallOfGeneralStep(AX_ELEMENT* pzFace, int* pnRelatedStep, AX_ELEMENT*** papzStep);

// All attributes of type 514 (515) of the body. 0; 99.
int sp_GetAllGeneralStepAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);
int sp_GetAllGrooveAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
