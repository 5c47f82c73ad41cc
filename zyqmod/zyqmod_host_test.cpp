// Loads each built plug-in as a host does and drives it through its header only.
#include "zyqmod/zyqm_abi.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The loaded plug-ins' thread-local blocks come from glibc's malloc. This
// toolchain's leak checker takes a block that starts 16 bytes into a page
// (where a page-aligned chunk's user bytes start with the default redzone)
// for one with glibc 2.19's header in front, and scans the garbage range it
// reads there, which ends the run. A wider redzone puts no block there.
extern "C" const char* __asan_default_options()
{
    return "redzone=32";
}
#endif
#endif

namespace {

struct Plugin {
    const char* path;
    const char* name;
    const char* version;
    std::vector<std::string> methods;
    const char* withArguments;     // takes the element argument table
    const char* withoutArguments;  // accepts every buffer
    // What the plug-in answers, with no model current, to an element
    // request for an unknown id, to one whose id has no bytes, and to the
    // method without arguments.
    const char* unknownIdError;
    const char* noBytesError;
    const char* bareError;
};

const Plugin kPlugins[] = {
    {ZYQMOD_BRISEL_PATH, "brisel", "1.0.1",
     {"GetAnnotationAssociatedAnnotations",
      "GetAnnotationGraphic",
      "GetAnnotationLocation",
      "GetAnnotationName",
      "GetAnnotationReferencePlane",
      "GetAnnotationRelatedElements",
      "GetBodyAttribute",
      "GetBodyColor",
      "GetBodyComponent",
      "GetBodyName",
      "GetBodyVisibility",
      "GetCadType",
      "GetComponentAsTopComponent",
      "GetComponentAttribute",
      "GetComponentBodies",
      "GetComponentChildComponents",
      "GetComponentColor",
      "GetComponentCoordinateSystems",
      "GetComponentDatumPlanes",
      "GetComponentEdges",
      "GetComponentFaces",
      "GetComponentFeatureGroups",
      "GetComponentMaterialName",
      "GetComponentNativeFileName",
      "GetComponentParentComponent",
      "GetComponentVertices",
      "GetComponentVisibility",
      "GetComponents",
      "GetCoordinateSystemComponent",
      "GetCoordinateSystemName",
      "GetDatumLabel",
      "GetDatumPlaneAttribute",
      "GetDatumPlaneName",
      "GetDatums",
      "GetDimensionAppendedText",
      "GetDimensionTolerance",
      "GetDimensionType",
      "GetDimensionValue",
      "GetDimensions",
      "GetEdgeAttribute",
      "GetEdgeColor",
      "GetEdgeComponent",
      "GetEdgeName",
      "GetFaceAttribute",
      "GetFaceColor",
      "GetFaceComponent",
      "GetFaceName",
      "GetFeatureGroupAttribute",
      "GetFeatureGroupBodies",
      "GetFeatureGroupChildGroups",
      "GetFeatureGroupComponent",
      "GetFeatureGroupEdges",
      "GetFeatureGroupFaces",
      "GetFeatureGroupName",
      "GetFeatureGroupVertices",
      "GetGeometricToleranceAppendedText",
      "GetGeometricToleranceCompositeFrames",
      "GetGeometricToleranceDatumReferenceFrame",
      "GetGeometricTolerancePrefix",
      "GetGeometricToleranceSuffix",
      "GetGeometricToleranceType",
      "GetGeometricToleranceValue",
      "GetGeometricTolerances",
      "GetNoteText",
      "GetNotes",
      "GetRoughnessProcess",
      "GetRoughnessRoughness",
      "GetRoughnesses",
      "GetTopComponents",
      "GetVertexAttribute",
      "GetVertexColor",
      "GetVertexComponent",
      "GetVertexName",
      "GetVertexVisibility",
      "IsDimensionBasicOrTed",
      "IsDimensionReference"},
     "GetFaceName", "GetDatums", nullptr, "invalid arguments", nullptr},
    {ZYQMOD_PELLIX_PATH, "pellix", "1.1.0",
     {"DumpBRepObjects", "GetBodies", "GetBodyEdges", "GetBodyFaces", "GetEdgeBody", "GetEdgeFaces", "GetEdgeVertices",
      "GetFaceBody", "GetFaceEdges", "GetVertexCoord", "GetVertexEdges", "IsBodyTemporary", "IsEdgeTemporary",
      "IsFaceTemporary", "IsVertexTemporary"},
     "GetFaceEdges", "GetBodies", "unexpected error: invalid vuqid", "invalid arguments", "failed to collect parts"},
};

void PrintTo(const Plugin& p, std::ostream* os)
{
    *os << p.name;
}

// Loads a plug-in for the rest of the process, as hosts keep theirs: the
// kernel libraries it pulls in are not torn down between tests.
class Loaded {
public:
    explicit Loaded(const char* path) : lib_(dlopen(path, RTLD_NOW | RTLD_LOCAL))
    {
        if (lib_)
            get_ = reinterpret_cast<zyqm_get_header_fn>(dlsym(lib_, "zyqm_get_header"));
    }
    zyqm_get_header_fn get() const { return get_; }

private:
    void* lib_;
    zyqm_get_header_fn get_ = nullptr;
};

std::string Text(const char* s)
{
    return s ? s : "(null)";
}

// An element argument table as any host would write it: field 0 a table whose
// field 0 holds the id bytes.
std::vector<uint8_t> ElementArgs(bool withElement, bool withBytes)
{
    flatbuffers::FlatBufferBuilder fbb;
    const uint8_t id[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto bytes = fbb.CreateVector(id, 16);
    auto vs = fbb.StartTable();
    if (withBytes)
        fbb.AddOffset(4, bytes);
    flatbuffers::Offset<void> vuq(fbb.EndTable(vs));
    auto rs = fbb.StartTable();
    if (withElement)
        fbb.AddOffset(4, vuq);
    fbb.Finish(flatbuffers::Offset<void>(fbb.EndTable(rs)));
    return {fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize()};
}

std::vector<uint8_t> WithRoot(std::vector<uint8_t> b, uint32_t root)
{
    std::memcpy(b.data(), &root, 4);
    return b;
}

// The names the plug-in's dynamic symbol table defines for others to use.
std::vector<std::string> ExportedNames(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    if (file.size() < sizeof(Elf64_Ehdr))
        return names;
    Elf64_Ehdr eh;
    std::memcpy(&eh, file.data(), sizeof eh);
    if (eh.e_shoff == 0 || eh.e_shoff + eh.e_shnum * sizeof(Elf64_Shdr) > file.size())
        return names;
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    std::memcpy(sections.data(), file.data() + eh.e_shoff, eh.e_shnum * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& sh : sections) {
        if (sh.sh_type != SHT_DYNSYM || sh.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& strtab = sections[sh.sh_link];
        for (size_t off = sh.sh_offset; off + sizeof(Elf64_Sym) <= sh.sh_offset + sh.sh_size; off += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, file.data() + off, sizeof sym);
            const int bind = ELF64_ST_BIND(sym.st_info);
            if (sym.st_shndx == SHN_UNDEF || bind == STB_LOCAL || sym.st_name >= strtab.sh_size)
                continue;
            names.emplace_back(file.data() + strtab.sh_offset + sym.st_name);
        }
    }
    return names;
}

class ZyqmodHost : public ::testing::TestWithParam<Plugin> {};

TEST_P(ZyqmodHost, HeaderAndMethodList)
{
    const Plugin& p = GetParam();
    Loaded lib(p.path);
    ASSERT_NE(nullptr, lib.get()) << dlerror();
    const zyqm1_header* h = lib.get()();
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(h, lib.get()());
    EXPECT_EQ(1u, h->abi_version);
    EXPECT_STREQ(p.name, h->module_name);
    EXPECT_STREQ(p.version, h->module_version);
    // A guarded call that succeeds clears what earlier tests on this thread
    // left; the destroy functions then change nothing.
    zyqm1_handle__* first = h->create_handle();
    ASSERT_NE(nullptr, first);
    h->destroy_handle(first);
    h->destroy_handle(nullptr);
    h->destroy_call(nullptr);
    EXPECT_EQ(nullptr, h->last_error());

    zyqm1_handle__* handle = h->create_handle();
    ASSERT_NE(nullptr, handle) << Text(h->last_error());
    std::vector<std::string> names;
    for (size_t i = 0; const char* n = h->method_name(handle, i); ++i)
        names.emplace_back(n);
    EXPECT_EQ(p.methods, names);
    EXPECT_EQ(nullptr, h->method_name(handle, p.methods.size() + 100));
    EXPECT_EQ(nullptr, h->last_error());
    h->destroy_handle(handle);
}

TEST_P(ZyqmodHost, OnlyTheHeaderIsExported)
{
    EXPECT_EQ(std::vector<std::string>{"zyqm_get_header"}, ExportedNames(GetParam().path));
}

TEST_P(ZyqmodHost, CallsAndTheirErrors)
{
    const Plugin& p = GetParam();
    Loaded lib(p.path);
    ASSERT_NE(nullptr, lib.get()) << dlerror();
    const zyqm1_header* h = lib.get()();
    zyqm1_handle__* handle = h->create_handle();
    ASSERT_NE(nullptr, handle);

    // Unknown names give no call and no error, whatever their case.
    std::string lower = p.withArguments;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* name : {lower.c_str(), "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(nullptr, h->create_call(handle, name));
        EXPECT_EQ(nullptr, h->last_error());
    }

    zyqm1_call__* call = h->create_call(handle, p.withArguments);
    ASSERT_NE(nullptr, call);
    EXPECT_EQ(nullptr, h->result_data(call));
    EXPECT_EQ("method not invoked", Text(h->last_error()));
    EXPECT_EQ(0u, h->result_size(call));
    EXPECT_EQ("method not invoked", Text(h->last_error()));
    // Any guarded call that succeeds clears the text.
    EXPECT_NE(nullptr, h->method_name(handle, 0));
    EXPECT_EQ(nullptr, h->last_error());

    const auto valid = ElementArgs(true, true);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"0 bytes", {}, "invalid arguments"},
        {"11 bytes", std::vector<uint8_t>(valid.begin(), valid.begin() + 11), "invalid arguments"},
        {"root offset 0", WithRoot(valid, 0), "invalid arguments"},
        {"root offset 2^31", WithRoot(valid, 0x80000000u), "invalid arguments"},
        {"root offset past the end", WithRoot(valid, static_cast<uint32_t>(valid.size())), "invalid arguments"},
        {"root offset misaligned", WithRoot(valid, valid[0] + 1u), "invalid arguments"},
        {"element missing", ElementArgs(false, true), "invalid arguments"},
        {"truncated", std::vector<uint8_t>(valid.begin(), valid.end() - 8), "invalid arguments"},
        // Verified, then answered (an unknown id is no error for the query
        // plug-in) or refused by the method.
        {"valid", valid, p.unknownIdError},
        {"id without bytes", ElementArgs(true, false), p.noBytesError},
    };
    for (const Case& c : cases) {
        h->invoke(call, c.bytes.data(), c.bytes.size());
        // The failure becomes the last error only when the result is asked for.
        EXPECT_EQ(nullptr, h->last_error()) << c.what;
        if (c.error == nullptr) {
            EXPECT_NE(nullptr, h->result_data(call)) << c.what;
            EXPECT_EQ(nullptr, h->last_error()) << c.what;
            EXPECT_LT(0u, h->result_size(call)) << c.what;
            continue;
        }
        EXPECT_EQ(nullptr, h->result_data(call)) << c.what;
        EXPECT_EQ(c.error, Text(h->last_error())) << c.what;
        EXPECT_EQ(0u, h->result_size(call)) << c.what;
        EXPECT_EQ(c.error, Text(h->last_error())) << c.what;
    }
    // Null data with a size is refused before anything is read.
    h->invoke(call, nullptr, 4096);
    EXPECT_EQ(nullptr, h->result_data(call));
    EXPECT_EQ("invalid arguments", Text(h->last_error()));

