// An assembly built by the kernel in the current model for the tree and
// element queries of the query plug-in: a top assembly "Rig" over the part
// "Bolt_1" that holds the unit cube, with named and coloured faces, edges
// and vertices, user attributes, an axis, an isolated planar trimmed
// surface (a datum plane) and a feature group with a child group. The
// plug-in is loaded and a handle made; Call and Answer run one method.
#ifndef BRISEL_TREE_FIXTURE_TEST_SUPPORT_H
#define BRISEL_TREE_FIXTURE_TEST_SUPPORT_H

#include "zyqmod/zyqm_abi.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CreateOneTopAssembly.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateAxis.h"
#include "vuq_element/qox3_interface/ax_GetBytesPersistId.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "nurbs/ac/ac_surface.h"

#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuMemory.h"

#include "brisel_tree_generated.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace briseltest {

using Bytes = std::vector<uint8_t>;

inline Bytes Id(const AX_PERSIST_ID& id)
{
    return Bytes(id.m_aucBytes, id.m_aucBytes + 16);
}

// Reads the 16-byte id straight from the element's header, where Id converts one that a kernel
// call has already returned.
inline Bytes Uuid(AX_ELEMENT* element)
{
    const uint8_t* p = ax_HeaderOfHandle(element)->GetHeaderEx()->GetPersistId();
    return Bytes(p, p + 16);
}

// Takes the first part by value, so the caller's bytes are untouched. Two 16-byte ids give one
// reference of 32 bytes, the first id in front.
inline Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes Finished(flatbuffers::FlatBufferBuilder& fbb)
{
    return Bytes(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
}

// Null gives a zero offset, so the field is left out of the table. An empty string is still
// written, as a field of length zero, so the two are different requests.
inline flatbuffers::Offset<flatbuffers::String> Text(flatbuffers::FlatBufferBuilder& fbb, const char* text)
{
    return text == nullptr ? flatbuffers::Offset<flatbuffers::String>() : fbb.CreateString(text);
}

inline Bytes ElementRequest(const Bytes& id)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(id);
    fbb.Finish(brisel::CreateElementArgs(fbb, brisel::CreateVuqId(fbb, bytes)));
    return Finished(fbb);
}

// The kind defaults to a part, so a test about the assembly has to pass its kind explicitly.
inline Bytes ComponentRequest(const Bytes& id, brisel::ComponentKind kind = brisel::ComponentKind_Part)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(id);
    fbb.Finish(brisel::CreateComponentArgs(fbb, brisel::CreateComponent(fbb, bytes, 0, kind)));
    return Finished(fbb);
}

inline Bytes FilterRequest(const Bytes& id, const char* filter, brisel::ComponentKind kind = brisel::ComponentKind_Part)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto bytes = fbb.CreateVector(id);
    const auto component = brisel::CreateComponent(fbb, bytes, 0, kind);
    // The filter string is created before the argument table is begun; creating it while a table
    // is open would trip the builder's nesting check.
    const auto text = Text(fbb, filter);
    fbb.Finish(brisel::CreateComponentFilterArgs(fbb, component, text));
    return Finished(fbb);
}

inline Bytes NameFilterRequest(const char* filter)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto text = Text(fbb, filter);
    // With a null filter this is a table without fields, the request for an unfiltered list.
    fbb.Finish(brisel::CreateNameFilterArgs(fbb, text));
    return Finished(fbb);
}

// A group is named by two byte vectors, its own id and that of its component, passed on as given
// without a check of their length.
inline Bytes GroupRequest(const Bytes& id, const Bytes& component)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto a = fbb.CreateVector(id);
    const auto b = fbb.CreateVector(component);
    fbb.Finish(brisel::CreateFeatureGroupArgs(fbb, brisel::CreateFeatureGroup(fbb, a, b)));
    return Finished(fbb);
}

inline Bytes GroupFilterRequest(const Bytes& id, const Bytes& component, const char* filter)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto a = fbb.CreateVector(id);
    const auto b = fbb.CreateVector(component);
    const auto group = brisel::CreateFeatureGroup(fbb, a, b);
    const auto text = Text(fbb, filter);
    fbb.Finish(brisel::CreateFeatureGroupFilterArgs(fbb, group, text));
    return Finished(fbb);
}

