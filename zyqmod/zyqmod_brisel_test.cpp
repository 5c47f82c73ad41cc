// The body and component queries of the loaded query plug-in, asked about a
// body the kernel built in the current model and checked against the
// kernel's own accessors.
#include "zyqmod/zyqm_abi.h"
#include "zyqmod/zyqmod_test_seed.h"

#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/qox3_interface/ax_GetBytesPersistId.h"
#include "vuq_element/conversion/q3_SetupPersistIdDuplicationCheck.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuMemory.h"

#include "brisel_common_generated.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A table finished without its required fields: the generated builders
// assert them, so a request that lacks one is put together by hand.
template <class T>
void FinishWithoutRequired(flatbuffers::FlatBufferBuilder& fbb, flatbuffers::uoffset_t uStart)
{
    fbb.Finish(flatbuffers::Offset<T>(fbb.EndTable(uStart)));
}

using Bytes = std::vector<uint8_t>;

const zyqm1_header* BriselHeader()
{
    // Kept for the process, as hosts keep their plug-ins.
    static void* lib = dlopen(ZYQMOD_BRISEL_PATH, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        return nullptr;
    auto get = reinterpret_cast<zyqm_get_header_fn>(dlsym(lib, "zyqm_get_header"));
    return get ? get() : nullptr;
}

Bytes Finished(flatbuffers::FlatBufferBuilder& fbb)
{
    return Bytes(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
}

Bytes ElementRequest(const Bytes& id)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(id);
    const auto element = brisel::CreateVuqId(fbb, bytes);
    fbb.Finish(brisel::CreateElementArgs(fbb, element));
    return Finished(fbb);
}

flatbuffers::Offset<brisel::Component> ComponentTable(flatbuffers::FlatBufferBuilder& fbb, const Bytes& id,
                                                      brisel::ComponentKind kind)
{
    const auto bytes = fbb.CreateVector(id);
    return brisel::CreateComponent(fbb, bytes, 0, kind);
}

Bytes ComponentRequest(const Bytes& id, brisel::ComponentKind kind = brisel::ComponentKind_Part)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto component = ComponentTable(fbb, id, kind);
    fbb.Finish(brisel::CreateComponentArgs(fbb, component));
    return Finished(fbb);
}

Bytes FilterRequest(const Bytes& id, const char* filter, brisel::ComponentKind kind = brisel::ComponentKind_Part)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto component = ComponentTable(fbb, id, kind);
    const auto text = filter ? fbb.CreateString(filter) : flatbuffers::Offset<flatbuffers::String>();
    fbb.Finish(brisel::CreateComponentFilterArgs(fbb, component, text));
    return Finished(fbb);
}

Bytes Id(const AX_PERSIST_ID& id)
{
    return Bytes(id.m_aucBytes, id.m_aucBytes + 16);
}

// One call of a method: its verified result, or the error text.
struct Reply {
    Bytes data;
    std::string error;
};

