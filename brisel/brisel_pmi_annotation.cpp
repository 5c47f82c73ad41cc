// Annotation references and the queries on one annotation: name, location,
// reference plane, related elements and the annotations stacked with it.
#include "brisel/brisel_pmi.h"

#include "brisel/brisel_ids.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/q3_GetAnnType.h"
#include "vuq_list/ax_ElementType.h"

#include "vecmath/hx_vector.h"

#include "brisel_pmi_generated.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_set>

namespace brisel {
namespace pmi {
namespace {

AX_ELEMENT* ReferenceOf(const uint8_t* data)
{
    return GetAnnotationFromRef(flatbuffers::GetRoot<AnnotationArgs>(data)->annotation());
}

flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<VuqId>>> BuildIdVector(
    flatbuffers::FlatBufferBuilder& builder, const std::vector<std::vector<uint8_t>>& ids)
{
    std::vector<flatbuffers::Offset<VuqId>> tables;
    tables.reserve(ids.size());
    for (const std::vector<uint8_t>& id : ids)
        tables.push_back(CreateVuqId(builder, builder.CreateVector(id)));
    // Each table is finished before the vector of their offsets is begun; no ids give an empty
    // vector, not an absent one.
    return builder.CreateVector(tables);
}

// Union-find over annotation handles: a handle met for the first time is
// its own root with rank 1.
class StackForest {
public:
    AX_ELEMENT* Find(AX_ELEMENT* handle)
    {
        const auto it = parent_.find(handle);
        if (it == parent_.end()) {
            parent_.emplace(handle, handle);
            rank_.emplace(handle, 1);
            return handle;
        }
        // Path compression: with A under B and B under C, Find(A) hangs A directly under C. The
        // iterator outlives the recursion because std::map keeps iterators valid on insertion.
        if (it->second != handle)
            it->second = Find(it->second);
        return it->second;
    }

