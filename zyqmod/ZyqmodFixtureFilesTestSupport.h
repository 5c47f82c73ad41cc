// Fixture models taken through files: the current model written by the
// kernel's writer and read into a further model that becomes current, so that the plug-ins are asked about what a
// host would load. Also the walk that asks every method of a plug-in about
// everything its list methods answer, recorded call by call, so that the
// answers on the model built and on the model read can be set side by side.
//
//   ReadModel        a further model read from a file (a neutral-file
//                    package unless another reader is given), current
//                    while it lives; its bodies and the model go with it.
//   Host             one loaded plug-in and a handle on the current model;
//                    Ask records each call in a transcript.
//   AskBrisel        every query, driven by the answers of the list queries.
//   AskPellix        every topology method on every body, face, edge and
//                    vertex the lists answer.
#ifndef ZYQMOD_FIXTURE_FILES_TEST_SUPPORT_H
#define ZYQMOD_FIXTURE_FILES_TEST_SUPPORT_H

#include "zyqmod/zyqm_abi.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_list/ax_CurrentBody.h"

#include "brisel_pmi_generated.h"
#include "brisel_tree_generated.h"
#include "pellix_common_generated.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fixturefiles {

using Bytes = std::vector<uint8_t>;

// The path differs from call to call, so no static is kept here. Opening the same library again
// returns the same one with a higher reference count, and since the handle is dropped it is not
// unloaded. Null stands for a failed load and for a missing entry point alike.
inline const zyqm1_header* LoadedPlugin(const char* path)
{
    // Kept for the process, as hosts keep their plug-ins.
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        return nullptr;
    auto get = reinterpret_cast<zyqm_get_header_fn>(dlsym(lib, "zyqm_get_header"));
    return get ? get() : nullptr;
}

