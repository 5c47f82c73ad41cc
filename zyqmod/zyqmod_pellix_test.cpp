// The topology methods and the dump of the loaded B-rep dump plug-in, asked
// about bodies the kernel built in the current model and checked against
// the fixture's construction and the kernel's own accessors; the dumped
// bytes are read back by the kernel's component-file reader.
#include "zyqmod/zyqm_abi.h"
#include "zyqmod/zyqmod_test_seed.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/qox3_interface/ax_GetBytesPersistId.h"
#include "vuq_element/qox3_interface/q3_CreateTemporaryBody.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_file/entry_point/ax_ReadBodyComponentFile.h"
#include "vuq_file/entry_point/ax_WriteBodyComponentFile.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "hdr/testing/TestDir.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/file/KxuTemporaryDirectory.h"

#include "pellix_common_generated.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The load runs once, on the first call, because the handle is a function-local static, whose
// setup the language also makes safe between threads. A failed load is kept as well: later calls
// return null and do not try again. Callers must check for null.
const zyqm1_header* PellixHeader()
{
    // Kept for the process, as hosts keep their plug-ins.
    static void* lib = dlopen(ZYQMOD_PELLIX_PATH, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr)
        return nullptr;
    auto get = reinterpret_cast<zyqm_get_header_fn>(dlsym(lib, "zyqm_get_header"));
    return get ? get() : nullptr;
}

// Copies the buffer out, since the builder frees its memory when it goes out of scope in the
// caller. The builder must already have been finished; FlatBuffers asserts on asking for the
// pointer before that.
Bytes Finished(flatbuffers::FlatBufferBuilder& fbb)
{
    return Bytes(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
}

// The header UUID every pellix id carries.
Bytes Uuid(AX_ELEMENT* element)
{
    // Nothing here is checked for null, so the element must be live and have a header. The 16
    // bytes are copied, which lets a test compare ids after the element itself has been deleted or
    // changed.
    const uint8_t* id = ax_HeaderOfHandle(element)->GetHeaderEx()->GetPersistId();
    return Bytes(id, id + 16);
}

// The body's other identifier, also 16 bytes long. The refusal test sends it where a header UUID
// is wanted, to show that length alone does not make an id acceptable.
Bytes PersistId(const AX_PERSIST_ID& id)
{
    return Bytes(id.m_aucBytes, id.m_aucBytes + 16);
}

// Wraps the id in the argument table shared by the methods that ask about one element. The length
// is deliberately not checked, so that tests can send ids of 0, 15 or 17 bytes through the same
// path as good ones.
Bytes ElementRequest(const Bytes& id)
{
    flatbuffers::FlatBufferBuilder fbb;
    // FlatBuffers cannot build one object inside another: the byte vector, then the id table, then
    // the argument table must each be complete before the next is started.
    const auto element = pellix::CreateVuqId(fbb, fbb.CreateVector(id));
    fbb.Finish(pellix::CreateElementArgs(fbb, element));
    return Finished(fbb);
}

// Filled by position in the tests, so the order of the members matters: {{volume_}, {}, {}, {}}
// asks for one body, and {{}, {front, right}, {}, {}} for two faces. Reordering them would
// silently change what each case dumps.
struct DumpChoice {
    std::vector<AX_ELEMENT*> bodies, faces, edges, vertices;
};

// Turns the chosen elements into a dump request, with each element named by its header UUID. The
// function does not sort or remove duplicates, so a body and one of its own faces can be asked for
// together.
Bytes DumpRequest(const DumpChoice& c)
{
    flatbuffers::FlatBufferBuilder fbb;
    auto ids = [&](const std::vector<AX_ELEMENT*>& v) {
        std::vector<flatbuffers::Offset<pellix::VuqId>> o;
        // The id tables are all written first and only their offsets collected, because the vector
        // that lists them cannot be open while they are being built.
        for (AX_ELEMENT* e : v)
            o.push_back(pellix::CreateVuqId(fbb, fbb.CreateVector(Uuid(e))));
        // A null offset leaves the field out of the table, so an empty choice reaches the plug-in
        // as an absent list, not as a list of length zero.
        return v.empty() ? flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<pellix::VuqId>>>()
                         : fbb.CreateVector(o);
    };
    // All four lists must be complete before the argument table is begun on the next line.
    const auto b = ids(c.bodies), f = ids(c.faces), e = ids(c.edges), v = ids(c.vertices);
    fbb.Finish(pellix::CreateDumpBRepObjectsArgs(fbb, b, f, e, v));
    return Finished(fbb);
}

// A null list and an empty one both come back empty, so a test that cares about the difference has
// to look at the pointer itself, as IdList does. Each id in the list must carry bytes.
std::vector<Bytes> Ids(const flatbuffers::Vector<flatbuffers::Offset<pellix::VuqId>>* ids)
{
    std::vector<Bytes> out;
    if (ids != nullptr)
        for (const pellix::VuqId* id : *ids)
            out.emplace_back(id->bytes()->begin(), id->bytes()->end());
    return out;
}

// Keeps the order of the input, so comparing the result with a method's answer also checks the
// order in which the plug-in lists elements.
std::vector<Bytes> Uuids(const std::vector<AX_ELEMENT*>& elements)
{
    std::vector<Bytes> out;
    for (AX_ELEMENT* e : elements)
        out.push_back(Uuid(e));
    return out;
}

// An empty error means that the call gave a result, and data then holds a copy of it. On failure
// data stays empty and error holds the plug-in's text.
struct Reply {
    Bytes data;
    std::string error;
};

// The entries of the directory, by name.
std::set<std::string> Entries(const std::filesystem::path& dir)
{
    std::set<std::string> names;
    std::error_code ec;
    // With the error code overload, a directory that cannot be opened gives an empty set instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        names.insert(entry.path().filename().string());
    return names;
}

// Gives each test a unit cube in the current model and a handle of the loaded plug-in. A request
// goes through Call, which returns raw bytes or an error text; Answer adds the demand that it
// succeeds and reads the bytes as a table; IdList adds the demand that an id list is present.
// KernelList and ReadBack supply the kernel's side of a comparison.
class PellixMethods : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        // The base class comes first, because the model and the cube used below are its work.
        axtest::BrepCubeFixture::SetUp();
        // The component-file writer refuses a model without a valid product id, so without this
        // line every dump that should succeed would fail at the write.
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
        h_ = PellixHeader();
        // A fatal failure here ends SetUp and skips the test body, but GoogleTest still runs
        // TearDown, which is why TearDown checks both pointers before using them.
        ASSERT_NE(nullptr, h_) << dlerror();
        handle_ = h_->create_handle();
        ASSERT_NE(nullptr, handle_);
        // GetBodies and the parent queries are compared with this single volume, so a cube with
        // more than one would make their expected answers wrong.
        ASSERT_EQ(1u, m_zCube.vVolume.size());
        volume_ = m_zCube.vVolume[0];
    }
    void TearDown() override
    {
        // The handle goes before the base class takes the model down. The header is not released,
        // as the library stays loaded for the process.
        if (h_ != nullptr && handle_ != nullptr)
            h_->destroy_handle(handle_);
        axtest::BrepCubeFixture::TearDown();
    }

    // Runs one request through a call object of its own and copies the outcome, so that the reply
    // does not depend on the call after it is destroyed.
    Reply Call(const char* method, const Bytes& request)
    {
        Reply reply;
        zyqm1_call__* call = h_->create_call(handle_, method);
        EXPECT_NE(nullptr, call) << method;
        if (call == nullptr)
            return reply;
        ZyqmodWriteInvokeSeed("pellix_invoke", h_, handle_, method, request);
        h_->invoke(call, request.data(), request.size());
        // The result has to be asked for before the error: invoke leaves the thread's last error
        // alone, and a failure becomes visible there only through result_data or result_size.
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
        // The returned pointer refers to the bytes inside reply. It is good only while reply lives
        // and is not filled again: a second Answer with the same reply replaces the bytes under
        // the first result, so callers copy what they still need before asking again.
        reply = Call(method, request);
        EXPECT_EQ("", reply.error) << method;
        if (!reply.error.empty())
            return nullptr;
        flatbuffers::Verifier verifier(reply.data.data(), reply.data.size());
        // A null identifier means that the buffer is checked without expecting a four-character
        // file identifier in it.
        EXPECT_TRUE(verifier.VerifyBuffer<Result>(nullptr)) << method;
        return flatbuffers::GetRoot<Result>(reply.data.data());
    }

    std::vector<Bytes> IdList(const char* method, AX_ELEMENT* element)
    {
        Reply reply;
        const auto* r = Answer<pellix::IdListResult>(method, ElementRequest(Uuid(element)), reply);
        // A failed call also yields an empty list, but Answer has by then recorded a test failure,
        // so it cannot pass for a real empty answer.
        if (r == nullptr)
            return {};
        EXPECT_NE(nullptr, r->ids()) << method << ": the list is always written";
        return Ids(r->ids());
    }

    // Calls a kernel collector that hands back an array through its last two arguments. The array
    // is the caller's to release, so it is copied into a vector and then freed, and tests can use
    // it in a range loop.
    static std::vector<AX_ELEMENT*> KernelList(int (*collect)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* e)
    {
        int n = 0;
        AX_ELEMENT** a = nullptr;
        EXPECT_EQ(0, collect(e, &n, &a));
        // A collector that finds nothing may leave the array null; the count is then ignored, so
        // that the vector's two pointers form an empty range.
        std::vector<AX_ELEMENT*> v(a, a + (a ? n : 0));
        MogFreeMemory(&a);
        return v;
    }

    // The body the kernel reads back from the dumped bytes.
    _AX_BODY* ReadBack(const Bytes& data)
    {
        // One file name serves every call, so each read-back overwrites the last one. The body
        // that is read joins the kernel's data; tests that read several delete each before the
        // next.
        const std::string path = dir_.File("back.tbk");
        {
            // The inner block closes the stream, and so flushes it, before the kernel opens the
            // same file.
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
            EXPECT_TRUE(out.good());
        }
        AX_ELEMENT* body = nullptr;
        EXPECT_EQ(0, ax_ReadBodyComponentFile(path.c_str(), &body));
        return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(body));
    }

    // Names the representation that the temporary tests compare an element's part with. An ASSERT
    // in here leaves only this helper, not the test that called it.
    void SetWorkingRep(const std::string& text)
    {
        mox::KxmModelSession* session = nullptr;
        ASSERT_EQ(0, q3_GetModel(m_pzModel, &session));
        session->GetPropertyOwner()->SetTextProperty(mox::KxmPropertyKey("$zyq/WorkCompRepId"), text);
    }

    // Whether the key is free: a temporary body can be made under it.
    static bool KeyFree(const char* key)
    {
        _AX_BODY* part = nullptr;
        // Creation under a key that is in use fails, so success shows that no earlier temporary
        // body was left there.
        if (q3_CreateTemporaryBody(key, &part) != 0)
            return false;
        // The probe takes its own body away again; otherwise the check itself would occupy the key
        // and the next dump would fail.
        EXPECT_EQ(0, q3_DeleteTemporaryComponent(key));
        return true;
    }

    const zyqm1_header* h_ = nullptr;
    zyqm1_handle__* handle_ = nullptr;
    AX_ELEMENT* volume_ = nullptr;
    QrvTestDir dir_;
};

