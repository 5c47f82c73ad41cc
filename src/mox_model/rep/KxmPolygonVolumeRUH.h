// The owning relation of a polygon volume to its polygon faces, named here
// so that the face can embed its hook before the volume's header is read.
#ifndef KXM_POLYGON_VOLUME_RUH_H
#define KXM_POLYGON_VOLUME_RUH_H

#include "mox_model/brep/KxmRUH1ToN.h"

namespace mox {

class KxmPolygonFace;
class KxmPolygonVolume;
struct KxmRUHObserverForBackNet;

// Volume -> faces; the list holds one reference on each face.
typedef KxmRUH1ToN<KxmPolygonVolume, KxmPolygonFace, KxmRUHObserverForBackNet, KXM_RUH_OWNING>
    KxmPolygonVolumeFaceListRUH;
// The volume hook of a face.
typedef KxmPolygonVolumeFaceListRUH::Member KxmPolygonFaceVolumeRUH;

} // namespace mox

#endif
