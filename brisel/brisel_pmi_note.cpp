// The notes and roughness symbols of the model and their texts.
#include "brisel/brisel_pmi.h"

#include "vuq_element/annotation/KelAnnotation.h"

#include "brisel_pmi_generated.h"

namespace brisel {
namespace pmi {
namespace {

// A note's text is the text of its label element.
std::string ReadNoteText(_AX_ATTRIBUTE* note)
{
    _AX_ATTRIBUTE* label = nullptr;
    if (!ReadKernelValue(q3_GetNoteLabelText, note, &label) || label == nullptr)
        return std::string();
    return ReadKernelText(q3_GetTextString, label);
}

void FinishText(flatbuffers::FlatBufferBuilder& builder, const std::string& text)
{
    builder.Finish(CreateTextResult(builder, builder.CreateString(text)));
}

}  // namespace

void GetNotes::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    FinishAnnotationList(builder, 100);
}

void GetRoughnesses::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    FinishAnnotationList(builder, 103);
}

void GetNoteText::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishText(builder, ReadNoteText(AsAnnotation(ArgumentAnnotation(data))));
}

void GetRoughnessProcess::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishText(builder, ReadKernelText(q3_GetRoughnessField4, AsAnnotation(ArgumentAnnotation(data))));
}

void GetRoughnessRoughness::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    FinishText(builder, ReadKernelText(q3_GetRoughnessField5, AsAnnotation(ArgumentAnnotation(data))));
}

}  // namespace pmi
}  // namespace brisel
