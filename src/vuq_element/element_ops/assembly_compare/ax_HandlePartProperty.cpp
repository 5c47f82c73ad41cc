#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_attribute/MogHandlePartProperty.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

enum : int { AX_RC_ABSENT = -1, AX_RC_INTERNAL = 99 };

typedef void (*ST_BUFFER_GETTER)(const KxmSmartPtr<KxmElement>&, char[mox::MOG_PART_PROPERTY_VALUE_SIZE], bool*);
typedef void (*ST_TEXT_GETTER)(const KxmSmartPtr<KxmElement>&, char**, bool*);
typedef void (*ST_TEXT_SETTER)(const KxmSmartPtr<KxmElement>&, const char*, bool*, KxmSmartPtr<KxmAttribute>*);

// The accessors pass their own names; an unnamed caller is logged under the
// shared operation.
const char* st_LogName(const char* acName, const char* acOperation)
{
    return acName != nullptr && acName[0] != '\0' ? acName : acOperation;
}

KxmSmartPtr<KxmElement> st_AttrUseElement(AX_ELEMENT* pzElement)
{
    return vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
}

int st_GetPartPropertyToBuffer(const char* acName, AX_ELEMENT* pzElement, ST_BUFFER_GETTER pfGet, char* acText)
{
    return KXU_GUARD_RC(st_LogName(acName, "st_GetPartPropertyToBuffer"), static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(acText != 0);
        acText[0] = '\0';
        const KxmSmartPtr<KxmElement> pzOwner = st_AttrUseElement(pzElement);
        char acValue[mox::MOG_PART_PROPERTY_VALUE_SIZE] = {0};
        bool bExist = false;
        pfGet(pzOwner, acValue, &bExist);
        if (!bExist)
            return static_cast<int>(AX_RC_ABSENT);
        // The getter cuts to 259 bytes; the copy never passes the caller's 260.
        const size_t nText = strnlen(acValue, sizeof(acValue) - 1);
        std::memcpy(acText, acValue, nText);
        acText[nText] = '\0';
        return 0;
    });
}

int st_GetPartPropertyAllocated(const char* acName, AX_ELEMENT* pzElement, ST_TEXT_GETTER pfGet, char** ppText)
{
    return KXU_GUARD_RC(st_LogName(acName, "st_GetPartPropertyAllocated"), static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(ppText != 0);
        *ppText = nullptr;
        const KxmSmartPtr<KxmElement> pzOwner = st_AttrUseElement(pzElement);
        char* pcValue = nullptr;
        bool bExist = false;
        pfGet(pzOwner, &pcValue, &bExist);
        if (!bExist) {
            ax_free(reinterpret_cast<void**>(&pcValue));
            return static_cast<int>(AX_RC_ABSENT);
        }
        *ppText = pcValue;
        return 0;
    });
}

int st_SetPartProperty(const char* acName, AX_ELEMENT* pzElement, ST_TEXT_SETTER pfSet, const char* acText)
{
    return KXU_GUARD_RC(st_LogName(acName, "st_SetPartProperty"), static_cast<int>(AX_RC_INTERNAL), [&] {
        const KxmSmartPtr<KxmElement> pzOwner = st_AttrUseElement(pzElement);
        bool bAlreadySet = false;
        KxmSmartPtr<KxmAttribute> pzAttr;
        pfSet(pzOwner, acText, &bAlreadySet, &pzAttr);
        // An existing note of the name is handed out with the flag up; only a
        // new one has to be registered.
        if (!bAlreadySet && !pzAttr.IsNull())
            st_RegisterNewPropertyNote(pzAttr);
        return bAlreadySet ? static_cast<int>(AX_RC_ABSENT) : 0;
    });
}

// The component of a body or an assembly, or the model's session.
void st_GetComponentFromQox2Assembly(AX_ELEMENT* pzElement, KxmSmartPtr<mox::KxmComponent>* ppzComp,
                                     mox::KxmModelSession** ppzModel)
{
    KXU_GUARD("st_GetComponentFromQox2Assembly", [&] {
        KXU_ASSERT(ppzComp != 0);
        KXU_ASSERT(ppzModel != 0);
        *ppzComp = nullptr;
        *ppzModel = nullptr;
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
        if (cType == AX_TYPE_BODY || cType == AX_TYPE_ASSEMBLY) {
            KxmSmartPtr<mox::KxmComponent> pzComp;
            st_AttrUseElement(pzElement).DynamicCast(pzComp);
            KXU_ASSERT(!pzComp.IsNull());
            *ppzComp = pzComp;
            return;
        }
        if (cType == AX_TYPE_MODEL) {
            if (q3_GetModel(static_cast<_AX_MODEL*>(pzElement), ppzModel) != 0)
                throw KxuRuntimeErrorWithMsg("q3_GetModel", __FILE__, __LINE__);
            return;
        }
        throw KxuRuntimeErrorWithMsg("Illegal element to attach part_property", __FILE__, __LINE__);
    });
}

