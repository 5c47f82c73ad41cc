// Tracing the loop of one new face along seam edges and the old face's
// loops.
#ifndef SM_TRACE_SEAM_LOOP_H
#define SM_TRACE_SEAM_LOOP_H

#include "vuq_seam/sm_SeamInfo.h"

// Where the trace stands: on a seam (pzSeam, iDir 1 start to end, 2
// backwards) or on an edge of an old loop (pzSeam null, pzOldUvc its
// uv-curve).
typedef struct SM_TRACE_POSITION {
    SM_SEAM_INFO* pzSeam;
    int iDir;
    AX_ELEMENT* pzOldLoop;
    AX_ELEMENT* pzEdge;
    int iUvDir;    // direction flag of the edge in the new loop, 1 or -1
    int iBndFlag;  // boundary flag of the new uv-curve
    AX_ELEMENT* pzOldUvc;
    AX_ELEMENT* pzBegin;  // vertex where the edge begins in the walk
    AX_ELEMENT* pzEnd;    // and where it ends
} SM_TRACE_POSITION;

// Finish flag 0 -> 1, 1 -> 2, 2 -> 1, 3 -> 3 (both traced). 0; 1 null info.
int sm_GetNextSeamSearchDir(const SM_SEAM_INFO* pzInfo, int* piDir);
// 0 -> iDir; 1 -> 3 for direction 2; 2 -> 3 for direction 1. 10, 20
// "already set finish flag !"; 30 "invalid argument !".
int sp_SetFinishFlag(int iDir, SM_SEAM_INFO* pzInfo);
// 1 when direction iDir of the seam is traced already.
int sp_IsSeamDirectionTraced(int iDir, const SM_SEAM_INFO* pzInfo);
void sp_SetCurrentFromSeamInfo(SM_SEAM_INFO* pzInfo, int iDir, SM_TRACE_POSITION* pzPos);
// The position after pzPos. 0; 20, 30, 40 the searches (60 "can't find
// next edge in loop !", 70 "can't find next uvc in loop !", 100, 120
// "can't find correctly !" inside them).
int sp_SearchNextPointer(SM_SEAM_INFO_LIST* pzList, SM_TRACE_POSITION* pzPos);

// A uv-curve of the edge on the trimmed surface, appended to the loop. 0;
// 30 the uv-curve; 40 appending.
int sp_AddEdgeToNewLoop(AX_ELEMENT* pzTSur, AX_ELEMENT* pzLoop, AX_ELEMENT* pzEdge, int iUvDir, int iBndFlag,
                        AX_ELEMENT** ppzUvc);

// The loop of pzNewFace from the seam in direction iDir. 0; 100 "invalid
// argument !"; 210, 220 the loop; 310 adding an edge; 320 finish flag; 330
// next position; 340 "the loop does not close".
int sp_TraceOneLoopMakeLoop(SM_SEAM_INFO* pzInfo, int iDir, SM_SEAM_INFO_LIST* pzList, AX_ELEMENT* pzNewFace,
                            AX_ELEMENT* pzTSur);

// One new face on the old face's trimmed surface, in the old face's shell
// with its direction, with its non-assembly attributes and the traced loop.
// A failure past the copy deletes the new face. 0; 10 null info; 110
// trimmed surface; 140 trimmed face; 150 shell; 170 direction; 210 copy;
// 215 attributes; 220 trimmed face; 240 the loop.
int sm_TraceSeamLoop(AX_ELEMENT* pzFace, SM_SEAM_INFO* pzInfo, int iDir, SM_SEAM_INFO_LIST* pzList,
                     AX_ELEMENT** ppzNewFace);

#endif
