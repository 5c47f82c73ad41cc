// The small-shell step of duplicate-face cleaning, run on the shells a
// cleaning leaves: a closed shell that carries no volume is removed, an
// open one is left alone. Its record goes through the for-all layer's
// tolerance slot (AX_LIST_VISITOR_WITH_TOL).
#ifndef ST_REMOVE_SMALL_SHELL_H
#define ST_REMOVE_SMALL_SHELL_H

#include "hdr/ax_ElementRecord.h"

// The distance tolerance followed by the two mesh tolerances.
struct KtpSmallShellRecord {
    double dTol;
    double adTolMesh[2];
};

// pRecord is a KtpSmallShellRecord. A null shell is nothing to do. 0; 99
// after any failure (pushed under the step's name).
int st_RemoveSmallShell(void* pRecord, AX_ELEMENT* pzShell);

#endif