typedef int (*ST_COMPONENT_GET)(mox::KxmComponent*, int64_t*);
typedef int (*ST_COMPONENT_SET)(mox::KxmComponent*, int64_t);
typedef int (*ST_MODEL_GET)(mox::KxmModelSession*, int64_t*);
typedef int (*ST_MODEL_SET)(mox::KxmModelSession*, int64_t);

int st_GetNativeFileValue(const char* acName, AX_ELEMENT* pzElement, ST_COMPONENT_GET pfComponent,
                          ST_MODEL_GET pfModel, int64_t* piValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KxmSmartPtr<mox::KxmComponent> pzComp;
        mox::KxmModelSession* pzModel = nullptr;
        st_GetComponentFromQox2Assembly(pzElement, &pzComp, &pzModel);
        return pzComp.IsNull() ? pfModel(pzModel, piValue) : pfComponent(pzComp.Get(), piValue);
    });
}

int st_SetNativeFileValue(const char* acName, AX_ELEMENT* pzElement, ST_COMPONENT_SET pfComponent,
                          ST_MODEL_SET pfModel, int64_t iValue)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KxmSmartPtr<mox::KxmComponent> pzComp;
        mox::KxmModelSession* pzModel = nullptr;
        st_GetComponentFromQox2Assembly(pzElement, &pzComp, &pzModel);
        return pzComp.IsNull() ? pfModel(pzModel, iValue) : pfComponent(pzComp.Get(), iValue);
    });
}

} // namespace

// The accessors, one row each: the stem names both the interface pair
// (ax_Get<stem>, ax_Set<stem>) and the object-model pair that holds the
// property's schema (MogGet<stem>, MogSet<stem>).
#define AX_PART_PROPERTY_ROWS(X)                                                                                      \
    X(BinName, BUFFER)                                                                                                \
    X(ChangeHistory, ALLOCATED)                                                                                       \
    X(ConfigName, BUFFER)                                                                                             \
    X(Description, ALLOCATED)                                                                                         \
    X(MaterialProperty, BUFFER)                                                                                       \
    X(NativeFileName, BUFFER)                                                                                         \
    X(PartComment, BUFFER)                                                                                            \
    X(PartDefinition, BUFFER)                                                                                         \
    X(PartLayer, BUFFER)                                                                                              \
    X(PartNameProperty, BUFFER)                                                                                       \
    X(PartNumberProperty, BUFFER)                                                                                     \
    X(PartRevisionProperty, BUFFER)                                                                                   \
    X(PartSource, BUFFER)                                                                                             \
    X(PartVersionProperty, BUFFER)                                                                                    \
    X(TargetFileName, BUFFER)

#define AX_PART_PROPERTY_GETTER_BUFFER(Stem)                                                                          \
    int ax_Get##Stem(AX_ELEMENT* pzElement, char* acText)                                                             \
    {                                                                                                                 \
        return st_GetPartPropertyToBuffer("ax_Get" #Stem, pzElement, &mox::MogGet##Stem, acText);                     \
    }
#define AX_PART_PROPERTY_GETTER_ALLOCATED(Stem)                                                                       \
    int ax_Get##Stem(AX_ELEMENT* pzElement, char** ppText)                                                            \
    {                                                                                                                 \
        return st_GetPartPropertyAllocated("ax_Get" #Stem, pzElement, &mox::MogGet##Stem, ppText);                    \
    }
#define AX_PART_PROPERTY_ACCESSORS(Stem, Kind)                                                                        \
    AX_PART_PROPERTY_GETTER_##Kind(Stem) int ax_Set##Stem(AX_ELEMENT* pzElement, const char* acText)                  \
    {                                                                                                                 \
        return st_SetPartProperty("ax_Set" #Stem, pzElement, &mox::MogSet##Stem, acText);                             \
    }

AX_PART_PROPERTY_ROWS(AX_PART_PROPERTY_ACCESSORS)

#define AX_NATIVE_FILE_ROWS(X)                                                                                        \
    X(NativeFileCreatedTime)                                                                                          \
    X(NativeFileLastWriteTime)                                                                                        \
    X(NativeFileSize)

#define AX_NATIVE_FILE_ACCESSORS(Stem)                                                                                \
    int ax_Get##Stem(AX_ELEMENT* pzElement, int64_t* piValue)                                                         \
    {                                                                                                                 \
        return st_GetNativeFileValue("ax_Get" #Stem, pzElement, &q3_GetComponent##Stem, &q3_GetModel##Stem, piValue); \
    }                                                                                                                 \
    int ax_Set##Stem(AX_ELEMENT* pzElement, int64_t iValue)                                                           \
    {                                                                                                                 \
        return st_SetNativeFileValue("ax_Set" #Stem, pzElement, &q3_SetComponent##Stem, &q3_SetModel##Stem, iValue);  \
    }

AX_NATIVE_FILE_ROWS(AX_NATIVE_FILE_ACCESSORS)
