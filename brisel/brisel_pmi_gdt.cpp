// Geometric tolerance queries: the tolerances of the model's frames by
// (frame, row), and each row's type, value, texts, datum reference frame
// and composite frames.
#include "brisel/brisel_pmi.h"

#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "brisel_pmi_generated.h"

#include <algorithm>

namespace brisel {
namespace pmi {
namespace {

constexpr int kGdtType = 104;
// Models from this source group rows by equal tolerance type as well.
constexpr int32_t kTypeGroupedCadId = 117;
// Rows run from 0 to 99: the kernel refuses every row from here on, so a
// list of rows stops at the first such row, which is enough to fail.
constexpr int kRowEnd = 100;
// The last row a reference's signed-byte row can name.
constexpr int kLastReferableRow = 127;

using IdVector = flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<VuqId>>>;

struct Tolerance {
    _AX_ATTRIBUTE* frame;
    int row;
};

Tolerance ArgumentTolerance(const uint8_t* data)
{
    const GeometricToleranceRef* reference = flatbuffers::GetRoot<GeometricToleranceArgs>(data)->tolerance();
    const auto* id = reference->id();
    if (id == nullptr || id->size() != 16)
        throw MethodError("invalid arguments");
    return Tolerance{AsAnnotation(GetAttributeFromVuqId(id->data())), reference->row()};
}

bool IsTypeGrouped()
{
    int32_t id = 0;
    return ax_GetModelOrgCadId(ax_GetModel(), &id) == 0 && id == kTypeGroupedCadId;
}

int RowType(_AX_ATTRIBUTE* frame, int row)
{
    int32_t type = 0;
    return ReadKernelValue(q3_GetGdtType, frame, &type, row) ? type : 0;
}

int RowCount(_AX_ATTRIBUTE* frame)
{
    int32_t count = 0;
    return ReadKernelValue(q3_GetGdtNumRows, frame, &count) ? count : 0;
}

std::vector<int> CollectFrameTopRows(_AX_ATTRIBUTE* frame)
{
    std::vector<int> rows;
    // Rows past the last referable one would come back as other rows.
    const int count = std::min(RowCount(frame), kLastReferableRow + 1);
    for (int row = 0; row < count;) {
        rows.push_back(row);
        int32_t span = 1;
        if (!ReadKernelValue(q3_GetGdtRowSpan, frame, &span, row, 0) || span < 1)
            span = 1;
        // A span past the last row ends the walk before the row number can overflow.
        if (span > count - row)
            break;
        row += span;
    }
    return rows;
}

std::vector<int> CollectCompositeRows(_AX_ATTRIBUTE* frame, int row)
{
    std::vector<int> rows;
    int32_t span = 0;
    if (ReadKernelValue(q3_GetGdtRowSpan, frame, &span, row, 0) && span >= 2)
        for (int32_t k = 1; k < span && row + k <= kRowEnd; ++k)
            rows.push_back(row + k);
    return rows;
}

std::string ReadGdtRowPrefix(_AX_ATTRIBUTE* frame, int row)
{
    return ReadKernelText(q3_GetGdtPrefix, frame, row);
}

std::string ReadGdtRowSuffix(_AX_ATTRIBUTE* frame, int row)
{
    return ReadKernelText(q3_GetGdtSuffix, frame, row);
}

using FrameTextGetter = int (*)(_AX_ATTRIBUTE*, char**, int32_t*, int32_t*);

std::string ReadGdtFrameText(_AX_ATTRIBUTE* frame, FrameTextGetter getter)
{
    return ReadKernelText(getter, frame);
}

using DatumGetter = int (*)(_AX_ATTRIBUTE*, _AX_ATTRIBUTE**, int32_t*);

// The cell's primary datum, then its secondary one.
std::vector<flatbuffers::Offset<VuqId>> CollectCellDatums(_AX_ATTRIBUTE* cell, flatbuffers::FlatBufferBuilder& builder)
{
    std::vector<flatbuffers::Offset<VuqId>> list;
    for (DatumGetter getter : {static_cast<DatumGetter>(q3_GetDataCellPrimaryDatum),
                               static_cast<DatumGetter>(q3_GetDataCellSecondaryDatum)}) {
        _AX_ATTRIBUTE* datum = nullptr;
        if (ReadKernelValue(getter, cell, &datum) && datum != nullptr)
            list.push_back(BuildAnnotationVuqId(builder, reinterpret_cast<AX_ELEMENT*>(datum)));
    }
    return list;
}

flatbuffers::Offset<DatumReferenceFrame> BuildRowDatumReferenceFrame(_AX_ATTRIBUTE* frame, int row,
                                                                     flatbuffers::FlatBufferBuilder& builder)
{
    KernelBlock<_AX_ATTRIBUTE*> cells;
    int32_t count = 0;
    int32_t found = 0;
    if (frame == nullptr || q3_GetGdtDataCell(frame, &cells.items, &count, row, &found) != 0 || found == 0 ||
        cells.items == nullptr)
        count = 0;
    // Cells from the fourth on are not part of the frame.
    IdVector lists[3];
    for (int32_t i = 0; i < 3; ++i) {
        std::vector<flatbuffers::Offset<VuqId>> datums;
        if (i < count)
            datums = CollectCellDatums(cells.items[i], builder);
        lists[i] = builder.CreateVector(datums);
    }
    return CreateDatumReferenceFrame(builder, lists[0], lists[1], lists[2]);
}

flatbuffers::Offset<CompositeFrame> BuildCompositeFrame(flatbuffers::FlatBufferBuilder& builder, double value,
                                                        const std::string& prefix, const std::string& suffix,
                                                        flatbuffers::Offset<DatumReferenceFrame> frame)
{
    const auto prefixText = builder.CreateString(prefix);
    const auto suffixText = builder.CreateString(suffix);
    return CreateCompositeFrame(builder, value, prefixText, suffixText, frame);
}

void FinishText(flatbuffers::FlatBufferBuilder& builder, const std::string& text)
{
    builder.Finish(CreateTextResult(builder, builder.CreateString(text)));
}

}  // namespace

void GetGeometricTolerances::Invoke(const uint8_t*, flatbuffers::FlatBufferBuilder& builder)
{
    const bool grouped = IsTypeGrouped();
    std::vector<flatbuffers::Offset<GeometricToleranceRef>> tolerances;
    for (AX_ELEMENT* element : CollectModelAnnotationsOfType(kGdtType)) {
        _AX_ATTRIBUTE* frame = AsAnnotation(element);
        std::vector<int> rows = CollectFrameTopRows(frame);
        if (grouped) {
            // A row opens a group when its type differs from the last one kept.
            std::vector<int> kept;
            int last = 0;
            for (int row : rows) {
                const int type = RowType(frame, row);
                if (type != last) {
                    kept.push_back(row);
                    last = type;
                }
            }
            rows = std::move(kept);
        }
        const std::vector<uint8_t> id = GetAttributeVuqId(element);
        for (int row : rows)
            tolerances.push_back(BuildGeometricToleranceRef(builder, builder.CreateVector(id), row));
    }
    const auto vector = builder.CreateVector(tolerances);
    builder.Finish(CreateGeometricToleranceListResult(builder, vector));
}

void GetGeometricToleranceType::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const Tolerance tolerance = ArgumentTolerance(data);
    int32_t type = 0;
    if (!ReadKernelValue(q3_GetGdtType, tolerance.frame, &type, tolerance.row))
        throw MethodError("failed to get tolerance type of geometric tolerance");
    if (type < 1 || type > 15)
        throw MethodError("invalid tolerance type");
    builder.Finish(CreateGeometricToleranceTypeResult(builder, static_cast<GeometricToleranceType>(type)));
}

void GetGeometricToleranceValue::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const Tolerance tolerance = ArgumentTolerance(data);
    double value = 0.0;
    if (!ReadKernelValue(q3_GetGdtValue, tolerance.frame, &value, tolerance.row))
        throw MethodError("failed to get tolerance value of geometric tolernace");
    builder.Finish(CreateDoubleResult(builder, value));
}

