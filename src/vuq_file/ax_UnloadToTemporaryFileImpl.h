// Unloading a component representation into a temporary file, dispatched
// by its type: a B-rep ("brep") or a polygon representation ("PolygonRep").
#ifndef AX_UNLOAD_TO_TEMPORARY_FILE_IMPL_H
#define AX_UNLOAD_TO_TEMPORARY_FILE_IMPL_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KutVersionInfo.h"

namespace mox {
class KxmCompRep;
}

// A comp rep that is unloaded already stays as it is (0). A loaded one
// that kept the data it was loaded from (KxmCompRep::
// StoreBrepDataAfterLoading) is written again by data of the same kind.
// The writers of the neutral formats are not part of the kernel yet: a
// comp rep without such data is refused ("no temporary-file writer for
// the version", 2) and stays loaded. 1 null comp rep; 99 ("invalid
// CompRepType" for another type, or another failure).
int ax_UnloadToTemporaryFileImpl(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                 const KutVersionInfo& zVersion);

#endif
