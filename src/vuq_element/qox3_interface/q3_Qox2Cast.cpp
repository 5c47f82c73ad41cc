#include "vuq_element/qox3_interface/q3_Qox2Cast.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>

using namespace mox;

namespace {

// The type code of a legacy handle; a failed read names the reader.
int st_TypeOf(const void* pzElement)
{
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
    return static_cast<unsigned char>(cType);
}

// A legacy handle of the expected kind: null raises acNullText, another
// kind "<name> is no handle of type <type>".
template <class T>
T* st_RequireHandle(T* pzHandle, int eType, const char* acNullText, const char* acName)
{
    if (pzHandle == nullptr)
        throw KxuRuntimeError(acNullText, __FILE__, __LINE__);
    if (st_TypeOf(pzHandle) != eType) {
        const std::string strText = std::string(acName) + " is no handle of type " + std::to_string(eType);
        throw KxuRuntimeErrorWithMsg(strText.c_str(), __FILE__, __LINE__);
    }
    return pzHandle;
}

#define ST_REQUIRE_HANDLE(arg, type) st_RequireHandle((arg), (type), #arg " != 0", #arg)

// The kinds whose legacy handle carries attribute uses on a format-3 element.
bool st_IsAttrUseKind(int eType)
{
    switch (eType) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_EDGE:
    case AX_TYPE_UVCRV:
    case AX_TYPE_TSUR:
    case AX_TYPE_FACE:
    case AX_TYPE_SHELL:
    case AX_TYPE_VOLUME:
        return true;
    default:
        return false;
    }
}

int st_GetAttribute(AX_ELEMENT* pzAttr, KxmAttribute** ppzOut)
{
    KxmSmartPtr<KxmAttribute> pzQox3Attr;
    if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAttrQox3Attribute", __FILE__, __LINE__);
    *ppzOut = pzQox3Attr.Get();
    return Q3_RC_OK;
}

} // namespace

// ---- Attributes ----------------------------------------------------------------

int q3_GetAttributeQox3Attribute(AX_ELEMENT* pzAttr, KxmAttribute** ppzQox3Attr)
{
    return KXU_GUARD_RC("q3_GetAttributeQox3Attribute", Q3_RC_INTERNAL, [&] {
        ST_REQUIRE_HANDLE(pzAttr, AX_TYPE_ATTRIBUTE);
        KXU_ASSERT(ppzQox3Attr != 0);
        return st_GetAttribute(pzAttr, ppzQox3Attr);
    });
}

int q3_GetQox3Attribute(KxmAttribute** ppzAttr3, AX_ELEMENT* pzAttr2)
{
    return KXU_GUARD_RC("q3_GetQox3Attribute", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(ppzAttr3 != 0);
        *ppzAttr3 = nullptr;
        ST_REQUIRE_HANDLE(pzAttr2, AX_TYPE_ATTRIBUTE);
        st_GetAttribute(pzAttr2, ppzAttr3);
        KXU_ASSERT(*ppzAttr3 != 0);
        return Q3_RC_OK;
    });
}

int q3_GetAttributeQox2Attribute(KxmAttribute* pzAttr, AX_ELEMENT** ppzQox2Attr)
{
    return KXU_GUARD_RC("q3_GetAttributeQox2Attribute", Q3_RC_INTERNAL, [&] {
        KxmAttribute* pAttr = Q3_REQUIRE(pzAttr, KxmAttribute);
        KXU_ASSERT(ppzQox2Attr != 0);
        *ppzQox2Attr = vuq::KelElementCast::GetQox2Attribute(KxmSmartPtr<KxmAttribute>(pAttr));
        return Q3_RC_OK;
    });
}

