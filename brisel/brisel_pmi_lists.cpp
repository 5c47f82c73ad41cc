// The datums and dimensions of the model, a datum's label and the texts a
// dimension carries besides its value.
#include "brisel/brisel_pmi.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"
#include "vuq_element/annotation/KelAnnotation.h"

#include "brisel_pmi_generated.h"

namespace brisel {
namespace pmi {
namespace {

using TextGetter = int (*)(_AX_ATTRIBUTE*, char**, int32_t*, int32_t*);

// The first text, then the separator and the second when both are there.
std::string JoinTexts(_AX_ATTRIBUTE* first, TextGetter firstGetter, _AX_ATTRIBUTE* second, TextGetter secondGetter,
                      const char* separator)
{
    std::string text = ReadKernelText(firstGetter, first);
    const std::string next = ReadKernelText(secondGetter, second);
    if (!next.empty()) {
        if (!text.empty())
            text += separator;
        text += next;
    }
    return text;
}

}  // namespace

flatbuffers::Offset<VuqId> BuildAnnotationVuqId(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* annotation)
{
    const std::vector<uint8_t> id = GetAttributeVuqId(annotation);
    return CreateVuqId(builder, builder.CreateVector(id));
}

void FinishAnnotationList(flatbuffers::FlatBufferBuilder& builder, int type)
{
    std::vector<flatbuffers::Offset<VuqId>> ids;
    for (AX_ELEMENT* annotation : CollectModelAnnotationsOfType(type))
        ids.push_back(BuildAnnotationVuqId(builder, annotation));
    const auto vector = builder.CreateVector(ids);
    builder.Finish(CreateIdListResult(builder, vector));
}

void GetDatums::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    FinishAnnotationList(builder, 101);
}

void GetDimensions::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    FinishAnnotationList(builder, 105);
}

void GetDatumLabel::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const std::string label = ReadKernelText(q3_GetDatumLabelString, AsAnnotation(ArgumentAnnotation(data)));
    builder.Finish(CreateNameResult(builder, builder.CreateString(label)));
}

void GetDimensionAppendedText::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* dimension = ArgumentAnnotation(data);
    AX_ELEMENT* record = GetDimensionValueRecord(dimension);
    if (record == nullptr)
        throw MethodError("failed to get detail values in dimension");
    _AX_ATTRIBUTE* own = AsAnnotation(dimension);
    _AX_ATTRIBUTE* value = AsAnnotation(record);
    const std::string prefix = JoinTexts(own, q3_GetDimensionPrefix, value, q3_GetStructuredValuePrefix, " ");
    const std::string suffix = JoinTexts(value, q3_GetStructuredValueSuffix, own, q3_GetDimensionSuffix, " ");
    const std::string upper =
        JoinTexts(own, q3_GetDimensionUpperString, value, q3_GetStructuredValueUpperString, "\n");
    const std::string lower =
        JoinTexts(value, q3_GetStructuredValueLowerString, own, q3_GetDimensionLowerString, "\n");
    const auto prefixText = builder.CreateString(prefix);
    const auto suffixText = builder.CreateString(suffix);
    const auto upperText = builder.CreateString(upper);
    const auto lowerText = builder.CreateString(lower);
    builder.Finish(CreateAppendedTextResult(builder, prefixText, suffixText, upperText, lowerText));
}

}  // namespace pmi
}  // namespace brisel
