// A closed boundary of a face: an ordered cycle of trimmed edges. The face
// holds the loop, the loop holds its trimmed edges.
#ifndef KXM_BREP_LOOP_H
#define KXM_BREP_LOOP_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepFace;
class KxmCompRepScope;

class KxmBrepLoop : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepLoop)

    KxmBrepLoop();
    // Quietly leaves the back net, releases the trimmed edges and leaves the face.
    ~KxmBrepLoop() override;

    // ---- Overrides ----
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Deletes the trimmed edges, leaves the face and the back net.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override;
    // The back net's scope, else the face's, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;

    KxmSmartPtr<KxmBrepFace> GetFace() const;
    KxmReadableRUH1ToN<KxmBrepLoopTEdgeListRUH> GetTEdgeList() const
    {
        return KxmReadableRUH1ToN<KxmBrepLoopTEdgeListRUH>(m_zTEdgeListRUH);
    }

    KxmBrepLoopFaceRUH& GetFaceRUHForMoxInternalUse() { return m_zFaceRUH; }
    KxmBrepLoopTEdgeListRUH& GetTEdgeListRUHForMoxInternalUse() { return m_zTEdgeListRUH; }

private:
    KxmBrepLoopFaceRUH m_zFaceRUH;
    KxmBrepLoopTEdgeListRUH m_zTEdgeListRUH;
    KxmCompRepBackNetRUH m_zBackNetRUH;
    // -1 not set, 0 outer, 1 inner.
    int32_t m_iLoopType;
    int32_t m_aiUserValue[2];
};

using KxmBrepLoopPtr = KxmSmartPtr<KxmBrepLoop>;

} // namespace mox

#endif
