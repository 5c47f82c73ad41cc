// Elements moving between the comp reps of object-model parts, with their
// attributes, aliases and the references to them; new comp reps placed
// beside old ones in the occurrence trees.
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclCompRepChildElementRelocator.h"
#include "vuq_cleaner/model_cleanup/comp_rep_split/KclSiblingCompRepAttacher.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/qox3_interface/q3_ElementAlias.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;
using mox::KxmAttribute;
using mox::KxmCompRep;
using mox::KxmElement;
using mox::KxmSmartPtr;

class RelocatorTest : public Qox3AssemblyFixture {
protected:
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    static KxmSmartPtr<KxmElement> Elm(AX_ELEMENT* pz) { return vuq::KacElementCast::GetElementForAttrUse(pz, true); }
    // An attribute of the comp rep related to the elements under "$RelElem".
    static KxmSmartPtr<KxmAttribute> Attr(const KxmSmartPtr<KxmCompRep>& pzRep, int iType,
                                          const std::vector<AX_ELEMENT*>& vpz)
    {
        const KxmSmartPtr<KxmAttribute> pzAttr = pzRep->CreateAttribute();
        pzAttr->SetAttributeType(iType);
        pzAttr->SetTextProperty("Tag", std::to_string(iType).c_str());
        for (AX_ELEMENT* pz : vpz)
            pzAttr->InsertElementProperty("$RelElem", Elm(pz));
        return pzAttr;
    }
    static std::vector<KxmSmartPtr<KxmElement>> Related(const KxmSmartPtr<KxmAttribute>& pzAttr)
    {
        int32_t n = 0;
        std::vector<KxmSmartPtr<KxmElement>> v;
        pzAttr->GetElementPropertyAsElement("$RelElem", &n, &v);
        return v;
    }
    static std::vector<KxmSmartPtr<KxmAttribute>> AttributesOf(const KxmSmartPtr<KxmCompRep>& pzRep)
    {
        std::vector<KxmSmartPtr<KxmAttribute>> v;
        for (const KxmSmartPtr<KxmAttribute>& pz : pzRep->GetCompRepScope()->GetAttributeList())
            v.push_back(pz);
        return v;
    }
};

