// The query plug-in's shared readers and id operations on a body the kernel
// built in the current model, against the kernel's own accessors.
#include "brisel/brisel_ids.h"
#include "brisel/brisel_method.h"
#include "brisel/brisel_readers.h"

#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/qox3_interface/ax_GetBytesPersistId.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

class BriselReaders : public axtest::BrepCubeFixture {
protected:
    void SetUp() override
    {
        axtest::BrepCubeFixture::SetUp();
        mox::KxmSmartPtr<mox::KxmOccurrence> occurrence;
        ASSERT_EQ(0, ax_GetBodyQox3Occurrence(m_pzBody, &occurrence));
        occurrence_ = occurrence.Get();
        ASSERT_NE(nullptr, occurrence_);
        ASSERT_EQ(0, q3_GetOccurrenceOriginalComponent(occurrence_, &component_));
        ASSERT_NE(nullptr, component_);
    }

    std::string ThrownText(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(nothing thrown)";
    }

    mox::KxmOccurrence* occurrence_ = nullptr;
    mox::KxmComponent* component_ = nullptr;
};

TEST_F(BriselReaders, VertexAndDatumPlaneIdsAreHeaderUuids)
{
    AX_ELEMENT* vertex = m_zCube.vVertex[0];
    const std::vector<uint8_t> id = brisel::GetElementVuqId(vertex);
    ASSERT_EQ(16u, id.size());
    EXPECT_TRUE(std::equal(id.begin(), id.end(), ax_HeaderOfHandle(vertex)->GetHeaderEx()->GetPersistId()));
    EXPECT_EQ(vertex, brisel::GetVertexFromVuqId(id.data()));
    // The right UUID of the wrong kind, and an unknown one, are refused.
    EXPECT_EQ("invalid vuqid", ThrownText([&] { brisel::GetDatumPlaneFromVuqId(id.data()); }));
    const std::vector<uint8_t> tsur = brisel::GetElementVuqId(m_zCube.vTSur[0]);
    EXPECT_EQ(m_zCube.vTSur[0], brisel::GetDatumPlaneFromVuqId(tsur.data()));
    EXPECT_EQ("invalid vuqid", ThrownText([&] { brisel::GetVertexFromVuqId(tsur.data()); }));
    const uint8_t unknown[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ("invalid vuqid", ThrownText([&] { brisel::GetVertexFromVuqId(unknown); }));
    EXPECT_EQ("null element", ThrownText([] { brisel::GetElementVuqId(nullptr); }));
}

TEST_F(BriselReaders, ComponentReferenceCarriesTheRootOccurrence)
{
    EXPECT_EQ(occurrence_, brisel::GetComponentRootOccurrence(component_));
    const brisel::ComponentRef ref = brisel::MakeComponentRef(component_, nullptr);
    ASSERT_EQ(32u, ref.id.size());
    EXPECT_EQ(brisel::GetComponentVuqId(component_), std::vector<uint8_t>(ref.id.begin(), ref.id.begin() + 16));
    EXPECT_EQ(brisel::GetOccurrenceVuqId(occurrence_), std::vector<uint8_t>(ref.id.begin() + 16, ref.id.end()));
    EXPECT_EQ(component_, brisel::GetComponentFromVuqId(ref.id.data()));
    EXPECT_EQ(occurrence_, brisel::GetOccurrenceFromVuqId(ref.id.data() + 16));
    EXPECT_EQ("failed to get component type", ThrownText([] { brisel::MakeComponentRef(nullptr, nullptr); }));
}

TEST_F(BriselReaders, NamesArePresentEmptyOrAbsent)
{
    struct Case {
        const char* what;
        AX_ELEMENT* element;
        int (*set)(AX_ELEMENT*, const char*);
        std::optional<std::string> (*read)(AX_ELEMENT*);
    };
    const Case cases[] = {
        {"volume", m_zCube.vVolume[0], ax_SetVolName, brisel::ReadVolumeName},
        {"face", m_zCube.vFace[0], ax_SetFaceName, brisel::ReadFaceName},
        {"edge", m_zCube.vEdge[0], ax_SetEdgeNameProperty, brisel::ReadEdgeName},
        {"vertex", m_zCube.vVertex[0], ax_SetVertexNameProperty, brisel::ReadVertexName},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::nullopt, c.read(c.element)) << c.what;
        ASSERT_EQ(0, c.set(c.element, "Top rim")) << c.what;
        EXPECT_EQ(std::optional<std::string>("Top rim"), c.read(c.element)) << c.what;
        ASSERT_EQ(0, c.set(c.element, "")) << c.what;
        EXPECT_EQ(std::optional<std::string>(""), c.read(c.element)) << c.what;
    }
    EXPECT_EQ(std::nullopt, brisel::ReadFeatureGroupName(nullptr));
}

