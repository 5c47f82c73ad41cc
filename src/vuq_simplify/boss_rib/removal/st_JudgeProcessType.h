// 0 when both uv-curves lie in one loop, 1 when in different loops. Errors
// are logged and raised again.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_JUDGE_PROCESS_TYPE_H
#define ST_JUDGE_PROCESS_TYPE_H

#include "hdr/ax_ElementRecord.h"

int st_JudgeProcessType(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1);

#endif
