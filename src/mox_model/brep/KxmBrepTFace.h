// A trimmed face: the use of a face by a shell, with its orientation. The
// shell holds the trimmed face; the trimmed face holds its face.
#ifndef KXM_BREP_T_FACE_H
#define KXM_BREP_T_FACE_H

#include "mox_model/brep/KxmBrepRUH.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"

#include <cstdint>
#include <vector>

namespace mox {

class KxmArchive;
class KxmBrepFace;
class KxmBrepShell;
class KxmCompRep;
class KxmCompRepScope;

class KxmBrepTFace : public KxmElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(KxmBrepTFace)

    KxmBrepTFace();
    // Quietly leaves the face (releasing it), then the shell.
    ~KxmBrepTFace() override;

    // ---- Overrides ----
    // The direction.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    uint8_t GetObjectTypeCode() const override;
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Leaves the shell; the face stays until the trimmed face is destroyed.
    void OnDeleteElement() override;

    // ---- Back-net node ----
    KxmCompRepElementKind GetCompRepElementKind() const override;
    // The shell's scope, else the scope of a face in a back net, else null.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const override;
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    // The next use of the same face, the first after the last.
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;

    // ---- Operations ----
    // Leaves the face with notifications; nothing when it has none.
    void RemoveFromFace();
    KxmSmartPtr<KxmBrepShell> GetShell() const;
    KxmSmartPtr<KxmBrepFace> GetFace() const;
    KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

    // The orientation in the shell; archived, never interpreted here.
    int32_t GetDirectionForVuqInternalUse() const { return m_iDirection; }
    void SetDirectionForVuqInternalUse(int32_t iValue);
    // Index 0 or 1; never archived.
    int32_t GetUserValueForVuqInternalUse(int iIndex) const;
    void SetUserValueForVuqInternalUse(int iIndex, int32_t iValue);

    KxmBrepTFaceShellRUH& GetShellRUHForMoxInternalUse() { return m_zShellRUH; }
    const KxmBrepTFaceShellRUH& GetShellRUHForMoxInternalUse() const { return m_zShellRUH; }
    KxmBrepTFaceFaceRUH& GetFaceRUHForMoxInternalUse() { return m_zFaceRUH; }
    const KxmBrepTFaceFaceRUH& GetFaceRUHForMoxInternalUse() const { return m_zFaceRUH; }

private:
    KxmBrepTFaceShellRUH m_zShellRUH;
    KxmBrepTFaceFaceRUH m_zFaceRUH;
    int32_t m_iDirection;
    int32_t m_aiUserValue[2];
};

using KxmBrepTFacePtr = KxmSmartPtr<KxmBrepTFace>;

} // namespace mox

#endif