int q3_GetQox2Attribute(KxmAttribute* pzAttr3, AX_ELEMENT** ppzAttr2)
{
    return KXU_GUARD_RC("q3_GetQox2Attribute", Q3_RC_INTERNAL, [&] {
        KxmAttribute* pAttr = Q3_REQUIRE(pzAttr3, KxmAttribute);
        KXU_ASSERT(ppzAttr2 != 0);
        *ppzAttr2 = nullptr;
        *ppzAttr2 = vuq::KelElementCast::GetQox2Attribute(KxmSmartPtr<KxmAttribute>(pAttr));
        KXU_ASSERT(*ppzAttr2 != 0);
        return Q3_RC_OK;
    });
}

int q3_GetAttributeQox2Owner(KxmElementOwner* pzOwner, AX_ELEMENT** puAttrOwner)
{
    return KXU_GUARD_RC("q3_GetAttributeQox2Owner", Q3_RC_INTERNAL, [&] {
        KxmElementOwner* pOwner = Q3_REQUIRE(pzOwner, KxmElementOwner);
        KXU_ASSERT(puAttrOwner != 0);
        *puAttrOwner = vuq::KacElementCast::GetAttributeQox2Owner(KxmSmartPtr<KxmElementOwner>(pOwner));
        return Q3_RC_OK;
    });
}

// ---- Bodies and comp reps --------------------------------------------------------

int q3_GetBodyQox3CompRep(KxmCompRep** ppzCompRep, _AX_BODY* pzBody)
{
    return KXU_GUARD_RC("q3_GetBodyQox3CompRep", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(ppzCompRep != 0);
        *ppzCompRep = nullptr;
        ST_REQUIRE_HANDLE(pzBody, AX_TYPE_BODY);
        KxmSmartPtr<KxmCompRep> pzRep;
        // A failing accessor leaves the output null, which the check reports.
        ax_GetBodyQox3CompRep(pzBody, &pzRep);
        *ppzCompRep = pzRep.Get();
        KXU_ASSERT(*ppzCompRep != 0);
        return Q3_RC_OK;
    });
}

int q3_GetCompRepQox2Body(KxmCompRep* pzCompRep, _AX_BODY** ppzBody)
{
    return KXU_GUARD_RC("q3_GetCompRepQox2Body", Q3_RC_INTERNAL, [&] {
        KxmCompRep* pRep = Q3_REQUIRE(pzCompRep, KxmCompRep);
        KXU_ASSERT(ppzBody != 0);
        *ppzBody = nullptr;
        *ppzBody = vuq::KelElementCast::GetQox2Body(KxmSmartPtr<KxmCompRep>(pRep));
        KXU_ASSERT(*ppzBody != 0);
        return Q3_RC_OK;
    });
}

int q3_GetBrepQox2Body(KxmCompRep* pzBrep, _AX_BODY** ppzBody)
{
    return KXU_GUARD_RC("q3_GetBrepQox2Body", Q3_RC_INTERNAL, [&] {
        Q3_REQUIRE(pzBrep, KxmCompRep);
        KXU_ASSERT(ppzBody != 0);
        if (q3_GetCompRepQox2Body(pzBrep, ppzBody) != Q3_RC_OK)
            throw KxuRuntimeErrorWithMsg("q3_GetCompRepQox2Body", __FILE__, __LINE__);
        return Q3_RC_OK;
    });
}

int q3_GetBodyAllCompRep(_AX_BODY* pzBody, int* pnCompRep, KxmCompRep*** papzCompRep)
{
    return KXU_GUARD_RC("q3_GetBodyAllCompRep", Q3_RC_INTERNAL, [&] {
        if (pnCompRep != nullptr)
            *pnCompRep = 0;
        if (papzCompRep != nullptr)
            *papzCompRep = nullptr;
        if (pnCompRep == nullptr && papzCompRep == nullptr)
            return Q3_RC_OK;
        ST_REQUIRE_HANDLE(pzBody, AX_TYPE_BODY);
        KxmSmartPtr<KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
        KXU_ASSERT(!pzRep.IsNull());
        // The body's own comp rep first, then its equal ones in group order.
        std::vector<KxmSmartPtr<KxmCompRep>> vecEqual;
        pzRep->GetAllEqualCompRep(&vecEqual);
        vecEqual.insert(vecEqual.begin(), pzRep);
        int nAll = static_cast<int>(vecEqual.size());
        if (papzCompRep != nullptr)
            nAll = vuq::q3_HandOutVector(vecEqual, papzCompRep);
        if (pnCompRep != nullptr)
            *pnCompRep = nAll;
        return Q3_RC_OK;
    });
}