    // On a tie the stacked annotation's root becomes the parent.
    void Join(AX_ELEMENT* candidate, AX_ELEMENT* stacked)
    {
        AX_ELEMENT* a = Find(candidate);
        AX_ELEMENT* b = Find(stacked);
        if (a == b)
            return;
        // The root of higher rank stays on top, which keeps the trees shallow. Two new handles
        // have rank 1 each, so the second becomes the parent with rank 2; a third joined to them
        // goes under it and the rank stays 2.
        if (rank_[a] > rank_[b]) {
            parent_[b] = a;
            return;
        }
        parent_[a] = b;
        if (rank_[a] == rank_[b])
            ++rank_[b];
    }

private:
    // Find adds a handle to both maps at once and Join indexes them only with roots from Find, so
    // no lookup there creates a rank of 0.
    std::map<AX_ELEMENT*, AX_ELEMENT*> parent_;
    std::map<AX_ELEMENT*, uint64_t> rank_;
};

std::vector<AX_ELEMENT*> ReadStack(AX_ELEMENT* annotation)
{
    if (annotation == nullptr)
        return {};
    KernelBlock<_AX_ATTRIBUTE*> stack;
    int32_t count = 0;
    int32_t found = 0;
    if (q3_GetAnnStack(AsAnnotation(annotation), &stack.items, &count, &found) != 0 || found == 0 || count <= 0 ||
        stack.items == nullptr)
        return {};
    // The handles are copied out because the kernel's array is released on return.
    std::vector<AX_ELEMENT*> list;
    list.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        list.push_back(reinterpret_cast<AX_ELEMENT*>(stack.items[i]));
    return list;
}

}  // namespace

// The reference itself must not be null, as its tag is read first. A null result means that
// nothing is named; an id of the wrong length throws.
AX_ELEMENT* GetAnnotationFromRef(const AnnotationRef* reference)
{
    const VuqId* id = nullptr;
    switch (reference->annotation_type()) {
    case Annotation_Datum: id = reference->annotation_as_Datum(); break;
    case Annotation_Dimension: id = reference->annotation_as_Dimension(); break;
    case Annotation_Note: id = reference->annotation_as_Note(); break;
    case Annotation_Roughness: id = reference->annotation_as_Roughness(); break;
    // This member is a table of its own and not a VuqId, so its id cannot go through VuqIdBytes;
    // its row plays no part in the lookup.
    case Annotation_GeometricTolerance: {
        const GeometricToleranceRef* tolerance = reference->annotation_as_GeometricTolerance();
        if (tolerance == nullptr)
            return nullptr;
        // The same id rule as a `VuqId`'s bytes.
        const auto* bytes = tolerance->id();
        if (bytes == nullptr || bytes->size() != 16)
            throw MethodError("invalid arguments");
        return GetAttributeFromVuqId(bytes->data());
    }
    default: return nullptr;
    }
    if (id == nullptr)
        return nullptr;
    return GetAttributeFromVuqId(VuqIdBytes(id));
}

flatbuffers::Offset<GeometricToleranceRef> BuildGeometricToleranceRef(flatbuffers::FlatBufferBuilder& builder,
                                                                      ByteVector id, int row)
{
    // The row is stored in 8 bits, so only -128 to 127 survive the cast.
    return CreateGeometricToleranceRef(builder, id, static_cast<int8_t>(row));
}

flatbuffers::Offset<AnnotationRef> MakeAnnotationRef(flatbuffers::FlatBufferBuilder& builder, AX_ELEMENT* annotation)
{
    const std::vector<uint8_t> id = GetAttributeVuqId(annotation);
    int type = 0;
    int found = 0;
    // An annotation whose type cannot be read gets type 0, which no case below takes, so the
    // reference is written without a member.
    if (annotation == nullptr || q3_GetAnnType(annotation, &type, &found) != 0 || found == 0)
        type = 0;
    Annotation tag = Annotation_NONE;
    switch (type) {
    case 101: tag = Annotation_Datum; break;
    case 105: tag = Annotation_Dimension; break;
    case 104: tag = Annotation_GeometricTolerance; break;
    case 100: tag = Annotation_Note; break;
    case 103: tag = Annotation_Roughness; break;
    default: break;
    }
    if (tag == Annotation_NONE)
        return CreateAnnotationRef(builder);
    const auto bytes = builder.CreateVector(id);
    // Tag and member table must agree, because GetAnnotationFromRef picks the accessor by the tag.
    // The geometric tolerance has its own table, here with row 0; the other four tags share the
    // VuqId form.
    const flatbuffers::Offset<void> member = tag == Annotation_GeometricTolerance
                                                 ? BuildGeometricToleranceRef(builder, bytes, 0).Union()
                                                 : CreateVuqId(builder, bytes).Union();
    return CreateAnnotationRef(builder, tag, member);
}

void GetAnnotationName::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    // The cast spells out the getter's signature, which settles the template argument whatever
    // overloads there are. A missing name comes out as an empty string.
    const std::string name = ReadKernelText(
        static_cast<int (*)(_AX_ATTRIBUTE*, char**, int32_t*, int32_t*)>(q3_GetAnnFeatureName),
        AsAnnotation(ReferenceOf(data)));
    builder.Finish(CreateNameResult(builder, builder.CreateString(name)));
}

void GetAnnotationLocation::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const AnnotationRef* reference = flatbuffers::GetRoot<AnnotationArgs>(data)->annotation();
    AX_ELEMENT* annotation = GetAnnotationFromRef(reference);
    AX_ELEMENT* element = annotation;
    // A dimension is placed where its value is.
    if (reference->annotation_type() == Annotation_Dimension) {
        element = GetDimensionValueRecord(annotation);
        if (element == nullptr)
            throw MethodError("failed to get detail values in dimension");
    }
    std::array<double, 3> xyz{};
    int found = 0;
    // Without the test of found, the zeros that xyz starts with would go out as a location at the
    // origin.
    if (element == nullptr || q3_GetAnnXYZ(element, xyz.data(), &found) != 0 || found == 0)
        throw MethodError("failed to get location of input annotation");
    const Vec3 location(xyz[0], xyz[1], xyz[2]);
    builder.Finish(CreateLocationResult(builder, &location));
}

