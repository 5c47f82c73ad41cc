// Private to the volume accessors: the volume behind a handle.
#ifndef ST_VOLUME_ACCESS_H
#define ST_VOLUME_ACCESS_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmBrepVolume;
}

namespace st_volume {

// The volume of a handle; null for null and for a header whose object is
// gone; raises "Invalid Type" for another kind.
mox::KxmSmartPtr<mox::KxmBrepVolume> VolumeOf(AX_ELEMENT* pzVolume);
// The same, raising "NULL pointer" where there is no volume.
mox::KxmSmartPtr<mox::KxmBrepVolume> VolumeOrRaise(AX_ELEMENT* pzVolume);

} // namespace st_volume

#endif
