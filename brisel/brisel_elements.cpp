// The edges, faces, vertices, coordinate systems, datum planes and feature
// groups of one component whose names match a filter.
#include "brisel/brisel_core.h"

#include "brisel/brisel_arrays.h"
#include "brisel/brisel_filter.h"
#include "brisel/brisel_ids.h"
#include "brisel/brisel_readers.h"

#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/heal_helper/ax_GetAllNote.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_element/qox3_interface/q3_CastElement.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/ax_ListAccess.h"

#include "nurbs/ac/ac_surface.h"

#include "brisel_tree_generated.h"

#include <stdexcept>

namespace brisel {
namespace core {
namespace {

using IdOffsets = std::vector<flatbuffers::Offset<VuqId>>;

// What every list of this file reads first: the filter, then the component
// the id names (null when none) and the argument's kind.
struct ListArgs {
    // The filter is compiled in the initialiser list, which reads args, so args must stay declared
    // before filter: members are built in declaration order. A pattern that does not compile
    // throws here, before the component is looked up, so a bad filter fails the query even when
    // the id names nothing.
    explicit ListArgs(const uint8_t* data)
        : args(flatbuffers::GetRoot<ComponentFilterArgs>(data)), filter(CompileNameFilter(args->name_filter()))
    {
        // Kind comes from the argument and not from the component found, so it is set even when
        // the lookup gives null. The argument must hold a component table, because kind() is read
        // straight through it.
        component = ComponentFromTable(args->component());
        kind = args->component()->kind();
    }
    // An assembly's own geometry lies in the part split from it.
    mox::KxmComponent* Walked() const
    {
        // A null component stays null and is handed on to the body walk as it is. The split part
        // is looked up for an assembly alone; other kinds are walked directly.
        if (component != nullptr && kind == ComponentKind_Assembly)
            return FindSplitPartComponent(component);
        return component;
    }
    // Copies the component id as the caller sent it. Records built for an assembly therefore name
    // that assembly, even when their geometry was found in its split part.
    std::vector<uint8_t> Reference() const
    {
        const auto* id = args->component()->id();
        return std::vector<uint8_t>(id->begin(), id->end());
    }

