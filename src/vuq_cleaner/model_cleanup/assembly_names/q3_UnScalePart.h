// The scale of the occurrence instances of the format-3 model moved into
// the comp reps: afterwards every "$Xform" is a rigid motion and every comp
// rep is scaled by the product of the scales on its path, copied once per
// distinct accumulated scale.
#ifndef Q3_UN_SCALE_PART_H
#define Q3_UN_SCALE_PART_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmOccInst;
}

// 0 (also when nothing is scaled); 99 with the failure logged.
int q3_UnScalePart();

// The scale of the instance's "$Xform", 1 without one. Throws when its
// last row is off 0 0 0 1 by 1e-6 or more. The instance is not written.
double st_GetScale(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst);
// The 3x3 block divided by dScale, the translation multiplied by the
// parent's accumulated scale; nothing without "$Xform". Throws "Invalid
// Matrix" for a scale below the zero tolerance.
void st_UnscaleInstance(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst, double dScale, double dParentScale);

#endif
