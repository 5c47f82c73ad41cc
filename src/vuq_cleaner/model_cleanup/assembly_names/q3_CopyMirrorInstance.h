// Mirrored occurrence instances of the format-3 model replaced by mirrored
// copies of their content: afterwards no "$Xform" is left-handed, and a
// comp rep shown both plainly and mirrored is split into a plain clone and
// the mirrored comp rep.
#ifndef Q3_COPY_MIRROR_INSTANCE_H
#define Q3_COPY_MIRROR_INSTANCE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmOccInst;
}

// 0 (also when nothing is mirrored); 99 with the failure logged.
int q3_CopyMirrorInstance();

// The handedness of the instance's "$Xform" (1, 0 degenerate, -1
// mirrored); 1 without one. Throws "! pzInst.IsNull()".
int st_GetInstSystemType(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst);
// "$Xform" (the identity when missing) by S from the left and/or the
// right, written back.
void st_SetInstMirroredMatrix(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst, bool bFromLeft, bool bFromRight);

#endif