    const ComponentFilterArgs* args;
    NameFilter filter;
    mox::KxmComponent* component = nullptr;
    ComponentKind kind = ComponentKind_Part;
};

// Ids of these kinds are the header's UUID, which a null entry lacks.
bool NullElement(AX_ELEMENT* element)
{
    // The function either throws or returns false, so a test such as !NullElement(x) && ... goes
    // on to its second half or ends the whole query. Callers that would rather skip a null entry
    // compare with nullptr instead, as the edge, face and axis loops do.
    if (element == nullptr)
        throw std::runtime_error("null element");
    return false;
}

// An element without a name is matched as the empty string. The filter must cover the whole name,
// so ".*" accepts a nameless element while "A.*" rejects it; with no filter given, it is accepted.
bool NameMatches(const NameFilter& filter, const std::optional<std::string>& name)
{
    return MatchesNameFilter(filter, name.value_or(std::string()));
}

// The byte vector is finished before the table that points to it, since FlatBuffers does not allow
// one object to be started inside another. The offsets gathered in ids are valid in this builder
// alone.
void AppendId(flatbuffers::FlatBufferBuilder& builder, IdOffsets& ids, const std::vector<uint8_t>& bytes)
{
    const auto vector = builder.CreateVector(bytes);
    ids.push_back(CreateVuqId(builder, vector));
}

// Closes the buffer, so it must come last and once per query. With no ids it still writes a vector
// of length zero, and the caller gets an empty list rather than a missing field.
void FinishIds(flatbuffers::FlatBufferBuilder& builder, const IdOffsets& ids)
{
    const auto vector = builder.CreateVector(ids);
    builder.Finish(CreateIdListResult(builder, vector));
}

// Gathers the volumes of all bodies into one vector. A body whose volumes cannot be read adds
// nothing and does not stop the others. The element pointers are copied out because the list goes
// out of scope with each pass.
std::vector<AX_ELEMENT*> GetComponentVolumes(mox::KxmComponent* component)
{
    std::vector<AX_ELEMENT*> volumes;
    for (AX_ELEMENT* body : GetComponentBrepBodies(component)) {
        AxList<AX_ELEMENT*> list;
        if (ax_GetAllVolume(body, &list.count, &list.items) == 0)
            volumes.insert(volumes.end(), list.items, list.items + list.size());
    }
    return volumes;
}

// The generated Create functions take these structs by pointer, so callers keep the result in a
// named local until the call is made.
Vec3 ToVec3(const double value[3])
{
    return Vec3(value[0], value[1], value[2]);
}

// The plane of an isolated trimmed surface once its analytic form is
// recognised; false when it is no plane.
bool ReadDatumPlane(AX_ELEMENT* surface, double origin[3], double normal[3])
{
    // The checks form a chain: fetch the surface's geometry, attach an analytic form to it, ask
    // for the type, then fetch the form itself. Any step that fails gives false, and origin and
    // normal are written at the very end.
    NF_SURFACE* geometry = nullptr;
    if (ax_GetTSurGeometryPtr(surface, &geometry) != 0 || geometry == nullptr)
        return false;
    // The result of the tolerance call is ignored, so the zeros are there to give the recognition
    // defined values if nothing is written.
    double tolerances[3] = {0.0, 0.0, 0.0};
    (void)ax_GetTol(tolerances);
    if (gm_AttachAnalyticSurface(tolerances, geometry) != 0)
        return false;
    // The type must be checked before the analytic pointer is used: it arrives as void* and is
    // cast to NF_PLANE below, which is valid for a plane alone.
    int type = -1;
    if (ac_GetNbfType(geometry, &type) != 0 || type != NF_TYPE_PLANE)
        return false;
    void* plane = nullptr;
    if (ac_GetNbfAnalytic(geometry, &plane) != 0 || plane == nullptr)
        return false;
    (void)ac_GetPlaneOrigin(static_cast<const NF_PLANE*>(plane), origin);
    (void)ac_GetPlaneVecN(static_cast<const NF_PLANE*>(plane), normal);
    return true;
}

using SystemOffsets = std::vector<flatbuffers::Offset<CoordinateSystem>>;

// Each axis of the list whose name matches and whose data can be read.
void AppendAxes(const AxList<AX_ELEMENT*>& axes, const ListArgs& list, const std::vector<uint8_t>& reference,
                flatbuffers::FlatBufferBuilder& builder, SystemOffsets& systems)
{
    // The name is tested before the geometry is read, so axes that the filter rejects cost no data
    // call. An axis whose data call fails is left out instead of being reported with zero vectors.
    for (int i = 0; i < axes.size(); ++i) {
        AX_ELEMENT* axis = axes.items[i];
        if (axis == nullptr || !NameMatches(list.filter, ReadAxisName(axis)))
            continue;
        double origin[3] = {0.0, 0.0, 0.0};
        double x[3] = {0.0, 0.0, 0.0};
        double y[3] = {0.0, 0.0, 0.0};
        double z[3] = {0.0, 0.0, 0.0};
        if (ax_GetAxisData(axis, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, origin, x, y,
                           z) != 0)
            continue;
        // Both byte vectors are written before CreateCoordinateSystem starts its table. The
        // structs are passed by address and copied into the table, so locals of this pass are
        // enough.
        const auto id = builder.CreateVector(GetAttributeVuqId(axis));
        const auto component = builder.CreateVector(reference);
        const Vec3 o = ToVec3(origin);
        const Vec3 vx = ToVec3(x);
        const Vec3 vy = ToVec3(y);
        const Vec3 vz = ToVec3(z);
        systems.push_back(CreateCoordinateSystem(builder, id, &o, &vx, &vy, &vz, component));
    }
}

}  // namespace

// Walks the bodies of the component, or of an assembly's split part, and writes one id for each
// edge that passes the checks. A body whose edges cannot be read adds none.
void GetComponentEdges::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const ListArgs list(data);
    IdOffsets ids;
    for (AX_ELEMENT* body : GetComponentBrepBodies(list.Walked())) {
        // The handles are copied into a vector and the inner block ends the list's life before the
        // edges are examined, so the loop below does not depend on it.
        std::vector<AX_ELEMENT*> edges;
        {
            AxList<AX_ELEMENT*> found;
            if (ax_GetAllEdgeInBody(body, &found.count, &found.items) == 0)
                edges.assign(found.items, found.items + found.size());
        }
        for (AX_ELEMENT* edge : edges) {
            // Three cases drop an edge: a null handle, a degeneracy test that fails, and a curve
            // reported as degenerate. The null test stands first because the others need the
            // handle.
            int degenerate = 0;
            if (edge == nullptr || ax_IsEdgeDegenCurve(edge, &degenerate) != 0 || degenerate != 0)
                continue;
            if (NameMatches(list.filter, ReadEdgeName(edge)))
                AppendId(builder, ids, GetEdgeVuqId(edge));
        }
    }
    FinishIds(builder, ids);
}

// Faces are reached through volumes and not straight from the body, so a body that yields no
// volumes contributes no faces.
void GetComponentFaces::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const ListArgs list(data);
    IdOffsets ids;
    for (AX_ELEMENT* volume : GetComponentVolumes(list.Walked())) {
        AxList<AX_ELEMENT*> faces;
        if (ax_CollectAllFaceInVolume(volume, &faces.count, &faces.items) != 0)
            continue;
        for (int i = 0; i < faces.size(); ++i)
            if (faces.items[i] != nullptr && NameMatches(list.filter, ReadFaceName(faces.items[i])))
                AppendId(builder, ids, GetFaceVuqId(faces.items[i]));
    }
    FinishIds(builder, ids);
}