class BriselQueries : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        h_ = BriselHeader();
        ASSERT_NE(nullptr, h_) << dlerror();
        handle_ = h_->create_handle();
        ASSERT_NE(nullptr, handle_);
        ASSERT_EQ(1u, m_zCube.vVolume.size());
        volume_ = m_zCube.vVolume[0];
        mox::KxmSmartPtr<mox::KxmOccurrence> occurrence;
        ASSERT_EQ(0, ax_GetBodyQox3Occurrence(m_pzBody, &occurrence));
        ASSERT_NE(nullptr, occurrence.Get());
        occurrence_ = occurrence.Get();
        ASSERT_EQ(0, q3_GetOccurrenceOriginalComponent(occurrence_, &component_));
        ASSERT_NE(nullptr, component_);
    }
    void TearDown() override
    {
        if (h_ != nullptr && handle_ != nullptr)
            h_->destroy_handle(handle_);
        axtest::BrepCubeFixture::TearDown();
    }

    Reply Call(const char* method, const Bytes& request)
    {
        Reply reply;
        zyqm1_call__* call = h_->create_call(handle_, method);
        EXPECT_NE(nullptr, call) << method;
        if (call == nullptr)
            return reply;
        ZyqmodWriteInvokeSeed("brisel_invoke", h_, handle_, method, request);
        h_->invoke(call, request.data(), request.size());
        const auto* data = static_cast<const uint8_t*>(h_->result_data(call));
        if (data == nullptr) {
            const char* error = h_->last_error();
            reply.error = error ? error : "(no error)";
        } else {
            reply.data.assign(data, data + h_->result_size(call));
        }
        h_->destroy_call(call);
        return reply;
    }

    // The reply of a method that must succeed, verified as its result table.
    template <class Result>
    const Result* Answer(const char* method, const Bytes& request, Reply& reply)
    {
        reply = Call(method, request);
        EXPECT_EQ("", reply.error) << method;
        if (!reply.error.empty())
            return nullptr;
        flatbuffers::Verifier verifier(reply.data.data(), reply.data.size());
        EXPECT_TRUE(verifier.VerifyBuffer<Result>(nullptr)) << method;
        return flatbuffers::GetRoot<Result>(reply.data.data());
    }

    void TagOccurrence(const char* text)
    {
        occurrence_->SetTextProperty(mox::KxmPropertyKey("$zyq/OrgPersistId"), text);
    }

    Bytes VolumeId() const { return Id(ax_GetVolumePersistId(volume_)); }
    Bytes ComponentId() const
    {
        Bytes id = Id(q3_GetComponentPersistId(component_));
        const Bytes occurrence = Id(q3_GetOccurrencePersistId(occurrence_));
        id.insert(id.end(), occurrence.begin(), occurrence.end());
        return id;
    }

    const zyqm1_header* h_ = nullptr;
    zyqm1_handle__* handle_ = nullptr;
    AX_ELEMENT* volume_ = nullptr;
    mox::KxmOccurrence* occurrence_ = nullptr;
    mox::KxmComponent* component_ = nullptr;
};

const Bytes kUnknownId(16, 0x42);

TEST_F(BriselQueries, PersistIdsGoElementToValueAndBack)
{
    const AX_PERSIST_ID volume = ax_GetVolumePersistId(volume_);
    EXPECT_NE(Bytes(16, 0), Id(volume));
    EXPECT_EQ(volume_, ax_GetPersistIdVolume(&volume));
    // The value is the header's UUID under a mask, and stays a UUID of its version.
    const uint8_t* uuid = ax_HeaderOfHandle(volume_)->GetHeaderEx()->GetPersistId();
    EXPECT_NE(0, std::memcmp(uuid, volume.m_aucBytes, 16));
    EXPECT_EQ(uuid[6] & 0xf0, volume.m_aucBytes[6] & 0xf0);
    EXPECT_EQ(uuid[8] & 0xc0, volume.m_aucBytes[8] & 0xc0);

    const AX_PERSIST_ID face = ax_GetFacePersistId(m_zCube.vFace[0]);
    EXPECT_EQ(m_zCube.vFace[0], ax_GetPersistIdFace(&face));
    const AX_PERSIST_ID edge = ax_GetEdgePersistId(m_zCube.vEdge[0]);
    EXPECT_EQ(m_zCube.vEdge[0], ax_GetPersistIdEdge(&edge));
    const AX_PERSIST_ID component = q3_GetComponentPersistId(component_);
    EXPECT_EQ(component_, q3_GetPersistIdComponent(&component));
    const AX_PERSIST_ID occurrence = q3_GetOccurrencePersistId(occurrence_);
    EXPECT_EQ(occurrence_, q3_GetPersistIdOccurrence(&occurrence));

    // A value of another kind, an unknown one and the nil value name nothing.
    EXPECT_EQ(nullptr, ax_GetPersistIdFace(&volume));
    EXPECT_EQ(nullptr, ax_GetPersistIdVolume(&face));
    EXPECT_EQ(nullptr, q3_GetPersistIdOccurrence(&component));
    EXPECT_EQ(nullptr, q3_GetPersistIdComponent(&occurrence));
    const AX_PERSIST_ID unknown = ax_GetBytesPersistId(kUnknownId.data());
    EXPECT_EQ(nullptr, ax_GetPersistIdVolume(&unknown));
    const AX_PERSIST_ID nil{};
    EXPECT_EQ(nullptr, ax_GetPersistIdVolume(&nil));
    EXPECT_EQ(Bytes(16, 0), Id(ax_GetVolumePersistId(nullptr)));
    EXPECT_EQ(Bytes(16, 0), Id(ax_GetVolumePersistId(m_zCube.vFace[0])));
    EXPECT_EQ(nullptr, ax_GetPersistIdVolume(nullptr));

    // A UUID that two headers carry (a session that tolerates duplicates
    // keeps them) names neither.
    mox::KxmModelSession* session = nullptr;
    ASSERT_EQ(0, q3_GetModel(ax_GetModel(), &session));
    ASSERT_EQ(0, q3_SetupPersistIdDuplicationCheck(session, 1, nullptr, nullptr));
    mox::KxmObjectHeaderEx* other = ax_HeaderOfHandle(m_zCube.vFace[1])->GetHeaderEx();
    ASSERT_NE(nullptr, other);
    other->SetPersistId(uuid, nullptr);
    EXPECT_EQ(nullptr, ax_GetPersistIdVolume(&volume));
    EXPECT_EQ(nullptr, ax_GetPersistIdFace(&volume));
    other->RegeneratePersistId();
    EXPECT_EQ(0, q3_SetupPersistIdDuplicationCheck(session, 0, nullptr, nullptr));
    EXPECT_EQ(volume_, ax_GetPersistIdVolume(&volume));
}

