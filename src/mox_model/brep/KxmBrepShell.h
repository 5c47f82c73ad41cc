// A shell of a B-rep volume: an ordered ring of trimmed faces. The volume
// holds the shell, the shell holds its trimmed faces; a shell reaches its
// representation through its volume or, once indexed, its back-net hook.
#ifndef KXM_BREP_SHELL_H
#define KXM_BREP_SHELL_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepTFace;
class KxmBrepVolume;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepShell : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepShell)

    KxmBrepShell();
    // Quietly leaves the back net, releases the trimmed faces and leaves the volume.
    ~KxmBrepShell() override;

    // ---- Overrides ----
    // The open/close state and the two reserved values.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // Tells the plug-in that the shell joined the back net (mementos, schema 50 on).
    void OnPostSerialize(KxmArchive& ar) override;
    void OnPreDeleteThisWithoutThrowEvent() override;
    uint8_t GetObjectTypeCode() const override;
    bool CanHavePersistId() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the trimmed faces, leaves the volume, then the back net.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // The back net's scope, else the volume's, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;

    // ---- Trimmed faces ----
    void AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    // Before pzPos (null: at the end). A face in no shell gains a reference;
    // one of another shell moves with the reference it has.
    void InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    bool IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const;
    void RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    void RemoveAllTFace();
    void SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    KxmReadableRUH1ToN<KxmBrepShellTFaceListRUH> GetTFaceList() const
    {
        return KxmReadableRUH1ToN<KxmBrepShellTFaceListRUH>(m_zTFaceListRUH);
    }

    // ---- Up ----
    KxmSmartPtr<KxmBrepVolume> GetVolume() const;
    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // -1 not known, 0 closed, 1 open (the element layer maps its own encoding).
    int32_t GetOpenCloseForVuqInternalUse() const { return m_iOpenClose; }
    void SetOpenCloseForVuqInternalUse(int32_t iState);
    // Archived unchanged; index 0 or 1.
    int32_t GetReservedForVuqInternalUse(int iIndex) const;
    void SetReservedForVuqInternalUse(int iIndex, int32_t iValue);
    // Index 0 or 1; never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmBrepShellVolumeRUH& GetVolumeRUHForMoxInternalUse() { return m_zVolumeRUH; }
    const KxmBrepShellVolumeRUH& GetVolumeRUHForMoxInternalUse() const { return m_zVolumeRUH; }
    KxmBrepShellTFaceListRUH& GetTFaceListRUHForMoxInternalUse() { return m_zTFaceListRUH; }
    const KxmCompRepBackNetRUH& GetBackNetRUHForMoxInternalUse() const { return m_zBackNetRUH; }

private:
    KxmBrepShellVolumeRUH m_zVolumeRUH;
    KxmBrepShellTFaceListRUH m_zTFaceListRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    // -1 not known, 0 closed, 1 open.
    int32_t m_iOpenClose;
    int32_t m_aiReserved[2];
    int32_t m_aiUserValue[2];
};

using KxmBrepShellPtr = KxmSmartPtr<KxmBrepShell>;

} // namespace mox

#endif
