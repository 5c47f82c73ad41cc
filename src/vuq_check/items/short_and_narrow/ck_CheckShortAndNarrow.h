// Check items of short edges and narrow faces: 100 "Tiny Curve or Segment
// (Curve)", 188 "Tiny Edge (UV)", 194 "Tiny Free Step Edge", 101 "Narrow
// face", 191 "Narrow Face (UV)", 208 (a face narrow everywhere), 218 (a face
// partly narrow) and 219 (a face narrow in its parameter space): the
// category over the body's edges or faces, the element test that records
// the finding, and the log writer of its record.
//
// Categories: the walk's result (99 interrupted), a failing element logged
// and passed over. Log writers: 0; 1 null stream ("NULL file pointer"); 11
// the record cannot be read; 12 an id; the catalogue's message (id - 99) x
// 100 + 1 is the form-0 format when its conversions are the built-in
// text's. Forms 1 and 2 follow the WriteIdentification flag.
#ifndef CK_CHECK_SHORT_AND_NARROW_H
#define CK_CHECK_SHORT_AND_NARROW_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 100: an edge with a non-degenerate curve whose ends lie within the limit
// and whose length is below it; the record holds the curve length. 1 null
// found ("NULL pointer"); 2 the selection; 5 the curve; 6 its degenerate
// flag; 12 the short-curve test; 13 the record; 21, 22 the curve, its
// length.
int ck_CheckCurveShort(AX_ELEMENT* pzEdge, double dLimit, int* pbFound);
int ck_CheckCurveShortInBody(AX_ELEMENT* pzBody, double dLimit);
int ck_WriteLogCurveShort(AX_ELEMENT* pzAttr, FILE* pzLog);

// 188: a UV curve whose image on its face's surface is shorter than the
// limit; the short UV curves of one edge share one record. 1 null argument;
// 2 "Invalid threshold (dToleCrvLen < 0.0)"; 3 the selection; 11 the edge;
// 12 its curve; 13 the degenerate flag; 21 the length test; 31 the UV
// geometry; 32 its 3D length; 33 the record.
int ck_CheckUv3dShort(AX_ELEMENT* pzUvc, double dLimit, unsigned int* puFound);
int ck_CheckUv3dShortInBody(AX_ELEMENT* pzBody, double dLimit);
// One line per recorded UV curve (only the first with the flag
// CountErrorNumSimplyInDetailLog, or in form 2). 1 null attribute or
// stream; 2 the record; 3, 4 the edge, the face of a UV curve; 5, 6 their
// ids; 7, 8 their identifications in form 2.
int ck_WriteLogUv3dShort(AX_ELEMENT* pzAttr, FILE* pzLog);

// 194: a short free edge that is the riser of a step in a free boundary:
// the free edges at its two ends leave its line towards opposite sides.
// adThreshold: the length limit and the angle limit in degrees. 1 null
// argument; 2, 5, 6, 12 as 100; 20 the tolerances; 21, 22 the curve, its
// length; 23 the step test; 31 the record.
int ck_CheckEdgeSmallStep(AX_ELEMENT* pzEdge, const double* adThreshold, int* pbFound);
int ck_CheckEdgeSmallStepInBody(AX_ELEMENT* pzBody, const double* adThreshold);
int ck_WriteLogEdgeSmallStep(AX_ELEMENT* pzAttr, FILE* pzLog);

// 101: a face narrower than the width (the sliver test in mode 0). With the
// three UV flags set, a face outside the selection that has an edge without
// UV curve is checked all the same. pbFound may be null. 1 the selection;
// 2 the tolerances; 5 the UV-less edge query; 11 the sliver test; 12 the
// record.
int ck_CheckFaceSmall(AX_ELEMENT* pzFace, double dWidth, int* pbFound);
int ck_CheckFaceSmallInBody(AX_ELEMENT* pzBody, double dWidth);
int ck_WriteLogFaceSmall(AX_ELEMENT* pzAttr, FILE* pzLog);

// 191: the sliver test on the faces' UV curves in 3D (restricted to
// geometry of known origin with CheckOnlyElemWithGeomOrigin). pbFound may
// be null. 1 the selection; 2 the tolerances; 11 the test; 12 the record.
int ck_CheckFaceSmallWithUv3d(AX_ELEMENT* pzFace, double dWidth, int* pbFound);
int ck_CheckFaceSmallWithUv3dInBody(AX_ELEMENT* pzBody, double dWidth);
// 1 null attribute or stream ("NULL pointer"); 21 the identification.
int ck_WriteLogFaceSmallWithUv3d(AX_ELEMENT* pzAttr, FILE* pzLog);

// 208: a face narrower than the width everywhere. 1 null found ("null
// pointer"); 2 the selection; 3 the test; 11 the record. Its element
// function fails with 2, not 11.
int ck_CheckFaceNarrowEverywhere(AX_ELEMENT* pzFace, double dWidth, int* pbFound);
int ck_CheckFaceNarrowEverywhereInBody(AX_ELEMENT* pzBody, double dWidth);
int ck_WriteLogFaceNarrowEverywhere(AX_ELEMENT* pzAttr, FILE* pzLog);

// 218: places where the face's first loop comes within the distance of
// itself, and pairs of its loops that come within it of each other (the
// loop-pair search of check 112 in its partly-small mode), one record per
// pair of UV curves. pbFound may be null. 1 the selection; 11 the first
// loop; 12 the search in the loop; 21 the loop-pair search.
int ck_CheckFacePartlySmall(AX_ELEMENT* pzFace, double dDistance, int* pbFound);
int ck_CheckFacePartlySmallInBody(AX_ELEMENT* pzBody, double dDistance);
// One line, whatever the flag: face, both edges, count (-1 without values)
// and the parameter pairs. 11 the face; 12 its id; 13 an edge; 14 its id.
int ck_WriteLogFacePartlySmall(AX_ELEMENT* pzAttr, FILE* pzLog);

// 219: the sliver test in the face's parameter space. pbFound may be null.
// 1 the selection; 2 the tolerances; 11 the test; 12 the record.
int ck_CheckFaceSmallInUv(AX_ELEMENT* pzFace, double dWidth, int* pbFound);
int ck_CheckFaceSmallInUvInBody(AX_ELEMENT* pzBody, double dWidth);
int ck_WriteLogFaceSmallInUv(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
