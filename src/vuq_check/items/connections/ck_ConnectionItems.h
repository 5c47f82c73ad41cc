// Check items on how the elements of a body meet: 126 "Vertices
// concentrated" (vertices closer than a distance, one record per cluster),
// 127 "Edges coincident point" (edges of a common volume that touch or
// coincide without sharing a vertex) and 129 "Sharp Face Angle" (the two
// faces of an edge meeting at an angle below a limit). 128, the sharp
// corner between consecutive edges of a loop, is in ck_EdgeConnectionItems.h.
//
// Categories walk the body with the threshold; a failing element is logged
// and passed over (126: a failing pair ends the item with 31). Log writers:
// 0; 1 null stream ("NULL file pointer"); then the codes given.
#ifndef CK_CONNECTION_ITEMS_H
#define CK_CONNECTION_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// 126 over the vertex pairs that the coordinate sweep groups together. 0;
// 1 the vertices; 2 ax_GetTol; 3, 4 allocation; 11 a vertex position; 21
// the grouping; 31 a pair test failed (the item ends); 99 a user interrupt
// or the time limit (polled once per pair).
int ck_CheckVerticesConcentratedInBody(AX_ELEMENT* pzBody, double dDistance);
// 126 on one pair: closer than dDistance (strictly) joins the clusters of
// both vertices into one record; a pair already in one record is passed
// over. 0; 1 null found flag; 3, 4 ck_ElementMustBeChecked; 10 the
// records the vertices carry (one vertex with two); 11 the positions; 12
// the record.
int ck_CheckVerticesConcentrated(AX_ELEMENT* pzVertex1, AX_ELEMENT* pzVertex2, double dDistance, int* pbFound);
// ",,n" then ",id" per vertex, the last with the line end. 2 the record;
// 12 a vertex id.
int ck_WriteLogVerticesConcentrated(AX_ELEMENT* pzAttr, FILE* pzLog);

// 127 over the edge pairs of a common volume whose boxes meet. 0; 1
// ax_GetTol; 11 the edges; 21, 22, 31, 32 allocation; 23 an edge's curve;
// 24 its box; 25 its oriented box; 33 its volumes; 99 a user interrupt or
// the time limit (polled once per pair, or stopping a list walk). A failing pair is logged and the
// walk goes on.
int ck_CheckEdgesCoincidentPoint(AX_ELEMENT* pzBody, double dDistance);
// 127 on one pair of edges without a common vertex: coinciding curves are
// recorded without points, touching ones with the parameter pairs where
// they come closer than dDistance. 0; 1 null found flag; 2
// ck_ElementMustBeChecked; 3 the vertices; 11 the curves; 12 ax_GetTol; 13
// gm_CheckDuplicateNbs; 21 gm_CheckIntersectionOf2Curves; 14, 22 the record.
int ck_CheckEdgesCoincidentPoint(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, double dDistance, int* pbFound);
// 11 the record; 12 an id.
int ck_WriteLogEdgesCoincidentPoint(AX_ELEMENT* pzAttr, FILE* pzLog);

// 129 on every edge of the body (progress 0 to 100).
int ck_CheckFacesAcuteConnectionInBody(AX_ELEMENT* pzBody, double dAngle);
// 129 on one edge with exactly two UV curves and a curve that is not
// degenerate: the face angle (180 degrees less the largest angle between
// the faces' normals along the edge) below dAngle (strictly) is recorded
// with the edge parameter and the two points of the measurement. An edge
// whose angle cannot be measured is passed over. 0; 1 null found flag; 11
// ck_ElementMustBeChecked or ax_GetTol; 12 the UV curves; 21 the
// measurement failed; 31 the record; 91 the curve; 92 its degenerate flag.
int ck_CheckFacesAcuteConnection(AX_ELEMENT* pzEdge, double dAngle, int* pbFound);
// The form by the WriteIdentification flag (none written for another
// value). 11 the record; 12 the edge id; 13 its faces; 14 "more than 2
// faces are related"; 15 a face id; 31 to 33 an identification; 35
// ax_GetTol, 36 the curve (form 2).
int ck_WriteLogFacesAcuteConnection(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