inline Bytes Finished(flatbuffers::FlatBufferBuilder& fbb)
{
    // The copy outlives the builder, whose buffer is freed when the request function returns.
    return Bytes(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
}

// A fresh model with the tolerances of `like`, current, the file read
// into it as the kernel reads a neutral file.
class ReadModel {
public:
    using Reader = std::function<int(mox::KxmModelSession* session, const std::string& path)>;
    // Sets the model up completely before the reader runs: session attached, model current, object
    // plug-ins registered, index table ready, tolerances and units set. A constructor cannot use
    // ASSERT, so failures are recorded with EXPECT and construction goes on; callers learn the
    // outcome of the read from Rc(). `like` must outlive this object, because Close makes it
    // current again.
    ReadModel(_AX_MODEL* like, const std::string& path, const Reader& read = ReadPackage)
    {
        previous_ = like;
        session_ = axtest::NewKernelSession();
        EXPECT_EQ(0, ax_AllocateModel(&model_));
        EXPECT_EQ(0, ax_SetModelQox3Model(model_, session_));
        // The reader is handed only the session and the path, so the new model has to be the
        // current one by the time it is called.
        ax_SetModel(model_);
        vuq::ax_RegisterObjectPlugins(session_.Get());
        // Paired with ax_TerminateIndexTable in Close.
        EXPECT_EQ(0, ax_InitializeIndexTable(&model_->zAttrIndex));
        ax_SetFlagToApproximateAnalyticInReadQox(model_, 0);
        // Copies the tolerances with indices 0 to 15 one by one. If a read fails, the zero in `d`
        // is what gets written.
        for (int i = 0; i < 16; ++i) {
            double d = 0;
            ax_GetModelTolerance(like, i, &d);
            ax_SetModelTolerance(model_, i, d);
        }
        // All three units are fixed at 1.0 and not taken from `like`, unlike the tolerances.
        EXPECT_EQ(0, ax_SetModelUnit(model_, 1.0));
        EXPECT_EQ(0, ax_SetModelWeightUnit(model_, 1.0));
        EXPECT_EQ(0, ax_SetModelOrgUnit(model_, 1.0));
        rc_ = read(session_.Get(), path);
    }
    static int ReadPackage(mox::KxmModelSession* session, const std::string& path)
    {
        return ax_ReadQox3Mvq(session, path.c_str(), false);
    }
    // The bodies go with their components; `release` frees what the list
    // layer pinned in each first.
    template <class Release>
    void Close(Release release)
    {
        // A null model means Close has already run. An explicit Close with its own `release` can
        // therefore be followed by the destructor, which then does nothing.
        if (model_ == nullptr)
            return;
        // Another model may have become current since construction, so this one is made current
        // again before its bodies are deleted.
        ax_SetModel(model_);
        ax_ResetRednutState();
        // The bodies are gathered before any is deleted, since deleting while walking the model's
        // own list would change that list underneath the loop.
        std::vector<_AX_BODY*> bodies;
        for (AX_ELEMENT* p : axtest::BrepListOf(model_, AX_LIST_MODEL_BODY))
            bodies.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
        for (_AX_BODY* body : bodies) {
            release(body);
            // The deletion takes the address of the pointer, so it is given a local copy.
            // `release` must come first, while the body still exists.
            _AX_BODY* p = body;
            ax_DeleteBodyCompulsory(&p);
        }
        // The order of the teardown matters. The current body is cleared once the bodies are gone,
        // the index table ends while its model still exists, and the previous model becomes
        // current before this one is freed, so the current model is not a freed one. The session
        // is let go last.
        ax_ClearCurrentBodyForVuqInternalUse();
        ax_TerminateIndexTable(&model_->zAttrIndex);
        ax_SetModel(previous_);
        EXPECT_EQ(0, ax_FreeModel(&model_));
        model_ = nullptr;
        session_.Reset();
    }
    // The default cleanup releases nothing per body. A test in which the list layer pinned data
    // has to call Close itself with a suitable function.
    ~ReadModel() { Close([](_AX_BODY*) {}); }
    // A copy would hold the same model pointer, and both destructors would try to free it.
    ReadModel(const ReadModel&) = delete;
    ReadModel& operator=(const ReadModel&) = delete;

    int Rc() const { return rc_; }
    _AX_MODEL* Model() const { return model_; }
    mox::KxmModelSession* Session() const { return session_.Get(); }

private:
    _AX_MODEL* previous_ = nullptr;
    _AX_MODEL* model_ = nullptr;
    mox::KxmModelSessionPtr session_;
    // Stays -1 until the reader has returned its own code.
    int rc_ = -1;
};

// The session as a package (the model needs a valid product id); 0 on success.
inline int WriteModelFile(mox::KxmModelSession* session, const std::string& path)
{
    return ax_WriteQox3Mvq(session, path.c_str());
}

// One call: the method, its request and its reply bytes or error text.
struct Call {
    std::string method;
    Bytes request;
    Bytes reply;
    std::string error;
};
// Calls stay in place while later ones are added (replies are read in place).
using Transcript = std::deque<Call>;

// Two calls are equal only if the error texts match too, so a failure with a different message
// counts as a difference.
inline bool operator==(const Call& a, const Call& b)
{
    return a.method == b.method && a.request == b.request && a.reply == b.reply && a.error == b.error;
}

inline std::string Hex(const Bytes& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        // The high half of the byte comes first and each byte gives two digits: 0x0a becomes "0a"
        // and 0x2f becomes "2f".
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

class Host {
public:
    // A null header is accepted, so the result of LoadedPlugin can be passed straight in. The
    // handle then stays null, and Ok() has to be checked before anything is asked, since the calls
    // below use h_ without a test.
    explicit Host(const zyqm1_header* h) : h_(h)
    {
        if (h_ != nullptr)
            handle_ = h_->create_handle();
    }
    ~Host()
    {
        if (handle_ != nullptr)
            h_->destroy_handle(handle_);
    }
    // The handle is destroyed in the destructor, so a copy would destroy it a second time.
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool Ok() const { return handle_ != nullptr; }
    std::vector<std::string> Methods() const
    {
        std::vector<std::string> names;
        // The plug-in gives no count; names are read from index 0 upward until it answers null.
        // Each one is copied into a string of its own.
        for (size_t i = 0;; ++i) {
            const char* name = h_->method_name(handle_, i);
            if (name == nullptr)
                return names;
            names.push_back(name);
        }
    }

    // The call recorded; its reply verified as the result table when the
    // method answered.
    template <class Result>
    const Result* Ask(const char* method, const Bytes& request)
    {
        // The returned table is read in place in the recorded reply. A deque does not move its
        // elements when more are appended at the end, so results of earlier questions stay valid
        // while later ones are asked, for as long as this Host lives.
        const Call& kept = Record(method, request);
        if (!kept.error.empty())
            return nullptr;
        flatbuffers::Verifier verifier(kept.reply.data(), kept.reply.size());
        EXPECT_TRUE(verifier.VerifyBuffer<Result>(nullptr)) << method;
        return flatbuffers::GetRoot<Result>(kept.reply.data());
    }
    // The call recorded only: the walk compares its bytes, it reads nothing.
    const Call& Record(const char* method, const Bytes& request)
    {
        // Records failures like answers and raises no test failure for them: an unknown method, an
        // error text and a reply all become one entry. Two models that fail in the same way
        // therefore compare as equal.
        Call call{method, request, {}, {}};
        zyqm1_call__* c = h_->create_call(handle_, method);
        if (c == nullptr) {
            call.error = "(no such method)";
        } else {
            h_->invoke(c, request.data(), request.size());
            const auto* data = static_cast<const uint8_t*>(h_->result_data(c));
            // A null result is the mark of failure. Text and reply are both copied before the call
            // is destroyed.
            if (data == nullptr) {
                const char* error = h_->last_error();
                call.error = error ? error : "(no error)";
            } else {
                call.reply.assign(data, data + h_->result_size(c));
            }
            h_->destroy_call(c);
        }
        transcript_.push_back(call);
        // Returns the stored entry, not the local copy, so that Ask can point into it.
        return transcript_.back();
    }

    const Transcript& Calls() const { return transcript_; }
    // The methods that answered at least once.
    std::set<std::string> Answered() const
    {
        // A method that was called but failed each time is not in the set. Comparing with
        // Methods() shows which ones the walk has not got an answer from.
        std::set<std::string> names;
        for (const Call& c : transcript_)
            if (c.error.empty())
                names.insert(c.method);
        return names;
    }

private:
    const zyqm1_header* h_ = nullptr;
    zyqm1_handle__* handle_ = nullptr;
    Transcript transcript_;
};

// ---- Requests of the query plug-in ----
inline Bytes VecBytes(const flatbuffers::Vector<uint8_t>* v)
{
    // An absent vector reads as an empty one, so ids can be copied without a null test at each
    // place.
    return v == nullptr ? Bytes() : Bytes(v->begin(), v->end());
}

inline Bytes BriselElement(const Bytes& id)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(id);
    fbb.Finish(brisel::CreateElementArgs(fbb, brisel::CreateVuqId(fbb, bytes)));
    return Finished(fbb);
}

// What the walk keeps of a listed component: just the id and kind needed to name it in a request.
struct ComponentRef {
    Bytes id;
    brisel::ComponentKind kind = brisel::ComponentKind_Part;
};

inline Bytes BriselComponent(const ComponentRef& c)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(c.id);
    fbb.Finish(brisel::CreateComponentArgs(fbb, brisel::CreateComponent(fbb, bytes, 0, c.kind)));
    return Finished(fbb);
}