inline Bytes SystemRequest(const Bytes& id, const Bytes& component)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto a = fbb.CreateVector(id);
    const auto b = fbb.CreateVector(component);
    // The origin and the three axes are all zero, so the two ids are the only useful content of
    // this request. Vec3 is a struct stored inside the table, hence the pointers instead of
    // offsets.
    const brisel::Vec3 zero(0, 0, 0);
    fbb.Finish(brisel::CreateCoordinateSystemArgs(
        fbb, brisel::CreateCoordinateSystem(fbb, a, &zero, &zero, &zero, &zero, b)));
    return Finished(fbb);
}

inline Bytes PlaneRequest(const Bytes& id)
{
    flatbuffers::FlatBufferBuilder fbb;
    const auto a = fbb.CreateVector(id);
    // Only the id is set; origin, normal and component are absent from the table.
    fbb.Finish(brisel::CreateDatumPlaneArgs(fbb, brisel::CreateDatumPlane(fbb, a)));
    return Finished(fbb);
}

inline AX_MATERIAL_COLOR Rgb(double r, double g, double b)
{
    // The braces zero the whole record first, so the fields not set here are zero and not stack
    // contents.
    AX_MATERIAL_COLOR colour{};
    colour.nType = mox::MATERIAL_COLOR_RGB;
    colour.adValue[0] = r;
    colour.adValue[1] = g;
    colour.adValue[2] = b;
    return colour;
}

// One call of a method: its result bytes, or the error text.
struct Reply {
    Bytes data;
    std::string error;
};

class BriselTreeFixture : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        // Opened once for the test process and not closed. A failed load leaves null here, and
        // each test in the process then stops at the next line.
        static void* lib = dlopen(ZYQMOD_BRISEL_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, lib) << dlerror();
        auto get = reinterpret_cast<zyqm_get_header_fn>(dlsym(lib, "zyqm_get_header"));
        ASSERT_NE(nullptr, get);
        h_ = get();
        // The model is complete before the host asks for a handle.
        BuildPart();
        BuildAssembly();
        // The two builders use ASSERT, which returns only from the builder itself. Without this
        // check SetUp would go on and make a handle on a half-built model.
        if (HasFatalFailure())
            return;
        handle_ = h_->create_handle();
        ASSERT_NE(nullptr, handle_);
    }
    // Also runs after a failed SetUp, when handle_ may still be null. The handle is released
    // before the base fixture removes the cube.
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
        h_->invoke(call, request.data(), request.size());
        const auto* data = static_cast<const uint8_t*>(h_->result_data(call));
        // A null result marks the failure, and the error text is copied at once. The result is
        // copied as well before destroy_call, so a Reply does not depend on the call.
        if (data == nullptr) {
            const char* error = h_->last_error();
            reply.error = error ? error : "(no error)";
        } else {
            reply.data.assign(data, data + h_->result_size(call));
        }
        h_->destroy_call(call);
        return reply;
    }

    // The verified result of a method that must succeed; null otherwise.
    template <class Result>
    const Result* Answer(const char* method, const Bytes& request, Reply& reply)
    {
        // The returned table points into `reply`, so the caller must keep that object, unchanged,
        // for as long as it reads the result.
        reply = Call(method, request);
        EXPECT_EQ("", reply.error) << method;
        if (!reply.error.empty())
            return nullptr;
        flatbuffers::Verifier verifier(reply.data.data(), reply.data.size());
        EXPECT_TRUE(verifier.VerifyBuffer<Result>(nullptr)) << method;
        return flatbuffers::GetRoot<Result>(reply.data.data());
    }

    // The 32-byte reference of the part: the component's id, then that of its occurrence under the
    // assembly. It needs partUse_, so it can be used only once BuildAssembly has run.
    Bytes PartRef() const { return Join(Id(q3_GetComponentPersistId(part_)), Id(q3_GetOccurrencePersistId(partUse_))); }
    Bytes AssemblyRef() const
    {
        // Built the same way as the part's reference, with the root occurrence of the assembly's
        // tree as the second half.
        return Join(Id(q3_GetComponentPersistId(assembly_)), Id(q3_GetOccurrencePersistId(assemblyRoot_)));
    }
    AX_ELEMENT* Face(int i) const { return m_zCube.vFace[static_cast<size_t>(i)]; }
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge[static_cast<size_t>(i)]; }
    AX_ELEMENT* Vertex(int i) const { return m_zCube.vVertex[static_cast<size_t>(i)]; }

    const zyqm1_header* h_ = nullptr;
    zyqm1_handle__* handle_ = nullptr;
    // Found in BuildPart from the cube's body; BuildAssembly later checks that the occurrence
    // under the assembly still leads to this same component.
    mox::KxmComponent* part_ = nullptr;
    mox::KxmComponent* assembly_ = nullptr;
    mox::KxmOccurrence* partUse_ = nullptr;     // the part under the assembly
    mox::KxmOccurrence* assemblyRoot_ = nullptr;
    AX_ELEMENT* axis_ = nullptr;
    AX_ELEMENT* plane_ = nullptr;
    AX_ELEMENT* group_ = nullptr;  // "Pocket", the top group
    AX_ELEMENT* child_ = nullptr;  // "Inner", a member of "Pocket"

    // Shared with the tests so that expected coordinates and the ones BuildPart uses cannot drift
    // apart.
    static constexpr double kAxisOrigin[3] = {1.0, 2.0, 3.0};
    static constexpr double kPlaneOrigin[3] = {0.0, 0.0, 5.0};