TEST_F(BriselQueries, BodyQueriesAnswerAsTheKernel)
{
    ASSERT_EQ(0, ax_SetVolName(volume_, "Housing"));
    AX_MATERIAL_COLOR red{};
    red.nType = 1;
    red.adValue[0] = 1.0;
    ASSERT_EQ(0, ax_SetVolMaterialColor(volume_, &red));
    const Bytes request = ElementRequest(VolumeId());
    Reply reply;
    // Without a display property the body is shown.
    const auto* shown = Answer<brisel::BoolResult>("GetBodyVisibility", request, reply);
    ASSERT_NE(nullptr, shown);
    EXPECT_TRUE(shown->value());
    ASSERT_EQ(0, ax_SetVolDispAttr(volume_, 1, 0));

    const auto* name = Answer<brisel::NameResult>("GetBodyName", request, reply);
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, name->name());
    EXPECT_EQ("Housing", name->name()->str());

    const auto* colour = Answer<brisel::ColorResult>("GetBodyColor", request, reply);
    ASSERT_NE(nullptr, colour);
    ASSERT_NE(nullptr, colour->color());
    EXPECT_FLOAT_EQ(255.0f, colour->color()->r());
    EXPECT_FLOAT_EQ(0.0f, colour->color()->g());
    EXPECT_FLOAT_EQ(0.0f, colour->color()->b());
    // A component of 0 is left to the default.
    const auto* fields = reinterpret_cast<const flatbuffers::Table*>(colour->color());
    EXPECT_TRUE(fields->CheckField(brisel::Color::VT_R));
    EXPECT_FALSE(fields->CheckField(brisel::Color::VT_G));

    const auto* visible = Answer<brisel::BoolResult>("GetBodyVisibility", request, reply);
    ASSERT_NE(nullptr, visible);
    EXPECT_FALSE(visible->value());
    ASSERT_EQ(0, ax_SetVolDispAttr(volume_, 1, 1));
    visible = Answer<brisel::BoolResult>("GetBodyVisibility", request, reply);
    ASSERT_NE(nullptr, visible);
    EXPECT_TRUE(visible->value());

    // The attributes are those the kernel lists for the volume, in its order.
    int count = 0;
    AX_ELEMENT** attributes = nullptr;
    const int rc = ax_GetElementUserAttribute(volume_, &count, &attributes);
    ax_free(reinterpret_cast<void**>(&attributes));
    const auto* list = Answer<brisel::AttributeListResult>("GetBodyAttribute", request, reply);
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, list->attributes());
    EXPECT_EQ(rc == 0 ? count : 0, static_cast<int>(list->attributes()->size()));
}

TEST_F(BriselQueries, BodyComponentNeedsTheTaggedOccurrence)
{
    const Bytes request = ElementRequest(VolumeId());
    Reply reply;
    const auto* none = Answer<brisel::ComponentResult>("GetBodyComponent", request, reply);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(nullptr, none->component());

    // An empty tag is no tag.
    TagOccurrence("");
    none = Answer<brisel::ComponentResult>("GetBodyComponent", request, reply);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(nullptr, none->component());

    TagOccurrence("origin");
    ASSERT_EQ(0, q3_SetComponentName(component_, "Bracket"));
    const auto* found = Answer<brisel::ComponentResult>("GetBodyComponent", request, reply);
    ASSERT_NE(nullptr, found);
    ASSERT_NE(nullptr, found->component());
    ASSERT_NE(nullptr, found->component()->id());
    EXPECT_EQ(ComponentId(), Bytes(found->component()->id()->begin(), found->component()->id()->end()));
    ASSERT_NE(nullptr, found->component()->name());
    EXPECT_EQ("Bracket", found->component()->name()->str());
    int type = 0;
    ASSERT_EQ(0, q3_GetComponentType(component_, &type));
    EXPECT_EQ(type == 3 ? brisel::ComponentKind_Part : brisel::ComponentKind_Assembly, found->component()->kind());
}

