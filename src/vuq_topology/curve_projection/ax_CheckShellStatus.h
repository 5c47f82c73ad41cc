// The status of a shell, stored in its open/close flag and returned: 1
// closed; 0 open; -1 not valid: its face uses are not all connected
// (checked on request), or every face of the topologically closed shell has
// an exact duplicate in it, so that it encloses no volume.
#ifndef AX_CHECK_SHELL_STATUS_H
#define AX_CHECK_SHELL_STATUS_H

#include "hdr/ax_ElementRecord.h"

// bCheckConnectivity: shells whose face uses fall apart are -1 at once.
// bCheckClosedness off: the stored state as ax_IsClosedShell reads it
// (computed from the topology and stored when undecided). On: open by
// topology 0; else the duplicate test over the faces, within model
// tolerance 6 (tolerance 0 when 6 is below tolerance 1); an odd face count
// cannot pair off and is closed. The status is -1 until it is known.
// 0; 1 null shell or status ("NULL pointer"); 11, 12, 13 the face uses and
// those connected; 21, 22 the topological test and storing 0; 31 the
// faces; 32 to 35 the tolerances; 36 the duplicate test; 37, 41 storing 1
// and -1; 42 the stored state; 99.
int ax_CheckShellStatus(AX_ELEMENT* pzShell, int bCheckConnectivity, int bCheckClosedness, int* piStatus);

#endif
