/*
 * Stores the UV warning of a face as an attribute with four named properties, and reads such an
 * attribute back. Writer and reader meet only in the attribute and the names below. The writer
 * goes from the face handle to the object-model face and its owner; the reader goes the other way
 * and turns the stored face back into a handle.
 */
#include "vuq_element/element_ops/assembly_compare/ax_CreateUVWarningAttr.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

// These names are the storage keys. Attributes stored under an old name no longer read back once
// it is changed: the reader then stops with 30, 50, 60 or 70, depending on the name.
const char* const s_acFace = "$rkd-uv-warning-face";
const char* const s_acNumNoUv = "$rkd-uv-warning-num-no-uv";
const char* const s_acGap2D = "$rkd-uv-warning-gap-2d";
const char* const s_acGap3D = "$rkd-uv-warning-gap-3d";

} // namespace

int ax_CreateUVWarningAttr(AX_ELEMENT* pzFace, int nNoUv, double dGap2D, double dGap3D)
{
    static const char* const acName = "ax_CreateUVWarningAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzFace == nullptr)
            return ax_Fail(acName, 10, "null input");
        KxmSmartPtr<mox::KxmBrepFace> pzKxmFace = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
        if (pzKxmFace.IsNull())
            return ax_Fail(acName, 20, "VuqQox2ToKxmBrep");
        KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzKxmFace->GetElementOwner();
        if (pzOwner.IsNull())
            return ax_Fail(acName, 30, "GetElementOwner");
        // No earlier warning of the face is looked up first, so a second call does not update the
        // first attribute but asks for another one.
        KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        if (pzAttr.IsNull())
            return ax_Fail(acName, 40, "CreateAttribute");
        pzAttr->SetAttributeType(AX_COMP_UV_WARNING_ATTR);
        // The property takes a general element, so the face goes in as a KxmElement and the reader
        // has to cast it back down.
        pzAttr->InsertElementProperty(s_acFace, KxmSmartPtr<mox::KxmElement>(pzKxmFace));
        pzAttr->SetIntegerProperty(s_acNumNoUv, nNoUv);
        pzAttr->SetFloatingPointProperty(s_acGap2D, dGap2D);
        pzAttr->SetFloatingPointProperty(s_acGap3D, dGap3D);
        return 0;
    });
}

int ax_GetUVWarningAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* pnNoUv, double* pdGap2D, double* pdGap3D)
{
    static const char* const acName = "ax_GetUVWarningAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzAttr == nullptr)
            return ax_Fail(acName, 10, "null input");
        KxmSmartPtr<mox::KxmAttribute> pzKxmAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (pzKxmAttr.IsNull())
            return ax_Fail(acName, 20, "GetQox3Attribute");
        int32_t nEntry = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> apzEntry;
        // The property is read as a list, and both an empty list and one of two entries are
        // refused, as the warning speaks of a single face.
        if (!pzKxmAttr->GetElementPropertyAsElement(s_acFace, &nEntry, &apzEntry) || apzEntry.size() != 1)
            return ax_Fail(acName, 30, "invalid contents");
        KxmSmartPtr<mox::KxmBrepFace> pzFace;
        if (!apzEntry[0].DynamicCast(pzFace))
            return ax_Fail(acName, 40, "invalid contents");
        AX_ELEMENT* pzHandle = vuq::KacElementCast::KxmBrepToVuqQox2(pzFace);
        if (pzHandle == nullptr)
            return ax_Fail(acName, 40, "invalid contents");
        int32_t nNoUv = 0;
        // Index 0 is the 2D gap, index 1 the 3D gap. All values are collected in locals first: if
        // only the 3D gap is missing, the call returns 70 and the caller's face, count and 2D gap
        // are still untouched.
        double adGap[2] = {0.0, 0.0};
        if (!pzKxmAttr->GetIntegerProperty(s_acNumNoUv, &nNoUv))
            return ax_Fail(acName, 50, s_acNumNoUv);
        if (!pzKxmAttr->GetFloatingPointProperty(s_acGap2D, &adGap[0]))
            return ax_Fail(acName, 60, s_acGap2D);
        if (!pzKxmAttr->GetFloatingPointProperty(s_acGap3D, &adGap[1]))
            return ax_Fail(acName, 70, s_acGap3D);
        if (ppzFace != nullptr)
            *ppzFace = pzHandle;
        if (pnNoUv != nullptr)
            *pnNoUv = nNoUv;
        if (pdGap2D != nullptr)
            *pdGap2D = adGap[0];
        if (pdGap3D != nullptr)
            *pdGap3D = adGap[1];
        return 0;
    });
}
