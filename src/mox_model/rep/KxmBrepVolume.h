// A B-rep volume: a comp-rep child element bounded by an ordered ring of
// shells, which it holds. It is indexed in its scope's back net.
#ifndef KXM_BREP_VOLUME_H
#define KXM_BREP_VOLUME_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_utility/base/KxuRefCount.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepShell;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepVolume : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepVolume)

    KxmBrepVolume();
    // Releases the attachment, quietly leaves the back net and releases the
    // shells (a shell nobody else holds goes with it).
    ~KxmBrepVolume() override;

    // ---- Overrides ----
    // The volume's own value as a compact 32-bit number.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // Tells the plug-in that the volume joined the back net (mementos,
    // schema 50 on).
    void OnPostSerialize(KxmArchive& ar) override;
    void OnPreDeleteThisWithoutThrowEvent() override;
    uint8_t GetObjectTypeCode() const override;
    // Deletes the shells (and through them their trimmed faces), leaves the
    // back net, then the scope.
    void OnDeleteElement() override;
    bool IsBrepElement() const override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // The scope whose child list holds the volume, or null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;

    // ---- Shells ----
    void AddShell(const KxmSmartPtr<KxmBrepShell>& pzShell);
    // Before pzPos (null: at the end). A shell already here stays where it
    // is; one of another volume moves here with the reference it has.
    void InsertShell(const KxmSmartPtr<KxmBrepShell>& pzPos, const KxmSmartPtr<KxmBrepShell>& pzShell);
    bool IsSetShell(const KxmSmartPtr<KxmBrepShell>& pzShell) const;
    // Releases the volume's reference: a shell nobody else holds goes.
    void RemoveShell(const KxmSmartPtr<KxmBrepShell>& pzShell);
    void RemoveAllShell();
    // Rotates the ring; the cyclic order stays and no change is recorded.
    void SetFirstShellAsRing(const KxmSmartPtr<KxmBrepShell>& pzShell);
    KxmReadableRUH1ToN<KxmBrepVolumeShellListRUH> GetShellList() const
    {
        return KxmReadableRUH1ToN<KxmBrepVolumeShellListRUH>(m_zShellListRUH);
    }

    // ---- Up ----
    // The representation of the owning scope, or null.
    KxmSmartPtr<KxmCompRep, 1> FindBelongingCompRep() const;

    // The value archived with the volume, -1 at construction.
    int32_t GetValueForVuqInternalUse() const { return m_iValue; }
    void SetValueForVuqInternalUse(int32_t iValue) { m_iValue = iValue; }
    // Read and written directly by the element layer; never archived.
    int32_t GetDummyForVuqInternalUse(int iIndex) const;
    void SetDummyForVuqInternalUse(int iIndex, int32_t iValue);
    // The holder of the volume's BSP tree (a KmsBspTreeHolder of the mesh
    // layer), none when the volume is made. The reader gets a reference of
    // its own; a replaced holder loses the volume's reference and goes with
    // its last one, and so does the volume's with the volume.
    KxuRefCountPtr<KxuRefCountPointeeBase> GetBspTreeHolderForVuqInternalUse() const { return m_pzBspTreeHolder; }
    void SetBspTreeHolderForVuqInternalUse(KxuRefCountPointeeBase* pzHolder) { m_pzBspTreeHolder = pzHolder; }

    KxmBrepVolumeShellListRUH& GetShellListRUHForMoxInternalUse() { return m_zShellListRUH; }
    const KxmCompRepBackNetRUH& GetBackNetRUHForMoxInternalUse() const { return m_zBackNetRUH; }

private:
    KxmBrepVolumeShellListRUH m_zShellListRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    int32_t m_iValue;
    int32_t m_aiDummy[2];
    KxuRefCountPtr<KxuRefCountPointeeBase> m_pzBspTreeHolder;
};

using KxmBrepVolumePtr = KxmSmartPtr<KxmBrepVolume>;

} // namespace mox

#endif