TEST_F(BriselQueries, UnknownIdsGiveNeutralAnswers)
{
    const Bytes request = ElementRequest(kUnknownId);
    Reply reply;
    const auto* list = Answer<brisel::AttributeListResult>("GetBodyAttribute", request, reply);
    ASSERT_TRUE(list && list->attributes());
    EXPECT_EQ(0u, list->attributes()->size());
    const auto* colour = Answer<brisel::ColorResult>("GetBodyColor", request, reply);
    ASSERT_TRUE(colour && colour->color());
    EXPECT_FLOAT_EQ(-1.0f, colour->color()->r());
    EXPECT_FLOAT_EQ(-1.0f, colour->color()->g());
    EXPECT_FLOAT_EQ(-1.0f, colour->color()->b());
    const auto* component = Answer<brisel::ComponentResult>("GetBodyComponent", request, reply);
    ASSERT_TRUE(component);
    EXPECT_EQ(nullptr, component->component());
    const auto* name = Answer<brisel::NameResult>("GetBodyName", request, reply);
    ASSERT_TRUE(name);
    EXPECT_EQ(nullptr, name->name());
    const auto* visible = Answer<brisel::BoolResult>("GetBodyVisibility", request, reply);
    ASSERT_TRUE(visible);
    EXPECT_TRUE(visible->value());

    const Bytes unknownComponent = ComponentRequest(Bytes(32, 0x42));
    const auto* top = Answer<brisel::ComponentResult>("GetComponentAsTopComponent", unknownComponent, reply);
    ASSERT_TRUE(top);
    EXPECT_EQ(nullptr, top->component());
    const auto* attributes = Answer<brisel::AttributeListResult>("GetComponentAttribute", unknownComponent, reply);
    ASSERT_TRUE(attributes && attributes->attributes());
    EXPECT_EQ(0u, attributes->attributes()->size());
    const auto* bodies = Answer<brisel::IdListResult>("GetComponentBodies", FilterRequest(Bytes(32, 0x42), nullptr), reply);
    ASSERT_TRUE(bodies && bodies->ids());
    EXPECT_EQ(0u, bodies->ids()->size());
}

// Ids of the wrong length are refused before any lookup.
TEST_F(BriselQueries, MalformedIdsAreInvalidArguments)
{
    struct Case {
        const char* method;
        Bytes request;
    };
    const Case cases[] = {
        {"GetBodyName", ElementRequest({})},
        {"GetBodyName", ElementRequest(Bytes(15, 1))},
        {"GetBodyColor", ElementRequest(Bytes(17, 1))},
        {"GetBodyComponent", ElementRequest(Bytes(32, 1))},
        {"GetComponentAsTopComponent", ComponentRequest({})},
        {"GetComponentAttribute", ComponentRequest(Bytes(20, 1))},
        {"GetComponentBodies", FilterRequest(Bytes(31, 1), nullptr)},
        {"GetComponentBodies", FilterRequest(Bytes(33, 1), nullptr)},
    };
    for (const Case& c : cases)
        EXPECT_EQ("invalid arguments", Call(c.method, c.request).error) << c.method << " " << c.request.size();

    // An element table without its required id table fails verification.
    flatbuffers::FlatBufferBuilder fbb;
    FinishWithoutRequired<brisel::ElementArgs>(fbb, fbb.StartTable());
    EXPECT_EQ("invalid arguments", Call("GetBodyName", Finished(fbb)).error);
}