// The faces are compared in order. The edges are compared as a set, since their order in the
// answer differs from the order of construction.
TEST_F(PellixMethods, BodiesAndTheirFacesAndEdges)
{
    Reply reply;
    const auto* bodies = Answer<pellix::IdListResult>("GetBodies", {}, reply);
    ASSERT_NE(nullptr, bodies);
    EXPECT_EQ(std::vector<Bytes>{Uuid(volume_)}, Ids(bodies->ids()));

    EXPECT_EQ(Uuids(m_zCube.vFace), IdList("GetBodyFaces", volume_));
    const std::vector<Bytes> edges = IdList("GetBodyEdges", volume_);
    EXPECT_EQ(12u, edges.size());
    const std::vector<Bytes> cubeEdges = Uuids(m_zCube.vEdge);
    // Together with the count above this rules out duplicates: 12 entries that form the same set
    // as the cube's 12 edges must name each edge once.
    EXPECT_EQ(std::set<Bytes>(edges.begin(), edges.end()), std::set<Bytes>(cubeEdges.begin(), cubeEdges.end()));
}

TEST_F(PellixMethods, AModelWithoutPartsHasNoBodies)
{
    _AX_BODY* cube = m_pzBody;
    ASSERT_EQ(0, ax_DeleteBodyCompulsory(&cube));
    // The base class still holds this pointer, so it is cleared to keep later code from using the
    // deleted body.
    m_pzBody = nullptr;
    Reply reply;
    const auto* bodies = Answer<pellix::IdListResult>("GetBodies", {}, reply);
    ASSERT_NE(nullptr, bodies);
    // An empty list and a missing one mean different things to a host, so the pointer is checked
    // before the size.
    ASSERT_NE(nullptr, bodies->ids()) << "the list is always written";
    EXPECT_EQ(0u, bodies->ids()->size());
}

