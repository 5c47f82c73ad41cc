/*
 * Checks whole-body, isolated-element and all-entity copies, and the PMI offset inversion, on
 * small bodies whose results can be worked out by hand. The body tests build cubes, sometimes with
 * loose elements, attributes or a mesh added, call one copy function, and read the result back
 * through element counts, vertex points, relations and the element map. They share the fixture's
 * session, whose model keeps gathering bodies and whose current body the copies change, so
 * reference counts, points and ids are taken before the call under test. Most tests also look at
 * the source again, because a copy must not alter it. The PMI test works on bare comp reps and
 * compares a transform with the mirror check to the same transform without it.
 */
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/qox3_interface/ax_CreateMeshNFaceWithInnerLoopForBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_GetBodyQox3Occurrence.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

// The all-entity copy refuses a null matrix, so this is what a test passes when it wants no
// movement. In row order the translation sits at indices 3, 7 and 11, which are zero here.
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

class CopyBodyTest : public KernelBodyFixture {
protected:
    // A failing lookup is recorded as a non-fatal failure, so the test goes on with whatever the
    // pointer then holds. Tests that need a valid rep have to assert it themselves before using
    // it.
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    static std::string NameOf(_AX_BODY* pzBody)
    {
        // Zero-filled, so the text is an empty string if the call writes nothing.
        char ac[80] = {0};
        int n = 0;
        EXPECT_EQ(0, ax_GetBodyName2(pzBody, sizeof(ac), &n, ac));
        return ac;
    }
    // Collects the attributes related to one element in the order the kernel reports them. The
    // comparisons with attribute lists below rely on that order and on there being no extra
    // entries.
    static std::vector<AX_ELEMENT*> Related(AX_ELEMENT* pzElement)
    {
        // With these starting values a call that sets nothing gives the empty range from null to
        // null, and the vector is simply empty.
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzElement, -1, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + n);
        // The array belongs to the caller and is released only after its handles are in the
        // vector. ax_free takes the address of a void pointer, so the typed pointer goes through
        // this variable.
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // Counts components as well as bodies, because a failed copy could leave a component behind
    // that no body list would show.
    size_t ComponentCount() const { return m_pzSession->GetModel()->GetComponentCount(); }
    // One square face in no shell, with its loop, trimmed surface, edges
    // and vertices, at height z.
    static AX_ELEMENT* AddLooseFace(_AX_BODY* pzBody, double z)
    {
        // Adds 4 vertices, 4 edges, 1 face, 1 loop and 1 trimmed surface to the body. The expected
        // counts of the isolated copy are built on these numbers.
        BrepBodyBuilder zBuilder(pzBody);
        AX_ELEMENT* v[4];
        const BrepPoint3 ap[4] = {{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}};
        for (int i = 0; i < 4; ++i)
            v[i] = zBuilder.AddVertex(ap[i]);
        std::vector<BrepEdgeUse> vUse;
        // The modulo closes the loop: the edges run 0-1, 1-2, 2-3 and, for i = 3, 3-0. Each is
        // used in its own direction (1), so they follow one another head to tail.
        for (int i = 0; i < 4; ++i)
            vUse.push_back({zBuilder.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        // The null shell is what leaves the face outside every shell and volume.
        return zBuilder.AddPlanarFace(nullptr, vUse);
    }
};

TEST_F(CopyBodyTest, CopyTypesOtherThanWholeAndIsolatedAreRefused)
{
    _AX_BODY* pzBody = NewCubeBody();
    // -1 and 4 lie just outside the known types 0 to 3, while 3 is a known type with a code of its
    // own. The two kinds of refusal must stay distinguishable by code and by text.
    const struct {
        int iType, iCode;
        const char* acText;
    } azCase[] = {{3, 1, "not supported"}, {-1, 2, "not implemented"}, {4, 2, "not implemented"}};
    for (const auto& zCase : azCase) {
        // Opened anew for each case, so that the text looked for belongs to this call.
        QrvErrorLogScope zLog;
        _AX_BODY* pzNew = nullptr;
        EXPECT_EQ(zCase.iCode, ax_CopyBody(zCase.iType, pzBody, nullptr, &pzNew)) << zCase.iType;
        EXPECT_TRUE(zLog.Has("ax_CopyBody2", zCase.acText)) << zCase.iType;
        EXPECT_EQ(nullptr, pzNew);
    }
    // Three refused calls later the source is still the only body, so a refusal comes before any
    // body is made.
    EXPECT_EQ(1u, ModelBodies().size());
}

// The whole-body copy: a new body of the model in a new component with the
// owner's properties and its own attached tree, the same shape (mapped by
// the matrix when one is given), a closed shell; the original untouched.
TEST_F(CopyBodyTest, AWholeBodyCopyIsANewBodyOfTheSameShape)
{
    _AX_BODY* pzBody = NewCubeBody({1, 1, 1}, 2.0);
    const KxmSmartPtr<mox::KxmComponent> pzOwner = RepOf(pzBody)->GetOwnerComponent();
    // Set before the copying, so that finding it on the new component shows that the owner's
    // properties went along.
    pzOwner->SetTextProperty("PartNumber", "P-17");
    const auto vOriginal = VertexPoints(pzBody);
    // Maps (x, y, z) to (3 - y, x, z + 7), for example (1, 1, 1) to (2, 1, 8). The determinant is
    // +1, so it is a quarter turn with a move and no mirroring.
    static const double adTurn[16] = {0, -1, 0, 3, 1, 0, 0, 0, 0, 0, 1, 7, 0, 0, 0, 1};
    // Maps y to -y with determinant -1. Mirroring reverses orientation, so the closed-shell check
    // on the copy matters most in this case.
    static const double adMirror[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const struct {
        const char* acCase;
        const double* adMatrix;
    } azCase[] = {
        {"no matrix", nullptr},
        {"identity", kIdentity},
        {"turn and move", adTurn},
        {"mirror in y = 0", adMirror},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        // Taken again in each pass, because the copies of earlier passes stay in the model. Each
        // case must add exactly one body and one top occurrence tree.
        const size_t nBody = ModelBodies().size();
        // Only the returned number is wanted here, so no list is passed to be filled.
        const size_t nTree = static_cast<size_t>(m_pzSession->GetModel()->CollectTopComponentOccTree(nullptr));
        _AX_BODY* pzNew = nullptr;
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CopyBody(0, pzBody, zCase.adMatrix, &pzNew)) << ErrorStackText();
        ASSERT_NE(nullptr, pzNew);
        ASSERT_NE(pzBody, pzNew);
        EXPECT_EQ(nBody + 1, ModelBodies().size());
        EXPECT_EQ(nTree + 1, static_cast<size_t>(m_pzSession->GetModel()->CollectTopComponentOccTree(nullptr)));
        EXPECT_EQ(BodyCounts(pzNew), CubeCounts());
        EXPECT_TRUE(CheckClosedShell(pzNew));
        // The expected points are the source's own points put through the same matrix. A null
        // matrix stands for the unmapped points, so one comparison serves all four cases.
        EXPECT_EQ(VertexPoints(pzNew), VertexPoints(pzBody, zCase.adMatrix));
        const KxmSmartPtr<KxmCompRep> pzNewRep = RepOf(pzNew);
        ASSERT_FALSE(pzNewRep.IsNull());
        const KxmSmartPtr<mox::KxmComponent> pzComponent = pzNewRep->GetOwnerComponent();
        ASSERT_FALSE(pzComponent.IsNull());
        // The copied property alone would also be found if both bodies shared one component, hence
        // the check that the components differ.
        EXPECT_NE(pzOwner, pzComponent);
        EXPECT_EQ(3, pzComponent->GetType());
        std::string str;
        EXPECT_TRUE(pzComponent->GetTextProperty("PartNumber", &str));
        EXPECT_EQ("P-17", str);
        // The links are followed both ways: from the new body to its occurrence and on to the new
        // rep, and from the component back to the new body's record. A copy still tied to the
        // source would fail one of them.
        KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        ASSERT_EQ(0, ax_GetBodyQox3Occurrence(pzNew, &pzOcc));
        ASSERT_FALSE(pzOcc.IsNull());
        EXPECT_EQ(pzNewRep, pzOcc->GetUsedRepresentation());
        EXPECT_EQ(static_cast<void*>(pzNew), pzComponent->GetElementLayerRecord());
        std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
        pzNewRep->GetAllEqualCompRep(&vzEqual);
        EXPECT_TRUE(vzEqual.empty()) << "no polygon representation to copy";
        // The original is as it was.
        EXPECT_EQ(VertexPoints(pzBody), vOriginal);
        EXPECT_TRUE(CheckClosedShell(pzBody));
    }
}

TEST_F(CopyBodyTest, AWholeBodyCopyTakesThePolygonRepresentationAlong)
{
    _AX_BODY* pzBody = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    const KxmSmartPtr<KxmCompRep> pzPolygon = mox::MogCreateObject<KxmCompRep>(Family());
    pzPolygon->SetCompRepTypeName("PolygonRep");
    // The polygon rep has to be placed in the owner component's scope and also linked as an equal
    // rep of the body's comp rep. The link is what GetAllEqualCompRep follows when the copy is
    // examined.
    pzRep->GetOwnerComponent()->GetComponentScope()->AddRepresentation(pzPolygon);
    pzRep->AddEqualCompRep(pzPolygon);
    const double ad[3] = {1, 2, 3};
    // One multipoint gives the rep some content, so that an empty polygon rep made beside the copy
    // would not pass the member count at the end.
    mox::MogCreateMultiPoint(pzPolygon)->AddPoint(ad);
    _AX_BODY* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyWholeBody(pzBody, nullptr, 1, &pzNew)) << ErrorStackText();
    std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
    RepOf(pzNew)->GetAllEqualCompRep(&vzEqual);
    ASSERT_EQ(1u, vzEqual.size());
    // A different object in the new body's own component: the polygon rep is cloned and not shared
    // with the source.
    EXPECT_NE(pzPolygon, vzEqual[0]);
    EXPECT_EQ(KxmCompRep::POLYGON_REP_TYPE, vzEqual[0]->GetCompRepType());
    EXPECT_EQ(RepOf(pzNew)->GetOwnerComponent(), vzEqual[0]->GetOwnerComponent());
    EXPECT_EQ(1u, vzEqual[0]->GetCompRepScope()->GetChildElementList().CollectMembers().size());
}

// A body that cannot be copied leaves no half-made component or body.
TEST_F(CopyBodyTest, AFailedWholeBodyCopyLeavesNothingBehind)
{
    _AX_BODY* pzBody = NewCubeBody();
    // With its data unloaded the body is still a valid handle in the model but can't be copied,
    // which brings out the failure path beyond the argument checks.
    UnloadCubes(pzBody);
    // Counted after the unloading, so that only what the two failing calls do can change the
    // number.
    const size_t nComponent = ComponentCount();
    _AX_BODY* pzNew = nullptr;
    {
        QrvErrorLogScope zLog;
        // The same kind of failure has two codes: ax_CopyBody turns any failed whole-body copy
        // into 12, while ax_CopyWholeBody called directly returns 99.
        EXPECT_EQ(12, ax_CopyBody(1, pzBody, nullptr, &pzNew));
        EXPECT_EQ(99, ax_CopyWholeBody(nullptr, nullptr, 1, &pzNew));
    }
    EXPECT_EQ(nullptr, pzNew);
    EXPECT_EQ(ModelBodies(), (std::vector<_AX_BODY*>{pzBody}));
    EXPECT_EQ(nComponent, ComponentCount());
}

// The copy of the isolated elements: a new body of the source's name with
// copies of the faces, trimmed surfaces, edges and vertices in no volume.
TEST_F(CopyBodyTest, TheIsolatedCopyTakesOnlyWhatBelongsToNoVolume)
{
    _AX_BODY* pzBody = NewCubeBody();
    AddLooseFace(pzBody, 5.0);
    {
        BrepBodyBuilder zBuilder(pzBody);
        // A vertex with no edge, so that the copy has to find isolated vertices by themselves and
        // not only through the loose face.
        zBuilder.AddVertex({9, 9, 9});
    }
    mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
    ASSERT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
    // Named explicitly, so that the name found on the new body can only have come from the source.
    pzKxmBody->SetBodyName("source");
    // Moves by 10 in x only: (0, 0, 5) becomes (10, 0, 5) and (9, 9, 9) becomes (19, 9, 9).
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    _AX_BODY* pzNew = nullptr;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyBody(2, pzBody, adMove, &pzNew)) << ErrorStackText();
    ASSERT_NE(nullptr, pzNew);
    // 4 vertices of the loose face and the single one make 5, with 4 edges and one each of face,
    // loop and trimmed surface. The last two counts, shells and volumes, are 0 because nothing of
    // the cube comes along.
    EXPECT_EQ(BodyCounts(pzNew), (std::array<int, 7>{5, 4, 1, 1, 1, 0, 0}));
    EXPECT_EQ(VertexPoints(pzNew), (std::vector<std::array<double, 3>>{
                                       {10, 0, 5}, {10, 1, 5}, {11, 0, 5}, {11, 1, 5}, {19, 9, 9}}));
    EXPECT_TRUE(CheckBodyTopology(pzNew, false));
    EXPECT_EQ("source", NameOf(pzNew));
    // The isolated copy leaves its new body current, so a caller that goes on working on the
    // source has to set it again.
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzNew, pzCurrent);
    // The cube's 8 vertices, 12 edges and 6 faces plus the loose elements give 13, 16 and 7. The
    // isolated elements are copied out of the source, not moved.
    EXPECT_EQ(BodyCounts(pzBody), (std::array<int, 7>{13, 16, 7, 7, 7, 1, 1}));
}