private:
    void BuildPart()
    {
        AX_ELEMENT* body = static_cast<AX_RECORD_HEAD*>(m_pzBody);
        // The names are chosen to tell filter rules apart. "Hole" is the whole name of face 0, the
        // start of "Hole_2" and "Hole12", and the end of "SideHole", so exact, prefix and
        // substring matching each select a different set. Faces 4 and 5 stay unnamed.
        const char* faceNames[] = {"Hole", "Hole_2", "SideHole", "Hole12", nullptr, nullptr};
        for (int i = 0; i < 6; ++i) {
            if (faceNames[i] != nullptr) {
                ASSERT_EQ(0, ax_SetFaceName(Face(i), faceNames[i]));
            }
        }
        const AX_MATERIAL_COLOR red = Rgb(1, 0, 0);
        // Black is a colour that has been set, with three zero components. Faces 2 to 5 get no
        // colour here, so a query that confuses the two cases shows up on face 1.
        const AX_MATERIAL_COLOR black = Rgb(0, 0, 0);
        ASSERT_EQ(0, ax_SetFaceMaterialColor(Face(0), &red));
        ASSERT_EQ(0, ax_SetFaceMaterialColor(Face(1), &black));
        ASSERT_EQ(0, ax_SetEdgeNameProperty(Edge(0), "Rim"));
        AX_ELEMENT* curve = nullptr;
        // The edge's colour is put on its curve, and further down the vertex's colour on its
        // point, while the names go on the edge and the vertex themselves. A colour query has to
        // follow that step.
        ASSERT_EQ(0, ax_GetEdgeCurve(Edge(0), &curve));
        const AX_MATERIAL_COLOR blue = Rgb(0, 0, 1);
        ASSERT_EQ(0, ax_SetCurveMaterialColor(curve, &blue));
        ASSERT_EQ(0, ax_SetVertexNameProperty(Vertex(0), "Corner"));
        AX_ELEMENT* point = nullptr;
        ASSERT_EQ(0, ax_GetVertexPoint(Vertex(0), &point));
        const AX_MATERIAL_COLOR green = Rgb(0, 1, 0);
        ASSERT_EQ(0, ax_SetPointMaterialColor(point, &green));
        // From here `point` is the point of vertex 1. Vertex 0 carries the colour and vertex 1 the
        // display attribute, so the two properties can be tested apart.
        ASSERT_EQ(0, ax_GetVertexPoint(Vertex(1), &point));
        ASSERT_EQ(0, ax_SetPointDispAttr(point, 1, 0));
        for (AX_ELEMENT* element : {Face(0), Edge(0), Vertex(0)}) {
            ASSERT_EQ(0, ax_CreateElementUserAttribute(element, 0, "Finish", "Anodised", nullptr, nullptr));
        }

        const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
        // The axis has unit directions along x, y and z and its origin at (1, 2, 3), where each
        // coordinate differs and a swapped pair would be seen.
        ASSERT_EQ(0, ax_CreateAxis2(-1, body, 0, 0, 0, 0, 0, 0, 0, "Axis1", kAxisOrigin, x, y, z, &axis_));
        ASSERT_NE(nullptr, axis_);
        axtest::BrepBodyBuilder builder(m_pzBody);
        plane_ = builder.AddPlaneTSur({kPlaneOrigin[0], kPlaneOrigin[1], kPlaneOrigin[2]}, {2, 0, 0}, {0, 2, 0});
        ASSERT_NE(nullptr, plane_);
        // Typed a plane as readers type one; its form is attached by the query.
        NF_SURFACE* geometry = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(plane_, &geometry));
        ASSERT_EQ(0, ac_SetNbfType(geometry, NF_TYPE_PLANE));
        ASSERT_EQ(0, ax_CreateElementUserAttribute(plane_, 0, "Role", "Datum", nullptr, nullptr));

        // The child group is made first because the top group below takes it as a member. Face 4
        // belongs to both groups.
        AX_ELEMENT* inner[] = {Face(4)};
        ASSERT_EQ(0, ax_CreateFeatureGroup(-1, body, 1, 1, inner, "Inner", &child_));
        AX_ELEMENT* pocket[] = {Face(0), Face(1), Face(2), Face(3), Face(4), Edge(0), Edge(1),
                                Vertex(0), m_zCube.vVolume[0], child_, axis_};
        // The count has to match the array: five faces, two edges, one vertex, one volume, the
        // child group and the axis make 11.
        ASSERT_EQ(0, ax_CreateFeatureGroup(-1, body, 1, 11, pocket, "Pocket", &group_));
        ASSERT_EQ(0, ax_CreateElementUserAttribute(group_, 0, "Depth", "3", nullptr, nullptr));

        mox::KxmSmartPtr<mox::KxmOccurrence> occurrence;
        // This occurrence only serves to reach the part's component. The one kept for the tests,
        // partUse_, is looked up in BuildAssembly, once the part stands under the assembly.
        ASSERT_EQ(0, ax_GetBodyQox3Occurrence(m_pzBody, &occurrence));
        ASSERT_EQ(0, q3_GetOccurrenceOriginalComponent(occurrence.Get(), &part_));
        ASSERT_NE(nullptr, part_);
        ASSERT_EQ(0, q3_SetComponentName(part_, "Bolt_1"));
        ASSERT_EQ(0, q3_SetComponentMaterial(part_, "Steel"));
        ASSERT_EQ(0, q3_SetComponentNativeFileName(part_, "bolt.prt"));
    }

    void BuildAssembly()
    {
        // Has to come before the trees are collected, since the code below expects exactly one
        // tree and takes its root component as the assembly.
        ASSERT_EQ(0, q3_CreateOneTopAssembly(2));
        mox::KxmModelSession* session = nullptr;
        ASSERT_EQ(0, q3_GetModel(ax_GetModel(), &session));
        int count = 0;
        mox::KxmOccTree** trees = nullptr;
        ASSERT_EQ(0, q3_CollectModelTopComponentOccTree(session, &count, &trees));
        ASSERT_EQ(1, count);
        // Both return codes are kept and tested only after the array is freed. An ASSERT directly
        // on either call would return early and leak `trees`.
        const int rc = q3_GetOccTreeComponent(trees[0], &assembly_);
        const int rootRc = q3_GetOccTreeRootOccurrence(trees[0], &assemblyRoot_);
        MogFreeMemory(&trees);
        ASSERT_EQ(0, rc);
        ASSERT_EQ(0, rootRc);
        ASSERT_EQ(0, q3_SetComponentName(assembly_, "Rig"));
        mox::KxmOccInst* instance = nullptr;
        // The root's first child instance is taken to be the part; the comparison with part_ below
        // confirms it before anything is written to it.
        ASSERT_EQ(0, q3_GetOccurrenceFirstChildOccInst(assemblyRoot_, &instance));
        ASSERT_EQ(0, q3_GetOccInstChildOccurrence(instance, &partUse_));
        mox::KxmComponent* used = nullptr;
        ASSERT_EQ(0, q3_GetOccurrenceOriginalComponent(partUse_, &used));
        ASSERT_EQ(part_, used);
        // The occurrence through which the plug-in sees the part's elements.
        partUse_->SetTextProperty(mox::KxmPropertyKey("$zyq/OrgPersistId"), "bolt");
        const AX_MATERIAL_COLOR orange = Rgb(1, 0.5, 0);
        // Colour and display state go on the instance, that is on this use of the part under the
        // assembly, and not on the component part_.
        ASSERT_EQ(0, q3_SetOccInstColor(instance, &orange));
        ASSERT_EQ(0, q3_SetOccInstDisplay(instance, 0));
    }
};

}  // namespace briseltest

#endif
