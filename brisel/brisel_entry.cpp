// Identity and method registry of the query plug-in.
#include "brisel/brisel_core.h"
#include "brisel/brisel_pmi.h"
#include "zyqmod/zyqmod_module.h"
#include "zyqmod/zyqmod_pending.h"

#include "brisel_common_generated.h"
#include "brisel_pmi_generated.h"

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
    {"GetDatumLabel", Args::Built},
    {"GetDatumPlaneAttribute", Args::Unwritten},
    {"GetDatumPlaneName", Args::Unwritten},
    {"GetDatums", Args::Built},
    {"GetDimensionAppendedText", Args::Built},
    {"GetDimensionTolerance", Args::Built},
    {"GetDimensionType", Args::Built},
    {"GetDimensionValue", Args::Built},
    {"GetDimensions", Args::Built},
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
    {"GetTopComponents", Args::None},
    {"GetVertexAttribute", Args::Element},
    {"GetVertexColor", Args::Element},
    {"GetVertexComponent", Args::Element},
    {"GetVertexName", Args::Element},
    {"GetVertexVisibility", Args::Element},
    {"IsDimensionBasicOrTed", Args::Built},
    {"IsDimensionReference", Args::Built},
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