inline Bytes BriselComponentFilter(const ComponentRef& c)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(c.id);
    // The filter field is left out, which makes this the request for everything in the component.
    fbb.Finish(brisel::CreateComponentFilterArgs(fbb, brisel::CreateComponent(fbb, bytes, 0, c.kind)));
    return Finished(fbb);
}

inline Bytes BriselNoFilter()
{
    flatbuffers::FlatBufferBuilder fbb;
    fbb.Finish(brisel::CreateNameFilterArgs(fbb));
    return Finished(fbb);
}

// Copies a group from the buffer it was answered in to the one being built. Offsets have a meaning
// only within their own buffer, so the two vectors are written again and not referred to.
inline flatbuffers::Offset<brisel::FeatureGroup> CopyGroup(flatbuffers::FlatBufferBuilder& fbb,
                                                           const brisel::FeatureGroup* g)
{
    const auto id = fbb.CreateVector(VecBytes(g->id()));
    const auto component = fbb.CreateVector(VecBytes(g->component()));
    return brisel::CreateFeatureGroup(fbb, id, component);
}

inline Bytes BriselGroup(const brisel::FeatureGroup* g)
{
    flatbuffers::FlatBufferBuilder fbb;
    fbb.Finish(brisel::CreateFeatureGroupArgs(fbb, CopyGroup(fbb, g)));
    return Finished(fbb);
}

