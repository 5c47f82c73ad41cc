// Both plug-ins asked about fixture models the kernel wrote to a file and
// read back into a fresh model before the handle was made: every method
// answers on the model read as it answered on the model built, and the
// answers agree with the kernel's own accessors on the model read.
#include "zyqmod/ZyqmodFixtureFilesTestSupport.h"

#include "zyqmod/BriselPmiFixtureTestSupport.h"
#include "zyqmod/BriselTreeFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"

#include "vuq_file/entry_point/ComponentFileTestSupport.h"
#include "vuq_file/entry_point/KfiComponentFileController.h"
#include "vuq_file/entry_point/ax_ReadBodyComponentFile.h"
#include "vuq_file/entry_point/q3_ReadComponentFile.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/TestDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace fixturefiles {
namespace {

// Checks that two plug-ins give the same answers about a model after it has gone through a file as
// before. ThroughFile wraps a fixture: RoundTrip asks about the model built, writes and reads it,
// then asks again, leaving the transcripts, found ids, model and hosts in members for the Expect
// checks, so it has to run first. Those checks compare the two transcripts, or the plug-ins with
// the kernel's own lists and lookups. SampleModel makes no round trip: it reads a shipped file and
// compares the plug-ins with the kernel directly. Ids are compared as raw bytes, and lists are
// sorted first wherever their order is not part of the check.
template <class T>
std::vector<T> Sorted(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Copies the 16 id bytes out of the element's header, so the result does not depend on the element
// afterwards.
Bytes UuidOf(AX_ELEMENT* element)
{
    const uint8_t* p = ax_HeaderOfHandle(element)->GetHeaderEx()->GetPersistId();
    return Bytes(p, p + 16);
}

// Takes at most the first 16 bytes, and a shorter input leaves the rest zero. A 32-byte component
// id would give only its component half, so callers slice out the occurrence half themselves.
AX_PERSIST_ID PersistIdOf(const Bytes& bytes)
{
    AX_PERSIST_ID id{};
    std::copy_n(bytes.begin(), std::min<size_t>(16, bytes.size()), id.m_aucBytes);
    return id;
}

// A failed call, a cleared ok flag and an empty name all give "". The callers map a missing name
// in a plug-in answer to "" as well, so an unnamed face compares equal on both sides.
std::string FaceName(AX_ELEMENT* face)
{
    // Starts zeroed, so a getter that succeeds without writing leaves an empty string to return.
    char buffer[256] = {};
    int length = 0, ok = 0;
    if (ax_GetFaceName(face, sizeof buffer, &length, buffer, &ok) != 0 || ok == 0)
        return "";
    return buffer;
}

// Works as FaceName does, but this getter has no ok flag: only a nonzero return code counts as
// having no name.
std::string ComponentName(mox::KxmComponent* component)
{
    char buffer[256] = {};
    int length = 0;
    if (q3_GetComponentName(component, sizeof buffer, &length, buffer) != 0)
        return "";
    return buffer;
}

// A top component file read as the converter reads one: each reference
// resolved to a component already read, else to "<id>.tbk" beside the file;
// the top component's one tree attached to the model. 0 on success.
struct ComponentFileReading {
    // Has to start null: the destructor runs on every return of ReadTopComponentFile, including
    // the one where creating the controller failed.
    KfiComponentFileController* controller = nullptr;
    // Ends in "/", because Resolve appends the reference to it directly.
    std::string directory;
    ~ComponentFileReading() { ax_DeleteComponentFileController(&controller); }

    // The callback the controller calls for a reference. It returns 0 with *out set, 1 when the
    // default lookup reports an error, and 2 when the file beside the top one gives no component.
    // `data` is the ComponentFileReading registered as user data.
    static int32_t Resolve(void* data, mox::KxmModelSession* session, const char* reference,
                           mox::KxmSmartPtr<mox::KxmComponent>* out)
    {
        auto* reading = static_cast<ComponentFileReading*>(data);
        mox::KxmSmartPtr<mox::KxmComponent> found;
        // Only a positive result ends the search here. Otherwise `found` decides: if it is still
        // null, the component has yet to be read from its own file.
        if (KfiComponentFileController::ResolveComponentRefDefault(data, session, reference, &found) > 0)
            return 1;
        if (!found.IsNull()) {
            *out = found;
            return 0;
        }
        const std::string file = reading->directory + reference + ".tbk";
        // Reads with the same controller, which carries this callback, so references inside that
        // file are resolved in the same way, level by level. A read that reports success but
        // leaves *out null still counts as a failure.
        return q3_ReadComponentFile2(reading->controller, session, file.c_str(), out, nullptr) == 0 && !out->IsNull()
                   ? 0
                   : 2;
    }
};

// Each nonzero result names the step that failed: 1 setting up the controller, 2 reading the file,
// 3 listing the trees, 4 finding exactly one tree and attaching it. *treeOut is written only on
// success.
int ReadTopComponentFile(mox::KxmModelSession* session, const std::string& path, mox::KxmOccTree** treeOut = nullptr)
{
    // Its address becomes the controller's user data, so it has to outlive each read made here.
    // Being declared before `top`, it is destroyed after it: the component reference is released
    // first, then the controller is deleted.
    ComponentFileReading reading;
    // The path needs a directory part: "/s/sample.tbk" gives "/s/", and a reference "x" is then
    // looked for as "/s/x.tbk".
    reading.directory = std::filesystem::path(path).parent_path().string() + "/";
    if (ax_CreateComponentFileController(&reading.controller) != 0 ||
        ax_SetComponentFileControllerUserData(reading.controller, &reading) != 0 ||
        ax_SetComponentFileControllerResolveComponentReferenceCallback(reading.controller,
                                                                       &ComponentFileReading::Resolve) != 0)
        return 1;
    mox::KxmSmartPtr<mox::KxmComponent> top;
    if (q3_ReadComponentFile2(reading.controller, session, path.c_str(), &top, nullptr) != 0 || top.IsNull())
        return 2;
    int trees = 0;
    mox::KxmOccTree** tree = nullptr;
    if (q3_GetComponentAllOccTree(top.Get(), &trees, &tree) != 0)
        return 3;
    // Copies the tree pointer out before the array that holds it is freed. With no tree or with
    // several, `first` stays null and the function returns 4.
    mox::KxmOccTree* first = trees == 1 ? tree[0] : nullptr;
    ax_free(reinterpret_cast<void**>(&tree));
    if (first == nullptr || q3_AttachModelOccTree(session, first) != 0)
        return 4;
    if (treeOut != nullptr)
        *treeOut = first;
    return 0;
}

// The elements of every body of the model, by kind, as header UUIDs.
struct KernelTopology {
    std::vector<Bytes> volumes, faces, edges, vertices;
    // The vertex handles themselves, for checks that need a point or a name and not only an id.
    // TopologyOf fills them in step with `vertices`. They are of use only while the model they
    // came from is open.
    std::vector<AX_ELEMENT*> vertexElements;
};

// Gathers the ids body by body without removing duplicates, so an element that a plug-in lists
// twice or leaves out shows up when the sorted lists are compared.
KernelTopology TopologyOf(_AX_MODEL* model)
{
    KernelTopology t;
    for (AX_ELEMENT* b : axtest::BrepListOf(model, AX_LIST_MODEL_BODY)) {
        // The list hands out a body as an AX_ELEMENT pointer, so the cast goes by way of
        // AX_RECORD_HEAD. The same two steps recur wherever a body is taken from a list.
        _AX_BODY* body = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(b));
        for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_VOLUME))
            t.volumes.push_back(UuidOf(e));
        for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_FACE))
            t.faces.push_back(UuidOf(e));
        for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_EDGE))
            t.edges.push_back(UuidOf(e));
        for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_VERTEX)) {
            t.vertices.push_back(UuidOf(e));
            t.vertexElements.push_back(e);
        }
    }
    return t;
}

