// Recalculation of the faces of trimmed surfaces marked as deviating too far
// from the surface they had in the source model; the mark goes once every
// face was dealt with.
#ifndef AX_RECALC_SRF_LARGE_DEVIATION_FROM_ORG_ALL_H
#define AX_RECALC_SRF_LARGE_DEVIATION_FROM_ORG_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include <cstdint>

// The body entry for every loaded body of the current model. 0, or the
// walk's own failure code.
int ax_RecalcSrfLargeDeviationFromOrgAll(int bRestrict);
// Every trimmed surface of the body. 0; 1 null body; 11 the walk; 99.
int ax_RecalcSrfLargeDeviationFromOrgInBody(AX_ELEMENT* pzBody, int bRestrict);
// {restrict}: the faces of a marked trimmed surface recalculated with
// RECALC_ILLEGAL_SURFACE 1 (restricted) or 33 for the call. The faces are
// taken by id before the first recalculation and looked up again before
// each, as recalculation may divide or replace faces. The mark stays when
// a face fails. 0 (also unmarked); 1 null data; 11 the mark; 12 the faces;
// 13 a face refused or failed (also a forbid-change face); 14 a face id;
// 15 deleting the mark; 99.
int st_RecalcSrfLargeDeviationFromOrg(AX_ELEMENT* pzTSur, int64_t lData);

// The healing step: runs while RECALC_SRF_LARGE_DEVIATION_FROM_ORG is
// non-zero, restricted when it is 2.
int Exec_RecalcSrfLargeDeviationFromOrgAll(const HealStepTarget& zTarget);

#endif
