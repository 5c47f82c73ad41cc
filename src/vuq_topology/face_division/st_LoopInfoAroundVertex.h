// The loops that pass through a vertex, seen from the vertex: one record per
// passage, with the curve terminals where the loop arrives and leaves and
// how far they stand off the vertex and each other.
#ifndef ST_LOOP_INFO_AROUND_VERTEX_H
#define ST_LOOP_INFO_AROUND_VERTEX_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// One passage of a loop through the vertex; from ax_calloc, owned by the
// record table that holds it.
struct LOOP_INFO {
    AX_ELEMENT* pzFace;
    AX_ELEMENT* pzLoop;
    double dGap;                // first point to second point ("Distance2Edges")
    AX_ELEMENT* pzFirstUvc;     // the loop arrives on it
    AX_ELEMENT* pzFirstEdge;
    LOOP_INFO* pzFirstLink;     // the record of another loop on the same edge
    int32_t iFirstEnd;          // 1 start, 2 end, -1 undetermined
    double adFirstPoint[3];     // the first edge's curve at that terminal
    double dFirstDistance;      // first point to the vertex point
    AX_ELEMENT* pzSecondUvc;    // the loop leaves on it
    AX_ELEMENT* pzSecondEdge;
    LOOP_INFO* pzSecondLink;
    int32_t iSecondEnd;
    double adSecondPoint[3];
    double dSecondDistance;
};

// The loops of the uv-curves of the non-degenerate edges at the vertex; a
// loop appears once for every two of its edge terminals at the vertex when
// its face has create status 3, else once. *pppzLoop from ax_calloc (the
// caller frees it), null when *pnLoop is 0. 0; 1 edges; 2 uv-curve counts;
// 3 no room; 4 first uv-curve; 5 loop; 6 face; 7 create status; 8 loop
// edges or next uv-curve; 9 edge vertices.
int CreateLoopTableRelatedToVertex(AX_ELEMENT* pzVertex, int* pnLoop, AX_ELEMENT*** pppzLoop);

// Fills *ppzInfo for passage iOccurrence (0 the first) of the loop through
// the vertex; a record already there is freed first. 0; -1 the loop does
// not pass the vertex that often; otherwise the failing step's code.
int SetLoopInfoData(AX_ELEMENT* pzVertex, AX_ELEMENT* pzLoop, int iOccurrence, LOOP_INFO** ppzInfo);

// The two terminal points of a filled record and its three distances.
int st_SetLoopDistance(AX_ELEMENT* pzVertex, LOOP_INFO* pzInfo);

// One record per entry of the loop table, linked through shared edges. A
// null *pppzInfo gets a new table of nLoop pointers (the caller frees the
// records and the table); an existing one is filled again in place. 0; 1
// (the records and the table are freed).
int CreateLoopInfoData(AX_ELEMENT* pzVertex, int nLoop, AX_ELEMENT** ppzLoop, LOOP_INFO*** pppzInfo);

// Largest gap first; equal gaps keep their order. Always 0.
int SortInfoTableByDistance(int nInfo, LOOP_INFO** ppzInfo);

// Frees the records and the table; *pppzInfo becomes null.
void FreeLoopInfoTable(int nInfo, LOOP_INFO*** pppzInfo);

#endif
