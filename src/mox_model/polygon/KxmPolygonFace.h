// One face of a polygon volume: a plain element (not a comp-rep child)
// that names one polygon group of the volume's polygon set and reaches its
// scope only through the volume.
#ifndef KXM_POLYGON_FACE_H
#define KXM_POLYGON_FACE_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmPolygonVolumeRUH.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmPolygonVolume;

class KxmPolygonFace : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmPolygonFace)

    KxmPolygonFace();
    // Leaves the volume quietly.
    ~KxmPolygonFace() override;

    // ---- Overrides ----
    // The element part, then the group index as a compact size.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    bool CanHavePersistId() const override;
    // The volume's owner scope; null while the face is in no volume.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Leaves the volume with notifications, then the element part.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;

    // The 1-based polygon group of the volume's set; written by the volume.
    uint64_t GetPolygonGroupIndex() const { return m_nPolygonGroupIndex; }
    void SetPolygonGroupIndexForMoxInternalUse(uint64_t nIndex) { m_nPolygonGroupIndex = nIndex; }

    // The volume, not counted; null while the face is in no volume.
    KxmPolygonVolume* GetPolygonVolumePointer() const;
    KxmPolygonFaceVolumeRUH& GetVolumeRUHForMoxInternalUse() { return m_zVolumeRUH; }

private:
    KxmPolygonFaceVolumeRUH m_zVolumeRUH;
    uint64_t m_nPolygonGroupIndex;
};

using KxmPolygonFacePtr = KxmSmartPtr<KxmPolygonFace>;

} // namespace mox

#endif
