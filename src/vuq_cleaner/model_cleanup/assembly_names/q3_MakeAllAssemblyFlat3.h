// Flattening of the occurrence trees of the format-3 model: every part
// occurrence becomes a transformed part of its own (at the top, or under
// one new assembly in mode 5), the instances are re-pointed at transformed
// copies while the structure stays (mode 8), or everything is combined into
// one part (modes 4 and 6). Modes 2, 3, 7 and 9 are refused.
#ifndef Q3_MAKE_ALL_ASSEMBLY_FLAT3_H
#define Q3_MAKE_ALL_ASSEMBLY_FLAT3_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmComponent;
}

// The display and colour options from INSTANCE_ATTR_TO_ELEM (bits 1, 0).
int q3_MakeAllAssemblyFlat(int iMode);
int q3_MakeAllAssemblyFlat2(int iMode, int bDisplayOption, int bColorOption);
// 0, or 99 after a record under the function's name.
int q3_MakeAllAssemblyFlat3(int iMode, int bDisplayOption, int bColorOption, int bOverwrite, int bIsSet);

// One assembly component flattened into one part component that takes its
// place; 0 also for a part (the result is then left alone), 99 on failure.
// ppzResult may be null.
int q3_MakeComponentFlat(mox::KxmComponent* pzComponent, int bDisplayOption, int bColorOption, int bOverwrite,
                         int bIsSet, mox::KxmSmartPtr<mox::KxmComponent>* ppzResult);

#endif
