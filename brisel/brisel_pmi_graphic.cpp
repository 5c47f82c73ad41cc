// The graphic of one annotation as plain geometry: the raw 3D polylines of
// its graphic data elements and their polygon sets' triangles as one mesh.
#include "brisel/brisel_pmi.h"

#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"

#include "brisel_pmi_generated.h"

#include <array>
#include <map>

namespace brisel {
namespace pmi {
namespace {

// The working state of one call.
struct Graphic {
    std::vector<flatbuffers::Offset<Polyline>> polylines;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
};

void AppendPolylines(_AX_ATTRIBUTE* element, flatbuffers::FlatBufferBuilder& builder, Graphic& graphic)
{
    int32_t count = 0;
    if (!ReadKernelValue(q3_GetAnnRaw3DPolylineNumData, element, &count))
        return;
    for (int32_t row = 0; row < count; ++row) {
        std::vector<Vec3> points;
        KernelBlock<double> values;
        int32_t length = 0;
        int32_t found = 0;
        // A polyline that cannot be read still counts, with no points.
        if (q3_GetAnnRaw3DPolyline(element, &values.items, &length, row, &found) == 0 && found != 0 &&
            values.items != nullptr && length > 0) {
            for (int32_t k = 0; k + 2 < length; k += 3)
                points.emplace_back(values.items[k], values.items[k + 1], values.items[k + 2]);
        }
        const auto vector = builder.CreateVectorOfStructs(points);
        graphic.polylines.push_back(CreatePolyline(builder, vector));
    }
}

// A polygon set's copy, destroyed on every path.
struct PolygonSetCopy {
    PolygonSetCopy() = default;
    PolygonSetCopy(const PolygonSetCopy&) = delete;
    PolygonSetCopy& operator=(const PolygonSetCopy&) = delete;
    ~PolygonSetCopy() { (void)q3_DeleteDefaultPolygonSet(&set); }
    mox::KxmDefaultPolygonSet* set = nullptr;
};

using VertexNumbers = std::map<int64_t, uint32_t>;

void AppendVertices(mox::KxmPolygonSet* view, Graphic& graphic, VertexNumbers& numbers)
{
    KernelBlock<int64_t> indices;
    uint64_t count = 0;
    if (q3_GetPolygonSetAllVertexIndex(view, &count, &indices.items) != 0 || indices.items == nullptr || count < 3)
        return;
    for (uint64_t i = 0; i < count; ++i) {
        std::array<double, 3> xyz{};
        if (q3_GetPolygonSetVertexCoord(view, indices.items[i], xyz.data()) != 0)
            continue;
        graphic.vertices.emplace_back(xyz[0], xyz[1], xyz[2]);
        numbers.emplace(indices.items[i], static_cast<uint32_t>(graphic.vertices.size() - 1));
    }
}

// The polygon's three vertex numbers when its first loop is a triangle of
// numbered vertices.
bool ReadTriangle(mox::KxmPolygonSet* view, int64_t polygon, const VertexNumbers& numbers,
                  std::array<uint32_t, 3>& triangle)
{
    KernelBlock<int64_t> loops;
    uint64_t loopCount = 0;
    if (q3_GetPolygonSetAllLoopIndexInPolygon(view, polygon, &loopCount, &loops.items) != 0 || loops.items == nullptr ||
        loopCount == 0)
        return false;
    const int64_t loop = loops.items[0];
    KernelBlock<int64_t> uses;
    uint64_t useCount = 0;
    if (q3_GetPolygonSetAllTVertexIndexInLoop(view, polygon, loop, &useCount, &uses.items) != 0 ||
        uses.items == nullptr || useCount != 3)
        return false;
    for (size_t k = 0; k < 3; ++k) {
        int64_t vertex = 0;
        if (q3_GetPolygonSetTVertexVertexIndex(view, polygon, loop, uses.items[k], &vertex) != 0)
            return false;
        const auto it = numbers.find(vertex);
        if (it == numbers.end())
            return false;
        triangle[k] = it->second;
    }
    return true;
}

void AppendTriangles(mox::KxmPolygonSet* view, const VertexNumbers& numbers, Graphic& graphic)
{
    KernelBlock<int64_t> polygons;
    uint64_t count = 0;
    if (q3_GetPolygonSetAllPolygonIndex(view, &count, &polygons.items) != 0 || polygons.items == nullptr)
        return;
    for (uint64_t i = 0; i < count; ++i) {
        std::array<uint32_t, 3> triangle{};
        if (ReadTriangle(view, polygons.items[i], numbers, triangle))
            graphic.triangles.insert(graphic.triangles.end(), triangle.begin(), triangle.end());
    }
}

void AppendMesh(_AX_ATTRIBUTE* element, Graphic& graphic)
{
    PolygonSetCopy copy;
    if (!ReadKernelValue(q3_GetAnnRawPolygonSet, element, &copy.set) || copy.set == nullptr)
        return;
    mox::KxmPolygonSet* view = q3_CastDefaultPolygonSetToPolygonSet(copy.set);
    if (view == nullptr)
        return;
    // Numbers continue over the whole vertex list; the map is this set's.
    VertexNumbers numbers;
    AppendVertices(view, graphic, numbers);
    AppendTriangles(view, numbers, graphic);
}

}  // namespace

void GetAnnotationGraphic::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* annotation = GetAnnotationFromRef(flatbuffers::GetRoot<AnnotationArgs>(data)->annotation());
    Graphic graphic;
    KernelBlock<_AX_ATTRIBUTE*> elements;
    int32_t count = 0;
    int32_t found = 0;
    if (annotation != nullptr &&
        q3_GetGraphicDataElem(AsAnnotation(annotation), &elements.items, &count, &found) == 0 && found != 0 &&
        elements.items != nullptr) {
        for (int32_t i = 0; i < count; ++i) {
            if (elements.items[i] == nullptr)
                continue;
            AppendPolylines(elements.items[i], builder, graphic);
            AppendMesh(elements.items[i], graphic);
        }
    }
    const auto polylines = builder.CreateVector(graphic.polylines);
    const auto points = builder.CreateVectorOfStructs(std::vector<Vec3>());
    const auto triangles = builder.CreateVector(graphic.triangles);
    const auto vertices = builder.CreateVectorOfStructs(graphic.vertices);
    const auto table = CreateAnnotationGraphic(builder, polylines, points, triangles, vertices);
    builder.Finish(CreateAnnotationGraphicResult(builder, table));
}

}  // namespace pmi
}  // namespace brisel