    // A method without arguments takes any buffer, even none.
    zyqm1_call__* bare = h->create_call(handle, p.withoutArguments);
    ASSERT_NE(nullptr, bare);
    h->invoke(bare, nullptr, 0);
    if (p.bareError == nullptr) {
        EXPECT_NE(nullptr, h->result_data(bare));
        EXPECT_EQ(nullptr, h->last_error());
    } else {
        EXPECT_EQ(nullptr, h->result_data(bare));
        EXPECT_EQ(p.bareError, Text(h->last_error()));
    }

    // Calls are the host's, independent of the handle that made them.
    h->destroy_handle(handle);
    h->invoke(call, nullptr, 0);
    EXPECT_EQ(nullptr, h->result_data(call));
    EXPECT_EQ("invalid arguments", Text(h->last_error()));
    h->destroy_call(bare);
    h->destroy_call(call);
}

// The last error of one thread is never seen from another.
TEST_P(ZyqmodHost, ThreadLastErrorStaysPerThread)
{
    Loaded lib(GetParam().path);
    ASSERT_NE(nullptr, lib.get()) << dlerror();
    const zyqm1_header* h = lib.get()();
    zyqm1_handle__* handle = h->create_handle();
    ASSERT_NE(nullptr, handle);
    zyqm1_call__* call = h->create_call(handle, GetParam().withArguments);
    zyqm1_call__* other = h->create_call(handle, GetParam().withArguments);
    ASSERT_TRUE(call && other);
    h->invoke(other, nullptr, 0);

    EXPECT_EQ(nullptr, h->result_data(call));
    EXPECT_EQ("method not invoked", Text(h->last_error()));
    std::string seen, own;
    std::thread t([&] {
        seen = Text(h->last_error());
        h->result_data(other);
        own = Text(h->last_error());
    });
    t.join();
    EXPECT_EQ("(null)", seen);
    EXPECT_EQ("invalid arguments", own);
    // This thread's text did not change meanwhile.
    EXPECT_EQ("method not invoked", Text(h->last_error()));
    h->destroy_call(call);
    h->destroy_call(other);
    h->destroy_handle(handle);
}