// The all-entity copy into an existing body: tolerances, elements (an
// isolated shell left out), body attributes related to the copies, the
// element map; the destination current; the source's ids as they were.
TEST_F(CopyBodyTest, AllEntitiesIntoAnotherBody)
{
    BrepHandles zCube;
    _AX_BODY* pzFrom = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    _AX_BODY* pzTo = NewCubeBody({0, 0, 5});
    // A shell of no volume, with no faces.
    AX_ELEMENT* pzShell = nullptr;
    // ax_addshl2 is given no body, so the source is made current first. It also means that the
    // copy has to switch the current body to the destination, which is checked below.
    ASSERT_EQ(0, ax_SetCurrentBody(pzFrom));
    ASSERT_EQ(0, ax_addshl2(nullptr, 0, 1, &pzShell));
    // 0.125 is exact in binary, so the destination's tolerance can be compared without a margin.
    ASSERT_EQ(0, ax_SetBodyTolCoinc(pzFrom, 0.125));
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, pzFrom, &pzAttr));
    ASSERT_EQ(0, ax_AttachAttribute(zCube.vFace[2], pzAttr));
    // Ids are recorded before the copy, because copying must not renumber the source's elements.
    std::vector<int32_t> viFaceId;
    for (AX_ELEMENT* p : BrepListOf(pzFrom, AX_LIST_BODY_FACE))
        viFaceId.push_back(BrepIdOf(p));
    const auto vPointFrom = VertexPoints(pzFrom), vPointTo = VertexPoints(pzTo);

    mox::KxmElementMap zMap;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyBodyAllEntity(pzFrom, pzTo, kIdentity, &zMap, 1, 0, 0)) << ErrorStackText();
    // Two cubes give 16 vertices, 24 edges and 12 faces. The shell count of 2 is the telling one:
    // it would be 3 if the empty shell had been copied too.
    EXPECT_EQ(BodyCounts(pzTo), (std::array<int, 7>{16, 24, 12, 12, 12, 2, 2}));
    EXPECT_TRUE(CheckClosedShell(pzTo));
    std::vector<std::array<double, 3>> vBoth = vPointFrom;
    vBoth.insert(vBoth.end(), vPointTo.begin(), vPointTo.end());
    // VertexPoints gives its points in sorted order. Two sorted lists put end to end are not
    // sorted as a whole, so the expected list needs this step.
    std::sort(vBoth.begin(), vBoth.end());
    EXPECT_EQ(VertexPoints(pzTo), vBoth);
    double dTol = 0.0;
    ASSERT_EQ(0, ax_GetBodyTolCoinc(pzTo, &dTol));
    EXPECT_EQ(0.125, dTol);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzTo, pzCurrent);

    // The attribute's copy, related to the copy of its face.
    const std::vector<AX_ELEMENT*> vAttr = BrepListOf(pzTo, AX_LIST_BODY_ATTRIBUTE);
    ASSERT_EQ(1u, vAttr.size());
    // The map is keyed by format-3 objects, not by element handles: the face's handle is turned
    // into its object for the lookup, and the object found is turned back into a handle for the
    // relation check.
    const KxmSmartPtr<mox::KxmElement> pzFaceCopy =
        zMap.FindElement(BrepObjectOf<mox::KxmElement>(zCube.vFace[2]));
    ASSERT_FALSE(pzFaceCopy.IsNull());
    // The copied face must carry exactly the copied attribute, and the original face only the
    // original one. A relation crossing between the two bodies would show up in one of these two
    // lines.
    EXPECT_EQ(Related(BrepHandleOf(pzFaceCopy)), vAttr);
    EXPECT_EQ(Related(zCube.vFace[2]), (std::vector<AX_ELEMENT*>{pzAttr}));
    // Every element of the source is mapped to an element of the destination.
    for (int iList : {AX_LIST_BODY_VOLUME, AX_LIST_BODY_FACE, AX_LIST_BODY_TSUR, AX_LIST_BODY_EDGE,
                      AX_LIST_BODY_VERTEX}) {
        // The destination also holds the elements of its own cube, so each mapped copy is looked
        // up in the list instead of comparing whole lists.
        const std::vector<AX_ELEMENT*> vTo = BrepListOf(pzTo, iList);
        for (AX_ELEMENT* p : BrepListOf(pzFrom, iList)) {
            const KxmSmartPtr<mox::KxmElement> pzCopy = zMap.FindElement(BrepObjectOf<mox::KxmElement>(p));
            ASSERT_FALSE(pzCopy.IsNull()) << iList;
            EXPECT_NE(std::find(vTo.begin(), vTo.end(), BrepHandleOf(pzCopy)), vTo.end()) << iList;
        }
    }
    // The source keeps its ids.
    std::vector<int32_t> viAfter;
    for (AX_ELEMENT* p : BrepListOf(pzFrom, AX_LIST_BODY_FACE))
        viAfter.push_back(BrepIdOf(p));
    EXPECT_EQ(viFaceId, viAfter);
    EXPECT_TRUE(CheckClosedShell(pzFrom));
}