// Walks the cube's adjacency from both sides. The counts agree with each other: 6 faces with 4
// edges make 24, as do 12 edges with 2 faces, and 8 corners with 3 edges make 24, as do 12 edges
// with 2 ends.
TEST_F(PellixMethods, AdjacencyOfEveryFaceEdgeAndVertex)
{
    for (AX_ELEMENT* face : m_zCube.vFace) {
        const std::vector<Bytes> edges = IdList("GetFaceEdges", face);
        EXPECT_EQ(4u, edges.size());
        // The method must return the kernel's own list, order included, not just the right number
        // of edges.
        EXPECT_EQ(Uuids(KernelList(ax_CollectAllEdgeInFace, face)), edges);
        Reply reply;
        const auto* parent = Answer<pellix::ElementResult>("GetFaceBody", ElementRequest(Uuid(face)), reply);
        ASSERT_NE(nullptr, parent);
        ASSERT_NE(nullptr, parent->element());
        EXPECT_EQ(Uuid(volume_), Bytes(parent->element()->bytes()->begin(), parent->element()->bytes()->end()));
    }
    for (AX_ELEMENT* edge : m_zCube.vEdge) {
        const std::vector<Bytes> faces = IdList("GetEdgeFaces", edge);
        EXPECT_EQ(2u, faces.size());
        EXPECT_EQ(Uuids(KernelList(ax_GetEdgeAllFace, edge)), faces);
        Reply reply;
        const auto* ends = Answer<pellix::EdgeVerticesResult>("GetEdgeVertices", ElementRequest(Uuid(edge)), reply);
        ASSERT_NE(nullptr, ends);
        ASSERT_TRUE(ends->start() && ends->end());
        // Both ends are copied out here because the GetEdgeBody call below fills the same reply
        // and replaces the bytes that ends points into.
        const Bytes start(ends->start()->bytes()->begin(), ends->start()->bytes()->end());
        const Bytes end(ends->end()->bytes()->begin(), ends->end()->bytes()->end());
        // Start and end are checked separately, so an answer with the two exchanged fails even
        // though it names the right vertices.
        EXPECT_EQ(Uuid(axtest::BrepBodyBuilder::StartOf(edge)), start);
        EXPECT_EQ(Uuid(axtest::BrepBodyBuilder::EndOf(edge)), end);
        const auto* parent = Answer<pellix::ElementResult>("GetEdgeBody", ElementRequest(Uuid(edge)), reply);
        ASSERT_TRUE(parent && parent->element());
        EXPECT_EQ(Uuid(volume_), Bytes(parent->element()->bytes()->begin(), parent->element()->bytes()->end()));
    }
    const std::vector<Bytes> cubeEdges = Uuids(m_zCube.vEdge);
    for (size_t i = 0; i < m_zCube.vVertex.size(); ++i) {
        AX_ELEMENT* vertex = m_zCube.vVertex[i];
        // A cube's corner meets three edges, each once.
        const std::vector<Bytes> edges = IdList("GetVertexEdges", vertex);
        EXPECT_EQ(3u, edges.size());
        // Catches an edge that is listed twice, for example once for each of the two faces that
        // share it.
        EXPECT_EQ(3u, std::set<Bytes>(edges.begin(), edges.end()).size());
        // Each is one of the cube's edges that start or end here.
        for (const Bytes& id : edges) {
            const auto it = std::find(cubeEdges.begin(), cubeEdges.end(), id);
            ASSERT_NE(cubeEdges.end(), it);
            AX_ELEMENT* edge = m_zCube.vEdge[static_cast<size_t>(it - cubeEdges.begin())];
            EXPECT_TRUE(axtest::BrepBodyBuilder::StartOf(edge) == vertex || axtest::BrepBodyBuilder::EndOf(edge) == vertex);
        }
        Reply reply;
        const auto* coord = Answer<pellix::VertexCoordResult>("GetVertexCoord", ElementRequest(Uuid(vertex)), reply);
        ASSERT_TRUE(coord && coord->coord());
        // Corners 1-4 counter-clockwise at z = 0 from the origin, 5-8 above.
        const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
        // The index wraps after four corners. For i = 5 the remainder is 1, which gives x = 1 and
        // y = 0, and since 5 is not below 4, z is 1. Zero and one are exact in a double, so plain
        // equality is right.
        EXPECT_EQ(x[i % 4], coord->coord()->x()) << i;
        EXPECT_EQ(y[i % 4], coord->coord()->y()) << i;
        EXPECT_EQ(i < 4 ? 0.0 : 1.0, coord->coord()->z()) << i;
    }
}

// An edge whose curve carries the degenerate flag is left out of the edge
// lists of its body, faces and vertices, not out of the face lists.
TEST_F(PellixMethods, DegenerateEdgesAreLeftOutOfEdgeLists)
{
    AX_ELEMENT* edge = m_zCube.vEdge[0];  // v1 -> v2, bottom and front
    const mox::KxmSmartPtr<mox::KxmBrepEdge> brep = axtest::BrepObjectOf<mox::KxmBrepEdge>(edge);
    ASSERT_FALSE(brep.IsNull());
    // The flag is set on the curve alone and the edge keeps its shape, so the differences in the
    // lists below come from the flag and not from changed geometry.
    brep->GetCurve()->SetDegenerateForVuqInternalUse(1);
    int degenerate = 0;
    // Makes sure that the kernel itself reports the flag; otherwise the counts below would fail
    // without saying why.
    ASSERT_EQ(0, ax_IsEdgeDegenCurve(edge, &degenerate));
    ASSERT_EQ(1, degenerate);

    const std::vector<Bytes> bodyEdges = IdList("GetBodyEdges", volume_);
    // One edge fewer than the 12 that the untouched cube has.
    EXPECT_EQ(11u, bodyEdges.size());
    EXPECT_EQ(bodyEdges.end(), std::find(bodyEdges.begin(), bodyEdges.end(), Uuid(edge)));
    // The kernel's list still gives both faces at this edge, and each goes from four listed edges
    // to three. The two end corners likewise go from three edges to two.
    for (AX_ELEMENT* face : KernelList(ax_GetEdgeAllFace, edge))
        EXPECT_EQ(3u, IdList("GetFaceEdges", face).size());
    for (AX_ELEMENT* vertex : {m_zCube.vVertex[0], m_zCube.vVertex[1]})
        EXPECT_EQ(2u, IdList("GetVertexEdges", vertex).size());
    // Asking about the flagged edge itself still works: it keeps its two faces, and the body keeps
    // all six.
    EXPECT_EQ(2u, IdList("GetEdgeFaces", edge).size());
    EXPECT_EQ(6u, IdList("GetBodyFaces", volume_).size());
}

