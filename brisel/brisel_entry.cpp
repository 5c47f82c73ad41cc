// Identity and method registry of the query plug-in.
#include "brisel/brisel_core.h"
#include "zyqmod/zyqmod_module.h"
#include "zyqmod/zyqmod_pending.h"

#include "brisel_common_generated.h"

namespace zyqmod {

const char kModuleName[] = "brisel";
const char kModuleVersion[] = "1.0.1";

}  // namespace zyqmod

namespace brisel {
namespace {

// The argument table each method verifies.
enum class Args { Built, None, Element, Component, ComponentFilter, Unwritten };

struct Entry {
    const char* name;
    Args args;
};

// Queries not built yet answer "not available".
constexpr Entry kMethods[] = {
    {"GetAnnotationAssociatedAnnotations", Args::Unwritten},
    {"GetAnnotationGraphic", Args::Unwritten},
    {"GetAnnotationLocation", Args::Unwritten},
    {"GetAnnotationName", Args::Unwritten},
    {"GetAnnotationReferencePlane", Args::Unwritten},
    {"GetAnnotationRelatedElements", Args::Unwritten},
    {"GetBodyAttribute", Args::Built},
    {"GetBodyColor", Args::Built},
    {"GetBodyComponent", Args::Built},
    {"GetBodyName", Args::Built},
    {"GetBodyVisibility", Args::Built},
    {"GetCadType", Args::Built},
    {"GetComponentAsTopComponent", Args::Built},
    {"GetComponentAttribute", Args::Built},
    {"GetComponentBodies", Args::Built},
    {"GetComponentChildComponents", Args::ComponentFilter},
    {"GetComponentColor", Args::Component},
    {"GetComponentCoordinateSystems", Args::ComponentFilter},
    {"GetComponentDatumPlanes", Args::ComponentFilter},
    {"GetComponentEdges", Args::ComponentFilter},
    {"GetComponentFaces", Args::ComponentFilter},
    {"GetComponentFeatureGroups", Args::ComponentFilter},
    {"GetComponentMaterialName", Args::Component},
    {"GetComponentNativeFileName", Args::Component},
    {"GetComponentParentComponent", Args::Component},
    {"GetComponentVertices", Args::ComponentFilter},
    {"GetComponentVisibility", Args::Component},
    {"GetComponents", Args::Unwritten},
    {"GetCoordinateSystemComponent", Args::Unwritten},
    {"GetCoordinateSystemName", Args::Unwritten},
    {"GetDatumLabel", Args::Element},
    {"GetDatumPlaneAttribute", Args::Unwritten},
    {"GetDatumPlaneName", Args::Unwritten},
    {"GetDatums", Args::None},
    {"GetDimensionAppendedText", Args::Element},
    {"GetDimensionTolerance", Args::Element},
    {"GetDimensionType", Args::Element},
    {"GetDimensionValue", Args::Element},
    {"GetDimensions", Args::None},
    {"GetEdgeAttribute", Args::Element},
    {"GetEdgeColor", Args::Element},
    {"GetEdgeComponent", Args::Element},
    {"GetEdgeName", Args::Element},
    {"GetFaceAttribute", Args::Element},
    {"GetFaceColor", Args::Element},
    {"GetFaceComponent", Args::Element},
    {"GetFaceName", Args::Element},
    {"GetFeatureGroupAttribute", Args::Unwritten},
    {"GetFeatureGroupBodies", Args::Unwritten},
    {"GetFeatureGroupChildGroups", Args::Unwritten},
    {"GetFeatureGroupComponent", Args::Unwritten},
    {"GetFeatureGroupEdges", Args::Unwritten},
    {"GetFeatureGroupFaces", Args::Unwritten},
    {"GetFeatureGroupName", Args::Unwritten},
    {"GetFeatureGroupVertices", Args::Unwritten},
    {"GetGeometricToleranceAppendedText", Args::Unwritten},
    {"GetGeometricToleranceCompositeFrames", Args::Unwritten},
    {"GetGeometricToleranceDatumReferenceFrame", Args::Unwritten},
    {"GetGeometricTolerancePrefix", Args::Unwritten},
    {"GetGeometricToleranceSuffix", Args::Unwritten},
    {"GetGeometricToleranceType", Args::Unwritten},
    {"GetGeometricToleranceValue", Args::Unwritten},
    {"GetGeometricTolerances", Args::None},
    {"GetNoteText", Args::Element},
    {"GetNotes", Args::None},
    {"GetRoughnessProcess", Args::Element},
    {"GetRoughnessRoughness", Args::Element},
    {"GetRoughnesses", Args::None},
    {"GetTopComponents", Args::None},
    {"GetVertexAttribute", Args::Element},
    {"GetVertexColor", Args::Element},
    {"GetVertexComponent", Args::Element},
    {"GetVertexName", Args::Element},
    {"GetVertexVisibility", Args::Element},
    {"IsDimensionBasicOrTed", Args::Element},
    {"IsDimensionReference", Args::Element},
};

template <class Root>
using Pending = zyqmod::PendingMethod<PluginTag, Root>;

class Handle final : public zyqmod::HandleOf<PluginTag> {
public:
    Handle()
    {
        Register<core::GetBodyAttribute>("GetBodyAttribute");
        Register<core::GetBodyColor>("GetBodyColor");
        Register<core::GetBodyComponent>("GetBodyComponent");
        Register<core::GetBodyName>("GetBodyName");
        Register<core::GetBodyVisibility>("GetBodyVisibility");
        Register<core::GetCadType>("GetCadType");
        Register<core::GetComponentAsTopComponent>("GetComponentAsTopComponent");
        Register<core::GetComponentAttribute>("GetComponentAttribute");
        Register<core::GetComponentBodies>("GetComponentBodies");
        for (const Entry& e : kMethods) {
            switch (e.args) {
            case Args::Built: break;
            case Args::None: Register<Pending<zyqmod::NoArguments>>(e.name); break;
            case Args::Element: Register<Pending<ElementArgs>>(e.name); break;
            case Args::Component: Register<Pending<ComponentArgs>>(e.name); break;
            case Args::ComponentFilter: Register<Pending<ComponentFilterArgs>>(e.name); break;
            case Args::Unwritten: Register<Pending<zyqmod::UnwrittenTable>>(e.name); break;
            }
        }
    }
};

}  // namespace
}  // namespace brisel

std::unique_ptr<zyqmod::v1::Handle> zyqmod::CreateModuleHandle()
{
    return std::make_unique<brisel::Handle>();
}
