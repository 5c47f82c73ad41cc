// The check run of the check-driven healing over one body: every switched-on
// check under the fixed checking tolerances, with the adjustments the checks
// expect for the source system, and with the tolerances, the special
// tolerances and flags, the extended-surface flag and the target system put
// back afterwards. The findings stay in the body as check-error attributes;
// which elements are visited follows the caller's checked-modify level.
//
// For a source of the CATIA V5 family the checks run for target 117 under
// that target's default switches, which stay set: the caller restores its
// switches itself.
#ifndef CK_CHECK_BODY_H
#define CK_CHECK_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0 when the body is not to be checked or every check ran; 1 null body
// ("NULL input"); the check run's code when it fails (logged); 99 when an
// exception reached the function (logged, everything put back).
int ck_CheckBody(AX_ELEMENT* pzBody);

#endif