// A wire edge beside the cube lies in no face and no body.
TEST_F(PellixMethods, AnEdgeOfNoBodyHasNoParent)
{
    // The wire is added to the cube's own part. It therefore shares the part but belongs to no
    // volume, and volumes are what the plug-in calls bodies.
    axtest::BrepBodyBuilder builder(m_pzBody);
    AX_ELEMENT* wire = builder.AddLineEdge(builder.AddVertex({3, 0, 0}), builder.AddVertex({4, 0, 0}));
    ASSERT_NE(nullptr, wire);
    Reply reply;
    const auto* parent = Answer<pellix::ElementResult>("GetEdgeBody", ElementRequest(Uuid(wire)), reply);
    ASSERT_NE(nullptr, parent);
    // Having no parent is an answer and not an error: the call succeeds and the element field is
    // simply absent.
    EXPECT_EQ(nullptr, parent->element());
    EXPECT_TRUE(IdList("GetEdgeFaces", wire).empty());
    const auto* ends = Answer<pellix::EdgeVerticesResult>("GetEdgeVertices", ElementRequest(Uuid(wire)), reply);
    ASSERT_TRUE(ends && ends->start() && ends->end());
    EXPECT_NE(Bytes(ends->start()->bytes()->begin(), ends->start()->bytes()->end()),
              Bytes(ends->end()->bytes()->begin(), ends->end()->bytes()->end()));
    // The cube's edges are as they were.
    EXPECT_EQ(12u, IdList("GetBodyEdges", volume_).size());
}

// Two refusals are told apart. An id that is not 16 bytes long is rejected as an invalid argument;
// one of the right length that names no element of the kind the method wants gives the invalid
// vuqid text.
TEST_F(PellixMethods, IdsOfAnotherKindOrLengthAreRefused)
{
    struct Case {
        const char* method;
        Bytes id;
        const char* error;
    };
    const Case cases[] = {
        {"GetBodyFaces", Uuid(m_zCube.vFace[0]), "unexpected error: invalid vuqid"},
        {"GetFaceEdges", Uuid(volume_), "unexpected error: invalid vuqid"},
        {"GetEdgeFaces", Uuid(m_zCube.vVertex[0]), "unexpected error: invalid vuqid"},
        {"GetVertexCoord", Uuid(m_zCube.vEdge[0]), "unexpected error: invalid vuqid"},
        {"GetEdgeBody", Bytes(16, 0x42), "unexpected error: invalid vuqid"},
        // The query plug-in's body id is the persistent id, not the header's UUID.
        {"GetBodyFaces", PersistId(ax_GetVolumePersistId(volume_)), "unexpected error: invalid vuqid"},
        {"GetFaceBody", Bytes(15, 0), "invalid arguments"},
        {"GetVertexEdges", Bytes(17, 0), "invalid arguments"},
        {"IsFaceTemporary", Bytes(), "invalid arguments"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.error, Call(c.method, ElementRequest(c.id)).error) << c.method;
}

// Takes the working representation through three states: not set, set to a UUID that matches
// nothing in the model, and set to the cube's own. Only the last gives an answer, and each of the
// first two has its own error text.
TEST_F(PellixMethods, TemporaryTestsAgainstTheWorkingBody)
{
    const char* methods[] = {"IsBodyTemporary", "IsFaceTemporary", "IsEdgeTemporary", "IsVertexTemporary"};
    // Runs parallel to the method names above, so entry i must be an element of the kind that
    // method i accepts.
    AX_ELEMENT* elements[] = {volume_, m_zCube.vFace[2], m_zCube.vEdge[5], m_zCube.vVertex[7]};
    // No property: the id text is no UUID.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ("unexpected error", Call(methods[i], ElementRequest(Uuid(elements[i]))).error) << methods[i];

    // The text has the form of a UUID, so it gets past the check that failed above, and the error
    // moves on to the lookup of the working body.
    SetWorkingRep("01234567-89ab-4cde-8f01-23456789abcd");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ("unexpected error: invalid working body", Call(methods[i], ElementRequest(Uuid(elements[i]))).error)
            << methods[i];

    // The cube's representation: its elements are temporary, another part's are not.
    _AX_BODY* other = NewBody();
    axtest::BrepBodyBuilder builder(other);
    const axtest::BrepHandles box = axtest::AddCube(builder, {5, 0, 0}, 1.0);
    SetWorkingRep(CompRepOf(m_pzBody)->GetPersistId());
    // The same positions as in the first array, taken from the second cube, so the two answers for
    // each method differ only in the part the element lies in.
    AX_ELEMENT* others[] = {box.vVolume[0], box.vFace[2], box.vEdge[5], box.vVertex[7]};
    for (int i = 0; i < 4; ++i) {
        Reply reply;
        const auto* mine = Answer<pellix::BoolResult>(methods[i], ElementRequest(Uuid(elements[i])), reply);
        ASSERT_NE(nullptr, mine);
        EXPECT_TRUE(mine->value()) << methods[i];
        // This fills the reply that mine points into, so mine must not be read after this line.
        const auto* theirs = Answer<pellix::BoolResult>(methods[i], ElementRequest(Uuid(others[i])), reply);
        ASSERT_NE(nullptr, theirs);
        EXPECT_FALSE(theirs->value()) << methods[i];
        // False is the default and not written.
        EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table*>(theirs)->CheckField(pellix::BoolResult::VT_VALUE)) << methods[i];
    }
}

