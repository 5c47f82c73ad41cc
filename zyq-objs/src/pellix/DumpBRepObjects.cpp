// Chosen B-rep elements copied into a temporary part, written as a component
// file and handed out as its bytes; the part and the file go again.
#include "zyq-objs/src/pellix/pellix_methods.h"

#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/q3_CreateTemporaryBody.h"
#include "vuq_file/entry_point/ax_WriteBodyComponentFile.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuFilePath.h"
#include "mox_utility/file/KxuTemporaryDirectory.h"

#include "zyqmod/zyqmod_verify.h"

#include "pellix_common_generated.h"

#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace pellix {
namespace {

constexpr char kRootKey[] = "/zyq/dumpparts";
constexpr char kFileName[] = "dump.tbk";

// The method changes the process-wide current body and uses one fixed key:
// calls never overlap.
std::mutex& DumpMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The temporary part and the mapping array of each source part; the arrays
// and the part go on every way out.
class DumpState {
public:
    DumpState()
    {
        if (q3_CreateTemporaryBody(kRootKey, &part_) != 0)
            throw MethodError("failed to create temporary part");
    }
    DumpState(const DumpState&) = delete;
    DumpState& operator=(const DumpState&) = delete;
    ~DumpState()
    {
        for (auto& entry : mappings_)
            ax_FreeMappingArray(&entry.second);
        q3_DeleteTemporaryComponent(kRootKey);
    }

    _AX_BODY* Part() const { return part_; }

    AX_MAPPING_ARRAY* MappingArrayFor(AX_ELEMENT* element)
    {
        _AX_BODY* source = nullptr;
        if (ax_GetElementBody(element, &source) != 0)
            throw MethodError("invalid b-rep object");
        int32_t index = -1;
        ax_getidx(source, &index);
        auto it = mappings_.find(index);
        if (it != mappings_.end())
            return it->second;
        AX_MAPPING_ARRAY* mapping = nullptr;
        if (ax_InitMappingArray(&mapping) != 0 || mapping == nullptr)
            throw MethodError("invalid b-rep object");
        mappings_.emplace(index, mapping);
        return mapping;
    }

private:
    _AX_BODY* part_ = nullptr;
    std::unordered_map<int32_t, AX_MAPPING_ARRAY*> mappings_;
};

// Makes the temporary part current while one element is copied.
class CurrentBodySwitch {
public:
    explicit CurrentBodySwitch(_AX_BODY* part)
    {
        if (ax_GetCurrentBody(&saved_) != 0)
            saved_ = nullptr;
        ax_SetCurrentBody(part);
    }
    CurrentBodySwitch(const CurrentBodySwitch&) = delete;
    CurrentBodySwitch& operator=(const CurrentBodySwitch&) = delete;
    ~CurrentBodySwitch()
    {
        if (saved_ != nullptr)
            ax_SetCurrentBody(saved_);
        else
            ax_ClearCurrentBodyForVuqInternalUse();
    }

private:
    _AX_BODY* saved_ = nullptr;
};

enum class Kind { Body, Face, Edge, Vertex };

void CopyElements(DumpState& state, const flatbuffers::Vector<flatbuffers::Offset<VuqId>>* ids, Kind kind)
{
    if (ids == nullptr)
        return;
    static const uint8_t kCodes[] = {kBody, kFace, kEdge, kVertex};
    for (const VuqId* id : *ids) {
        AX_ELEMENT* element = ElementFromVuqId(VuqIdBytes(id), kCodes[static_cast<int>(kind)]);
        const CurrentBodySwitch current(state.Part());
        AX_MAPPING_ARRAY* mapping = state.MappingArrayFor(element);
        switch (kind) {
        case Kind::Body:
            if (ax_CopyVolume(element, 0, nullptr, mapping, nullptr) != 0)
                throw MethodError("failed to copy body");
            break;
        case Kind::Face:
            if (ax_CopyFace(element, 0, nullptr, 0, mapping, nullptr) != 0)
                throw MethodError("failed to copy face");
            break;
        case Kind::Edge:
            if (ax_CopyEdge(element, 0, nullptr, 0, mapping, nullptr) != 0)
                throw MethodError("failed to copy edge");
            break;
        case Kind::Vertex:
            if (ax_CopyVertex(element, 0, nullptr, mapping, nullptr) != 0)
                throw MethodError("failed to copy vertex");
            break;
        }
    }
}

// Closes the file on every way out.
struct FileCloser {
    ~FileCloser()
    {
        if (file != nullptr)
            std::fclose(file);
    }
    std::FILE* file = nullptr;
};

// The part's component file, read back by the path it was written to; the
// directory goes with the object.
std::vector<uint8_t> WriteDumpFile(_AX_BODY* part)
{
    KxuTemporaryDirectory directory{KxuString()};
    // A directory that cannot be made throws the kernel's error; the host
    // gets this method's text for it, as for one that is gone again.
    try {
        directory.Open();
    } catch (const KxuException&) {
    }
    if (!directory.IsOpened())
        throw MethodError("failed to open temporary directory");
    KxuFilePath path(directory.GetDirectoryPath());
    path.AppendName(kFileName);
    if (ax_WriteBodyComponentFile(part, path.c_str_acp()) != 0)
        throw MethodError("failed to dump temporary part");
    FileCloser in;
    in.file = std::fopen(path.c_str_acp(), "rb");
    if (in.file == nullptr || std::fseek(in.file, 0, SEEK_END) != 0)
        throw MethodError("failed to read temporary part");
    const long size = std::ftell(in.file);
    if (size < 0 || std::fseek(in.file, 0, SEEK_SET) != 0)
        throw MethodError("failed to read temporary part");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), in.file) != bytes.size())
        throw MethodError("failed to read temporary part");
    return bytes;
}

}  // namespace

void DumpBRepObjects::Verify(const uint8_t* data, size_t size)
{
    if (!zyqmod::VerifyArguments<DumpBRepObjectsArgs>(data, size))
        throw MethodError("invalid arguments");
}

void DumpBRepObjects::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const std::lock_guard<std::mutex> lock(DumpMutex());
    const auto* args = flatbuffers::GetRoot<DumpBRepObjectsArgs>(data);
    DumpState state;
    CopyElements(state, args->bodies(), Kind::Body);
    CopyElements(state, args->faces(), Kind::Face);
    CopyElements(state, args->edges(), Kind::Edge);
    CopyElements(state, args->vertices(), Kind::Vertex);
    const std::vector<uint8_t> bytes = WriteDumpFile(state.Part());
    builder.Finish(CreateDumpBRepObjectsResult(builder, builder.CreateVector(bytes)));
}

}  // namespace pellix