TEST_F(CopyBodyTest, TheAllEntityCopyRefusesBadInputBeforeAnythingChanges)
{
    _AX_BODY* pzFrom = NewCubeBody();
    _AX_BODY* pzTo = NewKernelBody();
    // Makes the source current, so that a refused call that had already switched to the
    // destination would be noticed at the end.
    ASSERT_EQ(0, ax_SetCurrentBody(pzFrom));
    const struct {
        const char* acCase;
        std::function<int()> fn;
        int iCode;
        const char* acText;
    } azCase[] = {
        {"same body", [&] { return ax_CopyBodyAllEntity(pzFrom, pzFrom, kIdentity, nullptr, 1, 0, 0); }, 1,
         "Invalid input"},
        {"no source", [&] { return ax_CopyBodyAllEntity(nullptr, pzTo, kIdentity, nullptr, 1, 0, 0); }, 1,
         "Invalid input"},
        {"no matrix", [&] { return ax_CopyBodyAllEntity(pzFrom, pzTo, nullptr, nullptr, 1, 0, 0); }, 1,
         "Invalid input"},
        {"without element map, same body",
         [&] { return ax_CopyBodyAllBrepEntities(pzTo, pzTo, kIdentity, 1, 0, 0); }, 1, "Invalid input"},
    };
    for (const auto& zCase : azCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(zCase.iCode, zCase.fn()) << zCase.acCase;
        // The entry point without element map hands its work on, so its refusal is logged under
        // the name ax_CopyBodyAllEntity and the code 1 comes back unchanged.
        EXPECT_TRUE(zLog.Has("ax_CopyBodyAllEntity", zCase.acText)) << zCase.acCase << ErrorStackText();
    }
    // The value-initialised array is all zeros: the destination is still empty after all four
    // refusals.
    EXPECT_EQ(BodyCounts(pzTo), (std::array<int, 7>{}));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzFrom, pzCurrent);
}

