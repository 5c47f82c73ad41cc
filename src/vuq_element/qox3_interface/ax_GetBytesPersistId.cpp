#include "vuq_element/qox3_interface/ax_GetBytesPersistId.h"

#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"

#include <cstring>

using namespace mox;

namespace {

// Byte 6's high nibble (version) and byte 8's top two bits (variant) are 0
// in the mask, so a masked UUID stays a UUID of the same version.
constexpr uint8_t kMask[16] = {0x5a, 0x3c, 0x96, 0xe1, 0x7d, 0x28, 0x0b, 0x4f,
                               0x1e, 0xa5, 0x63, 0xd2, 0x87, 0x39, 0xc4, 0x6e};

AX_PERSIST_ID st_Masked(const uint8_t* aucUuid)
{
    AX_PERSIST_ID zId{};
    for (int i = 0; i < 16; ++i)
        zId.m_aucBytes[i] = static_cast<uint8_t>(aucUuid[i] ^ kMask[i]);
    return zId;
}

AX_PERSIST_ID st_HeaderValue(const KxmObjectHeader* pzHeader)
{
    if (pzHeader == nullptr)
        return AX_PERSIST_ID{};
    const KxmObjectHeaderEx* pzEx = pzHeader->GetHeaderEx();
    if (pzEx == nullptr || !pzEx->IsPersistIdValid())
        return AX_PERSIST_ID{};
    return st_Masked(pzEx->GetPersistId());
}

// An element handle of the given type code, or null.
AX_PERSIST_ID st_ElementValue(AX_ELEMENT* pzElement, uint8_t ucType)
{
    try {
        if (pzElement == nullptr)
            return AX_PERSIST_ID{};
        const KxmObjectHeader* pzHeader = ax_HeaderOfHandle(pzElement);
        if (pzHeader->GetTypeCode() != ucType || pzHeader->GetObject() == nullptr)
            return AX_PERSIST_ID{};
        return st_HeaderValue(pzHeader);
    } catch (...) {
        return AX_PERSIST_ID{};
    }
}

template <class T>
AX_PERSIST_ID st_ObjectValue(T* pzObject)
{
    try {
        if (pzObject == nullptr)
            return AX_PERSIST_ID{};
        T* pz = MogDynamicCastImpl<T>(vuq::q3_ObjectOf(pzObject));
        return pz == nullptr ? AX_PERSIST_ID{} : st_HeaderValue(pz->GetObjectHeader());
    } catch (...) {
        return AX_PERSIST_ID{};
    }
}

// The one header of the current model that carries the unmasked value.
KxmObjectHeader* st_Find(const AX_PERSIST_ID* pzId)
{
    if (pzId == nullptr)
        return nullptr;
    KxmModelSession* pzSession = nullptr;
    // A model without session has no elements to find.
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
        return nullptr;
    uint8_t aucUuid[16];
    for (int i = 0; i < 16; ++i)
        aucUuid[i] = static_cast<uint8_t>(pzId->m_aucBytes[i] ^ kMask[i]);
    bool bDuplicated = false;
    KxmObjectHeader* pzHeader = KxmObjectHeaderEx::FromUuid(pzSession, aucUuid, bDuplicated);
    if (pzHeader == nullptr || bDuplicated || pzHeader->GetObject() == nullptr)
        return nullptr;
    return pzHeader;
}

AX_ELEMENT* st_FindElement(const AX_PERSIST_ID* pzId, uint8_t ucType)
{
    try {
        KxmObjectHeader* pzHeader = st_Find(pzId);
        return pzHeader != nullptr && pzHeader->GetTypeCode() == ucType ? ax_HandleOfHeader(pzHeader) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

template <class T>
T* st_FindObject(const AX_PERSIST_ID* pzId)
{
    try {
        KxmObjectHeader* pzHeader = st_Find(pzId);
        return pzHeader == nullptr ? nullptr : MogDynamicCastImpl<T>(pzHeader->GetObject());
    } catch (...) {
        return nullptr;
    }
}

} // namespace

AX_PERSIST_ID ax_GetBytesPersistId(const uint8_t* aucBytes)
{
    AX_PERSIST_ID zId{};
    if (aucBytes != nullptr)
        std::memcpy(zId.m_aucBytes, aucBytes, sizeof zId.m_aucBytes);
    return zId;
}

AX_PERSIST_ID ax_GetVolumePersistId(AX_ELEMENT* pzVolume) { return st_ElementValue(pzVolume, AX_TYPE_VOLUME); }
AX_PERSIST_ID ax_GetFacePersistId(AX_ELEMENT* pzFace) { return st_ElementValue(pzFace, AX_TYPE_FACE); }
AX_PERSIST_ID ax_GetEdgePersistId(AX_ELEMENT* pzEdge) { return st_ElementValue(pzEdge, AX_TYPE_EDGE); }
AX_PERSIST_ID ax_GetAttributePersistId(AX_ELEMENT* pzAttribute)
{
    return st_ElementValue(pzAttribute, AX_TYPE_ATTRIBUTE);
}
AX_PERSIST_ID q3_GetComponentPersistId(KxmComponent* pzComponent) { return st_ObjectValue(pzComponent); }
AX_PERSIST_ID q3_GetOccurrencePersistId(KxmOccurrence* pzOccurrence) { return st_ObjectValue(pzOccurrence); }

AX_ELEMENT* ax_GetPersistIdVolume(const AX_PERSIST_ID* pzId) { return st_FindElement(pzId, AX_TYPE_VOLUME); }
AX_ELEMENT* ax_GetPersistIdFace(const AX_PERSIST_ID* pzId) { return st_FindElement(pzId, AX_TYPE_FACE); }
AX_ELEMENT* ax_GetPersistIdEdge(const AX_PERSIST_ID* pzId) { return st_FindElement(pzId, AX_TYPE_EDGE); }
AX_ELEMENT* ax_GetPersistIdAttribute(const AX_PERSIST_ID* pzId) { return st_FindElement(pzId, AX_TYPE_ATTRIBUTE); }
KxmComponent* q3_GetPersistIdComponent(const AX_PERSIST_ID* pzId) { return st_FindObject<KxmComponent>(pzId); }
KxmOccurrence* q3_GetPersistIdOccurrence(const AX_PERSIST_ID* pzId) { return st_FindObject<KxmOccurrence>(pzId); }
