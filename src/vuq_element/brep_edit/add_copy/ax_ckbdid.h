// Owners looked up by id for the creation functions of the id form: bodies
// of the current model, and the trimmed surfaces, shells and loops of the
// current body (of every body while switch 116 CHECK_ALL_INDEX is set).
#ifndef AX_CKBDID_H
#define AX_CKBDID_H

#include "hdr/ax_ElementRecord.h"

// 0 with the body; the code of ax_SearchElementById otherwise (1 null
// output, 11 no body of the id).
int ax_ckbdid(int iId, AX_ELEMENT** ppzBody);
// The searches of ax_cksrid, ax_ckshid and ax_cklpid under the names the
// creation functions know them by.
int ax_SearchTSurById(int iId, AX_ELEMENT** ppzTSur);
int ax_SearchShellById(int iId, AX_ELEMENT** ppzShell);
int ax_SearchLoopById(int iId, AX_ELEMENT** ppzLoop);

#endif