inline Bytes BriselGroupFilter(const brisel::FeatureGroup* g)
{
    flatbuffers::FlatBufferBuilder fbb;
    fbb.Finish(brisel::CreateFeatureGroupFilterArgs(fbb, CopyGroup(fbb, g)));
    return Finished(fbb);
}

// Sends the system back as it was answered, origin and axes included. These are structs stored
// inside the table, so passing their pointers copies the values, and a null pointer leaves the
// field out.
inline Bytes BriselSystem(const brisel::CoordinateSystem* s)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto id = fbb.CreateVector(VecBytes(s->id()));
    const auto component = fbb.CreateVector(VecBytes(s->component()));
    fbb.Finish(brisel::CreateCoordinateSystemArgs(
        fbb, brisel::CreateCoordinateSystem(fbb, id, s->origin(), s->x_axis(), s->y_axis(), s->z_axis(), component)));
    return Finished(fbb);
}

inline Bytes BriselPlane(const brisel::DatumPlane* p)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto id = fbb.CreateVector(VecBytes(p->id()));
    const auto component = fbb.CreateVector(VecBytes(p->component()));
    // Unlike a request that names a plane by id alone, this one also returns the origin, normal
    // and component that the list gave.
    fbb.Finish(brisel::CreateDatumPlaneArgs(fbb, brisel::CreateDatumPlane(fbb, id, p->origin(), p->normal(), component)));
    return Finished(fbb);
}

// An annotation of a list: its kind, id and (for a tolerance) row.
struct AnnotationKey {
    // The tag decides how the key is written to a request: for a tolerance the row is part of its
    // identity, for the other kinds it stays 0 and is not sent.
    brisel::Annotation tag = brisel::Annotation_NONE;
    Bytes id;
    int row = 0;
};

inline flatbuffers::Offset<brisel::AnnotationRef> CopyAnnotation(flatbuffers::FlatBufferBuilder& fbb,
                                                                 const AnnotationKey& a)
{
    const auto bytes = fbb.CreateVector(a.id);
    flatbuffers::Offset<void> member;
    // The member type has to follow the tag, since the reader of the union trusts the tag when
    // interpreting it. The row is narrowed to a signed byte.
    if (a.tag == brisel::Annotation_GeometricTolerance)
        member = brisel::CreateGeometricToleranceRef(fbb, bytes, static_cast<int8_t>(a.row)).Union();
    else
        member = brisel::CreateVuqId(fbb, bytes).Union();
    return brisel::CreateAnnotationRef(fbb, a.tag, member);
}

inline Bytes BriselAnnotation(const AnnotationKey& a)
{
    flatbuffers::FlatBufferBuilder fbb;
    fbb.Finish(brisel::CreateAnnotationArgs(fbb, CopyAnnotation(fbb, a)));
    return Finished(fbb);
}

inline Bytes BriselAssociated(const AnnotationKey& a, const std::vector<AnnotationKey>& candidates)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto ref = CopyAnnotation(fbb, a);
    // Each candidate is finished as a table of its own before the vector of their offsets is
    // started, because the builder does not allow one inside the other.
    std::vector<flatbuffers::Offset<brisel::AnnotationRef>> refs;
    for (const AnnotationKey& c : candidates)
        refs.push_back(CopyAnnotation(fbb, c));
    const auto list = fbb.CreateVector(refs);
    fbb.Finish(brisel::CreateAssociatedAnnotationsArgs(fbb, ref, list));
    return Finished(fbb);
}

