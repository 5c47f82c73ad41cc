// Reference points of vertices, edges and faces, by which a reader of the
// comparison log finds the elements that it names. Points are in model
// coordinates.
#ifndef ST_ADD_FACE_REF_PNT_FOR_XML_LOG_H
#define ST_ADD_FACE_REF_PNT_FOR_XML_LOG_H

#include "hdr/ax_ElementRecord.h"

#include <array>
#include <vector>

using RkdPointList = std::vector<std::array<double, 3>>;

// Appends the vertex's point when the vertex exists and has one. Always 0.
int st_AddVertexRefPntForXmlLog(AX_ELEMENT* pzVertex, RkdPointList& azPoint);
// Empties the list; then the first vertex's point and the second's unless it
// is the same vertex (a closed edge gives one point). Always 0.
int st_AddEdgeRefPntForXmlLog(AX_ELEMENT* pzEdge, RkdPointList& azPoint);
// Empties the list; then each distinct vertex of the face's loops once, in
// the order of first appearance; the face's centre point when that gives
// none. 0.
int st_AddFaceRefPntForXmlLog(AX_ELEMENT* pzFace, RkdPointList& azPoint);
// Appends the surface point at the middle of both parameter ranges, with
// the current model's calculation tolerances; nothing when a step fails.
void st_AddFaceCenterPntForXmlLog(AX_ELEMENT* pzFace, RkdPointList& azPoint);

#endif