TEST_F(BriselQueries, ComponentQueriesAnswerAsTheKernel)
{
    ASSERT_EQ(0, ax_SetVolName(volume_, "Housing"));
    Reply reply;
    // Seen through another occurrence, the component comes back as its own top.
    Bytes seen = ComponentId();
    std::fill(seen.begin() + 16, seen.end(), uint8_t{0x42});
    const auto* top = Answer<brisel::ComponentResult>("GetComponentAsTopComponent", ComponentRequest(seen), reply);
    ASSERT_TRUE(top && top->component() && top->component()->id());
    EXPECT_EQ(ComponentId(), Bytes(top->component()->id()->begin(), top->component()->id()->end()));

    struct FilterCase {
        const char* filter;
        size_t matches;
    };
    const FilterCase filters[] = {
        {nullptr, 1}, {"Housing", 1}, {"Hous", 0}, {"Hous.*", 1}, {"housing", 0}, {"", 0},
    };
    for (const FilterCase& f : filters) {
        const auto* ids = Answer<brisel::IdListResult>("GetComponentBodies", FilterRequest(ComponentId(), f.filter), reply);
        ASSERT_TRUE(ids && ids->ids()) << (f.filter ? f.filter : "(none)");
        ASSERT_EQ(f.matches, ids->ids()->size()) << (f.filter ? f.filter : "(none)");
        if (f.matches == 1) {
            const auto* bytes = ids->ids()->Get(0)->bytes();
            ASSERT_NE(nullptr, bytes);
            EXPECT_EQ(VolumeId(), Bytes(bytes->begin(), bytes->end()));
        }
    }
    // An assembly kind reads the bodies of the part split from it: none here.
    const auto* split = Answer<brisel::IdListResult>(
        "GetComponentBodies", FilterRequest(ComponentId(), nullptr, brisel::ComponentKind_Assembly), reply);
    ASSERT_TRUE(split && split->ids());
    EXPECT_EQ(0u, split->ids()->size());

    // A bad expression fails first, even for an unknown component.
    for (const Bytes& id : {ComponentId(), Bytes(16, 0x42)})
        EXPECT_EQ("invalid regex: (", Call("GetComponentBodies", FilterRequest(id, "(")).error);
    const std::string longFilter(5000, 'a');
    EXPECT_EQ("invalid regex: " + longFilter,
              Call("GetComponentBodies", FilterRequest(ComponentId(), longFilter.c_str())).error);

    // The component's user attributes as the kernel lists them.
    int count = 0;
    mox::KxmAttribute** attributes = nullptr;
    const int rc = q3_GetElementAllRelatedAttributeOfType(component_, 23, &count, &attributes);
    MogFreeMemory(&attributes);
    const auto* list = Answer<brisel::AttributeListResult>("GetComponentAttribute", ComponentRequest(ComponentId()), reply);
    ASSERT_TRUE(list && list->attributes());
    EXPECT_EQ(rc == 0 ? count : 0, static_cast<int>(list->attributes()->size()));
}

// User attributes of a body, with several stored values
// joined; a stored value type the wire does not know fails the query.
TEST_F(BriselQueries, UserAttributesOfBodyAndComponent)
{
    AX_ELEMENT* first = nullptr;
    AX_ELEMENT* second = nullptr;
    ASSERT_EQ(0, ax_CreateElementUserAttribute(volume_, 0, "Material", "Steel", nullptr, &first));
    ASSERT_EQ(0, ax_CreateElementUserAttribute(volume_, 4, "Notes", "one\ntwo", nullptr, &second));
    struct Expected {
        const char* key;
        const char* value;
        uint8_t type;
    };
    const auto check = [](const brisel::AttributeListResult* list, const std::vector<Expected>& expected) {
        ASSERT_TRUE(list && list->attributes());
        ASSERT_EQ(expected.size(), list->attributes()->size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const brisel::Attribute* a = list->attributes()->Get(static_cast<flatbuffers::uoffset_t>(i));
            ASSERT_TRUE(a->key() && a->value()) << i;
            EXPECT_EQ(expected[i].key, a->key()->str());
            EXPECT_EQ(expected[i].value, a->value()->str());
            EXPECT_EQ(expected[i].type, a->type());
        }
    };
    Reply reply;
    check(Answer<brisel::AttributeListResult>("GetBodyAttribute", ElementRequest(VolumeId()), reply),
          {{"Material", "Steel", 0}, {"Notes", "one\ntwo", 4}});
    // The component has none of the body's.
    check(Answer<brisel::AttributeListResult>("GetComponentAttribute", ComponentRequest(ComponentId()), reply), {});
    // Attributes are found again by their ids.
    EXPECT_EQ(nullptr, ax_GetPersistIdAttribute(nullptr));
    const AX_PERSIST_ID attribute = ax_GetAttributePersistId(first);
    EXPECT_EQ(first, ax_GetPersistIdAttribute(&attribute));

    ASSERT_EQ(0, ax_ModifyUserAttributeData(second, nullptr, 6, nullptr, nullptr));
    int type = 0;
    ASSERT_EQ(0, ax_GetUserAttributeData(second, &type, nullptr, nullptr));
    ASSERT_EQ(6, type);
    EXPECT_EQ("invalid attribute type", Call("GetBodyAttribute", ElementRequest(VolumeId())).error);
}