// A fixture whose model, once built, is asked through both plug-ins, written
// as a neutral file, read into a fresh model and asked again.
template <class Base>
class ThroughFile : public Base {
protected:
    void TearDown() override
    {
        // The order matters: the hosts were made on the model read, so they go before that model
        // is closed, and the base fixture is torn down last.
        readBrisel_.reset();
        readPellix_.reset();
        // Still null when RoundTrip stopped before the reading step, or when the test never called
        // it. The callback lets the base fixture release the pins it holds on each body before the
        // model closes.
        if (read_ != nullptr)
            read_->Close([](_AX_BODY* body) { Base::ReleasePins(body); });
        read_.reset();
        Base::TearDown();
    }

    // The model as a neutral-file package, or the model's top component as
    // a component file.
    enum class Format { Package, ComponentFile };

    // Names the volumes, asks about the model built, writes it, reads it and asks again. Its
    // ASSERTs return from this function only, so callers wrap it in ASSERT_NO_FATAL_FAILURE. Ids
    // of single elements are best taken before the call, since lookups reach the model read
    // afterwards.
    void RoundTrip(Format format = Format::Package)
    {
        const zyqm1_header* brisel = LoadedPlugin(ZYQMOD_BRISEL_PATH);
        const zyqm1_header* pellix = LoadedPlugin(ZYQMOD_PELLIX_PATH);
        ASSERT_NE(nullptr, brisel);
        ASSERT_NE(nullptr, pellix);
        // The writer needs a valid product id; set first, so that the model
        // built is asked as it is written.
        ASSERT_EQ(0, ax_SetModelProductId(this->m_pzModel, 100001));
        // Set on the model built here and on the model read further down. IsFaceTemporary depends
        // on it, so setting it on one side only would make the two transcripts differ.
        ASSERT_NO_FATAL_FAILURE(SetWorkingRep(this->m_pzModel));
        // The reader names a volume without a name after its id; named, a
        // volume shows whether the name is kept.
        int volumes = 0;
        // The counter runs on across bodies, giving "Block1", "Block2" and so on.
        // NamesAndColoursAreOnTheElementsRead relies on the cube's first volume being "Block1".
        for (AX_ELEMENT* b : axtest::BrepListOf(this->m_pzModel, AX_LIST_MODEL_BODY))
            for (AX_ELEMENT* v : axtest::BrepListOf(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(b)),
                                                    AX_LIST_BODY_VOLUME)) {
                const std::string name = "Block" + std::to_string(++volumes);
                ASSERT_EQ(0, ax_SetVolName(v, name.c_str()));
            }
        {
            // These two hosts live only in this block, so they are gone before the model is
            // written and read. Their answers are copied into members first, as the comparison
            // comes much later.
            Host b(brisel), p(pellix);
            ASSERT_TRUE(b.Ok() && p.Ok());
            builtFound_ = AskBrisel(b);
            builtPellixFound_ = AskPellix(p);
            builtBrisel_ = b.Calls();
            builtPellix_ = p.Calls();
        }
        std::string path;
        if (format == Format::Package) {
            path = dir_.File("fixture.qox");
            ASSERT_EQ(0, WriteModelFile(this->m_pzSession.Get(), path));
            // Without a third argument ReadModel uses its own way of reading. The component-file
            // branch passes a reader in its place.
            read_ = std::make_unique<ReadModel>(this->m_pzModel, path);
        } else {
            path = dir_.File("fixture.tbk");
            int count = 0;
            mox::KxmOccTree** trees = nullptr;
            ASSERT_EQ(0, q3_CollectModelTopComponentOccTree(this->m_pzSession.Get(), &count, &trees));
            mox::KxmComponent* top = nullptr;
            // A count other than one becomes -1 instead of failing at once, because an ASSERT
            // returns from the function and would skip freeing the array on the next line.
            const int rc = count == 1 ? q3_GetOccTreeComponent(trees[0], &top) : -1;
            ax_free(reinterpret_cast<void**>(&trees));
            ASSERT_EQ(0, rc) << count << " top components";
            ASSERT_NO_FATAL_FAILURE(cfrtest::WriteComponentFile(this->m_pzSession, mox::KxmComponentPtr(top), path));
            // The lambda is needed because ReadTopComponentFile takes three parameters and a
            // default argument is not part of its type, so it cannot be passed where a callable
            // with two is expected.
            read_ = std::make_unique<ReadModel>(this->m_pzModel, path, [](mox::KxmModelSession* session, const std::string& p) {
                return ReadTopComponentFile(session, p);
            });
        }
        // Stops here if the file could not be read. What follows needs the model, and so do the
        // checks in the tests.
        ASSERT_EQ(0, read_->Rc());
        // A host names its working representation again once it has loaded.
        ASSERT_NO_FATAL_FAILURE(SetWorkingRep(read_->Model()));
        // The handles are made once the model read is current.
        readBrisel_ = std::make_unique<Host>(brisel);
        readPellix_ = std::make_unique<Host>(pellix);
        ASSERT_TRUE(readBrisel_->Ok() && readPellix_->Ok());
        readFound_ = AskBrisel(*readBrisel_);
        readPellixFound_ = AskPellix(*readPellix_);
    }

    // The first body's comp rep as the working representation of the pellix
    // temporary tests.
    static void SetWorkingRep(_AX_MODEL* model)
    {
        // A model without a body is a fatal failure, since there would be no representation to
        // name.
        const std::vector<AX_ELEMENT*> bodies = axtest::BrepListOf(model, AX_LIST_MODEL_BODY);
        ASSERT_FALSE(bodies.empty());
        const auto rep = Base::CompRepOf(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(bodies[0])));
        ASSERT_FALSE(rep.IsNull());
        mox::KxmModelSession* session = nullptr;
        ASSERT_EQ(0, q3_GetModel(model, &session));
        // The representation is stored by its persist id. With it set, IsFaceTemporary is true for
        // the faces of that representation's body and false for those of other bodies, as the
        // SampleModel test checks.
        session->GetPropertyOwner()->SetTextProperty(mox::KxmPropertyKey("$zyq/WorkCompRepId"), rep->GetPersistId());
    }

    // Every method answers on the model read as on the model built; the
    // CAD type is the source system that reading the file's product id
    // gives the model, so it is checked against the model read instead.
    void ExpectSameAnswers()
    {
        // FirstDifference gives "" when the transcripts agree. The last argument names the methods
        // it passes over, here only GetCadType, which is checked on its own below.
        EXPECT_EQ("", FirstDifference(builtBrisel_, readBrisel_->Calls(), {"GetCadType"})) << "query plug-in";
        // Starts at -1 so that a value the kernel did not write does not look like an ordinary
        // answer.
        int32_t cad = -1;
        ASSERT_EQ(0, ax_GetModelOrgCadId(read_->Model(), &cad));
        const auto* type = readBrisel_->Ask<brisel::IntResult>("GetCadType", {});
        ASSERT_NE(nullptr, type);
        EXPECT_EQ(cad, type->value());
        EXPECT_EQ("", FirstDifference(builtPellix_, readPellix_->Calls())) << "B-rep dump plug-in";
    }

    // The topology methods against the kernel's lists of the model read.
    void ExpectPellixAsTheKernel()
    {
        const KernelTopology kernel = TopologyOf(read_->Model());
        // Without this, two empty lists would compare equal and the check would pass on a model
        // that lost its faces.
        EXPECT_FALSE(kernel.faces.empty());
        EXPECT_EQ(Sorted(kernel.volumes), Sorted(readPellixFound_.bodies));
        EXPECT_EQ(Sorted(kernel.faces), Sorted(readPellixFound_.faces));
        EXPECT_EQ(Sorted(kernel.edges), Sorted(readPellixFound_.edges));
        EXPECT_EQ(Sorted(kernel.vertices), Sorted(readPellixFound_.vertices));
        // Ids alone would not show a vertex that came back in the wrong place, so each one is also
        // asked for its point.
        for (AX_ELEMENT* vertex : kernel.vertexElements) {
            const Bytes request = PellixElement(UuidOf(vertex));
            const auto* coord = readPellix_->Ask<pellix::VertexCoordResult>("GetVertexCoord", request);
            ASSERT_TRUE(coord && coord->coord());
            const axtest::BrepPoint3 p = axtest::BrepBodyBuilder::PointOf(vertex);
            // Compared exactly, with no tolerance: the plug-in has to hand on the kernel's doubles
            // unrounded.
            EXPECT_EQ(p[0], coord->coord()->x());
            EXPECT_EQ(p[1], coord->coord()->y());
            EXPECT_EQ(p[2], coord->coord()->z());
        }
    }

    // A dump of every body of the model read holds their faces, edges and
    // vertices, as the kernel's component-file reader reads the bytes back.
    void ExpectDumpReadsBack()
    {
        // Asks for one dump of all the bodies together and reads it back as a single body, so the
        // totals over all bodies are what that one body has to hold. Counts are compared, not ids.
        const KernelTopology kernel = TopologyOf(read_->Model());
        const auto* dump = readPellix_->Ask<pellix::DumpBRepObjectsResult>("DumpBRepObjects",
                                                                           PellixDump(readPellixFound_.bodies));
        ASSERT_TRUE(dump && dump->data());
        const std::string path = dir_.File("dump.tbk");
        {
            // The inner block closes the stream, and so flushes it, before the reader opens the
            // file. Binary mode keeps the bytes unchanged on platforms that translate line ends.
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(dump->data()->data()), static_cast<std::streamsize>(dump->data()->size()));
            ASSERT_TRUE(out.good());
        }
        AX_ELEMENT* back = nullptr;
        ASSERT_EQ(0, ax_ReadBodyComponentFile(path.c_str(), &back));
        _AX_BODY* body = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(back));
        ASSERT_NE(nullptr, body);
        EXPECT_EQ(kernel.faces.size(), axtest::BrepListOf(body, AX_LIST_BODY_FACE).size());
        EXPECT_EQ(kernel.edges.size(), axtest::BrepListOf(body, AX_LIST_BODY_EDGE).size());
        EXPECT_EQ(kernel.vertices.size(), axtest::BrepListOf(body, AX_LIST_BODY_VERTEX).size());
        // Reached even when a count is wrong, because EXPECT does not return, so the body read
        // back is deleted in that case too.
        EXPECT_EQ(0, ax_DeleteBodyCompulsory(&body));
    }

    // Components and faces of the query plug-in against the kernel's
    // lookups and accessors on the model read.
    void ExpectBriselAsTheKernel()
    {
        // Each listed component and occurrence is the kernel's, under its name.
        const auto* all = readBrisel_->Ask<brisel::ComponentListResult>("GetComponents", BriselNoFilter());
        ASSERT_TRUE(all && all->components());
        // The loop below passes without checking anything when the list is empty, so an empty list
        // has to fail here.
        EXPECT_FALSE(all->components()->size() == 0);
        for (const brisel::Component* listed : *all->components()) {
            const Bytes id = VecBytes(listed->id());
            // A component id is two 16-byte ids joined: bytes 0 to 15 name the component, bytes 16
            // to 31 the occurrence. The size is asserted first because the slices below rely on
            // it.
            ASSERT_EQ(32u, id.size());
            const AX_PERSIST_ID component = PersistIdOf(Bytes(id.begin(), id.begin() + 16));
            const AX_PERSIST_ID occurrence = PersistIdOf(Bytes(id.begin() + 16, id.end()));
            mox::KxmComponent* found = q3_GetPersistIdComponent(&component);
            ASSERT_NE(nullptr, found);
            EXPECT_NE(nullptr, q3_GetPersistIdOccurrence(&occurrence));
            // A name absent from the answer counts as "", which is also what ComponentName gives
            // when the kernel has none.
            EXPECT_EQ(ComponentName(found), listed->name() ? listed->name()->str() : "");
        }
        const KernelTopology kernel = TopologyOf(read_->Model());
        // The count is needed beside the loop: the loop shows that each listed face exists in the
        // kernel, and the count shows that none was left out.
        EXPECT_EQ(kernel.faces.size(), readFound_.elements["faces"].size());
        for (const Bytes& id : readFound_.elements["faces"]) {
            const AX_PERSIST_ID persist = PersistIdOf(id);
            // The lookup takes no model, so it works on the current one. That is the model read,
            // once RoundTrip is done.
            AX_ELEMENT* face = ax_GetPersistIdFace(&persist);
            ASSERT_NE(nullptr, face);
            const auto* name = readBrisel_->Ask<brisel::NameResult>("GetFaceName", BriselElement(id));
            ASSERT_NE(nullptr, name);
            EXPECT_EQ(FaceName(face), name->name() ? name->name()->str() : "");
        }
    }

    // The methods of the plug-in, less those left out, that never answered
    // on the model read, each with its last error.
    std::set<std::string> Unanswered(const Host& host, const std::set<std::string>& leftOut) const
    {
        // Each entry is the method name, followed by ": " and the error text if there is one. The
        // tests compare the set with an empty one, so a failure prints the reasons as well.
        std::set<std::string> missing;
        const std::set<std::string> answered = host.Answered();
        for (const std::string& m : host.Methods())
            if (answered.count(m) == 0 && leftOut.count(m) == 0) {
                // The loop has no break, so the error of the last call to the method wins. A
                // method that was never called keeps an empty error and is listed by its name
                // alone.
                std::string error;
                for (const Call& c : host.Calls())
                    if (c.method == m)
                        error = c.error;
                missing.insert(m + (error.empty() ? "" : ": " + error));
            }
        return missing;
    }

    // Holds the model file that RoundTrip writes and the dump that ExpectDumpReadsBack writes,
    // under different names, so that both can exist in one test.
    QrvTestDir dir_;
    // Null until RoundTrip has written the file. The checks use it without testing it, so they may
    // run only after RoundTrip has succeeded.
    std::unique_ptr<ReadModel> read_;
    std::unique_ptr<Host> readBrisel_, readPellix_;
    // The answers given on the model built, kept here because the hosts that gave them end inside
    // RoundTrip.
    Transcript builtBrisel_, builtPellix_;
    // The ids each walk came across. The checks use those of the model read to ask further
    // questions and to compare with the kernel.
    BriselFound builtFound_, readFound_;
    PellixFound builtPellixFound_, readPellixFound_;
};

