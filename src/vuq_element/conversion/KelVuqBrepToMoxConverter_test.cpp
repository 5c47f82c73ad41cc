/*
 * Checks the converter on two kinds of model. The first fixture builds two cube bodies and three
 * relations around one attribute, then looks up which of them survive each entry point. A null
 * comp rep is tested with the same fixture. The polygon test needs no bodies: it fills a fresh
 * representation with a given mix of volumes for each table row and inspects what is left.
 */
#include "vuq_element/conversion/KelVuqBrepToMoxConverter.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmGenericRUHList.h"

#include "vuq_polygon/PolygonVolumeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using mox::KxmElement;
using mox::KxmSmartPtr;

// An attribute of the first cube's comp rep related, as master, to a face
// of its own cube and to a face of a second cube, and, as slave, to that
// second face too.
class PrepareBeforeSaveTest : public axtest::BrepBodyFixture {
protected:
    // The base fixture must be set up first, as the bodies are made with it. The assertions are
    // fatal, so a relation that could not be created stops the test before its body runs and
    // cannot pass for one that was cut.
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzOwn = NewBody();
        axtest::BrepBodyBuilder zOwn(m_pzOwn);
        m_zOwn = axtest::AddCube(zOwn);
        m_pzOther = NewBody();
        axtest::BrepBodyBuilder zOther(m_pzOther);
        m_zOther = axtest::AddCube(zOther);
        m_pzAttribute = CompRepOf(m_pzOwn)->CreateAttribute();
        ASSERT_FALSE(m_pzAttribute.IsNull());
        // One code serves all three relations, and Related searches with it later, so it is kept
        // in a member.
        m_iCode = m_pzAttribute->PrepareGruhMeaningCode("$RelElem");
        ASSERT_NE(nullptr, m_pzAttribute->AddGruhPair(Face(m_zOwn), m_iCode, 0, false));
        ASSERT_NE(nullptr, m_pzAttribute->AddGruhPair(Face(m_zOther), m_iCode, 0, false));
        // Here the face is the master and the attribute the slave, which is the only relation that
        // the converter's second, slave-side collection can find.
        ASSERT_NE(nullptr, Face(m_zOther)->AddGruhPair(KxmSmartPtr<KxmElement>(m_pzAttribute.Get()), m_iCode, 0,
                                                       false));
    }

    // The attribute goes before the session that its family lives in.
    void TearDown() override
    {
        m_pzAttribute = KxmSmartPtr<mox::KxmAttribute>();
        axtest::BrepBodyFixture::TearDown();
    }

    static KxmSmartPtr<KxmElement> Face(const axtest::BrepHandles& z)
    {
        return axtest::BrepObjectOf<KxmElement>(z.vFace[0]);
    }

    // Direction matters: only the master's list is searched. A master without a list has no
    // relations, so the answer is false and not a failure.
    bool Related(const KxmSmartPtr<KxmElement>& pzMaster, const KxmSmartPtr<KxmElement>& pzSlave) const
    {
        mox::KxmGenericRUHList* pList = pzMaster->GetGenericRUHListPointer();
        return pList != nullptr && pList->FindMasterRelation(pzSlave, m_iCode) != nullptr;
    }

    _AX_BODY* m_pzOwn = nullptr;
    _AX_BODY* m_pzOther = nullptr;
    axtest::BrepHandles m_zOwn, m_zOther;
    KxmSmartPtr<mox::KxmAttribute> m_pzAttribute;
    int32_t m_iCode = 0;
};

