// The extension of a face's surface to a shell lives with the shell
// extension; this name stays for its callers here.
#ifndef AX_EXTEND_SURFACE_TO_SHELL_H
#define AX_EXTEND_SURFACE_TO_SHELL_H

#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"

#endif