inline Bytes BriselTolerance(const AnnotationKey& a)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(a.id);
    fbb.Finish(brisel::CreateGeometricToleranceArgs(
        fbb, brisel::CreateGeometricToleranceRef(fbb, bytes, static_cast<int8_t>(a.row))));
    return Finished(fbb);
}

// A null result, as Ask returns after a failed call, gives an empty list. The walk then goes on
// past that query instead of stopping.
inline std::vector<Bytes> IdsOf(const brisel::IdListResult* r)
{
    std::vector<Bytes> ids;
    if (r != nullptr && r->ids() != nullptr)
        for (const brisel::VuqId* id : *r->ids())
            ids.push_back(VecBytes(id->bytes()));
    return ids;
}

// What the walk of the query plug-in found, for checks against the kernel.
struct BriselFound {
    std::vector<ComponentRef> components;
    // Ids are appended component by component without removing repeats, so an element that two
    // components answer is listed twice. The groups are the exception, as each is visited once.
    std::map<std::string, std::vector<Bytes>> elements;  // "faces", "edges", ... of every component
    std::vector<AnnotationKey> annotations;
};

// Every query of the plug-in: the lists first, then each query of each
// thing they answer.
inline BriselFound AskBrisel(Host& host)
{
    // The walk is driven by the answers alone and holds no random or time-dependent step, so two
    // models that answer alike produce the same calls in the same order. FirstDifference relies on
    // that, as it compares entries by position; adding or moving a query here changes both
    // transcripts together.
    BriselFound found;
    // The empty braces are a request of zero bytes, used for the methods here that are asked
    // without arguments.
    host.Record("GetCadType", {});
    host.Ask<brisel::ComponentListResult>("GetTopComponents", {});
    // `all` points into the transcript; what is needed later is copied into `found.components`
    // right away.
    const auto* all = host.Ask<brisel::ComponentListResult>("GetComponents", BriselNoFilter());
    if (all != nullptr && all->components() != nullptr)
        for (const brisel::Component* c : *all->components())
            found.components.push_back({VecBytes(c->id()), c->kind()});

    // Declared outside the component loop, so that a group answered for several components is
    // still asked about once in the whole walk.
    std::vector<Bytes> groupsSeen;
    for (const ComponentRef& c : found.components) {
        const Bytes one = BriselComponent(c);
        const Bytes filtered = BriselComponentFilter(c);
        for (const char* m : {"GetComponentParentComponent", "GetComponentAsTopComponent"})
            host.Ask<brisel::ComponentResult>(m, one);
        host.Ask<brisel::ComponentListResult>("GetComponentChildComponents", filtered);
        host.Ask<brisel::AttributeListResult>("GetComponentAttribute", one);
        host.Ask<brisel::ColorResult>("GetComponentColor", one);
        host.Ask<brisel::NameResult>("GetComponentMaterialName", one);
        host.Ask<brisel::NameResult>("GetComponentNativeFileName", one);
        host.Ask<brisel::BoolResult>("GetComponentVisibility", one);

        // One row for each element kind: the list query, the key under which its ids are kept, and
        // the queries asked of each id. A further per-element query only needs its name added
        // here.
        struct Kind {
            const char* list;
            const char* key;
            std::vector<const char*> queries;
        } const kinds[] = {
            {"GetComponentBodies", "bodies",
             {"GetBodyAttribute", "GetBodyColor", "GetBodyComponent", "GetBodyName", "GetBodyVisibility"}},
            {"GetComponentFaces", "faces", {"GetFaceAttribute", "GetFaceColor", "GetFaceComponent", "GetFaceName"}},
            {"GetComponentEdges", "edges", {"GetEdgeAttribute", "GetEdgeColor", "GetEdgeComponent", "GetEdgeName"}},
            {"GetComponentVertices", "vertices",
             {"GetVertexAttribute", "GetVertexColor", "GetVertexComponent", "GetVertexName", "GetVertexVisibility"}},
        };
        for (const Kind& k : kinds) {
            const std::vector<Bytes> ids = IdsOf(host.Ask<brisel::IdListResult>(k.list, filtered));
            // The lookup creates the entry even when the list is empty. With at least one
            // component these four keys therefore exist, while "systems", "planes" and "groups"
            // appear only once something has been found.
            auto& kept = found.elements[k.key];
            kept.insert(kept.end(), ids.begin(), ids.end());
            for (const Bytes& id : ids)
                for (const char* q : k.queries)
                    host.Record(q, BriselElement(id));
        }
        const auto* systems = host.Ask<brisel::CoordinateSystemListResult>("GetComponentCoordinateSystems", filtered);
        if (systems != nullptr && systems->coordinate_systems() != nullptr)
            for (const brisel::CoordinateSystem* s : *systems->coordinate_systems()) {
                found.elements["systems"].push_back(VecBytes(s->id()));
                // The request is made from the listed system itself, so the queries get back the
                // same values the plug-in answered.
                const Bytes request = BriselSystem(s);
                host.Ask<brisel::ComponentResult>("GetCoordinateSystemComponent", request);
                host.Ask<brisel::NameResult>("GetCoordinateSystemName", request);
            }
        const auto* planes = host.Ask<brisel::DatumPlaneListResult>("GetComponentDatumPlanes", filtered);
        if (planes != nullptr && planes->datum_planes() != nullptr)
            for (const brisel::DatumPlane* p : *planes->datum_planes()) {
                found.elements["planes"].push_back(VecBytes(p->id()));
                const Bytes request = BriselPlane(p);
                host.Ask<brisel::AttributeListResult>("GetDatumPlaneAttribute", request);
                host.Ask<brisel::NameResult>("GetDatumPlaneName", request);
            }
        // Groups and their child groups, each asked once.
        const auto* groups = host.Ask<brisel::FeatureGroupListResult>("GetComponentFeatureGroups", filtered);
        // The work list holds finished requests instead of pointers, so one value serves as the
        // question, as the key for repeats and as the source of the group's ids. It is used as a
        // stack: with groups A and B listed, B and the groups below it are asked before A.
        std::vector<Bytes> todo;
        if (groups != nullptr && groups->feature_groups() != nullptr)
            for (const brisel::FeatureGroup* g : *groups->feature_groups())
                todo.push_back(BriselGroup(g));
        while (!todo.empty()) {
            const Bytes request = todo.back();
            todo.pop_back();
            bool seen = false;
            // Requests are compared byte for byte, so one id under two components counts as two
            // groups. This check also ends the loop if groups should refer to each other in a
            // circle.
            for (const Bytes& s : groupsSeen)
                seen = seen || s == request;
            if (seen)
                continue;
            groupsSeen.push_back(request);
            const auto* g = flatbuffers::GetRoot<brisel::FeatureGroupArgs>(request.data())->feature_group();
            found.elements["groups"].push_back(VecBytes(g->id()));
            const Bytes filter = BriselGroupFilter(g);
            host.Ask<brisel::AttributeListResult>("GetFeatureGroupAttribute", request);
            host.Ask<brisel::ComponentResult>("GetFeatureGroupComponent", request);
            host.Ask<brisel::NameResult>("GetFeatureGroupName", request);
            for (const char* m : {"GetFeatureGroupBodies", "GetFeatureGroupEdges", "GetFeatureGroupFaces",
                                  "GetFeatureGroupVertices"})
                host.Ask<brisel::IdListResult>(m, filter);
            const auto* children = host.Ask<brisel::FeatureGroupListResult>("GetFeatureGroupChildGroups", filter);
            if (children != nullptr && children->feature_groups() != nullptr)
                for (const brisel::FeatureGroup* child : *children->feature_groups())
                    todo.push_back(BriselGroup(child));
        }
    }

    // Annotations: each list, then the queries of each kind.
    struct List {
        const char* method;
        brisel::Annotation tag;
        std::vector<const char*> queries;
    } const lists[] = {
        {"GetDatums", brisel::Annotation_Datum, {"GetDatumLabel"}},
        {"GetDimensions", brisel::Annotation_Dimension,
         {"GetDimensionAppendedText", "GetDimensionTolerance", "GetDimensionType", "GetDimensionValue",
          "IsDimensionBasicOrTed", "IsDimensionReference"}},
        {"GetNotes", brisel::Annotation_Note, {"GetNoteText"}},
        {"GetRoughnesses", brisel::Annotation_Roughness, {"GetRoughnessProcess", "GetRoughnessRoughness"}},
    };
    for (const List& l : lists)
        for (const Bytes& id : IdsOf(host.Ask<brisel::IdListResult>(l.method, {}))) {
            // Only tolerances have rows, so the key gets 0 here.
            found.annotations.push_back({l.tag, id, 0});
            for (const char* q : l.queries)
                host.Record(q, BriselElement(id));
        }
    // Tolerances need a loop of their own because their list answers an id with a row. A frame
    // with several rows can give several keys that share one id and differ only in the row.
    const auto* tolerances = host.Ask<brisel::GeometricToleranceListResult>("GetGeometricTolerances", {});
    if (tolerances != nullptr && tolerances->tolerances() != nullptr)
        for (const brisel::GeometricToleranceRef* t : *tolerances->tolerances()) {
            const AnnotationKey key{brisel::Annotation_GeometricTolerance, VecBytes(t->id()), t->row()};
            found.annotations.push_back(key);
            for (const char* q : {"GetGeometricToleranceAppendedText", "GetGeometricToleranceCompositeFrames",
                                  "GetGeometricToleranceDatumReferenceFrame", "GetGeometricTolerancePrefix",
                                  "GetGeometricToleranceSuffix", "GetGeometricToleranceType",
                                  "GetGeometricToleranceValue"})
                host.Record(q, BriselTolerance(key));
        }
    // Starts only after all the lists are read, because the association query sends the complete
    // set as candidates. With 6 annotations that makes 6 such requests of 6 candidates each, the
    // annotation itself among them.
    for (const AnnotationKey& a : found.annotations) {
        const Bytes request = BriselAnnotation(a);
        for (const char* q : {"GetAnnotationGraphic", "GetAnnotationLocation", "GetAnnotationName",
                              "GetAnnotationReferencePlane", "GetAnnotationRelatedElements"})
            host.Record(q, request);
        host.Record("GetAnnotationAssociatedAnnotations", BriselAssociated(a, found.annotations));
    }
    return found;
}