// The body mesh comes along, transformed with the elements.
TEST_F(CopyBodyTest, TheBodyMeshIsCopiedWithTheElements)
{
    _AX_BODY* pzFrom = NewCubeBody();
    static const double adPoint[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    static const double adTol[2] = {0.001, 0.5};
    // One polygon of three corners, whose indices into the three points count from 0. The polygon
    // set read back below counts its vertices from 1.
    const int anVertex[1] = {3};
    const int aiVertex[3] = {0, 1, 2};
    ASSERT_EQ(0, ax_SetMeshNForBody(pzFrom, adTol, 3, adPoint, nullptr, nullptr, 1, anVertex, aiVertex, nullptr,
                                    nullptr, nullptr, nullptr, nullptr));
    // Empty, so the copy's counts must equal those of a single cube and the mesh found can only
    // have come from the source.
    _AX_BODY* pzTo = NewKernelBody();
    // A different distance on each axis (10, 20, 30) shows up any exchange of components.
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyBodyAllEntity(pzFrom, pzTo, adMove, nullptr, 1, 0, 0)) << ErrorStackText();
    EXPECT_EQ(BodyCounts(pzTo), CubeCounts());
    EXPECT_TRUE(CheckClosedShell(pzTo));
    mox::KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(pzTo, &pzMesh));
    ASSERT_NE(nullptr, pzMesh);
    mox::KxmPolygonVolume* pzSource = nullptr;
    ASSERT_EQ(0, ax_GetBodyMeshN(pzFrom, &pzSource));
    // The destination must own a mesh of its own. Otherwise moving the copy would move the
    // source's mesh with it.
    ASSERT_NE(pzSource, pzMesh);
    const mox::KxmMeshNPolygonSet* pzSet = pzMesh->GetMeshNPolygonSet();
    ASSERT_NE(nullptr, pzSet);
    EXPECT_EQ(3, pzSet->GetVertexCount());
    EXPECT_EQ(1, pzSet->GetPolygonCount());
    EXPECT_EQ((mox::KxmPolygonSetPoint{10, 20, 30}), pzSet->GetVertexCoord(1));
    // The third point, (1, 1, 0), moved by (10, 20, 30) is (11, 21, 30). The next line checks that
    // the source's mesh still has it at (1, 1, 0).
    EXPECT_EQ((mox::KxmPolygonSetPoint{11, 21, 30}), pzSet->GetVertexCoord(3));
    EXPECT_EQ((mox::KxmPolygonSetPoint{1, 1, 0}), pzSource->GetMeshNPolygonSet()->GetVertexCoord(3));
}

