// The check run over one body: every check category that is switched on
// and not skipped, surface-geometry categories first, the categories over
// several shells or volumes last, each by its check item, which records its
// findings as check-error attributes.
//
// So far the categories run without the element-count log, the progress
// sub-ranges and the per-category time limit; the surfaces are not
// extended to their UV curves.
#ifndef CK_CHECK_ALL_IN_BODY_H
#define CK_CHECK_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// 0 every enabled category ran (one that failed is logged and the run goes
// on), also for a body that is not to be checked; 11 a switch, 12 a skip
// switch cannot be read; 30 the surfaces were to be extended to their UV
// curves first (not available yet); 99 a category returned 99 (interrupt or
// an exception); 90 the run went through but an enabled category has no
// check item built yet (each such id logged), so the body is not known to
// be clean.
int ck_CheckAllInBody(AX_ELEMENT* pzBody);

// The pass of a check id: 0 surface geometry, 2 several shells or volumes,
// 1 the rest. Always 0.
int st_CheckTypeOfPDQItems(int32_t iId, int* piPass);

#endif
