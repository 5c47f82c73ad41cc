// The log lines of a group record of identical elements: a head line with
// the member count, then one line per member; the face groups stand on one
// comma-separated line.
#ifndef ST_WRITE_LOG_DUPLICATE_GROUP_H
#define ST_WRITE_LOG_DUPLICATE_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

struct StDuplicateGroupLog {
    const char* acName;
    int (*pfGetInfo)(AX_ELEMENT*, int*, AX_ELEMENT***);
    int32_t iHead;
    const char* acHead;
    int32_t iMember;
    const char* acMember;
    int iMemberKeepNewLine;
    bool bVolume;      // a member's line also names its volume
    const char* acEnd; // written after the members (null: nothing)
};

int st_WriteLogDuplicateGroup(const StDuplicateGroupLog& zLog, AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
