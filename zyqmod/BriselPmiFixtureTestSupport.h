// A cube in the current model carrying one annotation of each kind the
// query plug-in serves, built through the kernel's annotation setters: a
// dimension with its value record, tolerance and texts, two datums on
// reference planes, a tolerance frame with data cells and a composite row,
// a note with its label and a graphic, and a roughness symbol. Also the
// loaded plug-in and the calls the tests make through its header.
#ifndef BRISEL_PMI_FIXTURE_TEST_SUPPORT_H
#define BRISEL_PMI_FIXTURE_TEST_SUPPORT_H

#include "zyqmod/zyqm_abi.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationCreate.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"
#include "vuq_element/qox3_interface/ax_GetBytesPersistId.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "brisel_common_generated.h"
#include "brisel_pmi_generated.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <string>
#include <vector>

namespace pmifixture {

using Bytes = std::vector<uint8_t>;
using P3 = std::array<double, 3>;

// The library is opened once, on the first call, and a failed load stays null for later calls as
// well. A missing library and a missing entry point both come back as null, which SetUp turns into
// a fatal failure.
inline const zyqm1_header* LoadedBrisel()
{
    // Kept for the process, as hosts keep their plug-ins.
    static void* lib = dlopen(ZYQMOD_BRISEL_PATH, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        return nullptr;
    auto get = reinterpret_cast<zyqm_get_header_fn>(dlsym(lib, "zyqm_get_header"));
    return get ? get() : nullptr;
}

// Copies the bytes out, because the builder frees its buffer when the calling function returns.
inline Bytes Finished(flatbuffers::FlatBufferBuilder& fbb)
{
    return Bytes(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
}

// One call of a method: its result bytes, or the error text.
struct Reply {
    Bytes data;
    std::string error;
};

// SetUp builds the annotations in an order that matters: the frame's data cells point at the two
// datums, and the note is put in the dimension's stack, so datums come before the frame and the
// dimension before the note.
class BriselPmiFixture : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        h_ = LoadedBrisel();
        ASSERT_NE(nullptr, h_) << dlerror();
        handle_ = h_->create_handle();
        ASSERT_NE(nullptr, handle_);
        // An ASSERT inside a helper only leaves that helper. The wrapper makes SetUp stop too, so
        // that later builders do not run on annotations that were not made.
        ASSERT_NO_FATAL_FAILURE(BuildDatums());
        ASSERT_NO_FATAL_FAILURE(BuildDimension());
        ASSERT_NO_FATAL_FAILURE(BuildFrame());
        ASSERT_NO_FATAL_FAILURE(BuildNote());
        ASSERT_NO_FATAL_FAILURE(BuildRoughness());
    }
    // GoogleTest runs this even after a fatal failure in SetUp, so either pointer may still be
    // null. The handle goes before the base fixture takes its cube down.
    void TearDown() override
    {
        if (h_ != nullptr && handle_ != nullptr)
            h_->destroy_handle(handle_);
        axtest::BrepCubeFixture::TearDown();
    }

    // ---- The model ----
    _AX_ATTRIBUTE* NewAnnotation(KelAnType kind)
    {
        _AX_ATTRIBUTE* annotation = nullptr;
        // EXPECT is used because ASSERT needs a function returning void. On failure the caller
        // gets whatever the kernel left in the pointer, and the test is already marked as failed.
        EXPECT_EQ(0, q3_CreateAnnotation(kind, reinterpret_cast<AX_ELEMENT*>(m_pzBody), &annotation));
        EXPECT_NE(nullptr, annotation);
        return annotation;
    }
    _AX_ATTRIBUTE* NewReferencePlane(const P3& origin, const P3& u, const P3& v)
    {
        _AX_ATTRIBUTE* plane = NewAnnotation(KEL_AN_REF_PLANE);
        EXPECT_EQ(0, q3_SetRefPlaneOrigin(plane, origin.data()));
        EXPECT_EQ(0, q3_SetRefPlaneU(plane, u.data()));
        EXPECT_EQ(0, q3_SetRefPlaneV(plane, v.data()));
        return plane;
    }
    _AX_ATTRIBUTE* NewDatum(const char* label)
    {
        _AX_ATTRIBUTE* datum = NewAnnotation(KEL_AN_DATUM);
        EXPECT_EQ(0, q3_SetDatumLabelString(datum, label));
        // Each datum gets a reference plane of its own with the same numbers: origin at z = 1, a u
        // of length 5 along z, and a v of zeros. The three vectors are handed on exactly as given,
        // with no scaling here.
        EXPECT_EQ(0, q3_SetAnnRefPlane(datum, NewReferencePlane({0, 0, 1}, {0, 0, 5}, {0, 0, 0})));
        return datum;
    }
    void BuildDatums()
    {
        datumA_ = NewDatum("A");
        datumB_ = NewDatum("B");
        const P3 at{4, 5, 6};
        // Only datum A is given a location. Datum B has none, so the fixture offers both cases to
        // a location query.
        ASSERT_EQ(0, q3_SetAnnXYZ(datumA_, at.data()));
    }
    // The dimension and its value record carry deliberately different data: prefix "2X" against
    // "R", suffix "REF" against "MAX", upper text "U1" against "U2", lower "L2" against "L1", and
    // location (7, 8, 9) against (1, 2, 3). An answer therefore shows which of the two it was read
    // from; keep the pairs distinct when changing one.
    void BuildDimension()
    {
        dimension_ = NewAnnotation(KEL_AN_DIMENSION);
        ASSERT_EQ(0, q3_SetDimensionType(dimension_, 22));
        ASSERT_EQ(0, q3_SetDimensionBasicFlag(dimension_, 1));
        ASSERT_EQ(0, q3_SetDimensionPrefix(dimension_, "2X"));
        ASSERT_EQ(0, q3_SetDimensionSuffix(dimension_, "REF"));
        ASSERT_EQ(0, q3_SetDimensionUpperString(dimension_, "U1"));
        ASSERT_EQ(0, q3_SetDimensionLowerString(dimension_, "L2"));
        ASSERT_EQ(0, q3_SetAnnFeatureName(dimension_, "Length A"));
        const P3 own{7, 8, 9};
        ASSERT_EQ(0, q3_SetAnnXYZ(dimension_, own.data()));
        record_ = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
        ASSERT_EQ(0, q3_SetStructuredValueValue(record_, 10.0));
        ASSERT_EQ(0, q3_SetStructuredValueToleranceRep(record_, 2));
        // The upper tolerance is set as a number and the lower one as text, so a reader meets both
        // forms. Around the value 10 they give 10.2 and 9.9.
        ASSERT_EQ(0, q3_SetStructuredValueToleranceUpper(record_, 0.2));
        ASSERT_EQ(0, q3_SetStructuredValueToleranceLowerAsString(record_, "-0.1"));
        ASSERT_EQ(0, q3_SetStructuredValuePrefix(record_, "R"));
        ASSERT_EQ(0, q3_SetStructuredValueSuffix(record_, "MAX"));
        ASSERT_EQ(0, q3_SetStructuredValueUpperString(record_, "U2"));
        ASSERT_EQ(0, q3_SetStructuredValueLowerString(record_, "L1"));
        const P3 at{1, 2, 3};
        ASSERT_EQ(0, q3_SetAnnXYZ(record_, at.data()));
        ASSERT_EQ(0, q3_SetDimensionStructuredValue(dimension_, record_));
        // Two faces, an edge and a vertex.
        AX_ELEMENT* related[] = {m_zCube.vFace[0], m_zCube.vEdge[0], m_zCube.vFace[1], m_zCube.vVertex[0]};
        // The count has to match the array above, whose order mixes the kinds: face, edge, face,
        // vertex.
        ASSERT_EQ(0, q3_SetAnnRelElem(dimension_, related, 4));
    }
    // Rows: 0 a position tolerance spanning row 1, 1 its composite row, 2 a
    // flatness on its own.
    void BuildFrame()
    {
        frame_ = NewAnnotation(KEL_AN_GDT);
        const int types[] = {10, 10, 2};
        // Each row has its own value, so a wrong row shows in the answer even for rows 0 and 1,
        // which share type 10.
        const double values[] = {0.05, 0.02, 0.1};
        for (int row = 0; row < 3; ++row) {
            ASSERT_EQ(0, q3_SetGdtType(frame_, types[row], row));
            ASSERT_EQ(0, q3_SetGdtValue(frame_, values[row], row));
        }
        ASSERT_EQ(0, q3_SetGdtRowSpan(frame_, 2, 0, 0));
        // The trailing argument of these calls is the row. Row 0 gets "2X" and "M", row 1 only the
        // prefix "4X", and row 2 neither. The left, right, upper and lower strings take no row and
        // belong to the frame as a whole.
        ASSERT_EQ(0, q3_SetGdtPrefix(frame_, "2X", 0));
        ASSERT_EQ(0, q3_SetGdtSuffix(frame_, "M", 0));
        ASSERT_EQ(0, q3_SetGdtPrefix(frame_, "4X", 1));
        ASSERT_EQ(0, q3_SetGdtLeftString(frame_, "left"));
        ASSERT_EQ(0, q3_SetGdtRightString(frame_, "right"));
        ASSERT_EQ(0, q3_SetGdtUpperString(frame_, "above"));
        ASSERT_EQ(0, q3_SetGdtLowerString(frame_, "below"));
        // Row 0: A then B, B, none, and a fourth cell the frame ignores.
        std::vector<_AX_ATTRIBUTE*> cells;
        // All four cells are created alike and filled by index afterwards. Cell 2 is left without
        // a datum on purpose, and cell 3 does get one, so that an answer including it would be
        // noticed.
        for (int i = 0; i < 4; ++i)
            cells.push_back(NewAnnotation(KEL_AN_DATA_CELL));
        ASSERT_EQ(0, q3_SetDataCellPrimaryDatum(cells[0], datumA_));
        ASSERT_EQ(0, q3_SetDataCellSecondaryDatum(cells[0], datumB_));
        ASSERT_EQ(0, q3_SetDataCellPrimaryDatum(cells[1], datumB_));
        ASSERT_EQ(0, q3_SetDataCellPrimaryDatum(cells[3], datumA_));
        ASSERT_EQ(0, q3_SetGdtDataCell(frame_, cells.data(), 4, 0));
        _AX_ATTRIBUTE* composite = NewAnnotation(KEL_AN_DATA_CELL);
        ASSERT_EQ(0, q3_SetDataCellPrimaryDatum(composite, datumA_));
        // A single pointer passed as an array of one cell, for row 1. Row 2 receives no cells at
        // all.
        ASSERT_EQ(0, q3_SetGdtDataCell(frame_, &composite, 1, 1));
    }
    void BuildNote()
    {
        note_ = NewAnnotation(KEL_AN_NOTE);
        // The note's wording sits on a separate text annotation, not on the note itself, so
        // reading it takes a step through the label.
        _AX_ATTRIBUTE* label = NewAnnotation(KEL_AN_TEXT);
        ASSERT_EQ(0, q3_SetTextString(label, "Deburr all edges"));
        ASSERT_EQ(0, q3_SetNoteLabelText(note_, label));
        const P3 at{-1, 0, 2};
        ASSERT_EQ(0, q3_SetAnnXYZ(note_, at.data()));
        // The note stands in the dimension's stack.
        ASSERT_EQ(0, q3_SetAnnStack(dimension_, &note_, 1));
        // Its graphic: two polylines (seven doubles, two points; six doubles)
        // and a mesh of two triangles and a quadrilateral on one element, a
        // mesh of two triangles on the other.
        _AX_ATTRIBUTE* first = NewAnnotation(KEL_AN_GRAPHIC_DATA_ELEM);
        const double line1[] = {0, 0, 0, 1, 0, 0, 9};
        const double line2[] = {0, 1, 0, 0, 1, 1};
        // The length counts doubles, not points. Seven doubles make two points of three with one
        // left over, the trailing 9; six make two points exactly.
        ASSERT_EQ(0, q3_AddAnnRaw3DPolyline(first, line1, 7));
        ASSERT_EQ(0, q3_AddAnnRaw3DPolyline(first, line2, 6));
        ASSERT_NO_FATAL_FAILURE(SetMesh(first, 0.0, true));
        _AX_ATTRIBUTE* second = NewAnnotation(KEL_AN_GRAPHIC_DATA_ELEM);
        // Heights 0 and 10 make the vertices of the two meshes distinguishable when both elements
        // are read back as one graphic.
        ASSERT_NO_FATAL_FAILURE(SetMesh(second, 10.0, false));
        _AX_ATTRIBUTE* elements[] = {first, second};
        ASSERT_EQ(0, q3_SetGraphicDataElem(note_, elements, 2));
    }
    // Four corners of a unit square at height z: triangles (0 1 2) and
    // (0 2 3), and with `quad` the quadrilateral (0 1 2 3) as well.
    void SetMesh(_AX_ATTRIBUTE* element, double z, bool quad)
    {
        // This function creates the polygon set and deletes it at the end, after handing it to the
        // element. A failing ASSERT in between returns early and skips the deletion.
        mox::KxmDefaultPolygonSet* set = nullptr;
        ASSERT_EQ(0, q3_CreateDefaultPolygonSet(2, &set));
        const P3 corners[] = {{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}};
        int64_t vertex[4] = {};
        // The set assigns each corner its index, and the polygons below use the indices returned
        // here rather than assuming 0 to 3.
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(0, q3_AddDefaultPolygonSetVertex(set, corners[i].data(), &vertex[i]));
        int64_t polygon = 0;
        const int64_t t1[] = {vertex[0], vertex[1], vertex[2]};
        const int64_t t2[] = {vertex[0], vertex[2], vertex[3]};
        ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(set, 3, t1, nullptr, &polygon));
        // The quadrilateral goes between the two triangles, so the corner counts run 3, 4, 3. Code
        // that assumes one polygon size, or that triangles come first, gives a wrong result on
        // this mesh.
        if (quad) {
            ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(set, 4, vertex, nullptr, &polygon));
        }
        ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(set, 3, t2, nullptr, &polygon));
        ASSERT_EQ(0, q3_SetAnnRawPolygonSet(element, set));
        ASSERT_EQ(0, q3_DeleteDefaultPolygonSet(&set));
    }
    void BuildRoughness()
    {
        roughness_ = NewAnnotation(KEL_AN_ROUGHNESS);
        ASSERT_EQ(0, q3_SetRoughnessField4(roughness_, "ground"));
        ASSERT_EQ(0, q3_SetRoughnessField5(roughness_, "Ra 0.8"));
    }

    static AX_ELEMENT* Element(_AX_ATTRIBUTE* annotation) { return reinterpret_cast<AX_ELEMENT*>(annotation); }
    static Bytes IdOf(_AX_ATTRIBUTE* annotation)
    {
        // The id is taken from the annotation through its element handle and is 16 raw bytes long,
        // the form in which the request builders take it.
        const AX_PERSIST_ID id = ax_GetAttributePersistId(Element(annotation));
        return Bytes(id.m_aucBytes, id.m_aucBytes + 16);
    }

    // ---- Calls ----
    Reply Call(const char* method, const Bytes& request)
    {
        // Runs one call from creation to destruction. Failure is recognised by a null result
        // pointer, and its text is then taken from last_error. Result bytes and error text are
        // both copied into the reply before the call is destroyed.
        Reply reply;
        zyqm1_call__* call = h_->create_call(handle_, method);
        EXPECT_NE(nullptr, call) << method;
        if (call == nullptr)
            return reply;
        h_->invoke(call, request.data(), request.size());
        const auto* data = static_cast<const uint8_t*>(h_->result_data(call));
        if (data == nullptr) {
            const char* error = h_->last_error();
            // The placeholder keeps a failure that has no text from looking like a success, since
            // Answer and the tests judge by whether `error` is empty.
            reply.error = error ? error : "(no error)";
        } else {
            reply.data.assign(data, data + h_->result_size(call));
        }
        h_->destroy_call(call);
        return reply;
    }
    // The reply of a method that must succeed, verified as its result
    // table; it stays valid while `reply` lives.
    template <class Result>
    const Result* Answer(const char* method, const Bytes& request, Reply& reply)
    {
        // The reply is stored in the caller's object because the returned table is read in place
        // inside its bytes. Using the same Reply for another call invalidates the earlier result.
        reply = Call(method, request);
        EXPECT_EQ("", reply.error) << method;
        if (!reply.error.empty())
            return nullptr;
        flatbuffers::Verifier verifier(reply.data.data(), reply.data.size());
        // The null argument means that no file identifier is expected in the buffer.
        EXPECT_TRUE(verifier.VerifyBuffer<Result>(nullptr)) << method;
        return flatbuffers::GetRoot<Result>(reply.data.data());
    }
    std::string ErrorOf(const char* method, const Bytes& request) { return Call(method, request).error; }

    // ---- Requests ----
    static Bytes ElementRequest(const Bytes& id)
    {
        flatbuffers::FlatBufferBuilder fbb;
        // The byte vector is finished before the tables that refer to it, since FlatBuffers does
        // not allow nested construction. The request builders below keep the same order.
        const auto bytes = fbb.CreateVector(id);
        fbb.Finish(brisel::CreateElementArgs(fbb, brisel::CreateVuqId(fbb, bytes)));
        return Finished(fbb);
    }
    static flatbuffers::Offset<brisel::AnnotationRef> Ref(flatbuffers::FlatBufferBuilder& fbb, brisel::Annotation tag,
                                                          const Bytes& id, int row = 0)
    {
        const auto bytes = fbb.CreateVector(id);
        flatbuffers::Offset<void> member;
        // The union's tag and its member's type have to agree: a tolerance is named by id and row,
        // the other kinds by id alone, so `row` has no effect for them. The row is narrowed to a
        // signed byte and must fit -128 to 127.
        if (tag == brisel::Annotation_GeometricTolerance)
            member = brisel::CreateGeometricToleranceRef(fbb, bytes, static_cast<int8_t>(row)).Union();
        else
            member = brisel::CreateVuqId(fbb, bytes).Union();
        return brisel::CreateAnnotationRef(fbb, tag, member);
    }
    static Bytes AnnotationRequest(brisel::Annotation tag, const Bytes& id)
    {
        flatbuffers::FlatBufferBuilder fbb;
        // No row is passed, so a tolerance asked about through this request is always row 0 of its
        // frame.
        const auto ref = Ref(fbb, tag, id);
        fbb.Finish(brisel::CreateAnnotationArgs(fbb, ref));
        return Finished(fbb);
    }
    static Bytes ToleranceRequest(const Bytes& id, int row)
    {
        flatbuffers::FlatBufferBuilder fbb;
        const auto bytes = fbb.CreateVector(id);
        const auto ref = brisel::CreateGeometricToleranceRef(fbb, bytes, static_cast<int8_t>(row));
        fbb.Finish(brisel::CreateGeometricToleranceArgs(fbb, ref));
        return Finished(fbb);
    }
    static Bytes NoArguments()
    {
        flatbuffers::FlatBufferBuilder fbb;
        // A NameResult with nothing set serves as a well-formed root table without fields. The
        // buffer is not empty, unlike a request of zero bytes.
        fbb.Finish(brisel::CreateNameResult(fbb));
        return Finished(fbb);
    }

    const zyqm1_header* h_ = nullptr;
    // Owned by the fixture: made in SetUp and given back through h_ in TearDown.
    zyqm1_handle__* handle_ = nullptr;
    // These annotation pointers stay null until their builder has run.
    _AX_ATTRIBUTE* datumA_ = nullptr;
    _AX_ATTRIBUTE* datumB_ = nullptr;
    _AX_ATTRIBUTE* dimension_ = nullptr;
    _AX_ATTRIBUTE* record_ = nullptr;
    _AX_ATTRIBUTE* frame_ = nullptr;
    _AX_ATTRIBUTE* note_ = nullptr;
    _AX_ATTRIBUTE* roughness_ = nullptr;
};

} // namespace pmifixture

#endif
