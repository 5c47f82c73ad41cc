// Check items on the thickness of a whole body, measured from its vertices
// and the triangle meshes of its faces (made here with the pair 0.1,
// 10.0): 199 "Thin body" (the smallest edge of its axis-aligned min-max
// box) and 200 "Thin body (free direction)" (also the extent along the
// normal of the plane fitted to its points). A body thinner than the
// threshold (strictly) gets one record; neither asks whether the body is
// to be checked.
#ifndef CK_CHECK_BODY_THIN_H
#define CK_CHECK_BODY_THIN_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 199; the box is stored on the body whether or not it is thin. *pbFound
// may be null. 0; 12 the box; 21 storing it; 31 the record.
int ck_CheckBodyThin(AX_ELEMENT* pzBody, double dThreshold, int* pbFound);
int ck_CheckBodyThinInBody(AX_ELEMENT* pzBody, double dThreshold);
// 200. 0; 1 null body; 2 the thickness; 3 the record.
int ck_CheckThinPart(AX_ELEMENT* pzBody, double dThreshold, int* pbFound);
int ck_CheckThinPartInBody(AX_ELEMENT* pzBody, double dThreshold);

// 199: the body id, the thickness and the body's stored min-max box. 0; 1
// null stream; 11 the record; 12 the id; 13 the stored box.
int ck_WriteLogBodyThin(AX_ELEMENT* pzAttr, FILE* pzLog);
// 200. 0; 1 null stream; 2 the record; 3 the id.
int ck_WriteLogThinPart(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
