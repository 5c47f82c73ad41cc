// A polygon volume: a comp-rep child element that owns one polygon set
// (default, mesh-N or triangle set) and an ordered ring of polygon faces,
// each naming a polygon group of that set.
#ifndef KXM_POLYGON_VOLUME_H
#define KXM_POLYGON_VOLUME_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmPolygonVolumeRUH.h"
#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmCompRep;
class KxmDefaultPolygonSet;
class KxmElementMap;
class KxmMeshNPolygonSet;
class KxmModelSession;
class KxmPolygonFace;
class KxmPolygonSet;
class KxmTriangleSet;

class KxmPolygonVolume : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmPolygonVolume)

    // The kind of the polygon set.
    enum PolygonSetType : int32_t { NULL_TYPE = -1, DEFAULT_TYPE = 0, MESH_N_TYPE = 1, TRIANGLE_TYPE = 2 };

    KxmPolygonVolume();
    // Releases the faces and destroys the set; failures are logged, never thrown.
    ~KxmPolygonVolume() override;

    // ---- Overrides ----
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // Validates a triangle set's sections after a memento or a schema-50 read.
    void OnPostSerializeRelations(KxmArchive& ar) override;
    // Deletes the faces, the set, then leaves the scope.
    void OnDeleteElement() override;
    void OnTransform(double dZeroTol, const double* adTransform) override;
    KxmSmartPtr<KxmCompRepChildElement> OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                          KxmElementMap* pzCloneListener) override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    // The faces in ring order.
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;

    // ---- The polygon set ----
    // Each replaces the set (and drops the faces) by a new empty one and
    // returns it; the volume owns it.
    KxmDefaultPolygonSet* InitializePolygonSetByDefaultPolygonSet(int32_t eMode1, int32_t eMode2);
    KxmMeshNPolygonSet* InitializePolygonSetByMeshNPolygonSet(int32_t eMode);
    KxmTriangleSet* InitializePolygonSetByTriangleSet();
    // Ownership of the set passes to the volume. A default set keeps the
    // faces; the other kinds drop them.
    void ReplacePolygonSetByDefaultPolygonSet(KxmDefaultPolygonSet* pzSet);
    void ReplacePolygonSetByMeshNPolygonSet(KxmMeshNPolygonSet* pzSet);
    void ReplacePolygonSetByTriangleSet(KxmTriangleSet* pzSet);
    // Destroys the set and removes all faces.
    void DeletePolygonSet();
    // Mutable access: each marks the volume changed and announces a shape
    // change; null when the set is of another kind.
    KxmDefaultPolygonSet* GetDefaultPolygonSet();
    KxmMeshNPolygonSet* GetMeshNPolygonSet();
    KxmTriangleSet* GetTriangleSet();
    // Without side effects.
    KxmPolygonSet* GetPolygonSet() const { return m_pzPolygonSet; }
    const KxmTriangleSet* GetTriangleSetReadOnly() const;
    int32_t GetPolygonSetType() const { return m_ePolygonSetType; }

    // ---- Faces ----
    // While the flag is 0 the set must exist and know the group.
    KxmSmartPtr<KxmPolygonFace> CreateFace(uint64_t nGroupIndex);
    uint64_t GetFaceCount() const { return m_zFaceListRUH.GetSize(); }
    // In ring order.
    std::vector<KxmSmartPtr<KxmPolygonFace>> CollectFaces() const;
    KxmPolygonVolumeFaceListRUH& GetFaceListRUHForMoxInternalUse() { return m_zFaceListRUH; }

    // ---- Conversions ----
    // A triangulated default or mesh-N set becomes a triangle set; the faces go.
    void ConvertToTriangleSetType();
    // A triangle set becomes a default set; the faces stay.
    void ConvertTriangleSetTypeToDefaultPolygonSetType();

    // ---- Copies and transformation ----
    // In the session's family (the volume's own when null); in no scope.
    KxmSmartPtr<KxmPolygonVolume> Duplicate(const KxuRefCountPtr<KxmModelSession>& pzSession,
                                            KxmElementMap* pzCloneListener);
    void Transform(double dZeroTol, const double* adTransform);

    // Non-zero only for a placeholder whose set is not loaded.
    int32_t GetUnloadedFlagForMoxInternalUse() const { return m_iUnloadedFlag; }
    void SetUnloadedFlagForMoxInternalUse(int32_t iFlag) { m_iUnloadedFlag = iFlag; }

private:
    void InstallPolygonSet(KxmPolygonSet* pzSet, int32_t eType);
    void DeletePolygonSetImpl();
    void DeletePolygonSetImplForSerialize();
    void RemoveAllFaces();
    void SerializeContentsCurrent(KxmArchive& ar);
    void SerializeContentsMoxLibVersion1(KxmArchive& ar);
    void ReadDefaultPolygonSet(KxmArchive& ar);
    // A mesh-N set, stored in the default form, comes back as a mesh-N set.
    void ReadMeshNPolygonSet(KxmArchive& ar);
    bool IsCurrentForm(KxmArchive& ar) const;
    // The delayed step of a triangle set's relations (its section objects).
    static void SerializeTriangleSetRelations(void* pData, KxmArchive& ar);
    static KxmSmartPtr<KxmCompRepChildElement> CreateCloneIntoImpl(KxmPolygonVolume* pzSource,
                                                                   const KxmSmartPtr<KxmPolygonVolume>& pzDest,
                                                                   KxmElementMap* pzCloneListener);

    KxmPolygonVolumeFaceListRUH m_zFaceListRUH;
    int32_t m_ePolygonSetType;
    KxmPolygonSet* m_pzPolygonSet;
    int32_t m_iUnloadedFlag;
};

using KxmPolygonVolumePtr = KxmSmartPtr<KxmPolygonVolume>;

// Creates a volume in the owner's family and adds it to the owner's scope.
KxmSmartPtr<KxmPolygonVolume> MogCreatePolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner);

// Polygon sets are archived only inside their volume: these always fail "0".
KxmArchive& operator<<(KxmArchive& ar, KxmPolygonSet* pzSet);
KxmArchive& operator>>(KxmArchive& ar, KxmPolygonSet*& pzSet);

} // namespace mox

#endif