void GetAnnotationReferencePlane::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* annotation = ReferenceOf(data);
    AX_ELEMENT* plane = nullptr;
    int found = 0;
    if (annotation == nullptr || q3_GetAnnRefPlane(annotation, &plane, &found) != 0 || plane == nullptr ||
        found == 0) {
        // No plane is an answer without fields, not an error as in GetAnnotationLocation.
        builder.Finish(CreateReferencePlaneResult(builder));
        return;
    }
    using Getter = int (*)(AX_ELEMENT*, double*, int*);
    // The return code and ok are both needed, as a getter can succeed and still find nothing.
    const auto read = [plane](Getter getter, std::array<double, 3>& value) {
        int ok = 0;
        return getter(plane, value.data(), &ok) == 0 && ok != 0;
    };
    std::array<double, 3> origin{};
    std::array<double, 3> u{};
    std::array<double, 3> v{};
    const bool hasOrigin = read(q3_GetRefPlaneOrigin, origin);
    double tolerances[3] = {0.0, 0.0, 0.0};
    (void)ax_GetTol(tolerances);
    const double tolerance = tolerances[1];
    // A direction too short to normalise keeps its own length.
    const bool hasU = read(q3_GetRefPlaneU, u);
    // Normalised in place; whether that works does not change hasU, so a short direction is still
    // sent.
    if (hasU)
        (void)hxVecUnt(tolerance, u.data(), u.data());
    const bool hasV = read(q3_GetRefPlaneV, v);
    if (hasV)
        (void)hxVecUnt(tolerance, v.data(), v.data());
    const Vec3 o(origin[0], origin[1], origin[2]);
    const Vec3 uAxis(u[0], u[1], u[2]);
    const Vec3 vAxis(v[0], v[1], v[2]);
    // A null pointer leaves its field out, so a plane with an origin and a U but no V gives two
    // fields, and the missing V is not taken for a zero vector.
    builder.Finish(CreateReferencePlaneResult(builder, hasOrigin ? &o : nullptr, hasU ? &uAxis : nullptr,
                                              hasV ? &vAxis : nullptr));
}

void GetAnnotationRelatedElements::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    AX_ELEMENT* annotation = ReferenceOf(data);
    std::vector<std::vector<uint8_t>> faces;
    std::vector<std::vector<uint8_t>> edges;
    KernelBlock<AX_ELEMENT*> elements;
    int32_t count = 0;
    int32_t found = 0;
    if (annotation != nullptr &&
        q3_GetAnnAllRelElem(AsAnnotation(annotation), &elements.items, &count, &found) == 0 && found != 0 &&
        elements.items != nullptr) {
        for (int32_t i = 0; i < count; ++i) {
            char type = 0;
            // Null entries and elements of unreadable type are passed over. Types other than face
            // and edge are dropped below, so a face, a vertex and an edge give one face and one
            // edge.
            if (elements.items[i] == nullptr || ax_GetElementType(elements.items[i], &type) != 0)
                continue;
            if (type == AX_TYPE_FACE)
                faces.push_back(GetFaceVuqId(elements.items[i]));
            else if (type == AX_TYPE_EDGE)
                edges.push_back(GetEdgeVuqId(elements.items[i]));
        }
    }
    const auto faceVector = BuildIdVector(builder, faces);
    const auto edgeVector = BuildIdVector(builder, edges);
    builder.Finish(CreateRelatedElementsResult(builder, faceVector, edgeVector));
}

// Stacking is followed through intermediate annotations: with A, B and C as candidates, A stacked
// with B and B with C, a request for A returns both B and C even when A's own stack lacks C. The
// target's stack is read only if the target is itself a candidate.
void GetAnnotationAssociatedAnnotations::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const auto* args = flatbuffers::GetRoot<AssociatedAnnotationsArgs>(data);
    AX_ELEMENT* target = GetAnnotationFromRef(args->annotation());
    // The set drops repeated candidates and folds those that name nothing into one null. The
    // answer follows the set's iteration order, not that of the request.
    std::unordered_set<AX_ELEMENT*> candidates(args->candidates()->size());
    for (const AnnotationRef* entry : *args->candidates())
        candidates.insert(GetAnnotationFromRef(entry));
    StackForest forest;
    for (AX_ELEMENT* candidate : candidates)
        for (AX_ELEMENT* stacked : ReadStack(candidate))
            forest.Join(candidate, stacked);
    std::vector<flatbuffers::Offset<AnnotationRef>> list;
    for (AX_ELEMENT* candidate : candidates) {
        if (candidate == target || candidate == nullptr)
            continue;
        // A target that was never joined is alone under its own root, so the list stays empty.
        if (forest.Find(candidate) == forest.Find(target))
            list.push_back(MakeAnnotationRef(builder, candidate));
    }
    const auto vector = builder.CreateVector(list);
    builder.Finish(CreateAnnotationListResult(builder, vector));
}

}  // namespace pmi
}  // namespace brisel
