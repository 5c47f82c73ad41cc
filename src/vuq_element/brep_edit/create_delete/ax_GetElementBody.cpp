#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_attribute/MogGetElementBody.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_ELEMENT_BODY_FAILED = 99 };
enum : int { AX_COMMON_BODY_NULL_OUTPUT = 1, AX_COMMON_BODY_LOOKUP = 2, AX_COMMON_BODY_DIFFERENT = -2 };

// What a use belongs through: the edge of a vertex-edge use or uv-curve,
// the shell of a trimmed face; the element itself otherwise. Null when
// the use hangs on nothing.
AX_ELEMENT* st_Carrier(AX_ELEMENT* pzElm)
{
    switch (pzElm->m_eTypeSelf) {
    case AX_TYPE_VTXEDG: {
        KxmSmartPtr<mox::KxmBrepTVertex> pz = vuq::st_BrepOf<mox::KxmBrepTVertex>(pzElm);
        return pz.IsNull() ? nullptr : vuq::st_HandleOf(pz->GetEdge());
    }
    case AX_TYPE_UVCRV: {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzElm);
        return pz.IsNull() ? nullptr : vuq::st_HandleOf(pz->GetEdge());
    }
    case AX_TYPE_TFACE: {
        KxmSmartPtr<mox::KxmBrepTFace> pz = vuq::st_BrepOf<mox::KxmBrepTFace>(pzElm);
        return pz.IsNull() ? nullptr : vuq::st_HandleOf(pz->GetShell());
    }
    default: return pzElm;
    }
}

bool st_IsBrepKind(uint8_t uType)
{
    return uType <= AX_TYPE_VOLUME || uType == AX_TYPE_PRIMITIVE || uType == AX_TYPE_HISTORY;
}

} // namespace

int ax_GetElementBody(AX_ELEMENT* pzElm, _AX_BODY** ppzBody)
{
    static const char* const acName = "ax_GetElementBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ELEMENT_BODY_FAILED), [&]() -> int {
        AX_CHECK(pzElm != 0 && ppzBody != 0);
        *ppzBody = nullptr;
        AX_ELEMENT* pzCarrier = st_Carrier(pzElm);
        if (pzCarrier == nullptr)
            return AX_ELEMENT_BODY_NONE;
        KxmSmartPtr<KxmElement> pzElement = vuq::KacElementCast::GetElementForProperty(pzCarrier, false);
        if (pzElement.IsNull() || pzElement->IsDeletedObject())
            return AX_ELEMENT_BODY_NONE;
        // A B-rep element outside every comp rep belongs to no body.
        KxmSmartPtr<mox::KxmCompRep> pzCompRep;
        if (st_IsBrepKind(pzCarrier->m_eTypeSelf)) {
            pzElement->GetElementOwner().DynamicCast(pzCompRep);
            if (pzCompRep.IsNull())
                return AX_ELEMENT_BODY_NONE;
            // The owner found is the body already: the owner walk is not
            // made a second time.
            if (!mox::MogIsBodyTheOwnerOfTypeCode(pzElement->GetObjectTypeCode()))
                pzCompRep.Release();
        }
        bool bModelAttribute = false, bBrep = false;
        if (pzCompRep.IsNull())
            mox::MogGetElementBody(pzElement, &pzCompRep, &bModelAttribute, &bBrep);
        if (pzCompRep.IsNull()) {
            if (bModelAttribute) {
                (void)ax_Fail(acName, AX_ELEMENT_BODY_MODEL_ATTRIBUTE, "model attribute");
                return AX_ELEMENT_BODY_MODEL_ATTRIBUTE;
            }
            return AX_ELEMENT_BODY_NONE;
        }
        *ppzBody = vuq::KelElementCast::GetQox2Body(pzCompRep);
        return *ppzBody != nullptr ? 0 : static_cast<int>(AX_ELEMENT_BODY_NONE);
    });
}

int ax_GetElementCommonBody(int nElement, AX_ELEMENT* const* apzElement, _AX_BODY** ppzBody)
{
    static const char* const acName = "ax_GetElementCommonBody";
    if (ppzBody == nullptr)
        return ax_Fail(acName, AX_COMMON_BODY_NULL_OUTPUT, "NULL pointer");
    *ppzBody = nullptr;
    if (nElement > 0 && apzElement == nullptr)
        return ax_Fail(acName, AX_COMMON_BODY_LOOKUP, "NULL pointer");
    _AX_BODY* pzCommon = nullptr;
    for (int i = 0; i < nElement; ++i) {
        _AX_BODY* pzBody = nullptr;
        const int iRc = ax_GetElementBody(apzElement[i], &pzBody);
        if (iRc == AX_ELEMENT_BODY_NONE || iRc == AX_ELEMENT_BODY_MODEL_ATTRIBUTE)
            return AX_ELEMENT_BODY_NONE;
        if (iRc != 0)
            return ax_Fail(acName, AX_COMMON_BODY_LOOKUP, "ax_GetElementBody");
        if (i == 0)
            pzCommon = pzBody;
        else if (pzBody != pzCommon)
            return AX_COMMON_BODY_DIFFERENT;
    }
    *ppzBody = pzCommon;
    return 0;
}