// Unlike the edge and face lists, a null vertex entry throws through NullElement and no list is
// returned.
void GetComponentVertices::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const ListArgs list(data);
    IdOffsets ids;
    for (AX_ELEMENT* body : GetComponentBrepBodies(list.Walked())) {
        AxList<AX_ELEMENT*> vertices;
        if (ax_GetAllVertexInBody(body, &vertices.count, &vertices.items) != 0)
            continue;
        for (int i = 0; i < vertices.size(); ++i)
            if (!NullElement(vertices.items[i]) && NameMatches(list.filter, ReadVertexName(vertices.items[i])))
                AppendId(builder, ids, GetElementVuqId(vertices.items[i]));
    }
    FinishIds(builder, ids);
}

// Looks at the isolated surfaces of each body. A surface with a matching name is still left out
// when ReadDatumPlane finds that it is no plane.
void GetComponentDatumPlanes::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const ListArgs list(data);
    const std::vector<uint8_t> reference = list.Reference();
    std::vector<flatbuffers::Offset<DatumPlane>> planes;
    for (AX_ELEMENT* body : GetComponentBrepBodies(list.Walked())) {
        AxList<AX_ELEMENT*> surfaces;
        if (ax_GetAllIsoTSur(body, &surfaces.count, &surfaces.items) != 0)
            continue;
        for (int i = 0; i < surfaces.size(); ++i) {
            AX_ELEMENT* surface = surfaces.items[i];
            // The name comes first: recognising the form changes the surface.
            if (NullElement(surface) || !NameMatches(list.filter, ReadDatumPlaneName(surface)))
                continue;
            // The arrays start at zero because ReadDatumPlane ignores the results of the calls
            // that fill them.
            double origin[3] = {0.0, 0.0, 0.0};
            double normal[3] = {0.0, 0.0, 0.0};
            if (!ReadDatumPlane(surface, origin, normal))
                continue;
            const auto id = builder.CreateVector(GetElementVuqId(surface));
            const auto component = builder.CreateVector(reference);
            const Vec3 o = ToVec3(origin);
            const Vec3 n = ToVec3(normal);
            planes.push_back(CreateDatumPlane(builder, id, &o, &n, component));
        }
    }
    const auto vector = builder.CreateVector(planes);
    builder.Finish(CreateDatumPlaneListResult(builder, vector));
}