// ---- Assemblies and instances ------------------------------------------------------

int q3_GetAssemblyQox3Component(KxmComponent** ppzComponent, _AX_ASSEMBLY* pzAssembly)
{
    return KXU_GUARD_RC("q3_GetAssemblyQox3Component", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(ppzComponent != 0);
        *ppzComponent = nullptr;
        ST_REQUIRE_HANDLE(pzAssembly, AX_TYPE_ASSEMBLY);
        KxmSmartPtr<KxmComponent> pzComponent;
        ax_GetAssemblyQox3Component(pzAssembly, &pzComponent);
        *ppzComponent = pzComponent.Get();
        KXU_ASSERT(*ppzComponent != 0);
        return Q3_RC_OK;
    });
}

int q3_GetAsmInstQox3OccInst(KxmOccInst** ppzOccInst, AX_ELEMENT* pzInstance)
{
    return KXU_GUARD_RC("q3_GetAsmInstQox3OccInst", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(ppzOccInst != 0);
        *ppzOccInst = nullptr;
        ST_REQUIRE_HANDLE(pzInstance, AX_TYPE_ASMINST);
        KxmSmartPtr<KxmOccInst> pzOccInst;
        ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst);
        *ppzOccInst = pzOccInst.Get();
        KXU_ASSERT(*ppzOccInst != 0);
        return Q3_RC_OK;
    });
}

int q3_GetOccInstQox2AsmInst(AX_ELEMENT** ppzInstance, KxmOccInst* pzOccInst)
{
    return KXU_GUARD_RC("q3_GetOccInstQox2AsmInst", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(ppzInstance != 0);
        *ppzInstance = nullptr;
        KxmOccInst* pOccInst = Q3_REQUIRE(pzOccInst, KxmOccInst);
        AX_ELEMENT* pzFound = nullptr;
        if (ax_GetInstanceFromQox3OccInst(KxmSmartPtr<KxmOccInst>(pOccInst), &pzFound) == 0)
            *ppzInstance = pzFound;
        KXU_ASSERT(*ppzInstance != 0);
        return Q3_RC_OK;
    });
}

// ---- Any element ---------------------------------------------------------------------

int q3_GetElementQox2Element(KxmElement* pzElem, AX_ELEMENT** ppzAnyElem)
{
    return KXU_GUARD_RC("q3_GetElementQox2Element", Q3_RC_INTERNAL, [&] {
        KxmElement* pElem = Q3_REQUIRE(pzElem, KxmElement);
        KXU_ASSERT(ppzAnyElem != 0);
        *ppzAnyElem = nullptr;
        if (const vuq::KacQox2Element* pQox2 = MogDynamicCastImpl<vuq::KacQox2Element>(pElem)) {
            *ppzAnyElem = pQox2->GetElementRecord();
            KXU_ASSERT(*ppzAnyElem != 0);
            return Q3_RC_OK;
        }
        const KxmObjectHeader* pzHeader = pElem->GetObjectHeader();
        KXU_ASSERT(pzHeader != 0);
        const int eType = pzHeader->GetTypeCode();
        if (eType == AX_TYPE_NONE || eType == AX_TYPE_ATTRIBUTE)
            return Q3_RC_ABSENT;
        // Bodies and assemblies are plain records of their own, not their
        // twin's header.
        if (eType == AX_TYPE_BODY || eType == AX_TYPE_ASSEMBLY)
            *ppzAnyElem = vuq::KelElementCast::GetQox2AssemblyElement(KxmSmartPtr<KxmElement>(pElem));
        else
            *ppzAnyElem = ax_HandleOfHeader(const_cast<KxmObjectHeader*>(pzHeader));
        KXU_ASSERT(*ppzAnyElem != 0);
        return Q3_RC_OK;
    });
}

