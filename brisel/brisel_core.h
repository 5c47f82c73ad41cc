// The query methods that are built, each registered under its class name.
#ifndef BRISEL_CORE_H
#define BRISEL_CORE_H

#include "brisel/brisel_method.h"

#include "zyqmod/zyqmod_verify.h"

namespace brisel {

// Declares one class for each query, all built on two bases that differ in how they check the
// argument buffer. MethodOf verifies the buffer against one argument table, while
// MethodWithoutArguments accepts anything; the derived classes add only Invoke, which writes its
// answer into the builder. The argument tables are just declared here, so the sources that read
// them include the generated headers themselves.
struct ComponentArgs;
struct ComponentFilterArgs;
struct ElementArgs;
struct NameFilterArgs;
struct CoordinateSystemArgs;
struct DatumPlaneArgs;
struct FeatureGroupArgs;
struct FeatureGroupFilterArgs;

// The Verify every method of one argument table runs.
template <class Root>
class MethodOf : public Method {
public:
    // Has to succeed before Invoke runs: the Invoke bodies read the buffer through GetRoot and
    // follow its fields without checking them again. A buffer that does not match Root ends in a
    // MethodError, not in a return value.
    void Verify(const uint8_t* data, size_t size) override
    {
        if (!zyqmod::VerifyArguments<Root>(data, size))
            throw MethodError("invalid arguments");
    }
};

// Methods without arguments accept every buffer.
class MethodWithoutArguments : public Method {
public:
    // Nothing about the buffer is established here, so an Invoke under this base must not read
    // data.
    void Verify(const uint8_t*, size_t) override {}
};

namespace core {

// Each use declares a final class whose Invoke must be defined in exactly one source file. The
// semicolon comes from the place of use. A base with a comma in its template arguments would be
// split by the preprocessor into a third macro argument.
#define BRISEL_METHOD(name, base)                                                  \
    class name final : public base {                                               \
    public:                                                                        \
        void Invoke(const uint8_t* data, flatbuffers::FlatBufferBuilder& builder) override; \
    }

// Bodies share ElementArgs with faces, edges and vertices, so Verify cannot notice an id of the
// wrong kind; that is left to the lookup inside Invoke.
BRISEL_METHOD(GetBodyAttribute, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyColor, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyComponent, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyName, MethodOf<ElementArgs>);
BRISEL_METHOD(GetBodyVisibility, MethodOf<ElementArgs>);
BRISEL_METHOD(GetCadType, MethodWithoutArguments);
BRISEL_METHOD(GetComponentAsTopComponent, MethodOf<ComponentArgs>);
BRISEL_METHOD(GetComponentAttribute, MethodOf<ComponentArgs>);
// Queries for the bodies, children and elements of a component take the filter table, while its
// own properties need only ComponentArgs.
BRISEL_METHOD(GetComponentBodies, MethodOf<ComponentFilterArgs>);

// The component tree.
BRISEL_METHOD(GetComponents, MethodOf<NameFilterArgs>);
BRISEL_METHOD(GetComponentChildComponents, MethodOf<ComponentFilterArgs>);
BRISEL_METHOD(GetComponentParentComponent, MethodOf<ComponentArgs>);
// Unlike GetComponents, which takes a name filter, this one has no arguments at all.
BRISEL_METHOD(GetTopComponents, MethodWithoutArguments);

// The elements of one component.
BRISEL_METHOD(GetComponentEdges, MethodOf<ComponentFilterArgs>);
BRISEL_METHOD(GetComponentFaces, MethodOf<ComponentFilterArgs>);
BRISEL_METHOD(GetComponentVertices, MethodOf<ComponentFilterArgs>);
BRISEL_METHOD(GetComponentCoordinateSystems, MethodOf<ComponentFilterArgs>);
BRISEL_METHOD(GetComponentDatumPlanes, MethodOf<ComponentFilterArgs>);
BRISEL_METHOD(GetComponentFeatureGroups, MethodOf<ComponentFilterArgs>);

// Properties of one component.
BRISEL_METHOD(GetComponentColor, MethodOf<ComponentArgs>);
BRISEL_METHOD(GetComponentMaterialName, MethodOf<ComponentArgs>);
BRISEL_METHOD(GetComponentNativeFileName, MethodOf<ComponentArgs>);
BRISEL_METHOD(GetComponentVisibility, MethodOf<ComponentArgs>);

// Feature groups.
BRISEL_METHOD(GetFeatureGroupAttribute, MethodOf<FeatureGroupArgs>);
// The same split as for components: the contents of a group take the filter table, its own
// attributes, name and component the plain one.
BRISEL_METHOD(GetFeatureGroupBodies, MethodOf<FeatureGroupFilterArgs>);
BRISEL_METHOD(GetFeatureGroupChildGroups, MethodOf<FeatureGroupFilterArgs>);
BRISEL_METHOD(GetFeatureGroupComponent, MethodOf<FeatureGroupArgs>);
BRISEL_METHOD(GetFeatureGroupEdges, MethodOf<FeatureGroupFilterArgs>);
BRISEL_METHOD(GetFeatureGroupFaces, MethodOf<FeatureGroupFilterArgs>);
BRISEL_METHOD(GetFeatureGroupName, MethodOf<FeatureGroupArgs>);
BRISEL_METHOD(GetFeatureGroupVertices, MethodOf<FeatureGroupFilterArgs>);

// Faces, edges and vertices.
BRISEL_METHOD(GetEdgeAttribute, MethodOf<ElementArgs>);
BRISEL_METHOD(GetEdgeColor, MethodOf<ElementArgs>);
BRISEL_METHOD(GetEdgeComponent, MethodOf<ElementArgs>);
BRISEL_METHOD(GetEdgeName, MethodOf<ElementArgs>);
BRISEL_METHOD(GetFaceAttribute, MethodOf<ElementArgs>);
BRISEL_METHOD(GetFaceColor, MethodOf<ElementArgs>);
BRISEL_METHOD(GetFaceComponent, MethodOf<ElementArgs>);
BRISEL_METHOD(GetFaceName, MethodOf<ElementArgs>);
BRISEL_METHOD(GetVertexAttribute, MethodOf<ElementArgs>);
BRISEL_METHOD(GetVertexColor, MethodOf<ElementArgs>);
BRISEL_METHOD(GetVertexComponent, MethodOf<ElementArgs>);
BRISEL_METHOD(GetVertexName, MethodOf<ElementArgs>);
// Of faces, edges and vertices only the vertex has a visibility query.
BRISEL_METHOD(GetVertexVisibility, MethodOf<ElementArgs>);

// Coordinate systems and datum planes.
BRISEL_METHOD(GetCoordinateSystemComponent, MethodOf<CoordinateSystemArgs>);
BRISEL_METHOD(GetCoordinateSystemName, MethodOf<CoordinateSystemArgs>);
BRISEL_METHOD(GetDatumPlaneAttribute, MethodOf<DatumPlaneArgs>);
BRISEL_METHOD(GetDatumPlaneName, MethodOf<DatumPlaneArgs>);

#undef BRISEL_METHOD

}  // namespace core
}  // namespace brisel

#endif
