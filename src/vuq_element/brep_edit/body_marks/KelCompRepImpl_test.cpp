// Moving everything of one B-rep comp rep into another: the legacy
// elements and attributes of the body, the scope's other elements, the
// attributes and the aliases; unloaded comp reps go back to their files.
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_access/model_data/KelElementCast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;
using vuq::KelCompRepImpl;

namespace {

// Bodies here are cubes made by the base fixture; the helpers look at what a comp rep holds
// besides its B-rep elements, which BodyCounts and VertexPoints cover.
class MoveAllContentsTest : public KernelBodyFixture {
protected:
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one. On failure the pointer comes back as the call left it.
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    // Multi-points serve as the child elements that are not B-rep elements, the ones the move
    // carries over one by one.
    static int MultiPointCount(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        int n = 0;
        for (const KxmSmartPtr<mox::KxmCompRepChildElement>& pz :
             pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
            if (!pz.IsNull() && pz->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmMultiPoint)))
                ++n;
        return n;
    }
    // Copied into a vector so that the tests can ask for its size and index it.
    static std::vector<KxmSmartPtr<mox::KxmAttribute>> Attributes(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        std::vector<KxmSmartPtr<mox::KxmAttribute>> v;
        for (const KxmSmartPtr<mox::KxmAttribute>& pz : pzRep->OnGetChildScope()->GetAttributeList())
            v.push_back(pz);
        return v;
    }
    static uint64_t AliasCount(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        return pzRep->OnGetChildScope()->GetAliasList().GetSize();
    }
};

// Gives the source one of each kind of content, a body, an attribute, a multi-point and an alias,
// and checks after the move that each has left the source and arrived in the target.
TEST_F(MoveAllContentsTest, EverythingOfTheSourceEndsInTheTarget)
{
    BrepHandles zCube;
    _AX_BODY* pzFrom = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    // Unit cubes three apart share no vertex, so the joined body must show all 16 points of the
    // two.
    _AX_BODY* pzTo = NewCubeBody({3, 0, 0});
    const KxmSmartPtr<KxmCompRep> pzFromRep = RepOf(pzFrom), pzToRep = RepOf(pzTo);
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, pzFrom, &pzAttr));
    const double adPoint[3] = {1, 1, 1};
    mox::MogCreateMultiPoint(pzFromRep)->AddPoint(adPoint);
    // Asking the vertex for its alias is what puts an alias into the source; the target has none
    // of its own.
    ASSERT_FALSE(BrepObjectOf<mox::KxmBrepVertex>(zCube.vVertex[0])->PrepareElementAlias().IsNull());
    // Read before the move, since afterwards the source has no vertices left to compare with.
    const auto vFrom = VertexPoints(pzFrom), vTo = VertexPoints(pzTo);

    QrvErrorLogScope zLog;
    KelCompRepImpl::MoveAllContentsOfCompRep(pzFromRep, pzToRep);
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();

    EXPECT_EQ(BodyCounts(pzFrom), (std::array<int, 7>{}));
    // Each number is twice that of a single cube, for example 2 x 8 = 16 vertices and 2 x 12 = 24
    // edges: nothing is lost and nothing is merged.
    EXPECT_EQ(BodyCounts(pzTo), (std::array<int, 7>{16, 24, 12, 12, 12, 2, 2}));
    EXPECT_TRUE(CheckClosedShell(pzTo));
    std::vector<std::array<double, 3>> vBoth = vFrom;
    vBoth.insert(vBoth.end(), vTo.begin(), vTo.end());
    // The vectors are compared place by place, so the expected points are sorted; the order in
    // which the elements joined the body plays no part.
    std::sort(vBoth.begin(), vBoth.end());
    EXPECT_EQ(VertexPoints(pzTo), vBoth);
    EXPECT_EQ(0, MultiPointCount(pzFromRep));
    EXPECT_EQ(1, MultiPointCount(pzToRep));
    EXPECT_TRUE(Attributes(pzFromRep).empty());
    ASSERT_EQ(1u, Attributes(pzToRep).size());
    // Compares handles, not values: the attribute itself moved and was not replaced by a copy.
    EXPECT_EQ(vuq::KelElementCast::GetQox2Attribute(Attributes(pzToRep)[0]), pzAttr);
    EXPECT_EQ(0u, AliasCount(pzFromRep));
    EXPECT_EQ(1u, AliasCount(pzToRep));
}

// An unloaded source is loaded for the move and unloaded again, now by the
// kernel's own temporary file: loaded back it is empty; the target stays
// loaded with both cubes.
TEST_F(MoveAllContentsTest, AnUnloadedSourceIsUnloadedAgainAndEmpty)
{
    _AX_BODY* pzFrom = NewCubeBody({0, 0, 5});
    _AX_BODY* pzTo = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzFromRep = RepOf(pzFrom), pzToRep = RepOf(pzTo);
    // Unloads through the test's own cube data, whose counters tell below which way later loads
    // and saves went.
    UnloadCubes(pzFrom);
    ASSERT_EQ(1, TstCubeData::s_nSave);

    QrvErrorLogScope zLog;
    KelCompRepImpl::MoveAllContentsOfCompRep(pzFromRep, pzToRep);
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    EXPECT_FALSE(pzFromRep->IsLoadedInVuq());
    EXPECT_EQ(1, TstCubeData::s_nLoad);
    // Still the one save made by UnloadCubes. The unloading after the move did not go through the
    // test's data, although the loading did.
    EXPECT_EQ(1, TstCubeData::s_nSave);
    ASSERT_NE(nullptr, pzFromRep->GetUnloadedBrepDataForVuqInternalUse());
    EXPECT_TRUE(pzToRep->IsLoadedInVuq());
    // The moved cube is listed second although the bodies were made in the other order; the
    // target's cube stood at the origin, the source's at z = 5.
    EXPECT_EQ((std::vector<BrepCube>{{{0, 0, 0}, 1.0}, {{0, 0, 5}, 1.0}}), CubesOf(pzTo));
    EXPECT_TRUE(CheckClosedShell(pzTo));

    // Loaded by hand, because the body's contents can be counted only when they are back in
    // memory.
    pzFromRep->LoadTemporaryFile(nullptr);
    EXPECT_EQ(BodyCounts(pzFrom), (std::array<int, 7>{}));
}