int q3_GetElementFromBrepElement(AX_ELEMENT* upzElem, int bCreate, KxmElement** ppzElem)
{
    return KXU_GUARD_RC("q3_GetElementFromBrepElement", Q3_RC_INTERNAL, [&] {
        if (upzElem == nullptr)
            KXU_THROW("upzElem.pVoid != 0");
        KXU_ASSERT(ppzElem != 0);
        if (!st_IsAttrUseKind(st_TypeOf(upzElem)))
            KXU_THROW("!\"not supported element type.\"");
        *ppzElem = vuq::KacElementCast::GetElementForAttrUse(upzElem, bCreate != 0).Get();
        return Q3_RC_OK;
    });
}

int q3_GetPropertyOwnerForContent(AX_ELEMENT* pzElem, KxmComponent** ppzComponent)
{
    return KXU_GUARD_RC("q3_GetPropertyOwnerForContent", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(pzElem != 0);
        KXU_ASSERT(ppzComponent != 0);
        KxmSmartPtr<KxmComponent> pzComponent;
        switch (st_TypeOf(pzElem)) {
        case AX_TYPE_BODY: {
            KxmSmartPtr<KxmCompRep> pzCompRep;
            if (ax_GetBodyQox3CompRep(reinterpret_cast<_AX_BODY*>(pzElem), &pzCompRep) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            KXU_ASSERT(!pzCompRep.IsNull());
            pzComponent = pzCompRep->GetOwnerComponent();
            break;
        }
        case AX_TYPE_ASSEMBLY:
            if (ax_GetAssemblyQox3Component(reinterpret_cast<_AX_ASSEMBLY*>(pzElem), &pzComponent) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetAssemblyQox3Component", __FILE__, __LINE__);
            break;
        default:
            throw KxuRuntimeErrorWithMsg("Invalid element type", __FILE__, __LINE__);
        }
        KXU_ASSERT(!pzComponent.IsNull());
        *ppzComponent = pzComponent.Get();
        return Q3_RC_OK;
    });
}

int q3_GetPropertyOwnerForQox2Instance(AX_ELEMENT* pzInstance, int bCreate, KxmElement** ppzElem)
{
    return KXU_GUARD_RC("q3_GetPropertyOwnerForQox2Instance", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(pzInstance != 0);
        KXU_ASSERT(ppzElem != 0);
        return vuq::q3_SetTarget(vuq::KacElementCast::GetElementForProperty(pzInstance, bCreate != 0), ppzElem);
    });
}

int q3_GetOccurrenceCorrespondingQox2Content(KxmOccurrence* pzOcc, AX_ELEMENT** ppzContent)
{
    return KXU_GUARD_RC("q3_GetOccurrenceCorrespondingQox2Content", Q3_RC_INTERNAL, [&] {
        KxmOccurrence* pOcc = Q3_REQUIRE(pzOcc, KxmOccurrence);
        KXU_ASSERT(ppzContent != 0);
        *ppzContent = nullptr;
        const KxmSmartPtr<KxmComponent> pzComponent = pOcc->GetOriginalComponent();
        AX_ELEMENT* pzContent =
            pzComponent.IsNull() ? nullptr : static_cast<AX_ELEMENT*>(pzComponent->GetElementLayerRecord());
        if (pzContent == nullptr) {
            KxuErrorLog::ErrorPush("q3_GetOccurrenceCorrespondingQox2Content", 0, "QOX2 element is not found.",
                                   __FILE__, __LINE__);
            return Q3_RC_NO_QOX2_CONTENT;
        }
        const int eType = st_TypeOf(pzContent);
        if (eType != AX_TYPE_ASSEMBLY && eType != AX_TYPE_BODY)
            KXU_THROW("eType == AX_ASSEMBLY_TYPE || eType == AX_BODY_TYPE");
        *ppzContent = pzContent;
        return Q3_RC_OK;
    });
}
