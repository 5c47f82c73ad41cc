// Removal of what face deletions leave behind: shells without face uses and
// volumes without shells.
#ifndef AX_DELETE_EMPTY_VOLUME_AND_SHELL_IN_BODY_H
#define AX_DELETE_EMPTY_VOLUME_AND_SHELL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// Empty shells first, then empty volumes, so that a volume whose shells
// were all empty goes in the same call. A shell or volume that cannot be
// checked or deleted is reported and the walk goes on. 0; the code of the
// walk that failed (a failed shell walk skips the volumes).
int ax_DeleteEmptyVolumeAndShellInBody(_AX_BODY* pzBody);

#endif