void GetGeometricTolerancePrefix::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const Tolerance tolerance = ArgumentTolerance(data);
    FinishText(builder, ReadGdtRowPrefix(tolerance.frame, tolerance.row));
}

void GetGeometricToleranceSuffix::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const Tolerance tolerance = ArgumentTolerance(data);
    FinishText(builder, ReadGdtRowSuffix(tolerance.frame, tolerance.row));
}

void GetGeometricToleranceAppendedText::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    _AX_ATTRIBUTE* frame = ArgumentTolerance(data).frame;
    const std::string left = ReadGdtFrameText(frame, q3_GetGdtLeftString);
    const std::string right = ReadGdtFrameText(frame, q3_GetGdtRightString);
    const std::string upper = ReadGdtFrameText(frame, q3_GetGdtUpperString);
    const std::string lower = ReadGdtFrameText(frame, q3_GetGdtLowerString);
    const auto prefixText = builder.CreateString(left);
    const auto suffixText = builder.CreateString(right);
    const auto upperText = builder.CreateString(upper);
    const auto lowerText = builder.CreateString(lower);
    builder.Finish(CreateAppendedTextResult(builder, prefixText, suffixText, upperText, lowerText));
}

void GetGeometricToleranceDatumReferenceFrame::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const Tolerance tolerance = ArgumentTolerance(data);
    const auto frame = BuildRowDatumReferenceFrame(tolerance.frame, tolerance.row, builder);
    builder.Finish(CreateDatumReferenceFrameResult(builder, frame));
}

void GetGeometricToleranceCompositeFrames::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const Tolerance tolerance = ArgumentTolerance(data);
    std::vector<int> rows = CollectCompositeRows(tolerance.frame, tolerance.row);
    if (IsTypeGrouped()) {
        int32_t count = 0;
        if (ReadKernelValue(q3_GetGdtNumRows, tolerance.frame, &count)) {
            const int first = RowType(tolerance.frame, tolerance.row);
            for (int row = tolerance.row + 1; row < count && row <= kRowEnd; ++row) {
                if (RowType(tolerance.frame, row) != first)
                    break;
                rows.push_back(row);
            }
        }
    }
    std::vector<flatbuffers::Offset<CompositeFrame>> frames;
    for (int row : rows) {
        double value = 0.0;
        if (!ReadKernelValue(q3_GetGdtValue, tolerance.frame, &value, row))
            throw MethodError("failed to get tolerance value of composite frame");
        const std::string prefix = ReadGdtRowPrefix(tolerance.frame, row);
        const std::string suffix = ReadGdtRowSuffix(tolerance.frame, row);
        const auto datums = BuildRowDatumReferenceFrame(tolerance.frame, row, builder);
        frames.push_back(BuildCompositeFrame(builder, value, prefix, suffix, datums));
    }
    const auto vector = builder.CreateVector(frames);
    builder.Finish(CreateCompositeFrameListResult(builder, vector));
}

}  // namespace pmi
}  // namespace brisel
