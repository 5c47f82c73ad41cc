// What the log lines of the loop-gap records (with and without UV-3D
// curves) share: the face of the loop, the identifications of face, vertices and edges, the form-2 line
// and the ids of forms 0 and 1. Only the order of the values differs.
#ifndef ST_LOOP_GAP_LOG_H
#define ST_LOOP_GAP_LOG_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"

#include <cstdint>
#include <cstdio>

struct StLoopGapLog {
    int iForm = 0;
    char acFace[AX_IDENTIFICATION_SIZE];
    char acVertex1[AX_IDENTIFICATION_SIZE];
    char acVertex2[AX_IDENTIFICATION_SIZE];
    char acEdge1[AX_IDENTIFICATION_SIZE];
    char acEdge2[AX_IDENTIFICATION_SIZE];
    int32_t iFace = 0;
    int32_t aiVertex[2] = {0, 0};
    int32_t aiEdge[2] = {0, 0};
};

// The codes a caller's failures are pushed with under its name.
struct StLoopGapLogCodes {
    int iFace;   // "ax_GetLoopFace"
    int iFaceId; // "ax_getidx" of the face
    int iIds;    // "ax_getidx" of a vertex or an edge
};

// Fills *pzLog for the record's loop, vertices, edges and gap. *pbLine 0
// when nothing is left to write (form 2 written here, or a form without a
// line); 1 when the caller writes its form-0 or form-1 line.
int st_PrepareLoopGapLog(const char* acName, const StLoopGapLogCodes& zCodes, AX_ELEMENT* pzLoop,
                         AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2], double dGap, FILE* pzFile,
                         StLoopGapLog* pzLog, int* pbLine);

#endif
