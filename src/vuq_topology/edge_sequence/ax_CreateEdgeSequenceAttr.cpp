/*
 * Stores a chain of edges as an attribute of its body, with indexed properties for each entry. The
 * public function checks its arguments, creates the attribute, then writes the count and the
 * entries through the attribute's format-3 object. A failure in a helper is raised up to the one
 * guard, which returns 99, and on the way StNewAttribute deletes the unfinished attribute.
 */
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

using mox::KxmPropertyKey;

// The property calls take format-3 elements, so each brep element is translated first. A null
// result is a failure too: an entry that cannot be translated, such as a body, ends the whole
// write.
mox::KxmElement* st_Qox3ElementOf(AX_ELEMENT* pzElement)
{
    mox::KxmElement* pz = nullptr;
    if (q3_GetElementFromBrepElement(pzElement, 1, &pz) != 0 || pz == nullptr)
        AX_RAISE("q3_GetElementFromBrepElement");
    return pz;
}

// For i = 2 the keys are $Edge/$2/Brep, $Edge/$2/Dir and, with a face, $RelFace/$2. eDir is stored
// as given and is not limited to 1 and -1.
void st_WriteEntry(mox::KxmAttribute* pzAttr, int i, AX_ELEMENT* pzEdge, int eDir, AX_ELEMENT* pzFace)
{
    const KxmPropertyKey zEntry = KxmPropertyKey("$Edge").GetArrayElementKey(static_cast<uint64_t>(i));
    if (q3_SetAttributeElementProperty(pzAttr, KEL_PROPTYPE_ELEMENT, zEntry.GetChildKey("Brep").GetText().c_str(),
                                       st_Qox3ElementOf(pzEdge)) != 0)
        AX_RAISE("q3_SetAttributeElementProperty");
    if (q3_SetElementIntegerProperty(pzAttr, KEL_PROPTYPE_INTEGER, zEntry.GetChildKey("Dir").GetText().c_str(),
                                     eDir) != 0)
        AX_RAISE("q3_SetElementIntegerProperty");
    // A missing face is stored as no property at all, not as a null one.
    if (pzFace == nullptr)
        return;
    const KxmPropertyKey zFace = KxmPropertyKey("$RelFace").GetArrayElementKey(static_cast<uint64_t>(i));
    if (q3_SetAttributeElementProperty(pzAttr, KEL_PROPTYPE_ELEMENT, zFace.GetText().c_str(),
                                       st_Qox3ElementOf(pzFace)) != 0)
        AX_RAISE("q3_SetAttributeElementProperty");
}

// Deletes a new attribute again unless the write completed: a half-written
// sequence is never left behind.
struct StNewAttribute {
    AX_ELEMENT* pzAttr = nullptr;
    // A destructor cannot return a code and may run while an exception unwinds, so a failed delete
    // goes to ax_ErrorClear and does not change the result.
    ~StNewAttribute()
    {
        if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
            ax_ErrorClear("ax_CreateEdgeSequenceAttr", 0, "ax_delatr", __FILE__, __LINE__);
    }
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* p = pzAttr;
        pzAttr = nullptr;
        return p;
    }
};

} // namespace

int ax_CreateEdgeSequenceAttr(AX_ELEMENT* pzOwner, int nEdge, AX_ELEMENT* const* apzEdge, const int* aeDir,
                              AX_ELEMENT* const* apzRelFace, AX_ELEMENT** ppzAttr)
{
    static const char* const NAME = "ax_CreateEdgeSequenceAttr";
    // Cleared before the guard, so that a refused argument also leaves the caller with null.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        AX_CHECK(pzOwner != 0);
        AX_CHECK(nEdge >= 0);
        // An empty chain may pass null for both arrays; they are read only when there are entries.
        if (nEdge > 0) {
            AX_CHECK(apzEdge != 0);
            AX_CHECK(aeDir != 0);
        }
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        StNewAttribute zNew;
        // One above the highest id in use: if that is 4, the new attribute gets 5.
        if (ax_CreateAttribute(iMaxId + 1, AX_EDGE_SEQUENCE, pzOwner, &zNew.pzAttr) != 0 || zNew.pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        mox::KxmAttribute* pzQox3 = nullptr;
        if (q3_GetAttributeQox3Attribute(zNew.pzAttr, &pzQox3) != 0 || pzQox3 == nullptr)
            AX_RAISE("q3_GetAttributeQox3Attribute");
        if (nEdge > 0) {
            if (q3_SetElementIntegerProperty(pzQox3, KEL_PROPTYPE_INTEGER,
                                             KxmPropertyKey("$Edge").GetArraySizeKey().GetText().c_str(),
                                             nEdge) != 0)
                AX_RAISE("q3_SetElementIntegerProperty");
            for (int i = 0; i < nEdge; ++i)
                st_WriteEntry(pzQox3, i, apzEdge[i], aeDir[i], apzRelFace != nullptr ? apzRelFace[i] : nullptr);
        }
        // Must stay after the last write that can raise; released earlier, a failure would leave
        // half a chain in the body.
        AX_ELEMENT* const pzAttr = zNew.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}
