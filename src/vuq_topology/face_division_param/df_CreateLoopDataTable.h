// The UV-curve lists that face division works on: one loop's UV curves in
// loop order, the table of a face's loops and the loops of a future face.
// The records refer to the UV curves; they own only their arrays.
#ifndef DF_CREATE_LOOP_DATA_TABLE_H
#define DF_CREATE_LOOP_DATA_TABLE_H

#include "hdr/ax_ElementRecord.h"

struct DF_LOOP_DATA {
    AX_ELEMENT* loop;       // the loop the record was built from, or null
    int numuvc;
    int maxuvc;
    AX_ELEMENT** uv_table;  // loop order, from the loop's first UV curve
    int numint;             // crossings with the dividing line; negated once consumed
};

struct DF_FACE_DATA {
    int numloop;
    int maxloop;
    DF_LOOP_DATA** loop_data;  // outer loop first; empty slots null
};

// The table of the face's loops in face order (entry 0 the first loop).
// On return *pnLoop is the loop count and *pppzTable the (perhaps partly
// built) array, which the caller frees entry by entry with df_FreeLoopData
// and then with ax_free. 0; 1 "No loop in the face"; 2 "First loop is
// NULL"; else the failing callee's code.
int df_CreateLoopDataTable(AX_ELEMENT* pzFace, int* pnLoop, DF_LOOP_DATA*** pppzTable);

// The loop's UV curves in a new array of twice their count (room for the
// pieces edge breaking adds). 0; -1 "No UVC in the loop"; 1 "no uv geom"
// (compute precise UV curves and call again); 11 to 15 the failing read or
// allocation. On failure *pnUvc and *pnMax are 0 and *pppzTable null, so
// nothing is left to free.
int df_CreateUvCurveTableInLoop(AX_ELEMENT* pzLoop, int* pnMax, int* pnUvc, AX_ELEMENT*** pppzTable);

// 0; 1 allocation failed (nothing handed out).
int df_AllocateLoopData(int nCapacity, DF_LOOP_DATA** ppzData);
// Appends, doubling the capacity when full. 0; 1 it cannot grow (unchanged).
int df_AddUVcpLoopData(AX_ELEMENT* pzUvc, DF_LOOP_DATA** ppzData);
// Frees the record and clears the pointer; null ignored.
void df_FreeLoopData(DF_LOOP_DATA** ppzData);

int df_AllocateFaceData(int nCapacity, DF_FACE_DATA** ppzData);
// Appends a copy (same capacity and UV curves, loop null, numint 0). 0; 1.
int df_AddLoopDataToFaceData(const DF_LOOP_DATA* pzLoopData, DF_FACE_DATA* pzFaceData);
void df_FreeFaceData(DF_FACE_DATA** ppzData);
void df_ReverseUvcTable(int n, AX_ELEMENT** apzUvc);

#endif