// Two cubes in one part; the second volume moves into an empty part. The
// attribute of the moving face goes whole, the one of a face of each is
// split, the one of the staying face stays; the moving face's alias is
// made anew in the destination and the reference to it follows.
TEST_F(RelocatorTest, VolumeMovesWithAttributesAndAliases)
{
    BrepHandles zA, zB;
    _AX_BODY* pzSrc = NewCubeBody({0, 0, 0}, 1.0, &zA);
    {
        BrepBodyBuilder zBuilder(pzSrc);
        zB = AddCube(zBuilder, {3, 0, 0}, 2.0);
    }
    _AX_BODY* pzDst = NewKernelBody();
    _AX_BODY* pzOther = NewCubeBody({9, 9, 9}, 1.0);
    const KxmSmartPtr<KxmCompRep> pzSrcRep = RepOf(pzSrc), pzDstRep = RepOf(pzDst), pzOtherRep = RepOf(pzOther);
    const auto vAllBefore = VertexPoints(pzSrc);

    const KxmSmartPtr<KxmAttribute> pzWhole = Attr(pzSrcRep, 1001, {zB.vFace[0]});
    const KxmSmartPtr<KxmAttribute> pzSplit = Attr(pzSrcRep, 1002, {zA.vFace[0], zB.vFace[1]});
    const KxmSmartPtr<KxmAttribute> pzStay = Attr(pzSrcRep, 1003, {zA.vFace[2]});
    // An attribute of attributes moves when all it relates to moves.
    const KxmSmartPtr<KxmAttribute> pzOfWhole = pzSrcRep->CreateAttribute();
    pzOfWhole->SetAttributeType(1004);
    pzOfWhole->InsertElementProperty("$RelElem", pzWhole);

    mox::KxmElementAlias* pzOldAlias = nullptr;
    ASSERT_EQ(0, q3_PrepareElementAlias(Elm(zB.vFace[3]).Get(), &pzOldAlias));
    mox::KxmImportedElementBase* pzRef = nullptr;
    ASSERT_EQ(0, q3_CreateElementReference(pzOtherRep.Get(), nullptr, pzOldAlias, &pzRef));
    ASSERT_NE(pzRef, nullptr);
    const KxmSmartPtr<mox::KxmImportedElementBase> pzKeepRef(pzRef);

    vuq::KclCompRepChildElementRelocator zRelocator(pzSrcRep, pzDstRep);
    zRelocator.AddQox2Element(zB.vVolume[0]);
    zRelocator.Relocate();

    EXPECT_EQ(CubeCounts(), BodyCounts(pzSrc));
    EXPECT_EQ(CubeCounts(), BodyCounts(pzDst));
    EXPECT_TRUE(CheckBodyTopology(pzSrc, true));
    EXPECT_TRUE(CheckBodyTopology(pzDst, true));
    auto vAllAfter = VertexPoints(pzSrc);
    const auto vDst = VertexPoints(pzDst);
    vAllAfter.insert(vAllAfter.end(), vDst.begin(), vDst.end());
    std::sort(vAllAfter.begin(), vAllAfter.end());
    EXPECT_EQ(vAllBefore, vAllAfter);
    EXPECT_EQ(1u, CubesOf(pzDst).size());
    EXPECT_EQ(3.0, CubesOf(pzDst)[0].o[0]);

    // Whole: owned by the destination now.
    const auto vSrcAttr = AttributesOf(pzSrcRep), vDstAttr = AttributesOf(pzDstRep);
    auto fnHas = [](const std::vector<KxmSmartPtr<KxmAttribute>>& v, const KxmSmartPtr<KxmAttribute>& pz) {
        return std::find(v.begin(), v.end(), pz) != v.end();
    };
    EXPECT_TRUE(fnHas(vDstAttr, pzWhole));
    EXPECT_TRUE(fnHas(vDstAttr, pzOfWhole));
    EXPECT_FALSE(fnHas(vSrcAttr, pzWhole));
    EXPECT_TRUE(fnHas(vSrcAttr, pzStay));
    EXPECT_TRUE(fnHas(vSrcAttr, pzSplit));
    // Split: the old one keeps the staying face, a new one of the same type
    // and properties in the destination takes the moving face.
    ASSERT_EQ(1u, Related(pzSplit).size());
    EXPECT_EQ(Elm(zA.vFace[0]), Related(pzSplit)[0]);
    std::vector<KxmSmartPtr<KxmAttribute>> vSplitNew;
    for (const auto& pz : vDstAttr)
        if (pz->GetAttributeType() == 1002)
            vSplitNew.push_back(pz);
    ASSERT_EQ(1u, vSplitNew.size());
    ASSERT_EQ(1u, Related(vSplitNew[0]).size());
    EXPECT_EQ(Elm(zB.vFace[1]), Related(vSplitNew[0])[0]);
    std::string strTag;
    EXPECT_TRUE(vSplitNew[0]->GetTextProperty("Tag", &strTag));
    EXPECT_EQ("1002", strTag);

    // The alias lives in the destination; the reference resolves to the face.
    mox::KxmElementAlias* pzNewAlias = nullptr;
    ASSERT_EQ(0, q3_GetElementIndividualAlias(Elm(zB.vFace[3]).Get(), &pzNewAlias));
    ASSERT_NE(pzNewAlias, nullptr);
    EXPECT_EQ(pzDstRep->GetCompRepScope(), KxmSmartPtr<mox::KxmElementAlias>(pzNewAlias)->GetBelongingScope());
    EXPECT_EQ(Elm(zB.vFace[3]), pzKeepRef->GetReferredElement());
}