// Left out where a fixture is not expected to answer them. The AnnotationFile test turns this
// round and requires an answer from each of them.
const std::set<std::string> kAnnotationQueries = {
    "GetAnnotationAssociatedAnnotations", "GetAnnotationGraphic", "GetAnnotationLocation",
    "GetAnnotationName", "GetAnnotationReferencePlane", "GetAnnotationRelatedElements",
    "GetDatumLabel", "GetDimensionAppendedText", "GetDimensionTolerance", "GetDimensionType",
    "GetDimensionValue", "GetGeometricToleranceAppendedText", "GetGeometricToleranceCompositeFrames",
    "GetGeometricToleranceDatumReferenceFrame", "GetGeometricTolerancePrefix", "GetGeometricToleranceSuffix",
    "GetGeometricToleranceType", "GetGeometricToleranceValue", "GetNoteText", "GetRoughnessProcess",
    "GetRoughnessRoughness", "IsDimensionBasicOrTed", "IsDimensionReference"};
// The walk asks no dump: a dump is checked on its own.
const std::set<std::string> kDump = {"DumpBRepObjects"};

using AssemblyFile = ThroughFile<briseltest::BriselTreeFixture>;

TEST_F(AssemblyFile, EveryMethodAnswersAsOnTheModelBuilt)
{
    // Ends the test when RoundTrip failed. Otherwise the checks below would use a null model or
    // null hosts.
    ASSERT_NO_FATAL_FAILURE(RoundTrip());
    ExpectSameAnswers();
    EXPECT_EQ(std::set<std::string>{}, Unanswered(*readBrisel_, kAnnotationQueries));
    EXPECT_EQ(std::set<std::string>{}, Unanswered(*readPellix_, kDump));
    ExpectBriselAsTheKernel();
    ExpectPellixAsTheKernel();
    ExpectDumpReadsBack();
}