// Threads failing at the same time with different texts each read their own,
// while listing and creating calls on one shared handle.
TEST_P(ZyqmodHost, ThreadsFailingTogetherKeepTheirOwnText)
{
    const Plugin& p = GetParam();
    Loaded lib(p.path);
    ASSERT_NE(nullptr, lib.get()) << dlerror();
    const zyqm1_header* h = lib.get()();
    zyqm1_handle__* handle = h->create_handle();
    ASSERT_NE(nullptr, handle);
    const auto valid = ElementArgs(true, true);
    constexpr int kThreads = 4;
    int mismatches[kThreads] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            zyqm1_call__* call = h->create_call(handle, p.withArguments);
            if (!call) {
                mismatches[t] = -1;
                return;
            }
            for (int i = 0; i < 200; ++i) {
                // Even threads fail verification, odd ones reach the method.
                const bool bad = (t + i) % 2 == 0;
                h->invoke(call, bad ? nullptr : valid.data(), bad ? 0 : valid.size());
                h->result_data(call);
                const std::string text = Text(h->last_error());
                const char* answer = p.unknownIdError != nullptr ? p.unknownIdError : "(null)";
                if (text != (bad ? "invalid arguments" : answer))
                    ++mismatches[t];
                if (Text(h->method_name(handle, p.methods.size() - 1)) != p.methods.back() || h->last_error())
                    ++mismatches[t];
            }
            h->destroy_call(call);
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(0, mismatches[t]) << "thread " << t;
    h->destroy_handle(handle);
}

INSTANTIATE_TEST_SUITE_P(Plugins, ZyqmodHost, ::testing::ValuesIn(kPlugins),
                         [](const ::testing::TestParamInfo<Plugin>& info) { return std::string(info.param.name); });

}  // namespace
