// The classification of detected hole walls: candidate passes, clean-ups
// of the marks and the final decision per connected wall group, which
// leaves the general hole attributes on the body; and the removal of
// general hole attributes lying on elements kept out of simplification.
#ifndef ST_CLASSIFY_DETECTED_HOLE_TYPE_H
#define ST_CLASSIFY_DETECTED_HOLE_TYPE_H

#include "hdr/ax_ElementRecord.h"

// dDiameter the largest general hole; every step works with it enlarged
// by model tolerance 0. bCircularHoleFlag: a group that is a round hole's
// region keeps its round-hole attribute and is not retried. 0, or 99 when
// a step that ends the run failed (marks and attributes already written
// stay).
int st_ClassifyDetectedHoleType(AX_ELEMENT* pzBody, double dDiameter, bool bCircularHoleFlag);
// Refines every shell of the body in turn (a failing shell is logged and
// the next follows); the code of ax_DoForAllWithData.
int st_RefineComplexHole(AX_ELEMENT* pzBody, double dDiameter);
// Applies st_RemoveSpecifiedGeneralHoleAttr to every general through and
// pocket hole attribute of the body; a failure on one is logged. 0, or 99.
int st_RemoveSpecifiedGeneralHoleAttrInBody(AX_ELEMENT* pzBody);
// Deletes the attribute (and nulls *ppzHole) when none of its faces is a
// target of simplification or one of them is a strongly held non-target.
// 0, or 99.
int st_RemoveSpecifiedGeneralHoleAttr(AX_ELEMENT** ppzHole);

#endif
