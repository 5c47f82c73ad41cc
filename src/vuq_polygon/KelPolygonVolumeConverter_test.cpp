// Polygon volumes converted between the default and the mesh form: faces'
// display values as polygon attributes and back, absent values staying
// absent, equal values merging into one face.
#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include "vuq_element/BrepBodyTestSupport.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuException.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using mox::KxmSmartPtr;

class PolygonVolumeConverterTest : public axtest::BrepBodyFixture {
protected:
    // A square with a square hole (vertices 1 to 8) and a triangle, in two
    // faces of their own.
    KxmSmartPtr<mox::KxmPolygonVolume> SquareWithHole()
    {
        m_pzRep = mox::MogCreateObject<mox::KxmCompRep>(Family());
        m_pzRep->SetCompRepTypeName("PolygonRep");
        m_pzComponent = m_pzSession->GetModel()->CreateComponent(kPartComponent);
        m_pzComponent->GetComponentScope()->AddRepresentation(m_pzRep);
        KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = mox::MogCreatePolygonVolume(m_pzRep);
        mox::KxmDefaultPolygonSet* pzSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
        for (const auto& p : std::vector<mox::KxmPolygonSetPoint>{
                 {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}, {5, 0, 0}})
            pzSet->AddVertex(p);
        const int64_t aiOuter[] = {1, 2, 3, 4}, aiHole[] = {5, 6, 7, 8}, aiTriangle[] = {2, 9, 3};
        pzSet->AddPolygon(4, aiOuter, nullptr, nullptr);
        pzSet->AddInnerLoopToLastPolygon(4, aiHole, nullptr, nullptr);
        pzSet->AddPolygon(3, aiTriangle, nullptr, nullptr);
        pzSet->AddPolygonGroup(std::vector<int64_t>{1});
        pzSet->AddPolygonGroup(std::vector<int64_t>{2});
        m_pzFirst = pzVolume->CreateFace(1);
        m_pzSecond = pzVolume->CreateFace(2);
        return pzVolume;
    }
    void TearDown() override
    {
        m_pzFirst = m_pzSecond = nullptr;
        m_pzRep = nullptr;
        m_pzComponent = nullptr;
        BrepBodyFixture::TearDown();
    }
    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    KxmSmartPtr<mox::KxmComponent> m_pzComponent;
    KxmSmartPtr<mox::KxmPolygonFace> m_pzFirst, m_pzSecond;
};

TEST_F(PolygonVolumeConverterTest, LoopsPositionsAndAttributes)
{
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = SquareWithHole();
    m_pzFirst->SetIntegerProperty("$Layer", 7);
    m_pzFirst->SetIntegerProperty("$Pick", 1);
    ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(KxmSmartPtr<mox::KxmElement>(m_pzFirst.Get()), 5, 20));
    vuq::KelPolygonVolumeConverter().ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume);

    const mox::KxmMeshNPolygonSet* pzMesh = pzVolume->GetMeshNPolygonSet();
    ASSERT_NE(nullptr, pzMesh);
    EXPECT_EQ(0u, pzVolume->GetFaceCount());
    ASSERT_EQ(9, pzMesh->GetVertexCount());
    ASSERT_EQ(2, pzMesh->GetPolygonCount());
    const mox::KxmMeshNPolygon& zSquare = pzMesh->GetPolygonArray()[0];
    ASSERT_EQ(2, zSquare.nLoop);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), std::vector<int32_t>(zSquare.pLoop[0].aiVertex, zSquare.pLoop[0].aiVertex + 4));
    EXPECT_EQ((std::vector<int32_t>{4, 5, 6, 7}), std::vector<int32_t>(zSquare.pLoop[1].aiVertex, zSquare.pLoop[1].aiVertex + 4));
    EXPECT_EQ(7, zSquare.aiAttr[0]);
    EXPECT_EQ(-1, zSquare.aiAttr[1]) << "no display: absent, not 0";
    EXPECT_EQ(1, zSquare.aiAttr[2]);
    EXPECT_EQ(20, zSquare.aiAttr[3]);
    EXPECT_EQ(100 + 100 * 10201 + 100 * 101, zSquare.aiAttr[4]);
    const mox::KxmMeshNPolygon& zTriangle = pzMesh->GetPolygonArray()[1];
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(-1, zTriangle.aiAttr[a]) << a;

    vuq::KelPolygonVolumeConverter().ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume);
    ASSERT_NE(nullptr, pzVolume->GetDefaultPolygonSet());
    const std::vector<KxmSmartPtr<mox::KxmPolygonFace>> vpzFace = pzVolume->CollectFaces();
    ASSERT_EQ(2u, vpzFace.size());
    int iPlain = 0, iColoured = 0;
    for (const auto& pzFace : vpzFace) {
        int32_t iLayer = -5;
        if (pzFace->GetIntegerProperty("$Layer", &iLayer)) {
            EXPECT_EQ(7, iLayer);
            int iColor = -1, iTransparency = -1;
            ASSERT_EQ(0, ax_GetQox2ColorIdAndTransparencyFromMoxElement(KxmSmartPtr<mox::KxmElement>(pzFace.Get()),
                                                                         &iColor, &iTransparency));
            EXPECT_EQ(20, iTransparency);
            ++iColoured;
        } else {
            int32_t i = 0;
            EXPECT_FALSE(pzFace->GetIntegerProperty("$Display", &i));
            EXPECT_FALSE(pzFace->GetIntegerProperty("$Pick", &i));
            ++iPlain;
        }
    }
    EXPECT_EQ(1, iPlain);
    EXPECT_EQ(1, iColoured);
}

TEST_F(PolygonVolumeConverterTest, EqualValuesMergeAndWrongKindsAreRefused)
{
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = SquareWithHole();
    for (const auto& pz : {m_pzFirst, m_pzSecond})
        pz->SetIntegerProperty("$Layer", 3);
    vuq::KelPolygonVolumeConverter zConverter;
    QrvErrorLogScope log;
    EXPECT_THROW(zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume), KxuException);
    EXPECT_NE(nullptr, pzVolume->GetDefaultPolygonSet()) << "left as it was";
    zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume);
    EXPECT_THROW(zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume), KxuException);
    zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume);
    EXPECT_EQ(1u, pzVolume->GetFaceCount()) << "one key, one face";
    EXPECT_THROW(zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(KxmSmartPtr<mox::KxmPolygonVolume>()),
                 KxuException);
}

} // namespace
