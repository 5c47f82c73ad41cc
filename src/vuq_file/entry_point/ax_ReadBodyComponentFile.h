// Component files of one part or one assembly read into the version-2
// element form of the current model: a body or an assembly handle.
#ifndef AX_READ_BODY_COMPONENT_FILE_H
#define AX_READ_BODY_COMPONENT_FILE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmComponent;
class KxmModelSession;
} // namespace mox

// A part file into a body; "not supported component type" for another top
// component. 0 or 99 ("ppzBody != 0").
int ax_ReadBodyComponentFile(const char* pcFileName, AX_ELEMENT** ppzBody);
// The flag goes to the component-file reader as its per-element flag.
int ax_ReadBodyComponentFile2(const char* pcFileName, bool bFlag, AX_ELEMENT** ppzBody);
// An assembly file into an assembly; the file's product id sets the source
// and target systems when the model has none. 0 or 99 ("ppzAssembly != 0").
int ax_ReadAssemblyComponentFile(const char* pcFileName, AX_ELEMENT** ppzAssembly);

// The component's first occurrence tree attached to the model and
// converted; the top content must be of the expected type (10 body, 16
// assembly). Throws on failure ("Component file doesn't include
// OccTrees.", "only body or assembly can be loaded by this function.").
AX_ELEMENT* st_AttachOccTreeAndConvertToQox2(mox::KxmModelSession* pzSession,
                                             const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent,
                                             int iExpectedType);

#endif
