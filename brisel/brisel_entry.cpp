// Identity and method registry of the query plug-in.
#include "brisel/brisel_core.h"
#include "brisel/brisel_pmi.h"
#include "zyqmod/zyqmod_module.h"
#include "zyqmod/zyqmod_pending.h"

#include "brisel_tree_generated.h"
#include "brisel_common_generated.h"
#include "brisel_pmi_generated.h"

namespace zyqmod {

// These two are defined in zyqmod and not in brisel, the namespace of everything else the plug-in
// defines here. A const array at namespace scope is private to its source file unless an earlier
// declaration makes it extern, so such a declaration must be seen before this point.
const char kModuleName[] = "brisel";
const char kModuleVersion[] = "1.0.1";

}  // namespace zyqmod

namespace brisel {
namespace {

// The argument table each method verifies.
enum class Args { Built, None, Element, Component, ComponentFilter, Unwritten };

// One row pairs a method's public name with the table its request is checked against. Built means
// that the Handle constructor registers a real class under that name; the other values make the
// constructor's loop register a placeholder instead.
struct Entry {
    // The pointer refers to a string literal, which lives as long as the program, so rows can be
    // copied or kept without owning the text.
    const char* name;
    Args args;
};

// Queries not built yet answer "not available".
constexpr Entry kMethods[] = {
    {"GetAnnotationAssociatedAnnotations", Args::Built},
    {"GetAnnotationGraphic", Args::Built},
    {"GetAnnotationLocation", Args::Built},
    {"GetAnnotationName", Args::Built},
    {"GetAnnotationReferencePlane", Args::Built},
    {"GetAnnotationRelatedElements", Args::Built},
    {"GetBodyAttribute", Args::Built},
    {"GetBodyColor", Args::Built},
    {"GetBodyComponent", Args::Built},
    {"GetBodyName", Args::Built},
    {"GetBodyVisibility", Args::Built},
    {"GetCadType", Args::Built},
    {"GetComponentAsTopComponent", Args::Built},
    {"GetComponentAttribute", Args::Built},
    {"GetComponentBodies", Args::Built},
    {"GetComponentChildComponents", Args::Built},
    {"GetComponentColor", Args::Built},
    {"GetComponentCoordinateSystems", Args::Built},
    {"GetComponentDatumPlanes", Args::Built},
    {"GetComponentEdges", Args::Built},
    {"GetComponentFaces", Args::Built},
    {"GetComponentFeatureGroups", Args::Built},
    {"GetComponentMaterialName", Args::Built},
    {"GetComponentNativeFileName", Args::Built},
    {"GetComponentParentComponent", Args::Built},
    {"GetComponentVertices", Args::Built},
    {"GetComponentVisibility", Args::Built},
    {"GetComponents", Args::Built},
    {"GetCoordinateSystemComponent", Args::Built},
    {"GetCoordinateSystemName", Args::Built},
    {"GetDatumLabel", Args::Built},
    {"GetDatumPlaneAttribute", Args::Built},
    {"GetDatumPlaneName", Args::Built},
    {"GetDatums", Args::Built},
    {"GetDimensionAppendedText", Args::Built},
    {"GetDimensionTolerance", Args::Built},
    {"GetDimensionType", Args::Built},
    {"GetDimensionValue", Args::Built},
    {"GetDimensions", Args::Built},
    {"GetEdgeAttribute", Args::Built},
    {"GetEdgeColor", Args::Built},
    {"GetEdgeComponent", Args::Built},
    {"GetEdgeName", Args::Built},
    {"GetFaceAttribute", Args::Built},
    {"GetFaceColor", Args::Built},
    {"GetFaceComponent", Args::Built},
    {"GetFaceName", Args::Built},
    {"GetFeatureGroupAttribute", Args::Built},
    {"GetFeatureGroupBodies", Args::Built},
    {"GetFeatureGroupChildGroups", Args::Built},
    {"GetFeatureGroupComponent", Args::Built},
    {"GetFeatureGroupEdges", Args::Built},
    {"GetFeatureGroupFaces", Args::Built},
    {"GetFeatureGroupName", Args::Built},
    {"GetFeatureGroupVertices", Args::Built},
    {"GetGeometricToleranceAppendedText", Args::Built},
    {"GetGeometricToleranceCompositeFrames", Args::Built},
    {"GetGeometricToleranceDatumReferenceFrame", Args::Built},
    {"GetGeometricTolerancePrefix", Args::Built},
    {"GetGeometricToleranceSuffix", Args::Built},
    {"GetGeometricToleranceType", Args::Built},
    {"GetGeometricToleranceValue", Args::Built},
    {"GetGeometricTolerances", Args::Built},
    {"GetNoteText", Args::Built},
    {"GetNotes", Args::Built},
    {"GetRoughnessProcess", Args::Built},
    {"GetRoughnessRoughness", Args::Built},
    {"GetRoughnesses", Args::Built},
    {"GetTopComponents", Args::Built},
    {"GetVertexAttribute", Args::Built},
    {"GetVertexColor", Args::Built},
    {"GetVertexComponent", Args::Built},
    {"GetVertexName", Args::Built},
    {"GetVertexVisibility", Args::Built},
    {"IsDimensionBasicOrTed", Args::Built},
    {"IsDimensionReference", Args::Built},
};

// Fixes the plug-in tag so that a placeholder differs from the next by its root table alone. The
// name of the method is not part of the type; it is given when the placeholder is registered.
template <class Root>
using Pending = zyqmod::PendingMethod<PluginTag, Root>;

// The handle adds no state or methods of its own: its constructor fills the registry inherited
// from HandleOf. The base is a concrete type and not a template parameter, which is why Register
// can be called without this->.
class Handle final : public zyqmod::HandleOf<PluginTag> {
public:
    // Real methods are registered first, then the loop covers the rows of kMethods not marked
    // Built. To add a method, write its class, register it here and mark its row Built; a row left
    // at another value would register the same name a second time with a placeholder.
    Handle()
    {
        // The class and the string are independent arguments, so the compiler does not notice when
        // they disagree. A wrong string would put a working class under another method's name, so
        // both must be changed together.
        Register<core::GetComponents>("GetComponents");
        Register<core::GetComponentChildComponents>("GetComponentChildComponents");
        Register<core::GetComponentParentComponent>("GetComponentParentComponent");
        Register<core::GetTopComponents>("GetTopComponents");
        // The six calls from here to GetComponentFeatureGroups register the filtered lists, which
        // read ComponentFilterArgs. Edges, faces and vertices share one result type, a plain list
        // of ids.
        Register<core::GetComponentEdges>("GetComponentEdges");
        Register<core::GetComponentFaces>("GetComponentFaces");
        Register<core::GetComponentVertices>("GetComponentVertices");
        // This list and the next two answer with records of their own instead of bare ids. Each
        // record carries the id of the component the query was asked about.
        Register<core::GetComponentCoordinateSystems>("GetComponentCoordinateSystems");
        Register<core::GetComponentDatumPlanes>("GetComponentDatumPlanes");
        Register<core::GetComponentFeatureGroups>("GetComponentFeatureGroups");
        Register<core::GetComponentColor>("GetComponentColor");
        Register<core::GetComponentMaterialName>("GetComponentMaterialName");
        Register<core::GetComponentNativeFileName>("GetComponentNativeFileName");
        Register<core::GetComponentVisibility>("GetComponentVisibility");
        // The feature group queries read two kinds of request. Attribute, component and name take
        // the group alone, while the child groups and the four member lists also take a name
        // filter.
        Register<core::GetFeatureGroupAttribute>("GetFeatureGroupAttribute");
        Register<core::GetFeatureGroupBodies>("GetFeatureGroupBodies");
        Register<core::GetFeatureGroupChildGroups>("GetFeatureGroupChildGroups");
        Register<core::GetFeatureGroupComponent>("GetFeatureGroupComponent");
        Register<core::GetFeatureGroupEdges>("GetFeatureGroupEdges");
        Register<core::GetFeatureGroupFaces>("GetFeatureGroupFaces");
        Register<core::GetFeatureGroupName>("GetFeatureGroupName");
        Register<core::GetFeatureGroupVertices>("GetFeatureGroupVertices");
        // Edges, faces and vertices are each asked for attribute, color, component and name, under
        // names that differ by one word. Check the class and the string on the same line when
        // copying one of these blocks.
        Register<core::GetEdgeAttribute>("GetEdgeAttribute");
        Register<core::GetEdgeColor>("GetEdgeColor");
        Register<core::GetEdgeComponent>("GetEdgeComponent");
        Register<core::GetEdgeName>("GetEdgeName");
        Register<core::GetFaceAttribute>("GetFaceAttribute");
        Register<core::GetFaceColor>("GetFaceColor");
        Register<core::GetFaceComponent>("GetFaceComponent");
        Register<core::GetFaceName>("GetFaceName");
        Register<core::GetVertexAttribute>("GetVertexAttribute");
        Register<core::GetVertexColor>("GetVertexColor");
        Register<core::GetVertexComponent>("GetVertexComponent");
        Register<core::GetVertexName>("GetVertexName");
        // Visibility is offered for vertices, bodies and components, while edges and faces have no
        // such method in kMethods.
        Register<core::GetVertexVisibility>("GetVertexVisibility");
        // Coordinate systems have component and name queries here, and datum planes attribute and
        // name. The component of a datum plane is already part of the record that
        // GetComponentDatumPlanes returns.
        Register<core::GetCoordinateSystemComponent>("GetCoordinateSystemComponent");
        Register<core::GetCoordinateSystemName>("GetCoordinateSystemName");
        Register<core::GetDatumPlaneAttribute>("GetDatumPlaneAttribute");
        Register<core::GetDatumPlaneName>("GetDatumPlaneName");
        Register<core::GetBodyAttribute>("GetBodyAttribute");
        Register<core::GetBodyColor>("GetBodyColor");
        Register<core::GetBodyComponent>("GetBodyComponent");
        Register<core::GetBodyName>("GetBodyName");
        Register<core::GetBodyVisibility>("GetBodyVisibility");
        Register<core::GetCadType>("GetCadType");
        Register<core::GetComponentAsTopComponent>("GetComponentAsTopComponent");
        Register<core::GetComponentAttribute>("GetComponentAttribute");
        Register<core::GetComponentBodies>("GetComponentBodies");
        // From here on the classes come from the pmi namespace and its own header. They share the
        // registry with the core methods, so a name must be unique across both namespaces.
        Register<pmi::GetAnnotationAssociatedAnnotations>("GetAnnotationAssociatedAnnotations");
        Register<pmi::GetAnnotationGraphic>("GetAnnotationGraphic");
        Register<pmi::GetAnnotationLocation>("GetAnnotationLocation");
        Register<pmi::GetAnnotationName>("GetAnnotationName");
        Register<pmi::GetAnnotationReferencePlane>("GetAnnotationReferencePlane");
        Register<pmi::GetAnnotationRelatedElements>("GetAnnotationRelatedElements");
        Register<pmi::GetDatumLabel>("GetDatumLabel");
        Register<pmi::GetDatums>("GetDatums");
        Register<pmi::GetDimensionAppendedText>("GetDimensionAppendedText");
        Register<pmi::GetDimensionTolerance>("GetDimensionTolerance");
        Register<pmi::GetDimensionType>("GetDimensionType");
        Register<pmi::GetDimensionValue>("GetDimensionValue");
        Register<pmi::GetDimensions>("GetDimensions");
        Register<pmi::GetGeometricToleranceAppendedText>("GetGeometricToleranceAppendedText");
        Register<pmi::GetGeometricToleranceCompositeFrames>("GetGeometricToleranceCompositeFrames");
        Register<pmi::GetGeometricToleranceDatumReferenceFrame>("GetGeometricToleranceDatumReferenceFrame");
        Register<pmi::GetGeometricTolerancePrefix>("GetGeometricTolerancePrefix");
        Register<pmi::GetGeometricToleranceSuffix>("GetGeometricToleranceSuffix");
        Register<pmi::GetGeometricToleranceType>("GetGeometricToleranceType");
        Register<pmi::GetGeometricToleranceValue>("GetGeometricToleranceValue");
        Register<pmi::GetGeometricTolerances>("GetGeometricTolerances");
        Register<pmi::GetNoteText>("GetNoteText");
        Register<pmi::GetNotes>("GetNotes");
        Register<pmi::GetRoughnessProcess>("GetRoughnessProcess");
        Register<pmi::GetRoughnessRoughness>("GetRoughnessRoughness");
        Register<pmi::GetRoughnesses>("GetRoughnesses");
        Register<pmi::IsDimensionBasicOrTed>("IsDimensionBasicOrTed");
        Register<pmi::IsDimensionReference>("IsDimensionReference");
        // Turns each row not marked Built into a placeholder. Its argument type has to be picked
        // by a switch because a template argument must be known at compile time, while e.args is
        // read at run time.
        for (const Entry& e : kMethods) {
            switch (e.args) {
            // Nothing is left to do, as the class is already registered above. This break leaves
            // the switch and not the loop, so the next row is still handled.
            case Args::Built: break;
            case Args::None: Register<Pending<zyqmod::NoArguments>>(e.name); break;
            case Args::Element: Register<Pending<ElementArgs>>(e.name); break;
            case Args::Component: Register<Pending<ComponentArgs>>(e.name); break;
            // This is the table that the component lists read, so a placeholder checks a request
            // of the same shape. For example, a row with ComponentFilter would get
            // Pending<ComponentFilterArgs> under its own name.
            case Args::ComponentFilter: Register<Pending<ComponentFilterArgs>>(e.name); break;
            // The switch has no default, so a new value of Args without a case would silently
            // register nothing, though compilers can warn about the unhandled value.
            case Args::Unwritten: Register<Pending<zyqmod::UnwrittenTable>>(e.name); break;
            }
        }
    }
};

}  // namespace
}  // namespace brisel

// The qualified name defines a function that zyqmod has already declared, which is why it can
// stand outside both namespaces. Handle itself is invisible to other source files, so this is the
// way to obtain one.
std::unique_ptr<zyqmod::v1::Handle> zyqmod::CreateModuleHandle()
{
    // Each call constructs a new handle and repeats all registrations. Ownership passes to the
    // caller through a pointer to the base type.
    return std::make_unique<brisel::Handle>();
}
