// A vertex point on one, two, three or more faces: a start point from the
// edges (pt_ptfcw.h), then onto the faces (pt_ptfc1f, pt_ptfcmf).
#ifndef PT_PNTFC_H
#define PT_PNTFC_H

#include "vuq_vertex/pt_VertexTables.h"

// 0; -1 the face projection did not settle and the model asks for an error
// (nothing written); 1 no edge table; 2 no face table; 3 the edge point; 4
// the face step; 5 bRecalc outside 0..1.
int pt_pntfc1(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3]);
int pt_pntfc2(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3]);
int pt_pntfc3(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3]);
int pt_pntfcm(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3]);

// The point of a vertex with faces by their count; bRecalc 1 when the
// edges' or faces' old maximum gap exceeds 10 x model tolerance 0. 0; -1 as
// above; 1 the computation failed.
int pt_calpts(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, double adPoint[3]);

#endif
