// The repairs of one check's findings: each check-error attribute of the
// check id in a body handed to a repair function, in list order. A repair
// may delete elements and with them later attributes of the list; those
// are skipped, because every attribute is found again by its id before its
// repair runs. Nothing is pushed on the error stack: the caller logs.
#ifndef AX_SCAN_ERROR_IN_BODY_H
#define AX_SCAN_ERROR_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Its result is not looked at by the scan.
typedef int (*AX_CHECK_ERROR_REPAIR)(AX_ELEMENT* pzAttr);

// 0 also when the check is switched off (nothing called); 1 the check's
// switch cannot be read; 2 the attributes cannot be listed; 3 their ids
// find no memory; 4 null repair function.
int ax_ScanErrorInBody(AX_ELEMENT* pzBody, int iCheckId, AX_CHECK_ERROR_REPAIR pfRepair);

#endif
