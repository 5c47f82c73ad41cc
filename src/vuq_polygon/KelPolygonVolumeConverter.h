// Polygon volumes converted in place between the default polygon set (its
// display values on the volume's faces) and the mesh polygon set (the same
// values as numbers on every polygon).
#ifndef KEL_POLYGON_VOLUME_CONVERTER_H
#define KEL_POLYGON_VOLUME_CONVERTER_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmPolygonVolume;
}

namespace vuq {

// Mesh polygon attributes: 0 layer, 1 display, 2 pick, 3 transparency, 4
// legacy colour id; -1 when the face had none.
class KelPolygonVolumeConverter {
public:
    virtual ~KelPolygonVolumeConverter() = default;
    // The mesh set is built whole before the default set and the faces go;
    // a failure leaves the volume as it was. Raises on failure.
    void ConvertDefaultPolygonSetToMeshNPolygonSet(const mox::KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume);
    // One face per distinct (colour, layer, pick, display, transparency).
    void ConvertMeshNPolygonSetToDefaultPolygonSet(const mox::KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume);
};

} // namespace vuq

#endif