// What the fixture gave single elements and the part is on the model read,
// as the kernel's accessors give it and as the plug-in answers it.
TEST_F(AssemblyFile, NamesAndColoursAreOnTheElementsRead)
{
    // The ids are taken from the model built, before the round trip. Afterwards they are the only
    // link from the fixture's elements to those of the model read.
    const Bytes hole = briseltest::Id(ax_GetFacePersistId(Face(0)));
    const Bytes black = briseltest::Id(ax_GetFacePersistId(Face(1)));
    const Bytes plain = briseltest::Id(ax_GetFacePersistId(Face(5)));
    const Bytes rim = briseltest::Id(ax_GetEdgePersistId(Edge(0)));
    const Bytes corner = briseltest::Uuid(Vertex(0));
    const Bytes volume = briseltest::Id(ax_GetVolumePersistId(m_zCube.vVolume[0]));
    const ComponentRef bolt{PartRef()};
    ASSERT_NO_FATAL_FAILURE(RoundTrip());

    // The kernel's texts on the elements read, found by the ids written.
    using Text = std::function<std::string()>;
    // The id needs a named variable because the lookup takes its address.
    auto lookedUp = [](AX_ELEMENT* (*lookup)(const AX_PERSIST_ID*), const Bytes& bytes) {
        const AX_PERSIST_ID id = PersistIdOf(bytes);
        return lookup(&id);
    };
    // Gives the varied kernel getters one shape. `ok` starts at 1 so that a getter without such a
    // flag counts as having answered. "(none)" differs from an empty name, so a failed getter
    // cannot pass for one.
    auto text = [](auto getter) {
        char buffer[256] = {};
        int length = 0, ok = 1;
        return getter(buffer, sizeof buffer, &length, &ok) == 0 && ok ? std::string(buffer) : std::string("(none)");
    };
    const Text faceName = [&] { return FaceName(lookedUp(ax_GetPersistIdFace, hole)); };
    const Text plainName = [&] { return FaceName(lookedUp(ax_GetPersistIdFace, plain)); };
    const Text edgeName = [&] {
        AX_ELEMENT* edge = lookedUp(ax_GetPersistIdEdge, rim);
        return text([&](char* b, int n, int* l, int* ok) { return ax_GetEdgeNameProperty(edge, n, l, b, ok); });
    };
    const Text vertexName = [&] {
        AX_ELEMENT* vertex = nullptr;
        // Finds the vertex by comparing header ids over the whole model. The temporary topology
        // lives through the loop because the range is a direct data member of it; going through a
        // function that returns a reference would end that.
        for (AX_ELEMENT* v : TopologyOf(read_->Model()).vertexElements)
            if (UuidOf(v) == corner)
                vertex = v;
        return vertex == nullptr ? std::string("(no vertex)") : text([&](char* b, int n, int* l, int* ok) {
            return ax_GetVertexNameProperty(vertex, n, l, b, ok);
        });
    };
    const Text bodyName = [&] {
        AX_ELEMENT* v = lookedUp(ax_GetPersistIdVolume, volume);
        return text([&](char* b, int n, int* l, int*) { return ax_GetVolName2(v, n, l, b); });
    };
    // Looked up once, after the round trip, from the component half of the 32-byte id. The two
    // getters below share the result.
    mox::KxmComponent* part = [&] {
        const AX_PERSIST_ID id = PersistIdOf(Bytes(bolt.id.begin(), bolt.id.begin() + 16));
        return q3_GetPersistIdComponent(&id);
    }();
    ASSERT_NE(nullptr, part);
    const Text material = [&] {
        return text([&](char* b, int n, int* l, int*) { return q3_GetComponentMaterial(part, n, l, b); });
    };
    const Text nativeFile = [&] {
        return text([&](char* b, int n, int* l, int*) { return q3_GetComponentNativeFileName(part, n, l, b); });
    };
    // One row ties a plug-in request to the kernel's getter and the expected text. The getter is
    // stored as a callable and runs only in the loop, on the elements read.
    struct NameCase {
        const char* method;
        Bytes request;
        Text kernel;
        std::string name;
    } const names[] = {
        {"GetFaceName", BriselElement(hole), faceName, "Hole"},
        {"GetFaceName", BriselElement(plain), plainName, ""},
        {"GetEdgeName", BriselElement(rim), edgeName, "Rim"},
        {"GetVertexName", BriselElement(corner), vertexName, "Corner"},
        {"GetBodyName", BriselElement(volume), bodyName, "Block1"},
        {"GetComponentMaterialName", BriselComponent(bolt), material, "Steel"},
        {"GetComponentNativeFileName", BriselComponent(bolt), nativeFile, "bolt.prt"},
    };
    // Both sides are held to the expected text and not merely to each other, so a name lost in the
    // file fails even when the kernel and the plug-in agree that it is gone.
    for (const NameCase& c : names) {
        EXPECT_EQ(c.name, c.kernel()) << c.method;
        const auto* answer = readBrisel_->Ask<brisel::NameResult>(c.method, c.request);
        ASSERT_NE(nullptr, answer) << c.method;
        EXPECT_EQ(c.name, answer->name() ? answer->name()->str() : "") << c.method;
    }
    // The kernel gives colour parts from 0 to 1. Black is there to tell a colour of all zeros from
    // no colour at all, which the plug-in answers as -1 in each part.
    struct ColourCase {
        Bytes id;
        int ok;
        double r, g, b;
    } const colours[] = {{hole, 1, 1, 0, 0}, {black, 1, 0, 0, 0}, {plain, 0, -1, -1, -1}};
    for (const ColourCase& c : colours) {
        const AX_PERSIST_ID id = PersistIdOf(c.id);
        AX_ELEMENT* face = ax_GetPersistIdFace(&id);
        ASSERT_NE(nullptr, face);
        // Starts at -1 and not 0, so that an unwritten value cannot be taken for black.
        double rgb[3] = {-1, -1, -1};
        int ok = 0;
        ASSERT_EQ(0, ax_GetFaceMaterialColorRgb(face, rgb, &ok));
        EXPECT_EQ(c.ok, ok);
        const auto* answer = readBrisel_->Ask<brisel::ColorResult>("GetFaceColor", BriselElement(c.id));
        ASSERT_TRUE(answer && answer->color());
        // The plug-in answers in 0 to 255. Hole, with red 1, is expected as 1 * 255 = 255. Plain
        // has no colour, so its -1 is multiplied by 1 and stays -1.
        const double scale = c.ok ? 255 : 1;
        EXPECT_EQ(c.ok ? rgb[0] * 255 : -1, answer->color()->r());
        EXPECT_EQ(c.r * scale, answer->color()->r());
        EXPECT_EQ(c.g * scale, answer->color()->g());
        EXPECT_EQ(c.b * scale, answer->color()->b());
    }
}

