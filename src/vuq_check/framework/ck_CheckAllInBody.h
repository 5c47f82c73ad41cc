// The check run over one body: every check category that is switched on
// and not skipped, surface-geometry categories first, the categories over
// several shells or volumes last, each by its check item, which records its
// findings as check-error attributes. Around each category the run writes
// the element counts to the count log (ck_GetCheckTraceFile), reports
// progress in the category's share of the range, and, with the time-limit
// flag set, runs the kernel's time limit; a category that runs out of time
// leaves a cancelled-check record of its id and the run goes on.
//
// One run at a time, on the caller's thread: the progress counters, the
// time-limit flag, the timer and the progress range are process-wide. The
// counters are atomic so that another thread may read them meanwhile.
#ifndef CK_CHECK_ALL_IN_BODY_H
#define CK_CHECK_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 0 every pass ran (a category that failed or ran out of time is logged,
// counted and the run goes on), also for a body that is not to be checked;
// 10 another check run is in progress; 20 the body holds geometry that is
// not finite (NaN, infinite or beyond AX_GEOMETRY_VALUE_BOUND): nothing is
// checked, no line shown, the element named in the error record; 11 a
// switch, 12 a skip switch cannot be read; 30 the surfaces could not be
// extended to their UV curves before pass 1; 31 the pass of an id; 99 a category was interrupted by the user
// (the run stops at once) or an exception reached the run; 90 the run went
// through but an enabled category has no check item built yet (each such
// id logged), so the body is not known to be clean.
int ck_CheckAllInBody(AX_ELEMENT* pzBody);

// The pass of a check id: 0 surface geometry, 2 several shells or volumes,
// 1 the rest. Always 0.
int st_CheckTypeOfPDQItems(int32_t iId, int* piPass);

// The numbers of volumes, faces, edges and vertices of the body. 0; 1, 2,
// 3 or 4 when one of them cannot be had (aiCount then unchanged).
int st_CountElementNum(AX_ELEMENT* pzBody, int32_t aiCount[4]);

// Marks the curve of every edge of the body rational. 0; 5 the edges
// cannot be listed; 11 an edge's curve; 13 the flag cannot be set.
int st_SetEdgesRationalFlag(AX_ELEMENT* pzBody);

// The progress of the run: enabled categories, categories begun, the id
// running; -1 each while no run is in progress. Each output may be null.
void ck_GetCheckProgressInfo(int* pnEnabled, int* pnBegun, int* piCurrent);
// The categories of the last run that checked a body which failed (the
// cancelled ones among them) and which ran out of time. Each may be null.
void ck_GetCheckFailureInfo(int* pnFailed, int* pnCancelled);

// Above 0: each category runs under the kernel's time limit (ax_SetTimeLimit).
int ck_SetCheckTimeLimitFlag(int iFlag);
// 0; 1 for a null output.
int ck_GetCheckTimeLimitFlag(int* piFlag);

// Sets the time-limit flag for its life and puts the old one back.
class CkCheckTimeLimitFlagScope {
public:
    explicit CkCheckTimeLimitFlagScope(int iFlag);
    ~CkCheckTimeLimitFlagScope();
    CkCheckTimeLimitFlagScope(const CkCheckTimeLimitFlagScope&) = delete;
    CkCheckTimeLimitFlagScope& operator=(const CkCheckTimeLimitFlagScope&) = delete;

private:
    int m_iSaved;
};

#endif
