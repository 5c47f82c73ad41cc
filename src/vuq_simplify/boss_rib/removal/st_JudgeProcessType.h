// How a cut between two uv-curves of a face goes: 0 when both lie in one
// loop (the face falls into pieces), 1 when they lie in different loops
// (two loops become one). Errors are logged and raised again.
#ifndef ST_JUDGE_PROCESS_TYPE_H
#define ST_JUDGE_PROCESS_TYPE_H

#include "hdr/ax_ElementRecord.h"

int st_JudgeProcessType(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1);

#endif