// The top assembly as a component file, read as the converter reads one.
TEST_F(AssemblyFile, EveryMethodAnswersOnTheComponentFileAsOnTheModelBuilt)
{
    // Goes through ReadTopComponentFile, so this also exercises the reference callback, and then
    // makes the same comparisons as for the package.
    ASSERT_NO_FATAL_FAILURE(RoundTrip(Format::ComponentFile));
    ExpectSameAnswers();
    ExpectBriselAsTheKernel();
    ExpectPellixAsTheKernel();
}

// Ids of all six kinds go element -> value -> element on the model built
// and, after writing and reading, the same values name the elements read:
// of the same kind, answering the same value again.
class PersistIdsOfSixKinds : public AssemblyFile {
protected:
    // Checks the ids first on the model built, so that a failure after the round trip points to
    // the file and not to the lookups. Kinds are handled through untyped pointers so that one loop
    // serves all six.
    void ExpectIdsSurvive(Format format)
    {
        // `value` is the id taken before writing. `built` is compared as an address only and is
        // not passed to a getter, so nothing is read through it once the second model is current.
        struct Kind {
            const char* name;
            AX_PERSIST_ID value;
            std::function<const void*(const AX_PERSIST_ID*)> lookup;
            std::function<AX_PERSIST_ID(const void*)> getter;
            const void* built;
        };
        // Wraps an element lookup so that its result is an untyped pointer, as the table needs.
        auto element = [](AX_ELEMENT* (*f)(const AX_PERSIST_ID*)) {
            return [f](const AX_PERSIST_ID* id) -> const void* { return f(id); };
        };
        // Casts the pointer back to the type that the lookup returned. The types have to match,
        // because a cast from void* makes no adjustment. The const was only added for the table.
        auto value = [](AX_PERSIST_ID (*f)(AX_ELEMENT*)) {
            return [f](const void* p) { return f(static_cast<AX_ELEMENT*>(const_cast<void*>(p))); };
        };
        AX_ELEMENT* volume = m_zCube.vVolume[0];
        // The order matters in one place: the name check at the end takes index 1 to be the face.
        std::vector<Kind> kinds = {
            {"volume", ax_GetVolumePersistId(volume), element(ax_GetPersistIdVolume), value(ax_GetVolumePersistId), volume},
            {"face", ax_GetFacePersistId(Face(2)), element(ax_GetPersistIdFace), value(ax_GetFacePersistId), Face(2)},
            {"edge", ax_GetEdgePersistId(Edge(3)), element(ax_GetPersistIdEdge), value(ax_GetEdgePersistId), Edge(3)},
            {"attribute", ax_GetAttributePersistId(group_), element(ax_GetPersistIdAttribute),
             value(ax_GetAttributePersistId), group_},
            {"component", q3_GetComponentPersistId(part_),
             [](const AX_PERSIST_ID* id) -> const void* { return q3_GetPersistIdComponent(id); },
             [](const void* p) {
                 return q3_GetComponentPersistId(static_cast<mox::KxmComponent*>(const_cast<void*>(p)));
             },
             part_},
            {"occurrence", q3_GetOccurrencePersistId(partUse_),
             [](const AX_PERSIST_ID* id) -> const void* { return q3_GetPersistIdOccurrence(id); },
             [](const void* p) {
                 return q3_GetOccurrencePersistId(static_cast<mox::KxmOccurrence*>(const_cast<void*>(p)));
             },
             partUse_},
        };
        for (const Kind& k : kinds) {
            // An id of all zeros would be no id at all, and comparing it before and after would
            // prove nothing.
            EXPECT_NE(briseltest::Bytes(16, 0), briseltest::Id(k.value)) << k.name;
            EXPECT_EQ(k.built, k.lookup(&k.value)) << k.name;
        }
        ASSERT_NO_FATAL_FAILURE(RoundTrip(format));
        for (size_t i = 0; i < kinds.size(); ++i) {
            const Kind& k = kinds[i];
            const void* read = k.lookup(&k.value);
            ASSERT_NE(nullptr, read) << k.name;
            // A different address shows that the lookup reached the model read and did not simply
            // find the built element again.
            EXPECT_NE(k.built, read) << k.name << ": an element of the model read";
            EXPECT_EQ(briseltest::Id(k.value), briseltest::Id(k.getter(read))) << k.name;
            // A value names its own kind only.
            for (size_t j = 0; j < kinds.size(); ++j) {
                // Each of the six values is tried against the five other lookups, 30 in all, and
                // each has to find nothing.
                if (j != i) {
                    EXPECT_EQ(nullptr, kinds[j].lookup(&k.value)) << k.name << " as " << kinds[j].name;
                }
            }
        }
        // The face read is the face written: its name came along.
        EXPECT_EQ("SideHole", FaceName(static_cast<AX_ELEMENT*>(const_cast<void*>(kinds[1].lookup(&kinds[1].value)))));
    }
};

