// The product-manufacturing-information queries: annotation references,
// dimensions, datums, geometric tolerances, notes, roughness symbols and
// annotation graphics, and what several of them read the same way.
#ifndef BRISEL_PMI_H
#define BRISEL_PMI_H

#include "brisel/brisel_core.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brisel {

struct AnnotationArgs;
struct AnnotationRef;
struct AssociatedAnnotationsArgs;
struct GeometricToleranceArgs;
struct GeometricToleranceRef;
struct VuqId;

namespace pmi {

#define BRISEL_METHOD(name, base)                                                  \
    class name final : public base {                                               \
    public:                                                                        \
        void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) override; \
    }

BRISEL_METHOD(GetAnnotationAssociatedAnnotations, MethodOf<AssociatedAnnotationsArgs>);
BRISEL_METHOD(GetAnnotationGraphic, MethodOf<AnnotationArgs>);
BRISEL_METHOD(GetAnnotationLocation, MethodOf<AnnotationArgs>);
BRISEL_METHOD(GetAnnotationName, MethodOf<AnnotationArgs>);
BRISEL_METHOD(GetAnnotationReferencePlane, MethodOf<AnnotationArgs>);
BRISEL_METHOD(GetAnnotationRelatedElements, MethodOf<AnnotationArgs>);
BRISEL_METHOD(GetDatumLabel, MethodOf<ElementArgs>);
BRISEL_METHOD(GetDatums, MethodWithoutArguments);
BRISEL_METHOD(GetDimensionAppendedText, MethodOf<ElementArgs>);
BRISEL_METHOD(GetDimensionTolerance, MethodOf<ElementArgs>);
BRISEL_METHOD(GetDimensionType, MethodOf<ElementArgs>);
BRISEL_METHOD(GetDimensionValue, MethodOf<ElementArgs>);
BRISEL_METHOD(GetDimensions, MethodWithoutArguments);
BRISEL_METHOD(GetGeometricToleranceAppendedText, MethodOf<GeometricToleranceArgs>);
BRISEL_METHOD(GetGeometricToleranceCompositeFrames, MethodOf<GeometricToleranceArgs>);
BRISEL_METHOD(GetGeometricToleranceDatumReferenceFrame, MethodOf<GeometricToleranceArgs>);
BRISEL_METHOD(GetGeometricTolerancePrefix, MethodOf<GeometricToleranceArgs>);
BRISEL_METHOD(GetGeometricToleranceSuffix, MethodOf<GeometricToleranceArgs>);
BRISEL_METHOD(GetGeometricToleranceType, MethodOf<GeometricToleranceArgs>);
BRISEL_METHOD(GetGeometricToleranceValue, MethodOf<GeometricToleranceArgs>);
BRISEL_METHOD(GetGeometricTolerances, MethodWithoutArguments);
BRISEL_METHOD(GetNoteText, MethodOf<ElementArgs>);
BRISEL_METHOD(GetNotes, MethodWithoutArguments);
BRISEL_METHOD(GetRoughnessProcess, MethodOf<ElementArgs>);
BRISEL_METHOD(GetRoughnessRoughness, MethodOf<ElementArgs>);
BRISEL_METHOD(GetRoughnesses, MethodWithoutArguments);
BRISEL_METHOD(IsDimensionBasicOrTed, MethodOf<ElementArgs>);
BRISEL_METHOD(IsDimensionReference, MethodOf<ElementArgs>);

#undef BRISEL_METHOD

// The kernel's annotation getters take the attribute view of a handle.
inline _AX_ATTRIBUTE* AsAnnotation(AX_ELEMENT* element)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(element);
}

// A block the kernel handed out, released on every path.
template <class T>
struct KernelBlock {
    KernelBlock() = default;
    KernelBlock(const KernelBlock&) = delete;
    KernelBlock& operator=(const KernelBlock&) = delete;
    ~KernelBlock() { MogFreeMemory(&items); }
    T* items = nullptr;
};

// The text of a kernel text getter up to its first zero byte; "" when the
// annotation is null (no call), the call fails, the text is not found or
// is empty.
template <class Getter, class... Index>
std::string ReadKernelText(Getter getter, _AX_ATTRIBUTE* annotation, Index... index)
{
    if (annotation == nullptr)
        return std::string();
    KernelBlock<char> text;
    int32_t length = 0;
    int32_t found = 0;
    if (getter(annotation, &text.items, &length, index..., &found) != 0 || found == 0 || length <= 0 ||
        text.items == nullptr)
        return std::string();
    return std::string(text.items, strnlen(text.items, static_cast<size_t>(length)));
}

// A scalar property: false when the annotation is null (no call), the call
// fails or the value is not found.
template <class Getter, class T, class... Index>
bool ReadKernelValue(Getter getter, _AX_ATTRIBUTE* annotation, T* value, Index... index)
{
    int32_t found = 0;
    return annotation != nullptr && getter(annotation, value, index..., &found) == 0 && found != 0;
}

// The annotation that a verified reference names, or null: tags other
// than datum, dimension, geometric tolerance, note and roughness, and an
// absent member, name none; a member with an id not 16 bytes long is
// "invalid arguments".
AX_ELEMENT* GetAnnotationFromRef(const AnnotationRef* reference);
flatbuffers::Offset<AnnotationRef> MakeAnnotationRef(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* annotation);
using ByteVector = flatbuffers::Offset<flatbuffers::Vector<uint8_t>>;
flatbuffers::Offset<GeometricToleranceRef> BuildGeometricToleranceRef(flatbuffers::FlatBufferBuilder& builder,
                                                                      ByteVector id, int row);
// The structured value record of a dimension, or null.
AX_ELEMENT* GetDimensionValueRecord(AX_ELEMENT* dimension);
// The annotation an `ElementArgs` request names, or null.
AX_ELEMENT* ArgumentAnnotation(const uint8_t* data);
// The vuqid of an annotation as a `VuqId` table.
flatbuffers::Offset<VuqId> BuildAnnotationVuqId(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* annotation);
// `IdListResult` of the model's completed composite annotations of one type.
void FinishAnnotationList(flatbuffers::FlatBufferBuilder& builder, int type);

}  // namespace pmi
}  // namespace brisel

#endif
