// The log lines of checks 201 and 202, shared: a record's blocks read, and
// per related UV curve its edge and face ids (form 2: the first UV curve
// only).
#ifndef ST_UV3D_LOG_H
#define ST_UV3D_LOG_H

#include "hdr/ax_ElementRecord.h"

#include <functional>

struct StUv3dLogLine {
    AX_ELEMENT* pzUvc = nullptr;
    long lEdgeId = 0;
    long lFaceId = 0;
    int iForm = 0;
    const char* acEdgeIdent = ""; // forms 1 and 2
    const char* acFaceIdent = "";
};

// Calls pfLine for each related UV curve k with its index; pfLine writes
// the line and answers 0 or its code. The record is read by the caller; the
// codes of the ids and identifications are those of the writers.
int st_WriteUv3dLines(const char* acName, int nUvc, AX_ELEMENT* const* apzUvc,
                      const std::function<int(int, const StUv3dLogLine&)>& pfLine);

#endif