TEST_F(PersistIdsOfSixKinds, SurviveTheNeutralFile)
{
    ExpectIdsSurvive(Format::Package);
}

TEST_F(PersistIdsOfSixKinds, SurviveTheComponentFile)
{
    ExpectIdsSurvive(Format::ComponentFile);
}

using AnnotationFile = ThroughFile<pmifixture::BriselPmiFixture>;

TEST_F(AnnotationFile, EveryAnnotationQueryAnswersAsOnTheModelBuilt)
{
    ASSERT_NO_FATAL_FAILURE(RoundTrip());
    ExpectSameAnswers();
    // Nothing is left out here. The loop below then keeps only the annotation queries, so other
    // methods may stay silent on this fixture without failing the test.
    std::set<std::string> unanswered = Unanswered(*readBrisel_, {});
    std::set<std::string> missing;
    for (const std::string& m : kAnnotationQueries)
        if (unanswered.count(m) != 0)
            missing.insert(m);
    EXPECT_EQ(std::set<std::string>{}, missing);
    // Every annotation listed on the model built, each found by the
    // kernel's lookup on the model read.
    EXPECT_EQ(builtFound_.annotations.size(), readFound_.annotations.size());
    // Two empty lists would pass the size comparison above, so at least five annotations are
    // required.
    EXPECT_LE(5u, readFound_.annotations.size());
    for (const AnnotationKey& a : readFound_.annotations) {
        const AX_PERSIST_ID id = PersistIdOf(a.id);
        EXPECT_NE(nullptr, ax_GetPersistIdAttribute(&id)) << Hex(a.id);
    }
    ExpectPellixAsTheKernel();
    ExpectDumpReadsBack();
}

