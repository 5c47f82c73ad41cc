// Whether a shell is closed, from its stored open/closed flag (0 open, 1
// closed, else unknown) or from its topology, and whether its faces are
// oriented consistently across their shared edges.
#ifndef AX_IS_CLOSED_SHELL_H
#define AX_IS_CLOSED_SHELL_H

#include "hdr/ax_ElementRecord.h"

// ax_GetShellFlag with computation enabled.
int ax_IsClosedShell(AX_ELEMENT* pzShell, int* pbClosed);
// The stored flag; when unknown, 0 unless bCompute, then the topology's
// answer, which is stored. 0; 1 null output ("NULL pointer"); 2 flag
// unreadable; 5 topological test; 6 storing the flag.
int ax_GetShellFlag(AX_ELEMENT* pzShell, int bCompute, int* pbClosed);
// 1 when every non-degenerate edge of the shell's faces has exactly two
// uv-curves on faces of the shell, else 0; nothing stored. 0; 99 (the flag
// is then -1).
int ax_IsClosedShellFromTopology(AX_ELEMENT* pzShell, int* pbClosed);
// *pbInconsistent 1 when two face uses run through an edge in the same
// sense; *pbNonManifold and *pbOpen (may be null) are only ever set to 1:
// an edge of more than two, or of fewer than two, face uses in the shell.
// 0; 1 null output; 11 edge collection; 21 an edge's uv-curves; 25 the
// face-use lookup; 26 the consistency test.
int ax_CheckFaceDirectionConsistencyInShell(AX_ELEMENT* pzShell, int* pbInconsistent, int* pbNonManifold,
                                            int* pbOpen);

#endif
