// Element ids, the working body and the failure records of the methods.
#include "zyq-objs/src/pellix/pellix_method.h"

#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_assembly/KxmBody.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuMemory.h"

#include "pellix_common_generated.h"

#include <stdexcept>
#include <string>

namespace pellix {
namespace {

constexpr size_t kIdSize = 16;

mox::KxmModelSession* CurrentSession()
{
    mox::KxmModelSession* session = nullptr;
    // Without a session the lookup takes a header of any session.
    if (q3_GetModel(ax_GetModel(), &session) != 0)
        session = nullptr;
    return session;
}

}  // namespace

KernelArray::~KernelArray() { MogFreeMemory(&items); }

const uint8_t* VuqIdBytes(const VuqId* id)
{
    if (id == nullptr || id->bytes() == nullptr || id->bytes()->size() != kIdSize)
        throw MethodError("invalid arguments");
    return id->bytes()->data();
}

AX_ELEMENT* ElementFromVuqId(const uint8_t* bytes, uint8_t kind)
{
    bool duplicated = false;
    mox::KxmObjectHeader* header = mox::KxmObjectHeaderEx::FromUuid(CurrentSession(), bytes, duplicated);
    if (header == nullptr || header->GetTypeCode() != kind || duplicated)
        throw std::runtime_error("invalid vuqid");
    return ax_HandleOfHeader(header);
}

std::vector<uint8_t> GetElementVuqId(AX_ELEMENT* element)
{
    if (element == nullptr)
        throw std::runtime_error("null element");
    const mox::KxmObjectHeaderEx* header = ax_HeaderOfHandle(element)->GetHeaderEx();
    // An element without an extended header has no UUID to hand out.
    if (header == nullptr)
        throw std::runtime_error("element without id");
    return std::vector<uint8_t>(header->GetPersistId(), header->GetPersistId() + kIdSize);
}

flatbuffers::Offset<VuqId> BuildVuqId(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* element)
{
    const std::vector<uint8_t> id = GetElementVuqId(element);
    return CreateVuqId(builder, builder.CreateVector(id));
}

_AX_BODY* WorkingBody()
{
    mox::KxmModelSession* session = CurrentSession();
    if (session == nullptr)
        throw std::runtime_error("invalid working body");
    const mox::KxmSmartPtr<mox::KxmElement> owner = session->GetPropertyOwner();
    std::string text;
    if (!owner.IsNull())
        owner->GetTextProperty(mox::KxmPropertyKey("$zyq/WorkCompRepId"), &text);
    bool duplicated = false;
    // Text that is no UUID makes the kernel's conversion throw; it passes.
    mox::KxmObject* object = mox::KxmObject::FromPersistId(session, text, duplicated);
    if (object == nullptr || duplicated)
        throw std::runtime_error("invalid working body");
    if (object->GetObjectHeader() == nullptr)
        mox::KxmObjectHeader::Create(object, false);
    auto* rep = dynamic_cast<mox::KxmCompRep*>(object);
    if (object->GetObjectHeader() == nullptr || rep == nullptr)
        throw std::runtime_error("invalid working body");
    const mox::KxmSmartPtr<mox::KxmBody> body = mox::MogGetKxmBodyRelatedToCompRep(mox::KxmSmartPtr<mox::KxmCompRep>(rep));
    return body.IsNull() ? nullptr : body->GetQox2BodyForVuqInternalUse();
}

void LogKernelFailure(const char* signature, int code, const char* call, const char* method, int line)
{
    const std::string file = std::string("zyq-objs/src/pellix/") + method;
    KxuErrorLog::ErrorClear(signature, code, call, file.c_str(), line);
}

}  // namespace pellix