TEST_F(BriselReaders, ColoursOnTheByteScale)
{
    struct Case {
        int type;
        double r, g, b;
        std::array<double, 3> expected;
    };
    const Case cases[] = {
        {0, 1.0, 1.0, 1.0, {-1.0, -1.0, -1.0}},
        {2, 1.0, 1.0, 1.0, {-1.0, -1.0, -1.0}},
        {1, 1.0, 0.0, 0.0, {255.0, 0.0, 0.0}},
        {1, 0.5, 0.25, 1.0, {127.5, 63.75, 255.0}},
    };
    for (const Case& c : cases) {
        AX_MATERIAL_COLOR colour{};
        colour.nType = c.type;
        colour.adValue[0] = c.r;
        colour.adValue[1] = c.g;
        colour.adValue[2] = c.b;
        EXPECT_EQ(c.expected, brisel::MaterialColorToRgb255(colour)) << c.type;
    }
}

TEST_F(BriselReaders, OccurrencesAndComponentsOfTheModel)
{
    mox::KxmModelSession* session = nullptr;
    ASSERT_EQ(0, q3_GetModel(ax_GetModel(), &session));
    std::vector<mox::KxmOccurrence*> occurrences;
    brisel::CollectOccurrencesFromTree(session, occurrences);
    EXPECT_EQ(1, std::count(occurrences.begin(), occurrences.end(), occurrence_));
    EXPECT_TRUE(brisel::GetChildOccurrences(occurrence_).empty());
    const std::vector<mox::KxmComponent*> components = brisel::GetAllComponents();
    EXPECT_EQ(1, std::count(components.begin(), components.end(), component_));
    const std::vector<AX_ELEMENT*> bodies = brisel::GetComponentBrepBodies(component_);
    ASSERT_EQ(1u, bodies.size());
    EXPECT_EQ(static_cast<AX_ELEMENT*>(static_cast<AX_RECORD_HEAD*>(m_pzBody)), bodies[0]);
    EXPECT_TRUE(brisel::GetComponentBrepBodies(nullptr).empty());
    EXPECT_EQ(nullptr, brisel::FindSplitPartComponent(component_));
    // Shown in an assembly, the part's tree is the assembly root's one child;
    // the kernel does not count it as split off, so neither does the reader.
    mox::KxmSmartPtr<mox::KxmComponent> assembly = session->GetModel()->CreateComponent(2);
    mox::KxmSmartPtr<mox::KxmCompRep> rep = mox::MogCreateObject<mox::KxmCompRep>(Family());
    assembly->GetComponentScope()->AddRepresentation(rep);
    mox::KxmSmartPtr<mox::KxmOccTree> tree = assembly->CreateOccTree(rep);
    int count = 0;
    mox::KxmOccTree** trees = nullptr;
    ASSERT_EQ(0, q3_GetComponentAllOccTree(component_, &count, &trees));
    ASSERT_EQ(1, count);
    tree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(mox::KxmSmartPtr<mox::KxmOccTree>(trees[0]));
    MogFreeMemory(&trees);
    const std::vector<mox::KxmOccurrence*> children = brisel::GetChildOccurrences(tree->GetRootOccurrence().Get());
    ASSERT_EQ(1u, children.size());
    mox::KxmComponent* original = nullptr;
    ASSERT_EQ(0, q3_GetOccurrenceOriginalComponent(children[0], &original));
    EXPECT_EQ(component_, original);
    int split = -1;
    ASSERT_EQ(0, q3_IsComponentSplitFromAssembly(component_, &split, nullptr));
    EXPECT_EQ(split != 0 ? component_ : nullptr, brisel::FindSplitPartComponent(assembly.Get()));
    EXPECT_EQ(tree->GetRootOccurrence().Get(), brisel::GetComponentRootOccurrence(assembly.Get()));
    // The assembly has no B-rep of its own.
    EXPECT_TRUE(brisel::GetComponentBrepBodies(assembly.Get()).empty());

    // A plain cube carries no annotations.
    EXPECT_TRUE(brisel::CollectModelAnnotationsOfType(101).empty());
}

}  // namespace