// ---- Requests of the B-rep dump plug-in ----
inline Bytes PellixElement(const Bytes& id)
{
    flatbuffers::FlatBufferBuilder fbb;
    // The two plug-ins have separate schemas, so this uses the id and argument types of pellix
    // although it has the same shape as BriselElement.
    const auto element = pellix::CreateVuqId(fbb, fbb.CreateVector(id));
    fbb.Finish(pellix::CreateElementArgs(fbb, element));
    return Finished(fbb);
}

inline std::vector<Bytes> PellixIds(const pellix::IdListResult* r)
{
    std::vector<Bytes> ids;
    // The null test covers a failed call as well as an answer without a list; both give no ids.
    if (r != nullptr && r->ids() != nullptr)
        for (const pellix::VuqId* id : *r->ids())
            ids.push_back(VecBytes(id->bytes()));
    return ids;
}

inline Bytes PellixDump(const std::vector<Bytes>& bodies)
{
    flatbuffers::FlatBufferBuilder fbb;
    std::vector<flatbuffers::Offset<pellix::VuqId>> ids;
    // Each body id becomes a table of its own before the list is written. With no bodies the
    // request still holds a list, of length zero, and not a missing field.
    for (const Bytes& b : bodies)
        ids.push_back(pellix::CreateVuqId(fbb, fbb.CreateVector(b)));
    const auto list = fbb.CreateVector(ids);
    fbb.Finish(pellix::CreateDumpBRepObjectsArgs(fbb, list));
    return Finished(fbb);
}