// The PMI offsets: a mirroring matrix with the mirror check negates the
// third component of the PMI's three-double values and of every whole
// triple of its offset arrays; nothing else differs from the same
// transform without the check, and a matrix that does not mirror leaves
// them as the plain transform does.
TEST_F(CopyBodyTest, AMirroringTransformTurnsThePmiOffsets)
{
    const mox::KxmEnumPropertyType ePoint(mox::KXM_PROPTYPE_FLOATING_POINT_3);
    const mox::KxmEnumPropertyType eArray(mox::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY);
    // Each call makes a fresh comp rep with two attributes holding equal values, one of the PMI
    // type 30001 and one of type 23. The second is the control that the offset inversion must
    // leave alone.
    auto fnMake = [&] {
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(Family());
        KxmSmartPtr<mox::KxmAttribute> pzPmi, pzOther;
        mox::MogCreateAttribute(30001, pzRep, &pzPmi);
        mox::MogCreateAttribute(23, pzRep, &pzOther);
        const double adPoint[3] = {1.0, 2.0, 0.0};
        // Seven values make two whole triples and a remainder: 3 and 6 are the third components to
        // negate, and the 7 belongs to no whole triple and must stay as it is.
        const double adArray[7] = {1, 2, 3, 4, 5, 6, 7};
        for (const KxmSmartPtr<mox::KxmAttribute>& pz : {pzPmi, pzOther}) {
            pz->SetFloatingPoint3Property("Offset", adPoint, ePoint);
            pz->SetFloatingPointArrayProperty("Coords", adArray, 7, &eArray);
            // An integer property on the same attribute, to show that only the two coordinate
            // kinds are touched.
            pz->SetIntegerProperty("Count", 3);
        }
        return pzRep;
    };
    struct Values {
        double adPoint[3];
        std::vector<double> vArray;
        int32_t iCount;
    };
    // Exactly one attribute of the given type is expected, and its three properties are copied
    // into plain values, so results can be compared after further calls.
    auto fnRead = [](const KxmSmartPtr<KxmCompRep>& pzRep, int iType) {
        std::vector<KxmSmartPtr<mox::KxmAttribute>> v;
        pzRep->GetAllAttributeOfType(iType, &v);
        EXPECT_EQ(1u, v.size());
        Values z{};
        EXPECT_TRUE(v[0]->GetFloatingPoint3Property("Offset", z.adPoint));
        double* ad = nullptr;
        int32_t n = 0;
        EXPECT_TRUE(v[0]->GetFloatingPointArrayProperty("Coords", &ad, &n));
        z.vArray.assign(ad, ad + n);
        // The array handed out by the getter is the caller's to free, once its values have been
        // copied.
        MogFreeMemory(&ad);
        EXPECT_TRUE(v[0]->GetIntegerProperty("Count", &z.iCount));
        return z;
    };
    // Directly: the hand-worked values, 0.0 becoming -0.0.
    {
        const KxmSmartPtr<KxmCompRep> pzRep = fnMake();
        ASSERT_EQ(0, q3_InvertOffsetOfPmi(pzRep));
        const Values z = fnRead(pzRep, 30001);
        EXPECT_EQ(1.0, z.adPoint[0]);
        EXPECT_EQ(2.0, z.adPoint[1]);
        // -0.0 compares equal to 0.0, so only the sign bit can show that the zero was negated.
        EXPECT_TRUE(std::signbit(z.adPoint[2]));
        EXPECT_EQ((std::vector<double>{1, 2, -3, 4, 5, -6, 7}), z.vArray);
        EXPECT_EQ(3, z.iCount);
        const Values zOther = fnRead(pzRep, 23);
        EXPECT_FALSE(std::signbit(zOther.adPoint[2]));
        EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6, 7}), zOther.vArray);
    }
    // The mirror flag follows the determinant, not the sign of the z entry. Exchanging x and y
    // leaves z alone but has determinant -1, so offsets are turned; the half turn negates z, yet 1
    // * -1 * -1 = 1, so they are not.
    const struct {
        const char* acCase;
        double adMatrix[16];
        bool bMirror;
    } azCase[] = {
        {"mirror in z = 0", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}, true},
        {"mirror in x = y", {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, true},
        {"half turn about x", {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}, false},
        {"move", {1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6, 0, 0, 0, 1}, false},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        // Two equal reps go through the same matrix, one with the mirror check and one without.
        // The plain one is the reference, so the test needs no knowledge of what the transform
        // itself does to the properties.
        const KxmSmartPtr<KxmCompRep> pzChecked = fnMake(), pzPlain = fnMake();
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, q3_TransformCompRep(pzChecked.Get(), zCase.adMatrix, 1)) << ErrorStackText();
        ASSERT_EQ(0, q3_TransformCompRep(pzPlain.Get(), zCase.adMatrix, 0)) << ErrorStackText();
        const Values zChecked = fnRead(pzChecked, 30001), zPlain = fnRead(pzPlain, 30001);
        const double dSign = zCase.bMirror ? -1.0 : 1.0;
        EXPECT_EQ(zPlain.adPoint[0], zChecked.adPoint[0]);
        EXPECT_EQ(zPlain.adPoint[1], zChecked.adPoint[1]);
        EXPECT_EQ(dSign * zPlain.adPoint[2], zChecked.adPoint[2]);
        ASSERT_EQ(zPlain.vArray.size(), zChecked.vArray.size());
        // The sign applies at indices 2 and 5, the third places of the two whole triples. The
        // bound of 6 marks where the whole triples of the seven values end.
        for (size_t i = 0; i < zPlain.vArray.size(); ++i)
            EXPECT_EQ((i % 3 == 2 && i < 6 ? dSign : 1.0) * zPlain.vArray[i], zChecked.vArray[i]) << i;
        // Other attributes are left as the transform made them.
        const Values zOtherChecked = fnRead(pzChecked, 23), zOtherPlain = fnRead(pzPlain, 23);
        EXPECT_EQ(zOtherPlain.vArray, zOtherChecked.vArray);
    }
    // Without a matrix nothing happens.
    const KxmSmartPtr<KxmCompRep> pzRep = fnMake();
    // The mirror check is asked for here too, but without a matrix there is no determinant to
    // judge, and the offsets must keep their signs.
    ASSERT_EQ(0, q3_TransformCompRep(pzRep.Get(), nullptr, 1));
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6, 7}), fnRead(pzRep, 30001).vArray);
    QrvErrorLogScope zLog;
    // A null comp rep is an error even with a valid matrix, in contrast to the null matrix above,
    // which returns 0.
    EXPECT_EQ(99, q3_TransformCompRep(nullptr, kIdentity, 1));
    EXPECT_EQ(99, q3_InvertOffsetOfPmi(nullptr));
}