// Each method gets every damaged request through one call object and then a readable request
// through the same one, which shows that a refusal leaves the call usable.
TEST_F(PellixMethods, MalformedRequestsAreRefusedThenAValidOneAnswers)
{
    const Bytes valid = ElementRequest(Uuid(m_zCube.vFace[0]));
    // A FlatBuffer begins with the four-byte offset of its root table, so overwriting those bytes
    // sends the reader to a place of the test's choosing while the rest stays valid.
    auto withRoot = [&](uint32_t root) {
        Bytes b = valid;
        std::memcpy(b.data(), &root, 4);
        return b;
    };
    flatbuffers::FlatBufferBuilder fbb;
    // A table with no fields at all: it is well formed, but the element that the argument table
    // requires is missing.
    fbb.Finish(flatbuffers::Offset<pellix::ElementArgs>(fbb.EndTable(fbb.StartTable())));
    const Bytes noElement = Finished(fbb);
    // The buffer is far shorter than 256 bytes, so its first byte holds the whole root offset.
    // Adding one to it gives an offset that is in range but no longer a multiple of four. The last
    // case cuts eight bytes off the end, so the root is intact but something it leads to is not.
    const Bytes cases[] = {
        {},
        Bytes(valid.begin(), valid.begin() + 11),
        withRoot(0),
        withRoot(0x80000000u),
        withRoot(static_cast<uint32_t>(valid.size())),
        withRoot(valid[0] + 1u),
        noElement,
        Bytes(valid.begin(), valid.end() - 8),
    };
    // GetBodies is not in the list because it takes no arguments and accepts any buffer.
    for (const char* method : {"GetBodyEdges", "GetBodyFaces", "GetEdgeBody", "GetEdgeFaces", "GetEdgeVertices",
                               "GetFaceBody", "GetFaceEdges", "GetVertexCoord", "GetVertexEdges", "IsBodyTemporary",
                               "IsEdgeTemporary", "IsFaceTemporary", "IsVertexTemporary", "DumpBRepObjects"}) {
        zyqm1_call__* call = h_->create_call(handle_, method);
        ASSERT_NE(nullptr, call) << method;
        for (size_t i = 0; i < std::size(cases); ++i) {
            // A table without fields asks the dump for nothing.
            if (cases[i] == noElement && std::string(method) == "DumpBRepObjects")
                continue;
            ZyqmodWriteInvokeSeed("pellix_invoke", h_, handle_, method, cases[i]);
            h_->invoke(call, cases[i].data(), cases[i].size());
            EXPECT_EQ(nullptr, h_->result_data(call)) << method << " case " << i;
            EXPECT_STREQ("invalid arguments", h_->last_error()) << method << " case " << i;
        }
        h_->invoke(call, nullptr, 4096);
        EXPECT_EQ(nullptr, h_->result_data(call)) << method;
        EXPECT_STREQ("invalid arguments", h_->last_error()) << method;
        // The same call answers once it is given a request it can read; a
        // face id is of the right kind for the face methods only.
        const std::string name(method);
        // The valid request holds a face id. The other element methods can read it, but find an
        // element of the wrong kind and give no result.
        const bool answers = name == "GetFaceBody" || name == "GetFaceEdges" || name == "DumpBRepObjects";
        // The dump reads a different argument table, so it gets a request of its own for the same
        // face.
        const Bytes request = name == "DumpBRepObjects" ? DumpRequest({{}, {m_zCube.vFace[0]}, {}, {}}) : valid;
        h_->invoke(call, request.data(), request.size());
        if (answers)
            EXPECT_NE(nullptr, h_->result_data(call)) << method << ": " << (h_->last_error() ? h_->last_error() : "");
        else
            EXPECT_EQ(nullptr, h_->result_data(call)) << method;
        h_->destroy_call(call);
    }
}

// Reads each dump back through the kernel and counts what arrived, so that an element reached by
// several routes, such as an edge of two chosen faces, is seen to be copied only once.
TEST_F(PellixMethods, DumpedBytesReadBackWithSharedTopologyOnce)
{
    AX_ELEMENT* front = m_zCube.vFace[2];
    AX_ELEMENT* right = m_zCube.vFace[3];
    struct Case {
        const char* what;
        DumpChoice choice;
        size_t faces, edges, vertices;
    };
    // For two neighbouring faces the counts are 4 + 4 - 1 = 7 edges and 4 + 4 - 2 = 6 vertices.
    // The edge and the vertex chosen along with the front face already belong to it, so they add
    // nothing to its four and four. A lone edge brings its two end vertices.
    const Case cases[] = {
        {"nothing", {}, 0, 0, 0},
        {"the body", {{volume_}, {}, {}, {}}, 6, 12, 8},
        // The shared edge and its two vertices are copied once.
        {"two faces with an edge", {{}, {front, right}, {}, {}}, 2, 7, 6},
        {"the body and its own face", {{volume_}, {front}, {}, {}}, 6, 12, 8},
        {"a face and its edge and vertex", {{}, {front}, {m_zCube.vEdge[0]}, {m_zCube.vVertex[0]}}, 1, 4, 4},
        {"an edge", {{}, {}, {m_zCube.vEdge[0]}, {}}, 0, 1, 2},
        {"a vertex", {{}, {}, {}, {m_zCube.vVertex[3]}}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Reply reply;
        const auto* r = Answer<pellix::DumpBRepObjectsResult>("DumpBRepObjects", DumpRequest(c.choice), reply);
        ASSERT_NE(nullptr, r) << c.what;
        ASSERT_NE(nullptr, r->data()) << c.what;
        const Bytes data(r->data()->begin(), r->data()->end());
        EXPECT_FALSE(data.empty()) << c.what;
        _AX_BODY* back = ReadBack(data);
        ASSERT_NE(nullptr, back) << c.what;
        EXPECT_EQ(c.faces, axtest::BrepListOf(back, AX_LIST_BODY_FACE).size()) << c.what;
        EXPECT_EQ(c.edges, axtest::BrepListOf(back, AX_LIST_BODY_EDGE).size()) << c.what;
        EXPECT_EQ(c.vertices, axtest::BrepListOf(back, AX_LIST_BODY_VERTEX).size()) << c.what;
        // The cube itself is untouched and still current.
        EXPECT_EQ(6u, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size()) << c.what;
        _AX_BODY* read = back;
        EXPECT_EQ(0, ax_DeleteBodyCompulsory(&read)) << c.what;
        // Puts the cube's part back as the current one, whatever the reading and the deletion left
        // there, so each case starts from the same state.
        ax_SetCurrentBody(m_pzBody);
    }
}

// Compares the state around the plug-in before and after each dump: the current body, the number
// of bodies in the model, the key of the temporary part and the directories on disk. The cases
// fail at different stages, so each cleanup path is taken.
TEST_F(PellixMethods, NothingOfADumpRemainsAfterSuccessOrFailure)
{
    // A directory of the process beside the ones the dump makes keeps their parent.
    KxuTemporaryDirectory own{KxuString()};
    own.Open();
    ASSERT_TRUE(own.IsOpened());
    const std::filesystem::path parent = std::filesystem::path(own.GetDirectoryPath()).parent_path();
    // Taken while the test's own directory exists, so that directory is in both listings and only
    // something the dump leaves behind can make them differ.
    const std::set<std::string> entries = Entries(parent);
    const size_t bodies = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
    int32_t productId = 0;
    ASSERT_EQ(0, ax_GetModelProductId(m_pzModel, &productId));

    struct Case {
        const char* what;
        Bytes request;
        int32_t productId;
        const char* error;
    };
    const Case cases[] = {
        {"success", DumpRequest({{volume_}, {m_zCube.vFace[0]}, {}, {}}), productId, ""},
        // The face fails after the body was copied.
        {"a face among the bodies", DumpRequest({{volume_, m_zCube.vFace[0]}, {}, {}, {}}), productId,
         "unexpected error: invalid vuqid"},
        {"an edge", DumpRequest({{}, {}, {m_zCube.vEdge[0]}, {}}), productId, ""},
        // The writer refuses a model without a valid product id, after the copies.
        {"the file cannot be written", DumpRequest({{volume_}, {}, {}, {}}), 0, "failed to dump temporary part"},
    };
    for (const Case& c : cases) {
        // Set anew for every case, since the last one needs an invalid id and the others need the
        // original.
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, c.productId));
        _AX_BODY* current = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&current));
        EXPECT_EQ(c.error, Call("DumpBRepObjects", c.request).error) << c.what;
        _AX_BODY* after = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&after));
        EXPECT_EQ(current, after) << c.what;
        EXPECT_EQ(bodies, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size()) << c.what;
        // The key under which the dump makes its temporary part; a part that was left behind would
        // still hold it.
        EXPECT_TRUE(KeyFree("/zyq/dumpparts")) << c.what;
        EXPECT_EQ(entries, Entries(parent)) << c.what;
    }
    ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, productId));
}