TEST_F(PrepareBeforeSaveTest, RelationsOutOfTheCompRepAreCutOnlyBeforeSerializing)
{
    const KxmSmartPtr<KxmElement> pzAttribute(m_pzAttribute.Get());
    struct Case {
        const char* acName;
        bool bBeforeSerialize;
        bool bForeignKept;
    };
    // The order of the rows matters, because both run on the same bodies. The move leaves the
    // relations alone, so the second row still finds them to cut; the other way round, the move
    // row would find the foreign ones already gone.
    const Case azCase[] = {{"before a move", false, true}, {"before serializing", true, false}};
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        vuq::KelVuqBrepToMoxConverter zConverter;
        if (z.bBeforeSerialize)
            zConverter.AdaptCompRepToMoxBeforeSerialize(CompRepOf(m_pzOwn));
        else
            zConverter.AdaptCompRepToMoxBeforeMoveModel(CompRepOf(m_pzOwn));
        // The relation inside the comp rep must survive both calls, which shows that the cut is
        // selective.
        EXPECT_TRUE(Related(pzAttribute, Face(m_zOwn)));
        EXPECT_EQ(z.bForeignKept, Related(pzAttribute, Face(m_zOther)));
        EXPECT_EQ(z.bForeignKept, Related(Face(m_zOther), pzAttribute));
    }
}

TEST_F(PrepareBeforeSaveTest, ANullCompRepIsRefused)
{
    // The exception is raised in AdaptCompRep and has to pass through the guard of the public
    // entry point to arrive here.
    vuq::KelVuqBrepToMoxConverter zConverter;
    EXPECT_THROW(zConverter.AdaptCompRepToMoxBeforeSerialize(KxmSmartPtr<mox::KxmCompRep>()), KxuException);
}

// Before a store the polygon volumes of a representation end in default
// sets: one mesh-set volume converted in place, any other mix combined.
TEST(PrepareBeforeSavePolygonTest, VolumesEndInOneDefaultSetOrKeepTheirOwn)
{
    // Both kinds of volume use these three points, but count them differently: the mesh triangle
    // names its corners 0, 1, 2 and the default set names them 1, 2, 3.
    const std::vector<mox::KxmPolygonSetPoint> vPoint = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const polytest::MeshPolygon zTriangle{{{0, 1, 2}}, {-1, -1, -1, 0, -1}};
    struct Case {
        const char* acName;
        int nDefault, nMesh;
        size_t nVolumesAfter;
        bool bSameFirst; // the first volume is still the one that was there
    } const az[] = {
        {"one mesh set, converted in place", 0, 1, 1, true},
        {"one default set, kept", 1, 0, 1, true},
        {"two mesh sets, combined", 0, 2, 1, false},
        {"a mesh and a default set, combined", 1, 1, 1, false},
        {"nothing", 0, 0, 0, true},
    };
    for (const Case& c : az) {
        SCOPED_TRACE(c.acName);
        // A new model for each row keeps the volumes of one case from being counted in the next.
        polytest::PolygonRepModel zModel;
        for (int i = 0; i < c.nDefault; ++i)
            polytest::AddDefaultVolume(zModel.Rep(), vPoint, {{{1, 2, 3}}}, {{1}}, {});
        for (int i = 0; i < c.nMesh; ++i)
            polytest::AddMeshVolume(zModel.Rep(), vPoint, {zTriangle});
        // These raw pointers are only compared by address afterwards. They must not be
        // dereferenced once the converter has run, as combining may have replaced the volumes.
        const std::vector<mox::KxmPolygonVolume*> vBefore = zModel.Volumes();
        vuq::KelVuqBrepToMoxConverter zConverter;
        // The move entry point is enough here, since the polygon stage comes before the flag is
        // looked at.
        zConverter.AdaptCompRepToMoxBeforeMoveModel(zModel.Rep());
        const std::vector<mox::KxmPolygonVolume*> vAfter = zModel.Volumes();
        ASSERT_EQ(c.nVolumesAfter, vAfter.size());
        for (mox::KxmPolygonVolume* p : vAfter)
            EXPECT_EQ(mox::KxmPolygonVolume::DEFAULT_TYPE, p->GetPolygonSetType());
        // In the row with no volumes both vectors are empty and front() would be undefined, so
        // bSameFirst is not looked at there.
        if (!vAfter.empty()) {
            EXPECT_EQ(c.bSameFirst, vAfter.front() == vBefore.front());
        }
    }
}

} // namespace