// An edge that moves alone takes its vertices; a vertex it shares with a
// staying edge is copied for the staying one, with the vertex's attribute.
TEST_F(RelocatorTest, SharedVertexIsDuplicated)
{
    _AX_BODY* pzSrc = NewKernelBody();
    BrepBodyBuilder zBuilder(pzSrc);
    AX_ELEMENT* pV0 = zBuilder.AddVertex({0, 0, 0});
    AX_ELEMENT* pV1 = zBuilder.AddVertex({1, 0, 0});
    AX_ELEMENT* pV2 = zBuilder.AddVertex({1, 1, 0});
    AX_ELEMENT* pE0 = zBuilder.AddLineEdge(pV0, pV1);
    AX_ELEMENT* pE1 = zBuilder.AddLineEdge(pV1, pV2);
    _AX_BODY* pzDst = NewKernelBody();
    const KxmSmartPtr<KxmCompRep> pzSrcRep = RepOf(pzSrc), pzDstRep = RepOf(pzDst);
    const KxmSmartPtr<KxmAttribute> pzMark = Attr(pzSrcRep, 1010, {pV1});

    vuq::KclCompRepChildElementRelocator zRelocator(pzSrcRep, pzDstRep);
    zRelocator.AddQox2Element(pE1);
    zRelocator.Relocate();

    EXPECT_EQ(2, BrepCount(pzSrc, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(2, BrepCount(pzDst, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, BrepCount(pzSrc, AX_LIST_BODY_EDGE));
    EXPECT_EQ(1, BrepCount(pzDst, AX_LIST_BODY_EDGE));
    EXPECT_TRUE(CheckBodyTopology(pzSrc, false));
    EXPECT_TRUE(CheckBodyTopology(pzDst, false));
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pE0, &pStart, &pEnd));
    EXPECT_EQ(pV0, pStart);
    ASSERT_NE(pV1, pEnd);
    AX_ELEMENT* pCopy = pEnd;
    EXPECT_EQ(BrepBodyBuilder::PointOf(pV1), BrepBodyBuilder::PointOf(pCopy));
    ASSERT_EQ(0, ax_GetEdgeVertices(pE1, &pStart, &pEnd));
    EXPECT_EQ(pV1, pStart);
    EXPECT_EQ(pV2, pEnd);
    // The mark was on both the moving vertex and its copy: it is split, the
    // old one keeping the copy, a new one in the destination the vertex.
    ASSERT_EQ(1u, Related(pzMark).size());
    EXPECT_EQ(Elm(pCopy), Related(pzMark)[0]);
    const auto vDstAttr = AttributesOf(pzDstRep);
    ASSERT_EQ(1u, vDstAttr.size());
    EXPECT_EQ(1010, vDstAttr[0]->GetAttributeType());
    ASSERT_EQ(1u, Related(vDstAttr[0]).size());
    EXPECT_EQ(Elm(pV1), Related(vDstAttr[0])[0]);
}

// A vertex of a moving volume that a staying wire edge also uses is copied
// too: else one vertex would be used from two bodies.
TEST_F(RelocatorTest, VertexOfMovingVolumeSharedWithStayingEdge)
{
    BrepHandles zA;
    _AX_BODY* pzSrc = NewCubeBody({0, 0, 0}, 1.0, &zA);
    AX_ELEMENT* pWire = nullptr;
    {
        BrepBodyBuilder zBuilder(pzSrc);
        pWire = zBuilder.AddLineEdge(zA.vVertex[0], zBuilder.AddVertex({-1, -1, -1}));
    }
    _AX_BODY* pzDst = NewKernelBody();
    vuq::KclCompRepChildElementRelocator zRelocator(RepOf(pzSrc), RepOf(pzDst));
    zRelocator.AddQox2Element(zA.vVolume[0]);
    zRelocator.Relocate();
    EXPECT_EQ(CubeCounts(), BodyCounts(pzDst));
    EXPECT_TRUE(CheckBodyTopology(pzDst, true));
    EXPECT_TRUE(CheckBodyTopology(pzSrc, false));
    EXPECT_EQ(2, BrepCount(pzSrc, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(1, BrepCount(pzSrc, AX_LIST_BODY_EDGE));
    AX_ELEMENT *pStart = nullptr, *pEnd = nullptr;
    ASSERT_EQ(0, ax_GetEdgeVertices(pWire, &pStart, &pEnd));
    EXPECT_NE(zA.vVertex[0], pStart);
    EXPECT_EQ(BrepBodyBuilder::PointOf(zA.vVertex[0]), BrepBodyBuilder::PointOf(pStart));
}

TEST_F(RelocatorTest, BadInputsThrow)
{
    _AX_BODY* pzSrc = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzSrcRep = RepOf(pzSrc);
    vuq::KclCompRepChildElementRelocator zRelocator(pzSrcRep, RepOf(NewKernelBody()));
    EXPECT_THROW(zRelocator.AddQox2Element(nullptr), KxuException);
    EXPECT_THROW(zRelocator.AddElement(KxmSmartPtr<KxmElement>()), KxuException);
    EXPECT_THROW(vuq::KclSiblingCompRepAttacher(KxmSmartPtr<KxmCompRep>()), KxuException);
    EXPECT_THROW(vuq::st_AddBaseOccUnderRoot(mox::KxmSmartPtr<mox::KxmOccTree>(), mox::KxmSmartPtr<mox::KxmOccurrence>()),
                 KxuException);
}

// A part shown twice in an assembly: the new part appears beside each
// appearance with its placement.
TEST_F(RelocatorTest, AttachPlacesBesideEveryAppearance)
{
    const auto pzAssm = Assembly();
    const auto pzPart = CubePart({0, 0, 0}, 1.0);
    const Matrix44 m0 = Placement(0.5, 1.0, false, 1, 2, 3), m1 = Placement(-1.0, 1.0, false, 5, 0, 0);
    Show(pzAssm, pzPart, m0);
    Show(pzAssm, pzPart, m1);
    Top(pzAssm, Identity44());
    const auto pzNew = CubePart({4, 0, 0}, 2.0);
    m_pzSession->GetModel()->DetachOccTree(pzNew);

    const auto pzPartRep = pzPart->GetRootOccurrence()->GetUsedRepresentation();
    const auto pzNewRep = pzNew->GetRootOccurrence()->GetUsedRepresentation();
    vuq::KclSiblingCompRepAttacher zAttacher(pzPartRep);
    ASSERT_EQ(2u, zAttacher.DerivedOccurrences().size());
    zAttacher.Attach(pzNewRep);

    std::vector<Matrix44> vNew;
    for (const auto& pzInst : pzAssm->GetRootOccurrence()->GetChildOccInstList())
        if (pzInst->GetChildOccurrence()->GetUsedRepresentation() == pzNewRep)
            vNew.push_back(XformOf(pzInst));
    ASSERT_EQ(2u, vNew.size());
    EXPECT_EQ(m0, vNew[0]);
    EXPECT_EQ(m1, vNew[1]);
    EXPECT_EQ(4u, WorldOfQox3(m_pzSession).size());
}

// A part that is itself a top tree: the new one becomes a top tree with
// the same placement.
TEST_F(RelocatorTest, AttachBesideTopTree)
{
    const auto pzPart = CubePart({0, 0, 0}, 1.0);
    const Matrix44 m = Placement(0.25, 1.0, false, 7, 0, 0);
    Top(pzPart, m);
    const auto pzNew = CubePart({4, 0, 0}, 2.0);
    m_pzSession->GetModel()->DetachOccTree(pzNew);
    ASSERT_EQ(1u, TopTreeCount());
    vuq::KclSiblingCompRepAttacher(pzPart->GetRootOccurrence()->GetUsedRepresentation())
        .Attach(pzNew->GetRootOccurrence()->GetUsedRepresentation());
    ASSERT_EQ(2u, TopTreeCount());
    EXPECT_EQ(m, XformOf(m_pzSession->GetModel()->GetModelTopOccInstFor(pzNew)));
}

// A new assembly between a part and its users, in an assembly and at the
// top: the world stays, every appearance shows the assembly.
TEST_F(RelocatorTest, InsertAssemblyKeepsWorld)
{
    const auto pzAssm = Assembly();
    const auto pzPart = CubePart({0, 0, 0}, 1.0);
    Show(pzAssm, pzPart, Placement(0.5, 1.0, false, 1, 2, 3));
    Show(pzAssm, pzPart, Placement(1.5, 1.0, false, -4, 0, 1));
    Top(pzAssm, Placement(0.1, 1.0, false, 0, 0, 9));
    const auto vBefore = WorldOfQox3(m_pzSession);

    const auto pzNewAssm = Assembly();
    m_pzSession->GetModel()->DetachOccTree(pzNewAssm);
    mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    vuq::KclSiblingCompRepAttacher::InsertAssembly(pzPart->GetRootOccurrence()->GetUsedRepresentation(), pzNewAssm,
                                                   &pzOcc);
    ASSERT_FALSE(pzOcc.IsNull());
    EXPECT_EQ(pzNewAssm, pzOcc->GetOwnerOccTree());
    ExpectSameWorld(vBefore, WorldOfQox3(m_pzSession));
    for (const auto& pzInst : pzAssm->GetRootOccurrence()->GetChildOccInstList())
        EXPECT_EQ(pzNewAssm->GetRootOccurrence(), pzInst->GetChildOccurrence()->GetBaseOccurrence());

    // At the top: the top instance keeps its placement and shows the assembly.
    const auto pzTopPart = CubePart({0, 5, 0}, 1.0);
    const Matrix44 m = Placement(0.3, 1.0, false, 2, 2, 2);
    Top(pzTopPart, m);
    const auto vBefore2 = WorldOfQox3(m_pzSession);
    const auto pzTopAssm = Assembly();
    m_pzSession->GetModel()->DetachOccTree(pzTopAssm);
    vuq::KclSiblingCompRepAttacher::InsertAssembly(pzTopPart->GetRootOccurrence()->GetUsedRepresentation(), pzTopAssm,
                                                   nullptr);
    EXPECT_TRUE(m_pzSession->GetModel()->GetModelTopOccInstFor(pzTopPart).IsNull());
    ASSERT_FALSE(m_pzSession->GetModel()->GetModelTopOccInstFor(pzTopAssm).IsNull());
    EXPECT_EQ(m, XformOf(m_pzSession->GetModel()->GetModelTopOccInstFor(pzTopAssm)));
    ExpectSameWorld(vBefore2, WorldOfQox3(m_pzSession));
}

} // namespace
