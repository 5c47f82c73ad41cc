// Check items on the topology of volumes, shells and vertices: 195 tiny
// volume, 175 "Over-Used Vertex", 216 non-manifold vertex, 217 disconnected
// shell and 176 "Tiny Solid" (173, a surface of many faces, is in
// ck_CheckSurfaceManyFaces.h). Volumes are in cubic model units.
//
// Element tests: *pbFound (may be null) is 1 when a record was made, else
// 0. Categories: the walk's result (99 interrupted), a failing element
// logged and passed over. Log writers: 0; 1 null stream ("NULL file
// pointer"); 11 the record cannot be read; the line's format is the
// catalogue's message when its conversions are those of the built-in text.
#ifndef CK_CHECK_TOPOLOGY_OF_SOLIDS_H
#define CK_CHECK_TOPOLOGY_OF_SOLIDS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// 195: the material volume (the first shell's absolute volume less the
// others') of a volume whose shells are all closed by their stored state,
// below the threshold; a volume without shells has 0. The mesh is refined
// once when the volume is not well above the threshold. 2 tolerances; 5
// shells; 10 a shell's closed state; 21 a shell's volume; 42 the record.
int ck_CheckVolumeSmallVolume(AX_ELEMENT* pzVolume, double dThreshold, int* pbFound);
int ck_CheckVolumeSmallVolumeInBody(AX_ELEMENT* pzBody, double dThreshold);
// Form 0 ",,id,volume"; form 1 with the identification; form 2 the PDQ
// form. 12 the id.
int ck_WriteLogVolumeSmallVolume(AX_ELEMENT* pzAttr, FILE* pzLog);

// 175: more non-degenerate edges meet at the vertex (an edge meeting it at
// both ends counts twice) than iMaxEdge. 1 the selection test; 11 the
// edges; 21 the record; 91, 92 an edge's curve or its degenerate flag.
int ck_CheckVertexManyEdges(AX_ELEMENT* pzVertex, int32_t iMaxEdge, int* pbFound);
int ck_CheckVertexManyEdgesInBody(AX_ELEMENT* pzBody, int32_t iMaxEdge);
// "   Vertex ID[id], Edge Num = n", then one line per counted edge. 12 the
// id; 13 the uses; 21 a use's edge; 22 an edge id; 91, 92 as the test.
int ck_WriteLogVertexManyEdges(AX_ELEMENT* pzAttr, FILE* pzLog);

// 216: the non-degenerate edges of faces around the vertex fall into two or
// more fans that no face loop joins. 1 the selection test; 2 the edges; 3
// the labels; 4, 5 an edge's curve or its degenerate flag; 6, 7 its loops;
// 8 a loop's face; 9 a loop's edges, or the record.
int ck_CheckVertexNonManifold(AX_ELEMENT* pzVertex, int* pbFound);
int ck_CheckVertexNonManifoldInBody(AX_ELEMENT* pzBody);
// ",,id". 1 also a null attribute ("NULL pointer"); 12 the id.
int ck_WriteLogVertexNonManifold(AX_ELEMENT* pzAttr, FILE* pzLog);

// 217: the faces of a shell of a volume fall into two or more groups
// connected through their vertices. 1 the volume; 2 the faces; 3 the
// groups; 4 the record.
int ck_CheckShellDisconnected(AX_ELEMENT* pzShell, int* pbFound);
int ck_CheckShellDisconnectedInBody(AX_ELEMENT* pzBody);
// ",,volume id,groups" and the faces of each group, rebuilt from the shell.
// 1 also a null attribute; 12 "there is no shell"; 13 the volume; 14
// "there is no volume"; 15 the volume id; 16 the faces; 17 the groups; 18
// a face id.
int ck_WriteLogShellDisconnected(AX_ELEMENT* pzAttr, FILE* pzLog);

// 176: the volume enclosed by a closed shell (by its stored state) below
// the threshold; with the negative-volume flag the signed volume, so that
// a shell facing inwards is recorded. The mesh is refined up to twice
// unless the precise-value flag is off and the mesh is already fine for
// the threshold. 2 tolerances; 10 the closed state; 21 the volume; 41, 42
// the record.
int ck_CheckShellSmallVolume(AX_ELEMENT* pzShell, int32_t iVolumeId, int32_t iShellPosition, double dThreshold,
                             int* pbFound);
// Every shell of every volume; a failing shell ends its volume.
int ck_CheckShellSmallVolumeInBody(AX_ELEMENT* pzBody, double dThreshold);
// Form 0 ",,volume id,position,volume"; forms 1 and 2 with the
// identification of the shell's volume. 12 the volume.
int ck_WriteLogShellSmallVolume(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