// A temporary path under which no private directory can be made: the dump
// fails with its own text, after the copies, and leaves the model as it was.
TEST_F(PellixMethods, ADumpWithoutATemporaryDirectoryFailsWithItsText)
{
    // The kernel's per-user directory is a plain file under this path.
    {
        // A plain file now has the name that the per-user directory would need, so the directory
        // cannot be created. This also works for a user whom permission bits would not stop.
        std::ofstream out(dir_.File("qrv-" + std::to_string(static_cast<unsigned long>(geteuid()))));
        out << "in the way";
    }
    const char* saved = std::getenv("TMPDIR");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string savedText = saved != nullptr ? saved : "";
    ASSERT_EQ(0, setenv("TMPDIR", dir_.Path().c_str(), 1));
    _AX_BODY* current = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&current));
    const Reply reply = Call("DumpBRepObjects", DumpRequest({{volume_}, {}, {}, {}}));
    // The environment belongs to the whole process, so it is put back before the results are
    // checked. A variable that was not set is removed again, not left as an empty string.
    if (saved != nullptr)
        setenv("TMPDIR", savedText.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ("failed to open temporary directory", reply.error);
    _AX_BODY* after = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&after));
    EXPECT_EQ(current, after);
    EXPECT_EQ(1u, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size());
    EXPECT_TRUE(KeyFree("/zyq/dumpparts"));
    // With the path back the same request dumps.
    EXPECT_EQ("", Call("DumpBRepObjects", DumpRequest({{volume_}, {}, {}, {}})).error);
}

// The model's source and target systems travel with the dumped part, as
// with any part written; the model's own representations are not touched.
TEST_F(PellixMethods, ADumpCarriesTheModelsSystemsAndLeavesTheModelAlone)
{
    // The two values differ, so a dump that exchanged source and target would be noticed.
    ASSERT_EQ(0, ax_SetModelOrgCadId(m_pzModel, 300));
    ASSERT_EQ(0, ax_SetModelDstCadId(m_pzModel, 400));
    // A second part is present so that a write to any representation in the model shows up, not
    // only one to the part being dumped.
    _AX_BODY* other = NewBody();
    ax_SetCurrentBody(m_pzBody);
    // The value of the key on the part's representation, -1 when absent.
    auto property = [](_AX_BODY* part, const char* key) {
        // The value -1 stands for an absent key and cannot be confused with the 300 and 400 set
        // above.
        int32_t value = -1;
        return CompRepOf(part)->GetIntegerProperty(mox::KxmPropertyKey(key), &value) ? value : -1;
    };
    // Shows that the key is absent before the dump, so that finding it absent afterwards means the
    // dump did not write it.
    for (_AX_BODY* part : {m_pzBody, other})
        ASSERT_EQ(-1, property(part, "$OrgCadId"));

    Reply reply;
    const auto* r = Answer<pellix::DumpBRepObjectsResult>("DumpBRepObjects", DumpRequest({{volume_}, {}, {}, {}}), reply);
    ASSERT_TRUE(r && r->data());
    for (_AX_BODY* part : {m_pzBody, other}) {
        EXPECT_EQ(-1, property(part, "$OrgCadId"));
        EXPECT_EQ(-1, property(part, "$TargetCadId"));
    }
    _AX_BODY* back = ReadBack(Bytes(r->data()->begin(), r->data()->end()));
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(300, property(back, "$OrgCadId"));
    EXPECT_EQ(400, property(back, "$TargetCadId"));
    EXPECT_EQ(6u, axtest::BrepListOf(back, AX_LIST_BODY_FACE).size());
}

// Dumps from several threads take turns: each finds the key free and
// leaves it free, and the current body is the one from before.
TEST_F(PellixMethods, ThreadDumpsTakeTurns)
{
    const Bytes request = DumpRequest({{volume_}, {}, {}, {}});
    _AX_BODY* current = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&current));
    constexpr int kThreads = 4;
    // Each thread writes only to its own slot, and the slots are read after the join, so no lock
    // is needed.
    std::string errors[kThreads];
    size_t sizes[kThreads] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            zyqm1_call__* call = h_->create_call(handle_, "DumpBRepObjects");
            // Four threads with three dumps each make twelve dumps. If two ran at once, the second
            // would find the key of the temporary part in use and fail.
            for (int i = 0; i < 3 && call != nullptr; ++i) {
                h_->invoke(call, request.data(), request.size());
                if (h_->result_data(call) == nullptr) {
                    // Has to be read on this thread, as the last error is kept per thread and the
                    // main thread would not see it.
                    errors[t] = h_->last_error() ? h_->last_error() : "(no error)";
                    break;
                }
                sizes[t] = h_->result_size(call);
            }
            // Destroying a null call does nothing, so this also covers a call that could not be
            // created. That case is caught below, where its size is still 0.
            h_->destroy_call(call);
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ("", errors[t]) << "thread " << t;
        EXPECT_GT(sizes[t], 0u) << "thread " << t;
    }
    _AX_BODY* after = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&after));
    EXPECT_EQ(current, after);
    EXPECT_TRUE(KeyFree("/zyq/dumpparts"));
}