// Each of the four lists is free of repeats, because AskPellix fills them only through its `add`
// helper.
struct PellixFound {
    std::vector<Bytes> bodies, faces, edges, vertices;
};

// Every topology method on every body, face, edge and vertex the lists
// answer (each once, in the order first met).
inline PellixFound AskPellix(Host& host)
{
    PellixFound found;
    // Appends the ids not yet present and keeps the order of first meeting, so the later loops ask
    // in a repeatable order. On a cube, 12 edges give 24 ends, of which 8 vertices are kept. The
    // search is linear, which suits the small models of tests.
    auto add = [](std::vector<Bytes>& to, const std::vector<Bytes>& ids) {
        for (const Bytes& id : ids) {
            bool seen = false;
            for (const Bytes& s : to)
                seen = seen || s == id;
            if (!seen)
                to.push_back(id);
        }
    };
    add(found.bodies, PellixIds(host.Ask<pellix::IdListResult>("GetBodies", {})));
    // Each loop adds only to lists other than the one it walks. Adding to `found.bodies` in here
    // could move its storage and leave `body` dangling.
    for (const Bytes& body : found.bodies) {
        const Bytes r = PellixElement(body);
        add(found.faces, PellixIds(host.Ask<pellix::IdListResult>("GetBodyFaces", r)));
        add(found.edges, PellixIds(host.Ask<pellix::IdListResult>("GetBodyEdges", r)));
        host.Ask<pellix::BoolResult>("IsBodyTemporary", r);
    }
    for (const Bytes& face : found.faces) {
        const Bytes r = PellixElement(face);
        host.Ask<pellix::ElementResult>("GetFaceBody", r);
        host.Ask<pellix::IdListResult>("GetFaceEdges", r);
        host.Ask<pellix::BoolResult>("IsFaceTemporary", r);
    }
    for (const Bytes& edge : found.edges) {
        const Bytes r = PellixElement(edge);
        host.Ask<pellix::ElementResult>("GetEdgeBody", r);
        host.Ask<pellix::IdListResult>("GetEdgeFaces", r);
        host.Ask<pellix::BoolResult>("IsEdgeTemporary", r);
        const auto* ends = host.Ask<pellix::EdgeVerticesResult>("GetEdgeVertices", r);
        // The call may have failed, and either end may be missing from an answer, so the three are
        // tested separately. Only the ends that are present join the vertex list.
        if (ends != nullptr) {
            std::vector<Bytes> v;
            if (ends->start() != nullptr)
                v.push_back(VecBytes(ends->start()->bytes()));
            if (ends->end() != nullptr)
                v.push_back(VecBytes(ends->end()->bytes()));
            add(found.vertices, v);
        }
    }
    // Runs last because the vertices are known only from the ends of the edges; no list query
    // supplies them directly.
    for (const Bytes& vertex : found.vertices) {
        const Bytes r = PellixElement(vertex);
        host.Ask<pellix::VertexCoordResult>("GetVertexCoord", r);
        host.Ask<pellix::IdListResult>("GetVertexEdges", r);
        host.Ask<pellix::BoolResult>("IsVertexTemporary", r);
    }
    return found;
}

// The first call that differs between two transcripts, as text; empty
// when they agree call by call.
// Calls of the methods in `skip` are compared by method and request only.
inline std::string FirstDifference(const Transcript& built, const Transcript& read,
                                   const std::set<std::string>& skip = {})
{
    // The common length is compared first, so when one transcript is longer the text still names
    // the call where they parted and not just the two sizes.
    const size_t n = std::min(built.size(), read.size());
    for (size_t i = 0; i < n; ++i)
        if (skip.count(built[i].method) != 0 ? built[i].method != read[i].method || built[i].request != read[i].request
                                             : !(built[i] == read[i]))
            return "call " + std::to_string(i) + " " + built[i].method + " (" + read[i].method + ") request " +
                   Hex(built[i].request) + " answered " + Hex(built[i].reply) + " \"" + built[i].error +
                   "\" when built, " + Hex(read[i].reply) + " \"" + read[i].error + "\" when read";
    // Reached only when the shared calls agree, so here one transcript is a continuation of the
    // other.
    if (built.size() != read.size())
        return std::to_string(built.size()) + " calls when built, " + std::to_string(read.size()) + " when read";
    return "";
}

}  // namespace fixturefiles

#endif