TEST_F(AnnotationFile, EveryAnnotationQueryAnswersOnTheComponentFileAsOnTheModelBuilt)
{
    ASSERT_NO_FATAL_FAILURE(RoundTrip(Format::ComponentFile));
    ExpectSameAnswers();
    // ExpectSameAnswers would also pass if both walks had found no annotation, so the lower bound
    // is needed here too.
    EXPECT_LE(5u, readFound_.annotations.size());
}

// A base for ThroughFile with one body of its own, so that the topology methods meet a shape other
// than the cube of the assembly fixture.
class FilletedBoxModel : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        // The body is made after the base SetUp, and the builder then fills it. A null result from
        // the builder fails the set-up, so no test runs on a half-built box.
        box_ = NewBody();
        ASSERT_NE(nullptr, rmfillet::FilletedBoxBuilder(box_).Build(0.25));
    }
    _AX_BODY* box_ = nullptr;
};
using FilletedBoxFile = ThroughFile<FilletedBoxModel>;

TEST_F(FilletedBoxFile, EveryTopologyMethodAnswersAsOnTheModelBuilt)
{
    ASSERT_NO_FATAL_FAILURE(RoundTrip());
    ExpectSameAnswers();
    // Only the B-rep plug-in has to answer every method here. The query plug-in is held to
    // ExpectSameAnswers and ExpectBriselAsTheKernel.
    EXPECT_EQ(std::set<std::string>{}, Unanswered(*readPellix_, kDump));
    // Six faces of the box and the fillet.
    EXPECT_EQ(7u, readPellixFound_.faces.size());
    ExpectPellixAsTheKernel();
    ExpectBriselAsTheKernel();
    ExpectDumpReadsBack();
}

TEST_F(FilletedBoxFile, EveryTopologyMethodAnswersOnTheComponentFileAsOnTheModelBuilt)
{
    ASSERT_NO_FATAL_FAILURE(RoundTrip(Format::ComponentFile));
    ExpectSameAnswers();
    ExpectPellixAsTheKernel();
}

// The sample the repository ships, read as the converter reads its top
// component file: each reference resolved to "<id>.tbk" beside it, the top
// component's tree attached to the model.
class SampleModel : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // Has to come first: session() takes the session from the model that the base fixture
        // makes.
        axtest::BrepBodyFixture::SetUp();
        const std::string file = std::string(ZYQMOD_SAMPLES_DIR) + "/sample.tbk";
        ASSERT_EQ(0, ReadTopComponentFile(session(), file, &tree_)) << file;
    }

    // The components of the tree under `occurrence`, the occurrence's own
    // first, depth first in child order.
    static void Walk(mox::KxmOccurrence* occurrence, std::vector<std::pair<mox::KxmComponent*, mox::KxmOccurrence*>>& out)
    {
        // A component used twice is listed twice, each time with its own occurrence. An ASSERT in
        // a nested call returns from that call only, so the caller wraps the outermost call in
        // ASSERT_NO_FATAL_FAILURE.
        mox::KxmComponent* component = nullptr;
        ASSERT_EQ(0, q3_GetOccurrenceOriginalComponent(occurrence, &component));
        out.emplace_back(component, occurrence);
        // -1: there is none.
        mox::KxmOccInst* instance = nullptr;
        // Accepts 0 and -1 and fails on a positive code. With -1 the instance stays null and the
        // loop does not run.
        ASSERT_GE(0, q3_GetOccurrenceFirstChildOccInst(occurrence, &instance));
        while (instance != nullptr) {
            mox::KxmOccurrence* child = nullptr;
            ASSERT_EQ(0, q3_GetOccInstChildOccurrence(instance, &child));
            Walk(child, out);
            // Starts null on each pass, so a -1 from the call below ends the loop.
            mox::KxmOccInst* next = nullptr;
            ASSERT_GE(0, q3_GetOccInstNextInParentOccurrence(instance, &next));
            instance = next;
        }
    }

    // Uses EXPECT because an ASSERT can only stand in a function that returns void. On failure the
    // result may be null.
    mox::KxmModelSession* session() const
    {
        mox::KxmModelSession* s = nullptr;
        EXPECT_EQ(0, q3_GetModel(m_pzModel, &s));
        return s;
    }

    // Set by SetUp only when the whole read succeeded. It is where the walk over the components
    // starts.
    mox::KxmOccTree* tree_ = nullptr;
};