// Tests the kernel functions that the dump is built on, without the plug-in: two keyed bodies are
// created, one is filled and written to a file, and both are removed. The counts from before show
// that neither ever joined the model's own lists.
TEST_F(PellixMethods, TemporaryBodiesAreKeptByKeyOutOfTheModelsTrees)
{
    mox::KxmModelSession* session = nullptr;
    ASSERT_EQ(0, q3_GetModel(m_pzModel, &session));
    int trees = 0;
    // With a null array the function reports only the count, so there is nothing to free.
    ASSERT_EQ(0, q3_CollectModelTopComponentOccTree(session, &trees, nullptr));
    int components = 0;
    ASSERT_EQ(0, q3_CollectAllComponentInModel(session, &components, nullptr));
    _AX_BODY* current = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&current));

    _AX_BODY* part = nullptr;
    ASSERT_EQ(0, q3_CreateTemporaryBody("/test/a", &part));
    ASSERT_NE(nullptr, part);
    EXPECT_EQ(0u, axtest::BrepListOf(part, AX_LIST_BODY_FACE).size());
    _AX_BODY* same = nullptr;
    EXPECT_NE(0, q3_CreateTemporaryBody("/test/a", &same)) << "a key in use";
    // The refused creation must leave the output alone, and not hand out the body that already has
    // the key.
    EXPECT_EQ(nullptr, same);
    _AX_BODY* second = nullptr;
    ASSERT_EQ(0, q3_CreateTemporaryBody("/test/b", &second));
    EXPECT_NE(part, second);

    int treesNow = 0;
    ASSERT_EQ(0, q3_CollectModelTopComponentOccTree(session, &treesNow, nullptr));
    EXPECT_EQ(trees, treesNow);
    int componentsNow = 0;
    ASSERT_EQ(0, q3_CollectAllComponentInModel(session, &componentsNow, nullptr));
    EXPECT_EQ(components, componentsNow);
    _AX_BODY* now = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&now));
    EXPECT_EQ(current, now);

    // A copy into the part and the part written as a file of its own.
    ax_SetCurrentBody(part);
    ASSERT_EQ(0, ax_CopyFace(m_zCube.vFace[0], 0, nullptr, 0, nullptr, nullptr));
    const std::string path = dir_.File("part.tbk");
    ASSERT_EQ(0, ax_WriteBodyComponentFile(part, path.c_str()));
    // The target is the only entry, so the writer left no intermediate file beside it.
    EXPECT_EQ(std::set<std::string>{"part.tbk"}, Entries(dir_.Path()));

    // The current part is reset with it; an unknown key is no failure.
    EXPECT_EQ(0, q3_DeleteTemporaryComponent("/test/a"));
    // Cleared first, so that the check for null below shows that the failing call wrote nothing to
    // it.
    now = nullptr;
    EXPECT_NE(0, ax_GetCurrentBody(&now));
    EXPECT_EQ(nullptr, now);
    EXPECT_EQ(0, q3_DeleteTemporaryComponent("/test/a"));
    EXPECT_EQ(0, q3_DeleteTemporaryComponent("/test/unknown"));
    EXPECT_EQ(0, q3_DeleteTemporaryComponent("/test/b"));
    EXPECT_TRUE(KeyFree("/test/a"));
    EXPECT_TRUE(KeyFree("/test/b"));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{reinterpret_cast<AX_ELEMENT*>(m_pzBody)},
              axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY));

    // What was written reads back as the one face.
    ax_SetCurrentBody(m_pzBody);
    AX_ELEMENT* back = nullptr;
    ASSERT_EQ(0, ax_ReadBodyComponentFile(path.c_str(), &back));
    EXPECT_EQ(1u, axtest::BrepListOf(back, AX_LIST_BODY_FACE).size());
}

// Covers a write over an existing file, a new file, several writes that must fail, and a link
// beside the target. In each failing case the directory and the old file have to stay as they
// were.
TEST_F(PellixMethods, ComponentFileWriterReplacesOrLeavesNothing)
{
    const std::string path = dir_.File("part.tbk");
    {
        std::ofstream out(path);
        out << "old";
    }
    namespace fs = std::filesystem;
    // Mode 0640 differs both from a private 0600 and from the 0644 that a new file gets under the
    // mask used below, so a mode that was not carried over is noticed.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(0, ax_WriteBodyComponentFile(m_pzBody, path.c_str()));
    EXPECT_EQ(std::set<std::string>{"part.tbk"}, Entries(dir_.Path()));
    // The old content is three bytes long, so a larger file shows that it was replaced.
    EXPECT_GT(std::filesystem::file_size(path), 3u);
    // The replaced file keeps its mode; a new one gets what open(2) gives it,
    // not the private mode of the temporary name.
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
              fs::status(path).permissions() & fs::perms::mask);
    const std::string fresh = dir_.File("fresh.tbk");
    // With this mask a file opened with 0666 ends up as 0644, whatever mask the test was started
    // with. The mask applies to the whole process, so the old one is restored right after the
    // write.
    const mode_t mask = umask(022);
    ASSERT_EQ(0, ax_WriteBodyComponentFile(m_pzBody, fresh.c_str()));
    umask(mask);
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
              fs::status(fresh).permissions() & fs::perms::mask);
    // Removed so that the listings below can expect part.tbk alone.
    fs::remove(fresh);

    struct Case {
        const char* what;
        _AX_BODY* body;
        std::string path;
    };
    // An empty path stands for a null pointer, which the loop passes in its place. The first case
    // names the existing file, so the size check shows that a refused write does not truncate it.
    const Case cases[] = {
        {"no body", nullptr, path},
        {"no path", m_pzBody, ""},
        {"a directory that is missing", m_pzBody, dir_.File("missing/part.tbk")},
        {"a directory in the way", m_pzBody, dir_.Path().string()},
    };
    const auto size = std::filesystem::file_size(path);
    for (const Case& c : cases) {
        EXPECT_NE(0, ax_WriteBodyComponentFile(c.body, c.path.empty() ? nullptr : c.path.c_str())) << c.what;
        EXPECT_EQ(std::set<std::string>{"part.tbk"}, Entries(dir_.Path())) << c.what;
        EXPECT_EQ(size, std::filesystem::file_size(path)) << c.what;
    }

    // A link planted beside the target under a guessable name is not written through.
    const std::string victim = dir_.File("victim");
    {
        std::ofstream out(victim);
        out << "keep";
    }
    // The target's name followed by .tmp and the process id.
    const std::string planted = path + ".tmp" + std::to_string(static_cast<long long>(getpid()));
    std::filesystem::create_symlink(victim, planted);
    ASSERT_EQ(0, ax_WriteBodyComponentFile(m_pzBody, path.c_str()));
    // Still the four bytes of "keep", so the write did not go through the link.
    EXPECT_EQ(4u, std::filesystem::file_size(victim));
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
    // The target, the victim and the link: the write succeeded under another name and left nothing
    // extra.
    EXPECT_EQ(3u, Entries(dir_.Path()).size());
}

}  // namespace

