// The neighbourhood of one vertex gathered for a recomputation of its point:
// the edge table (one row per non-degenerate edge end at the vertex) and the
// face table (one row per face around it). "Old" values describe the
// vertex's current point, "new" ones a candidate point (filled by the gap
// checks). Each table is one block of header and rows; the edge rows' face
// relations are blocks of their own. The builders' caller owns the tables
// and frees them with the free functions below.
#ifndef PT_VERTEX_TABLES_H
#define PT_VERTEX_TABLES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct PT_EDGE_ROW {
    AX_ELEMENT* pzEdge;
    int32_t iConnection;    // 1 the edge starts at the vertex, 2 it ends there; -1 unfilled
    AX_ELEMENT* pzCurve;    // the edge's curve element
    int32_t* piFaceRel;     // k, then k face-table rows the edge bounds; null without uv-curves
    double adNear[3];       // nearest point on the curve (current, then candidate point)
    double dOldGap;
    double dNewGap;
};

struct PT_EDGE_TABLE {
    int32_t n;
    double dOldMax;
    double dNewMax;
    PT_EDGE_ROW* azRow;     // n rows, in the same block
};

struct PT_FACE_ROW {
    AX_ELEMENT* pzFace;
    AX_ELEMENT* pzSurface;  // surface element of the face's trimmed surface
    double u, v;            // nearest surface point of the current point
    double uNew, vNew;      // of the candidate point
    double adNear[3];       // nearest surface point of the current point
    double dOldGap;
    double dNewGap;
    int32_t iSeamU;
    int32_t iSeamV;
};

struct PT_FACE_TABLE {
    int32_t n;
    double dOldMax;
    double dNewMax;
    PT_FACE_ROW* azRow;
};

// Rows cleared, connections -1. 0; 1 "no. of edges is too small." (n <= 0);
// 2 allocation failed.
int pt_alcetb(int n, PT_EDGE_TABLE** ppzTable);
// 0; 1 "no. of faces is too small."; 2 allocation failed.
int pt_alcftb(int n, PT_FACE_TABLE** ppzTable);

// Each row's face relation, then the block; *ppzTable nulled. Null is fine.
void pt_FreeEdgeTable(PT_EDGE_TABLE** ppzTable);
void pt_FreeFaceTable(PT_FACE_TABLE** ppzTable);

#endif