TEST_F(SampleModel, EveryListQueryAndTopologyMethodAnswersAsTheKernelReadIt)
{
    mox::KxmOccurrence* root = nullptr;
    ASSERT_EQ(0, q3_GetOccTreeRootOccurrence(tree_, &root));
    std::vector<std::pair<mox::KxmComponent*, mox::KxmOccurrence*>> uses;
    ASSERT_NO_FATAL_FAILURE(Walk(root, uses));
    // The assembly, two uses of the plate and one of the bump.
    ASSERT_EQ(4u, uses.size());
    // The order is that of Walk, depth first. It matters again below, where the plug-in's
    // component list is compared with `uses` index by index.
    const std::vector<std::string> names = {"sample assembly", "plate", "bump", "plate"};
    for (size_t i = 0; i < uses.size(); ++i)
        EXPECT_EQ(names[i], ComponentName(uses[i].first)) << i;

    // Made here, after SetUp has read the sample, so that the handles find the model in place.
    Host brisel(LoadedPlugin(ZYQMOD_BRISEL_PATH)), pellix(LoadedPlugin(ZYQMOD_PELLIX_PATH));
    ASSERT_TRUE(brisel.Ok() && pellix.Ok());
    const BriselFound found = AskBrisel(brisel);
    std::set<std::string> unanswered;
    // Collects bare method names without their errors, so that the set can be compared with a
    // fixed list of names.
    for (const std::string& m : brisel.Methods())
        if (brisel.Answered().count(m) == 0 && kAnnotationQueries.count(m) == 0)
            unanswered.insert(m);
    // No axis, datum plane or feature group in the sample: their own queries
    // have nothing to be asked about.
    EXPECT_EQ((std::set<std::string>{"GetCoordinateSystemComponent", "GetCoordinateSystemName",
                                     "GetDatumPlaneAttribute", "GetDatumPlaneName", "GetFeatureGroupAttribute",
                                     "GetFeatureGroupBodies", "GetFeatureGroupChildGroups",
                                     "GetFeatureGroupComponent", "GetFeatureGroupEdges", "GetFeatureGroupFaces",
                                     "GetFeatureGroupName", "GetFeatureGroupVertices"}),
              unanswered);

    // Each use answers once, as component and occurrence, under its name.
    const auto* all = brisel.Ask<brisel::ComponentListResult>("GetComponents", BriselNoFilter());
    ASSERT_TRUE(all && all->components());
    ASSERT_EQ(uses.size(), all->components()->size());
    for (size_t i = 0; i < uses.size(); ++i) {
        const brisel::Component* c = all->components()->Get(static_cast<flatbuffers::uoffset_t>(i));
        // Builds the 32 bytes that a listed id should have, component id first and occurrence id
        // second. The two plates share the first half and differ in the second.
        const Bytes expected = briseltest::Join(briseltest::Id(q3_GetComponentPersistId(uses[i].first)),
                                                briseltest::Id(q3_GetOccurrencePersistId(uses[i].second)));
        EXPECT_EQ(expected, VecBytes(c->id())) << i;
        EXPECT_EQ(ComponentName(uses[i].first), c->name() ? c->name()->str() : "") << i;
        int type = 0;
        ASSERT_EQ(0, q3_GetComponentType(uses[i].first, &type));
        // Kernel type 2 has to come out as an assembly and any other value as a part.
        EXPECT_EQ(type == 2 ? brisel::ComponentKind_Assembly : brisel::ComponentKind_Part, c->kind()) << i;
    }

    // Bodies, faces, edges and vertices of each part use against the
    // kernel's lists of the part's body.
    for (size_t i = 1; i < uses.size(); ++i) {
        // Starts from use 1 because use 0 is the assembly, and gathers the lists afresh for each
        // use. Both uses of the plate, 1 and 3, match the same body and so expect the same ids.
        KernelTopology kernel;
        for (AX_ELEMENT* b : axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY)) {
            _AX_BODY* body = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(b));
            const mox::KxmCompRepPtr rep = CompRepOf(body);
            ASSERT_FALSE(rep.IsNull());
            // Bodies are matched to the use by the component that owns their representation. Those
            // of other components are skipped.
            if (rep->GetOwnerComponent().Get() != uses[i].first)
                continue;
            for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_VOLUME))
                kernel.volumes.push_back(briseltest::Id(ax_GetVolumePersistId(e)));
            for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_FACE))
                kernel.faces.push_back(briseltest::Id(ax_GetFacePersistId(e)));
            for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_EDGE))
                kernel.edges.push_back(briseltest::Id(ax_GetEdgePersistId(e)));
            for (AX_ELEMENT* e : axtest::BrepListOf(body, AX_LIST_BODY_VERTEX))
                kernel.vertexElements.push_back(e);
        }
        // Guards against comparing empty lists, which is what a part without a matching body would
        // lead to.
        ASSERT_FALSE(kernel.faces.empty()) << ComponentName(uses[i].first);
        // The request carries the id the plug-in itself listed, so its own ids have to work as
        // input to its filters.
        const ComponentRef ref{VecBytes(all->components()->Get(static_cast<flatbuffers::uoffset_t>(i))->id()),
                               brisel::ComponentKind_Part};
        const Bytes request = BriselComponentFilter(ref);
        EXPECT_EQ(Sorted(kernel.volumes), Sorted(IdsOf(brisel.Ask<brisel::IdListResult>("GetComponentBodies", request))));
        EXPECT_EQ(Sorted(kernel.faces), Sorted(IdsOf(brisel.Ask<brisel::IdListResult>("GetComponentFaces", request))));
        EXPECT_EQ(Sorted(kernel.edges), Sorted(IdsOf(brisel.Ask<brisel::IdListResult>("GetComponentEdges", request))));
        // Only the number of vertices is compared here; their ids are compared further down
        // through the other plug-in.
        EXPECT_EQ(kernel.vertexElements.size(),
                  IdsOf(brisel.Ask<brisel::IdListResult>("GetComponentVertices", request)).size());
    }

    // The topology methods: every one answers, on every element the
    // kernel's lists hold; the first body is the working one.
    const std::vector<AX_ELEMENT*> bodies = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY);
    // Three part uses but two bodies: the plate's body exists once, however often it is used.
    ASSERT_EQ(2u, bodies.size());
    _AX_BODY* working = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(bodies[0]));
    // Has to be set before AskPellix, since IsFaceTemporary answers by it.
    session()->GetPropertyOwner()->SetTextProperty(mox::KxmPropertyKey("$zyq/WorkCompRepId"),
                                                   CompRepOf(working)->GetPersistId());
    const PellixFound topology = AskPellix(pellix);
    std::set<std::string> silent;
    for (const std::string& m : pellix.Methods())
        if (pellix.Answered().count(m) == 0)
            silent.insert(m);
    // The walk asks for no dump, so exactly this one method stays without an answer.
    EXPECT_EQ(std::set<std::string>{"DumpBRepObjects"}, silent);
    const KernelTopology kernel = TopologyOf(m_pzModel);
    for (AX_ELEMENT* b : bodies) {
        _AX_BODY* body = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(b));
        for (AX_ELEMENT* face : axtest::BrepListOf(body, AX_LIST_BODY_FACE)) {
            const auto* temporary = pellix.Ask<pellix::BoolResult>("IsFaceTemporary", PellixElement(UuidOf(face)));
            ASSERT_NE(nullptr, temporary);
            // True for the faces of the first body only, so an answer that ignored the working
            // representation would fail on one body or the other.
            EXPECT_EQ(body == working, temporary->value());
        }
    }
    EXPECT_EQ(Sorted(kernel.volumes), Sorted(topology.bodies));
    EXPECT_EQ(Sorted(kernel.faces), Sorted(topology.faces));
    EXPECT_EQ(Sorted(kernel.edges), Sorted(topology.edges));
    EXPECT_EQ(Sorted(kernel.vertices), Sorted(topology.vertices));
    // 2 for the plate and 2 for the bump make 4. The second use of the plate adds none, because
    // the lists go by body and not by use.
    EXPECT_EQ(4u, kernel.faces.size()) << "the plate's and the bump's faces, two each";
}

}  // namespace
}  // namespace fixturefiles

