// The base of every B-rep dump method, the error with which methods fail,
// and what the methods share: element ids, kernel arrays, failure records.
#ifndef PELLIX_METHOD_H
#define PELLIX_METHOD_H

#include "zyqmod/zyqmod_frame.h"

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

namespace pellix {

struct PluginTag;
using Method = zyqmod::BasicMethod<PluginTag>;
using MethodError = zyqmod::BasicMethodError<PluginTag>;

struct VuqId;

// Type codes of the object headers the methods look elements up by.
enum ElementKind : uint8_t { kVertex = 0, kEdge = 2, kFace = 6, kBody = 9 };

// The 16 bytes of a `VuqId`; "invalid arguments" when they are absent or
// not 16 long, so that no lookup reads past them.
const uint8_t* VuqIdBytes(const VuqId* id);
// The element of the current model whose header carries the UUID and is of
// the kind; std::runtime_error "invalid vuqid" otherwise.
AX_ELEMENT* ElementFromVuqId(const uint8_t* bytes, uint8_t kind);
// The header's UUID; std::runtime_error "null element" for null.
std::vector<uint8_t> GetElementVuqId(AX_ELEMENT* element);
flatbuffers::Offset<VuqId> BuildVuqId(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* element);

// The part that "$zyq/WorkCompRepId" of the model's property owner names
// (null when its representation has no body); std::runtime_error "invalid
// working body" when the id names no single object or no representation.
_AX_BODY* WorkingBody();

// A kernel array released with MogFreeMemory on every path.
struct KernelArray {
    KernelArray() = default;
    KernelArray(const KernelArray&) = delete;
    KernelArray& operator=(const KernelArray&) = delete;
    ~KernelArray();
    int count = 0;
    AX_ELEMENT** items = nullptr;
    AX_ELEMENT* const* begin() const { return items; }
    AX_ELEMENT* const* end() const { return items == nullptr ? items : items + (count > 0 ? count : 0); }
};

// The failed kernel call recorded with the method's source file.
void LogKernelFailure(const char* signature, int code, const char* call, const char* method, int line);

}  // namespace pellix

#endif
