// Unsharing the version-2 assembly structure before it is flattened: every
// assembly (and, on request, every body) that several instances show is
// duplicated so that each instance owns its content; and the copy of one
// instance under another parent.
#ifndef AX_UNSHARE_ASSEMBLY_H
#define AX_UNSHARE_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

enum AX_UNSHARE_RC : int {
    AX_UNSHARE_OK = 0,
    AX_COPY_INSTANCE_RC_DATA = 1,      // the instance data could not be copied
    AX_COPY_INSTANCE_RC_PARENT = 2,    // the copy could not join the parent
    AX_UNSHARE_RC_WALK = 21,           // the walk over the child instances
    AX_UNSHARE_RC_NOT_PARENT = 21,     // "input error (not parent)"
    AX_UNSHARE_RC_DUPLICATE_TYPE = 23, // "invalid type of content" while duplicating
    AX_UNSHARE_RC_CONTENT_TYPE = 24,   // "invalid type of content" while unsharing
    AX_UNSHARE_RC_INTERNAL = 99,
};

// A new instance (id below 0: the next free one) of the content under the
// parent with the source's name, placement, layer, display and pick
// values, material colour (the default one when the source has none) and
// non-assembly attributes. A null parent: nothing is made, 0. *ppzNew may
// be null.
int ax_CopyInstance(int32_t iId, AX_ELEMENT* pzSource, AX_ELEMENT* pzParent, AX_ELEMENT* pzContent,
                    AX_ELEMENT** ppzNew);

// Every sub-assembly below the assembly that several instances show gets a
// duplicate for each instance but the one visited; bodies likewise when
// bShareBodies is 0 (a whole-body copy), else they stay shared.
int st_AvoidSharedUnderAsm(AX_ELEMENT* pzAssembly, int bShareBodies);

#endif
