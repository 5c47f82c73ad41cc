// What the log lines of the loop-crossing records (112, 220) name: the face
// of the first UV curve's loop and the edges of both UV curves, with their
// ids.
#ifndef ST_LOOP_PAIR_LOG_IDS_H
#define ST_LOOP_PAIR_LOG_IDS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

struct StLoopPairLogIds {
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    int32_t iFace = 0;
    int32_t aiEdge[2] = {0, 0};
};

// 0; 12 the loop of the first UV curve; 13 its face; 14 the face's id; 15
// a UV curve's edge; 16 its id (each pushed under acName).
int st_GetLoopPairLogIds(const char* acName, AX_ELEMENT* const apzUvc[2], StLoopPairLogIds* pzIds);

#endif
