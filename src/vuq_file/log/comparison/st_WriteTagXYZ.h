// Point elements of the comparison log.
#ifndef ST_WRITE_TAG_XYZ_H
#define ST_WRITE_TAG_XYZ_H

#include "hdr/ax_ElementRecord.h"

// One empty element with "x", "y", "z" ("%lf"). 0; 11 the element failed;
// 99.
int st_WriteTagXYZ(const char* acTag, const double adPoint[3]);
// One point element per reference point of the element. 0; 10 the points
// could not be collected; 20 a point element failed (for a vertex also a
// point list that is not exactly one point).
int st_WriteEdgeRefPntToXml(const char* acTag, AX_ELEMENT* pzEdge);
int st_WriteFaceRefPntToXml(const char* acTag, AX_ELEMENT* pzFace);
int st_WriteVertexRefPntToXml(const char* acTag, AX_ELEMENT* pzVertex);

#endif