namespace {

// The box [0, 2] x [0, 1] x [0, 1] with one edge rounded, in a second part
// beside the cube: seven faces, fifteen edges (two of them arcs), ten
// vertices.
class PellixFilletedBox : public PellixMethods {
protected:
    // Builds on the cube fixture, whose model must exist before a second part can be added. The
    // model then holds two parts, which the tests use to check the order of bodies and dumps
    // across parts.
    void SetUp() override
    {
        PellixMethods::SetUp();
        box_ = NewBody();
        // Rounding one edge of a box replaces that edge with a face bounded by two lines and two
        // arcs: 6 + 1 = 7 faces, 12 - 1 + 4 = 15 edges and 8 - 2 + 4 = 10 vertices.
        fillet_ = rmfillet::FilletedBoxBuilder(box_).Build(0.25);
        ASSERT_NE(nullptr, fillet_);
        const std::vector<AX_ELEMENT*> volumes = axtest::BrepListOf(box_, AX_LIST_BODY_VOLUME);
        ASSERT_EQ(1u, volumes.size());
        boxVolume_ = volumes[0];
    }

    _AX_BODY* box_ = nullptr;
    AX_ELEMENT* fillet_ = nullptr;
    AX_ELEMENT* boxVolume_ = nullptr;
};

TEST_F(PellixFilletedBox, TopologyAnswersAsTheKernelBuiltIt)
{
    Reply reply;
    const auto* bodies = Answer<pellix::IdListResult>("GetBodies", {}, reply);
    ASSERT_NE(nullptr, bodies);
    // Part by part, in the model's order.
    EXPECT_EQ((std::vector<Bytes>{Uuid(volume_), Uuid(boxVolume_)}), Ids(bodies->ids()));

    const std::vector<Bytes> faces = IdList("GetBodyFaces", boxVolume_);
    EXPECT_EQ(7u, faces.size());
    EXPECT_EQ(Uuids(axtest::BrepListOf(box_, AX_LIST_BODY_FACE)).size(), faces.size());
    const std::vector<Bytes> edges = IdList("GetBodyEdges", boxVolume_);
    EXPECT_EQ(15u, edges.size());

    // The fillet is bounded by two arcs and two lines, each shared with one plane.
    const std::vector<Bytes> filletEdges = IdList("GetFaceEdges", fillet_);
    EXPECT_EQ(4u, filletEdges.size());
    for (AX_ELEMENT* edge : KernelList(ax_CollectAllEdgeInFace, fillet_)) {
        const std::vector<Bytes> two = IdList("GetEdgeFaces", edge);
        ASSERT_EQ(2u, two.size());
        // The fillet may come first or second, so either place is accepted.
        EXPECT_TRUE(two[0] == Uuid(fillet_) || two[1] == Uuid(fillet_));
        const auto* parent = Answer<pellix::ElementResult>("GetEdgeBody", ElementRequest(Uuid(edge)), reply);
        ASSERT_TRUE(parent && parent->element());
        EXPECT_EQ(Uuid(boxVolume_), Bytes(parent->element()->bytes()->begin(), parent->element()->bytes()->end()));
    }
    // Every vertex of the rounded box meets three edges and lies on the box.
    for (AX_ELEMENT* vertex : axtest::BrepListOf(box_, AX_LIST_BODY_VERTEX)) {
        EXPECT_EQ(3u, IdList("GetVertexEdges", vertex).size());
        const auto* coord = Answer<pellix::VertexCoordResult>("GetVertexCoord", ElementRequest(Uuid(vertex)), reply);
        ASSERT_TRUE(coord && coord->coord());
        const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(vertex);
        // Compared exactly, because the method has to pass on the kernel's stored doubles without
        // rounding them.
        EXPECT_EQ(p[0], coord->coord()->x());
        EXPECT_EQ(p[1], coord->coord()->y());
        EXPECT_EQ(p[2], coord->coord()->z());
        // The rounded edge runs along x, so rounding moves vertices only in y and z, and every one
        // stays on an end face at x = 0 or x = 2.
        EXPECT_TRUE(p[0] == 0 || p[0] == 2);
    }
}

// Dumps elements of both parts into a single temporary part and checks the counts after reading it
// back.
TEST_F(PellixFilletedBox, ElementsOfTwoPartsDumpIntoOnePart)
{
    const std::vector<AX_ELEMENT*> filletEdges = KernelList(ax_CollectAllEdgeInFace, fillet_);
    std::vector<AX_ELEMENT*> besides = KernelList(ax_GetEdgeAllFace, filletEdges[0]);
    // Of the two faces at this edge one is the fillet itself; removing it leaves the neighbour.
    besides.erase(std::remove(besides.begin(), besides.end(), fillet_), besides.end());
    ASSERT_EQ(1u, besides.size());
    struct Case {
        const char* what;
        DumpChoice choice;
        size_t faces, edges, vertices;
    };
    // Both bodies give the plain sums 6 + 7, 12 + 15 and 8 + 10. The fillet and its neighbour
    // share one edge and its two vertices, and a face with n edges in one loop has n vertices. A
    // neighbour with four edges thus gives 7 edges and 6 vertices, and one with five gives 8 and
    // 7.
    const Case cases[] = {
        {"the rounded box", {{boxVolume_}, {}, {}, {}}, 7, 15, 10},
        // Each part has its own mapping array: nothing of the cube is shared.
        {"both bodies", {{volume_, boxVolume_}, {}, {}, {}}, 13, 27, 18},
        {"the fillet and a neighbour", {{}, {fillet_, besides[0]}, {}, {}}, 2,
         4 + KernelList(ax_CollectAllEdgeInFace, besides[0]).size() - 1,
         4 + KernelList(ax_CollectAllEdgeInFace, besides[0]).size() - 2},
    };
    for (const Case& c : cases) {
        Reply reply;
        const auto* r = Answer<pellix::DumpBRepObjectsResult>("DumpBRepObjects", DumpRequest(c.choice), reply);
        ASSERT_TRUE(r && r->data()) << c.what;
        _AX_BODY* back = ReadBack(Bytes(r->data()->begin(), r->data()->end()));
        ASSERT_NE(nullptr, back) << c.what;
        EXPECT_EQ(c.faces, axtest::BrepListOf(back, AX_LIST_BODY_FACE).size()) << c.what;
        EXPECT_EQ(c.edges, axtest::BrepListOf(back, AX_LIST_BODY_EDGE).size()) << c.what;
        EXPECT_EQ(c.vertices, axtest::BrepListOf(back, AX_LIST_BODY_VERTEX).size()) << c.what;
        _AX_BODY* read = back;
        EXPECT_EQ(0, ax_DeleteBodyCompulsory(&read)) << c.what;
    }
}

}  // namespace
