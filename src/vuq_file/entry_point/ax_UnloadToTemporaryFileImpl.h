// Unloading a component representation into a temporary file, dispatched
// by its type: a B-rep ("brep") or a polygon representation ("PolygonRep").
#ifndef AX_UNLOAD_TO_TEMPORARY_FILE_IMPL_H
#define AX_UNLOAD_TO_TEMPORARY_FILE_IMPL_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KutVersionInfo.h"

#include <cstdint>

namespace mox {
class KxmCompRep;
}

// A comp rep that is unloaded already stays as it is (0). A B-rep comp rep
// goes to ax_UnloadBrepToTemporaryFileImpl. A polygon comp rep that kept
// the data it was loaded from (KxmCompRep::StoreBrepDataAfterLoading) is
// written again by data of the same kind, one without such data by
// ax_UnloadPolygonRepToTemporaryFileImpl (99 for a major version other
// than 3; the comp rep then stays loaded). 1 null comp rep; 99 ("invalid
// CompRepType" for another type, or another failure).
int ax_UnloadToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                 const KutVersionInfo& zVersion);

// A B-rep comp rep unloaded in the version: major 2 as version-2 record
// text (KfiQox2BodyUnloadedData), major 3 as a format-3 B-rep member (with
// the caller's symbol table, or one made from the session's hatching
// patterns). One unloaded already stays as it is. 0; 1 null comp rep; 99
// ("Not supported QOX version" for another major, or the save's failure;
// the comp rep then stays loaded).
int ax_UnloadBrepToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                     const KutVersionInfo& zVersion);
int ax_UnloadBrepToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                     const KutVersionInfo& zVersion,
                                     const mox::KxmPointerSymbolTablePtr& pzSymbolMapper, int32_t iFirstSave);

#endif
