// Marks of components cut out of an assembly ("$SplitFromAssm"). A mark
// counts only while the component, a part, sits untransformed and alone
// under exactly one parent assembly; the test then gives that parent.
#ifndef Q3_IS_COMPONENT_SPLIT_FROM_ASSEMBLY_H
#define Q3_IS_COMPONENT_SPLIT_FROM_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmComponent;
}

// 0; 99 when an exception was caught (logged).
int q3_MarkComponentSplitFromAssembly(mox::KxmComponent* pzComp);
int q3_RemoveInfoOfComponentSplitFromAssembly(mox::KxmComponent* pzComp);
// *pbSplit 1 and the parent assembly component (when asked) for a valid
// mark, else 0 and null. 0; 99.
int q3_IsComponentSplitFromAssembly(mox::KxmComponent* pzComp, int* pbSplit, mox::KxmComponent** ppzCompParent);
// Removes every mark of the current model that is not valid. 0; 99.
int q3_RemoveInvalidPropertyOfSplitFromAssembly();

// The same through a body's component. The marker logs a failure and lets
// it go on to the caller.
int ax_MarkBodySplitFromAssembly(_AX_BODY* pzBody);
int ax_RemoveInfoOfBodySplitFromAssembly(_AX_BODY* pzBody);
// With a valid mark *pbSplit 1 and (when asked) the parent assembly's
// element handle. 0; 99.
int ax_IsBodySplitFromAssembly(_AX_BODY* pzBody, int* pbSplit, AX_ELEMENT** ppzAssembly);

#endif