// Annotations are copied by their kind, polylines after every other kind
// (they may point to notes); each copy is related once to the copies of
// its original's elements.
TEST_F(CopyBodyTest, AnnotationsAreCopiedPolylinesLast)
{
    BrepHandles zCube;
    _AX_BODY* pzFrom = NewCubeBody({0, 0, 0}, 1.0, &zCube);
    AX_ELEMENT* pzPolyline = nullptr;
    AX_ELEMENT* pzNote = nullptr;
    AX_ELEMENT* pzUser = nullptr;
    // The polyline is created first on purpose of order: a copy that merely followed the source's
    // list would give 25, 6, 23, and not the 6, 23, 25 expected below.
    ASSERT_EQ(0, ax_CreateAttribute(-1, 25, pzFrom, &pzPolyline));
    ASSERT_EQ(0, ax_CreateAttribute(-1, 6, pzFrom, &pzNote));
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, pzFrom, &pzUser));
    ASSERT_EQ(0, ax_AttachAttribute(zCube.vFace[4], pzNote));
    // An empty destination, so its attribute list holds nothing but copies and their order can be
    // compared directly.
    _AX_BODY* pzTo = NewKernelBody();
    mox::KxmElementMap zMap;
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CopyBodyAllEntity(pzFrom, pzTo, kIdentity, &zMap, 1, 0, 0)) << ErrorStackText();
    std::vector<int> viType;
    for (AX_ELEMENT* p : BrepListOf(pzTo, AX_LIST_BODY_ATTRIBUTE)) {
        int iType = 0;
        EXPECT_EQ(0, ax_GetAttrType(p, &iType));
        viType.push_back(iType);
    }
    EXPECT_EQ((std::vector<int>{6, 23, 25}), viType);
    const KxmSmartPtr<mox::KxmElement> pzFaceCopy =
        zMap.FindElement(BrepObjectOf<mox::KxmElement>(zCube.vFace[4]));
    ASSERT_FALSE(pzFaceCopy.IsNull());
    const std::vector<AX_ELEMENT*> vRelated = Related(BrepHandleOf(pzFaceCopy));
    // The size is asserted first, both to catch a relation made twice and because the next line
    // reads the first entry.
    ASSERT_EQ(1u, vRelated.size());
    // Entry 0 is the copy of type 6, as the order checked above shows, so the copied face is
    // related to the note's copy and not to another attribute.
    EXPECT_EQ(BrepListOf(pzTo, AX_LIST_BODY_ATTRIBUTE)[0], vRelated[0]);
    EXPECT_EQ(Related(zCube.vFace[4]), (std::vector<AX_ELEMENT*>{pzNote})) << "the original stays where it was";
}

} // namespace
