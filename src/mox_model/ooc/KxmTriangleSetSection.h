// The model element that stands for one section of an attached triangle
// set: the undo machinery sees a section change through it (the set calls
// PrepareChange on it before the section changes) and memento archives
// carry the section with it. While the set is attached the element owns
// its section and the storage only borrows it.
#ifndef KXM_TRIANGLE_SET_SECTION_H
#define KXM_TRIANGLE_SET_SECTION_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {

class KxmArchive;
class KxmEpSection;
class KxmPolygonVolume;
class KxmTriangleSet;

class KxmTriangleSetSection : public KxmElement {
    KXM_DECLARE_DYNCREATE(KxmTriangleSetSection)

    KxmTriangleSetSection();
    // Destroys an owned section; a section still in the set's storage is
    // taken out of it first.
    ~KxmTriangleSetSection() override;

    // The set and its volume (null for a null or detached set).
    void SetTriangleSet(KxmTriangleSet* pzSet);
    // Binds the element to section iSection of the set's storage: with bPut
    // the element's section replaces the storage's, else the element takes
    // the storage's section over. bKeep must be set: the element owns the
    // section from then on. False (after the failure hook) when the element
    // is bound to another index or has nothing to put.
    bool CombineSection(int32_t iSection, KxmTriangleSet* pzSet, bool bPut, bool bKeep);
    // Empties the storage's slot; the element keeps its section.
    bool UnCombineSection(KxmTriangleSet* pzSet);

    void SetKey(uint32_t nKey) { m_nKey = nKey; }
    uint32_t GetKey() const { return m_nKey; }
    int32_t GetSectionIndex() const { return m_nSectionIndex; }
    KxmEpSection* GetSection() const { return m_pSection; }
    KxmTriangleSet* GetTriangleSet() const { return m_pTriangleSet; }
    KxmPolygonVolume* GetPolygonVolume() const { return m_pPolygonVolume; }
    // The storage owns the section again: the element lets go of it.
    void ForgetSectionForMoxInternalUse() { m_pSection = nullptr; }

    // ---- Overrides ----
    // The element part, then (memento archives only) the key, the section
    // index, then (memento archives only) the section form.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // The element part again, then the volume as a reference; reading a
    // memento puts the element's section into the volume's set.
    void SerializeSmartPtrs(KxmArchive& ar) override;
    void OnPostSerializeRelations(KxmArchive& ar) override;
    // The element belongs to no owner scope.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    void OnDeleteElement() override;

private:
    // The set of the volume read back, remembered; null after the hook.
    KxmTriangleSet* FindTriangleSet();
    void ReadVolumeAndPut(KxmArchive& ar);

    KxmPolygonVolume* m_pPolygonVolume;
    KxmTriangleSet* m_pTriangleSet;
    KxmEpSection* m_pSection;
    bool m_bOwnSection;
    int32_t m_nSectionIndex;
    uint32_t m_nKey;
};

using KxmTriangleSetSectionPtr = KxmSmartPtr<KxmTriangleSetSection>;

} // namespace mox

#endif
