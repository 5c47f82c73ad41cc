// Two list sections of the comparison log that stand apart from the
// attribute differences: the continuity differences and the map from body
// ids to component ids.
#ifndef ST_WRITE_CONT_DIFF_ALL_H
#define ST_WRITE_CONT_DIFF_ALL_H

#include "hdr/ax_ElementRecord.h"

// "BodyIdToComponentIdMap" with one "Pair" per body that has a comp rep
// with an owner component. 0; 10 ax_GetModelAllBody; 20 the opening tag; 30
// a "Pair"; 40 the closing tag; 99. The map is closed on every failure
// after it was opened.
int st_WriteBodyIdToComponentIdMapping(_AX_MODEL* pzModel);
// One "ContDiffPair" per continuity attribute, then "ContDiffNum" with the
// number of distinct first edges. An attribute that is no continuity
// result is recorded and skipped. 0; 10 invalid input; 20
// st_GetFaceContinuityAttrData; 30 an attribute without both edges; 40
// "ContDiffPair"; 50, 70 the body of the first or second edge; 60, 80 a
// "ContDiffElem"; 90 the closing tag; 100 "ContDiffNum"; 99. No element
// is left open.
int st_WriteContDiffAll(int nAttr, AX_ELEMENT* const* apzAttr);

#endif