// Every built method with arguments refuses malformed buffers in its
// verifier, and the same call then answers a valid request.
TEST_F(BriselQueries, MalformedRequestsThenAValidOne)
{
    struct Method {
        const char* name;
        Bytes valid;
        Bytes missingRequired;
    };
    flatbuffers::FlatBufferBuilder e;
    FinishWithoutRequired<brisel::ElementArgs>(e, e.StartTable());
    flatbuffers::FlatBufferBuilder c;
    FinishWithoutRequired<brisel::ComponentArgs>(c, c.StartTable());
    flatbuffers::FlatBufferBuilder f;
    const auto zFilter = f.CreateString(".*");
    const auto zStart = f.StartTable();
    f.AddOffset(brisel::ComponentFilterArgs::VT_NAME_FILTER, zFilter);
    FinishWithoutRequired<brisel::ComponentFilterArgs>(f, zStart);
    const Method methods[] = {
        {"GetBodyAttribute", ElementRequest(VolumeId()), Finished(e)},
        {"GetBodyColor", ElementRequest(VolumeId()), Finished(e)},
        {"GetBodyComponent", ElementRequest(VolumeId()), Finished(e)},
        {"GetBodyName", ElementRequest(VolumeId()), Finished(e)},
        {"GetBodyVisibility", ElementRequest(VolumeId()), Finished(e)},
        {"GetComponentAsTopComponent", ComponentRequest(ComponentId()), Finished(c)},
        {"GetComponentAttribute", ComponentRequest(ComponentId()), Finished(c)},
        {"GetComponentBodies", FilterRequest(ComponentId(), nullptr), Finished(f)},
    };
    for (const Method& m : methods) {
        const Bytes& v = m.valid;
        Bytes rootZero = v;
        std::fill(rootZero.begin(), rootZero.begin() + 4, uint8_t{0});
        Bytes misaligned = v;
        misaligned[0] = static_cast<uint8_t>(misaligned[0] + 1);
        Bytes pastEnd = v;
        const uint32_t end = static_cast<uint32_t>(v.size());
        std::memcpy(pastEnd.data(), &end, 4);
        const Bytes malformed[] = {
            Bytes(v.begin(), v.begin() + 11), rootZero, misaligned, pastEnd,
            Bytes(v.begin(), v.end() - 8), m.missingRequired,
        };
        zyqm1_call__* call = h_->create_call(handle_, m.name);
        ASSERT_NE(nullptr, call) << m.name;
        for (size_t i = 0; i < std::size(malformed); ++i) {
            h_->invoke(call, malformed[i].data(), malformed[i].size());
            EXPECT_EQ(nullptr, h_->result_data(call)) << m.name << " case " << i;
            EXPECT_EQ(std::string("invalid arguments"), h_->last_error() ? h_->last_error() : "") << m.name << " " << i;
        }
        h_->invoke(call, v.data(), v.size());
        EXPECT_NE(nullptr, h_->result_data(call)) << m.name;
        EXPECT_EQ(nullptr, h_->last_error()) << m.name;
        h_->destroy_call(call);
    }
}

TEST_F(BriselQueries, CadTypeIsTheModelsOrigin)
{
    Reply reply;
    int32_t kernel = -1;
    ASSERT_EQ(0, ax_GetModelOrgCadId(ax_GetModel(), &kernel));
    const auto* result = Answer<brisel::IntResult>("GetCadType", {}, reply);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(kernel, result->value());
    for (int32_t id : {100, 321}) {
        ASSERT_EQ(0, ax_SetModelOrgCadId(ax_GetModel(), id));
        result = Answer<brisel::IntResult>("GetCadType", {}, reply);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(id, result->value());
    }
}

}  // namespace
