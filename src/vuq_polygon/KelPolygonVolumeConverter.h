// Polygon volumes converted in place between the default polygon set (its
// display values on the volume's faces) and the mesh polygon set (the same
// values as numbers on every polygon), and the polygon volumes of a comp rep
// combined into one.
#ifndef KEL_POLYGON_VOLUME_CONVERTER_H
#define KEL_POLYGON_VOLUME_CONVERTER_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
class KxmPolygonVolume;
} // namespace mox

namespace vuq {

// Mesh polygon attributes: 0 layer ("$Layer"), 1 display ("$Display"),
// 2 pick ("$Pick"), 3 transparency and 4 legacy colour id ("$Color"); -1
// when the face has none; 5 to 7 unused (0). A mesh polygon goes back into
// one face per distinct (colour, layer, pick, display, transparency); a
// negative value sets nothing.
//
// Every member raises on failure, logged under its own name.
class KelPolygonVolumeConverter {
public:
    virtual ~KelPolygonVolumeConverter() = default;
    // The mesh set is built whole before the default set and the faces go;
    // a failure leaves the volume as it was.
    void ConvertDefaultPolygonSetToMeshNPolygonSet(const mox::KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume);
    // A failure after the set was replaced leaves the new set and the faces
    // made so far.
    void ConvertMeshNPolygonSetToDefaultPolygonSet(const mox::KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume);

    // All volumes of the comp rep with a default or a mesh set, in scope
    // order (default sets first), appended into one new volume with a
    // default set that replaces them; null (the comp rep unchanged) when
    // there are none. Normals are kept only when every set has one per
    // vertex. The new volume is complete before any old one is deleted; on
    // a failure before that it is deleted again and the old ones stay.
    mox::KxmSmartPtr<mox::KxmPolygonVolume> CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(
        const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
    // The same, the new volume in the mesh form.
    mox::KxmSmartPtr<mox::KxmPolygonVolume> CombinePolygonVolumeInCompRepToOneWithMeshNPolySet(
        const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
};

} // namespace vuq

#endif