// Walked() is not used here, since an assembly's own trees are searched first and the split part
// is a fallback.
void GetComponentCoordinateSystems::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const ListArgs list(data);
    const std::vector<uint8_t> reference = list.Reference();
    SystemOffsets systems;
    mox::KxmComponent* component = list.component;
    if (component != nullptr && list.kind == ComponentKind_Assembly) {
        MogList<mox::KxmOccTree*> trees;
        // A failed call sets the count to zero, so the loop is skipped and the query goes on to
        // the fallback.
        if (q3_GetComponentAllOccTree(component, &trees.count, &trees.items) != 0)
            trees.count = 0;
        for (int i = 0; i < trees.size(); ++i) {
            mox::KxmElementOwner* owner = q3_CastOccTreeToElementOwner(trees.items[i]);
            if (owner == nullptr)
                continue;
            AxList<AX_ELEMENT*> axes;
            if (q3_GetAllAxisInOwner(owner, &axes.count, &axes.items) == 0)
                AppendAxes(axes, list, reference, builder, systems);
        }
        // Without axes of its own trees the assembly answers those of its split part.
        if (systems.empty())
            component = FindSplitPartComponent(component);
    }
    for (AX_ELEMENT* body : GetComponentBrepBodies(component)) {
        AxList<AX_ELEMENT*> axes;
        if (ax_GetAllAxisInBody(body, &axes.count, &axes.items) == 0)
            AppendAxes(axes, list, reference, builder, systems);
    }
    const auto vector = builder.CreateVector(systems);
    builder.Finish(CreateCoordinateSystemListResult(builder, vector));
}

void GetComponentFeatureGroups::Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder)
{
    const ListArgs list(data);
    const std::vector<uint8_t> reference = list.Reference();
    std::vector<flatbuffers::Offset<FeatureGroup>> groups;
    // Any kind other than a part, or an id that names nothing, goes straight to the end and gives
    // an empty list.
    if (list.component != nullptr && list.kind == ComponentKind_Part) {
        MogList<mox::KxmCompRep*> representations;
        if (q3_GetComponentAllCompRep(list.component, &representations.count, &representations.items) != 0)
            representations.count = 0;
        for (int i = 0; i < representations.size(); ++i) {
            mox::KxmElementOwner* owner = q3_CastCompRepToElementOwner(representations.items[i]);
            if (owner == nullptr)
                continue;
            AxList<AX_ELEMENT*> found;
            // Top groups alone are listed; nested ones are reached by passing a group to
            // GetFeatureGroupChildGroups. An owner whose groups cannot be read is passed over.
            if (q3_GetAllTopFeatureGroup(owner, &found.count, &found.items) != 0)
                continue;
            for (int j = 0; j < found.size(); ++j) {
                AX_ELEMENT* group = found.items[j];
                if (group == nullptr || !NameMatches(list.filter, ReadFeatureGroupName(group)))
                    continue;
                // The group's own id and the caller's component id go into the record together, so
                // later queries on the group can find its component again.
                const auto id = builder.CreateVector(GetAttributeVuqId(group));
                const auto component = builder.CreateVector(reference);
                groups.push_back(CreateFeatureGroup(builder, id, component));
            }
        }
    }
    const auto vector = builder.CreateVector(groups);
    builder.Finish(CreateFeatureGroupListResult(builder, vector));
}

}  // namespace core
}  // namespace brisel