// The mirrored case: only the target was unloaded, so only the target is unloaded afterwards and
// the source stays loaded, though empty.
TEST_F(MoveAllContentsTest, AnUnloadedTargetIsUnloadedAgainWithBothCubes)
{
    _AX_BODY* pzFrom = NewCubeBody({0, 0, 5});
    _AX_BODY* pzTo = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzFromRep = RepOf(pzFrom), pzToRep = RepOf(pzTo);
    UnloadCubes(pzTo);
    QrvErrorLogScope zLog;
    KelCompRepImpl::MoveAllContentsOfCompRep(pzFromRep, pzToRep);
    EXPECT_TRUE(pzFromRep->IsLoadedInVuq());
    EXPECT_FALSE(pzToRep->IsLoadedInVuq());
    ASSERT_NE(nullptr, pzToRep->GetUnloadedBrepDataForVuqInternalUse());
    // The log scope is still open here, so the check after this line covers the loading back as
    // well as the move.
    pzToRep->LoadTemporaryFile(nullptr);
    EXPECT_EQ(0, QrvErrorLogScope::Count()) << ErrorStackText();
    EXPECT_EQ((std::vector<BrepCube>{{{0, 0, 0}, 1.0}, {{0, 0, 5}, 1.0}}), CubesOf(pzTo));
    EXPECT_TRUE(CheckClosedShell(pzTo));
}

// A move that fails after loading still unloads what it loaded.
TEST_F(MoveAllContentsTest, AFailedMoveUnloadsWhatItLoaded)
{
    _AX_BODY* pzFrom = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzFromRep = RepOf(pzFrom);
    UnloadCubes(pzFrom);
    // A B-rep comp rep without body.
    const KxmSmartPtr<KxmCompRep> pzToRep = mox::MogCreateObject<KxmCompRep>(Family());
    // The type name gets it past the check of the types, so the move fails only at the missing
    // body, by which time the source is loaded.
    pzToRep->SetCompRepTypeName("brep");
    {
        QrvErrorLogScope zLog;
        EXPECT_THROW(KelCompRepImpl::MoveAllContentsOfCompRep(pzFromRep, pzToRep), KxuException);
        EXPECT_TRUE(zLog.Has(nullptr, "pzBodyFrom != 0 && pzBodyTo != 0"));
    }
    // The exception left the move before Finish(), so it was the guard's destructor that unloaded
    // the source.
    EXPECT_FALSE(pzFromRep->IsLoadedInVuq());
    EXPECT_EQ(1, TstCubeData::s_nLoad);
    pzFromRep->LoadTemporaryFile(nullptr);
    // The failure came before any element was moved, so the source comes back with its full cube.
    EXPECT_EQ(BodyCounts(pzFrom), CubeCounts()) << "the data still hold the cube";
}

// These refusals come before any loading or moving, so the one real body must be unchanged at the
// end.
TEST_F(MoveAllContentsTest, MissingCompRepsAndAPolygonTargetOfABrepAreRefused)
{
    _AX_BODY* pzFrom = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzFromRep = RepOf(pzFrom);
    const KxmSmartPtr<KxmCompRep> pzPolygon = mox::MogCreateObject<KxmCompRep>(Family());
    pzPolygon->SetCompRepTypeName("PolygonRep");
    // Each row gives the two arguments and the assertion text that has to appear in the log; a
    // nullptr becomes a null smart pointer.
    const struct {
        const char* acCase;
        KxmSmartPtr<KxmCompRep> pzFrom, pzTo;
        const char* acText;
    } azCase[] = {
        {"no source", nullptr, pzFromRep, "! pzFromRep.IsNull()"},
        {"no target", pzFromRep, nullptr, "! pzToRep.IsNull()"},
        {"polygon target", pzFromRep, pzPolygon, "pzToRep->GetCompRepType() == KelCompRep::BREP_TYPE"},
    };
    for (const auto& zCase : azCase) {
        // A new scope for each row, so that a message logged by an earlier row cannot satisfy this
        // one.
        QrvErrorLogScope zLog;
        EXPECT_THROW(KelCompRepImpl::MoveAllContentsOfCompRep(zCase.pzFrom, zCase.pzTo), KxuException)
            << zCase.acCase;
        EXPECT_TRUE(zLog.Has(nullptr, zCase.acText)) << zCase.acCase << ErrorStackText();
        EXPECT_TRUE(zLog.HasName("KelCompRepImpl::MoveAllContentsOfCompRep")) << zCase.acCase;
    }
    EXPECT_EQ(BodyCounts(pzFrom), CubeCounts());
}

} // namespace
