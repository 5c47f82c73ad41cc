/*
 * Checks the q3_ functions that build, delete, cast, list, clean and unload polygon
 * representations, working on a part that the shared fixture supplies. Apart from the casts, these
 * functions return a status, 0 for success, and hand results out through pointer arguments, so a
 * test looks at the status before it uses the result. Rep() is the polygon representation under
 * test; volumes, point elements and polyline elements are its children, while a face belongs to a
 * volume and names a polygon group of that volume's set. Refused arguments are gathered in tables
 * of labelled calls, and several tests count again afterwards to show that a refusal left nothing
 * behind. The unload tests also change the output version switches, so their fixture saves these
 * first and puts them back.
 */
#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"

#include "vuq_element/element_ops/properties/q3_PolygonRepTestSupport.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_polygon/KelPolygonVolumeConverter.h"
#include "vuq_polygon/PolygonRepTestSupport.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mox;
using q3poly::Take;
using q3poly::Unwritten;

namespace
{

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, apart from
// the unload tests, whose fixture fills the part and changes switches.
class Q3PolygonRepTest : public q3poly::PolygonRepFixture
{
};

// Returns a snapshot by value, so a count taken from it does not move when a test later adds or
// deletes a representation. The order is that of the component's own list.
std::vector<KxmSmartPtr<KxmCompRep>> RepsOf(KxmComponent& zComponent)
{
    return vuq::q3_CollectMembersOf<KxmCompRep>(zComponent.GetComponentScope()->GetCompRepRUHList());
}

// ---- Creation and deletion ----

TEST_F(Q3PolygonRepTest, ARepresentationIsOfPolygonTypeWhenItJoinsTheComponent)
{
    KxmComponent* pzComponent = m_zPart.pzComponent.Get();
    // The part already has a representation from the fixture, so the test compares with this count
    // instead of expecting exactly one.
    const size_t nBefore = RepsOf(*pzComponent).size();
    KxmCompRep* pzRep = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRep(pzComponent, &pzRep));
    ASSERT_NE(nullptr, pzRep);
    EXPECT_EQ(KxmCompRep::POLYGON_REP_TYPE, pzRep->GetCompRepType());
    EXPECT_EQ("PolygonRep", pzRep->GetCompRepTypeName());
    const std::vector<KxmSmartPtr<KxmCompRep>> vecRep = RepsOf(*pzComponent);
    ASSERT_EQ(nBefore + 1, vecRep.size());
    // A new representation goes to the end of the component's list, which is why the last entry is
    // compared.
    EXPECT_EQ(pzRep, vecRep.back().Get());
    // A polygon representation is handled as a plain KxmCompRep and told apart by its type value,
    // so the cast gives back the same pointer.
    EXPECT_EQ(pzRep, q3_CastCompRepToPolygonRep(pzRep));
}

TEST_F(Q3PolygonRepTest, ChildrenAreMadeUnderAPolygonRepresentationOnly)
{
    KxmPolygonVolume* pzVolume = nullptr;
    KxmMultiPoint* pzPoints = nullptr;
    KxmMultiPolyline* pzLines = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzVolume));
    ASSERT_EQ(0, q3_CreatePolygonRepPointElement(Rep(), &pzPoints));
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), KXM_POLYLINE_SET_TYPE_INDEX_ARRAY, &pzLines));
    EXPECT_EQ(KXM_POLYLINE_SET_TYPE_INDEX_ARRAY, pzLines->GetPolylineSetType());
    int32_t n = 0;
    // A null array argument asks for the count alone. The three counts are 1 and not 3, since each
    // list takes in one kind of child.
    ASSERT_EQ(0, q3_GetPolygonRepAllVolume(Rep(), &n, nullptr));
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, q3_GetPolygonRepAllPointElement(Rep(), &n, nullptr));
    EXPECT_EQ(1, n);
    ASSERT_EQ(0, q3_GetPolygonRepAllPolylineElement(Rep(), &n, nullptr));
    EXPECT_EQ(1, n);

    // A B-rep representation takes no polygon child, polylines included;
    // nor does a polyline element of an unknown set type come to be.
    const q3test::Part zBrep = MakePart(3, "brep");
    KxmCompRep* pzBrep = zBrep.pzRep.Get();
    // Counted before the refused calls and compared after them: a function that made the child
    // first and checked the type later would leave this number one higher.
    const size_t nChildren = pzBrep->GetCompRepScope()->GetChildElementList().CollectMembers().size();
    q3test::ExpectAllRefused("q3_CreatePolygonRepVolume",
                             {{"B-rep", [&] { return q3_CreatePolygonRepVolume(pzBrep, &pzVolume); }},
                              {"null rep", [&] { return q3_CreatePolygonRepVolume(nullptr, &pzVolume); }},
                              {"null out", [&] { return q3_CreatePolygonRepVolume(Rep(), nullptr); }}});
    q3test::ExpectAllRefused("q3_CreatePolygonRepPointElement",
                             {{"B-rep", [&] { return q3_CreatePolygonRepPointElement(pzBrep, &pzPoints); }}});
    // Set types 0 and 1 are accepted elsewhere in these tests, so -1 and 2 try the values just
    // outside that range at both ends.
    q3test::ExpectAllRefused("q3_CreatePolygonRepPolylineElement",
                             {{"B-rep", [&] { return q3_CreatePolygonRepPolylineElement(pzBrep, 0, &pzLines); }},
                              {"type 2", [&] { return q3_CreatePolygonRepPolylineElement(Rep(), 2, &pzLines); }},
                              {"type -1", [&] { return q3_CreatePolygonRepPolylineElement(Rep(), -1, &pzLines); }},
                              {"null out", [&] { return q3_CreatePolygonRepPolylineElement(Rep(), 0, nullptr); }}});
    {
        // Beyond the refusal itself, this pins the status 99 and the failed condition quoted in
        // the error log. Rewording that condition in the function means changing the text here
        // too. The braces end the log scope before the remaining calls.
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_CreatePolygonRepVolume(pzBrep, &pzVolume));
        EXPECT_TRUE(zLog.Raised("pzPolygonRep->GetCompRepType()== KxmCompRep::POLYGON_REP_TYPE"));
    }
    EXPECT_EQ(nChildren, pzBrep->GetCompRepScope()->GetChildElementList().CollectMembers().size());
    // The refused set types were tried on Rep() itself, so the B-rep count above would not show a
    // stray element. The polyline count must still be the 1 from the start of the test.
    ASSERT_EQ(0, q3_GetPolygonRepAllPolylineElement(Rep(), &n, nullptr));
    EXPECT_EQ(1, n);
}

TEST_F(Q3PolygonRepTest, AFaceNamesAGroupOfTheVolumesSet)
{
    KxmPolygonVolume* pzVolume = SquareAndTriangle();
    KxmPolygonFace* pzFace = nullptr;
    // Groups are counted from 1. The set has two, so 1 and 2 can be named, while 0 and 3 are
    // refused further down.
    ASSERT_EQ(0, q3_CreatePolygonVolumeFace(pzVolume, 2, &pzFace));
    int64_t iGroup = 0;
    ASSERT_EQ(0, q3_GetPolygonFacePolygonGroupIndex(pzFace, &iGroup));
    EXPECT_EQ(2, iGroup);
    KxmPolygonVolume* pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetPolygonFaceVolume(pzFace, &pzOwner));
    EXPECT_EQ(pzVolume, pzOwner);

    // A volume fresh from creation has no polygon set yet, so even group 1 names nothing there and
    // the face is refused.
    KxmPolygonVolume* pzBare = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzBare));
    q3test::ExpectAllRefused("q3_CreatePolygonVolumeFace",
                             {{"group 3 of two", [&] { return q3_CreatePolygonVolumeFace(pzVolume, 3, &pzFace); }},
                              {"group 0", [&] { return q3_CreatePolygonVolumeFace(pzVolume, 0, &pzFace); }},
                              {"group -1", [&] { return q3_CreatePolygonVolumeFace(pzVolume, -1, &pzFace); }},
                              {"no set", [&] { return q3_CreatePolygonVolumeFace(pzBare, 1, &pzFace); }},
                              {"null out", [&] { return q3_CreatePolygonVolumeFace(pzVolume, 1, nullptr); }}});
    // Four of the refused calls were aimed at this volume. One face, the one made at the top,
    // shows that none of them added a face before failing.
    int32_t nFace = 0;
    ASSERT_EQ(0, q3_GetPolygonVolumeAllFace(pzVolume, &nFace, nullptr));
    EXPECT_EQ(1, nFace);
}

TEST_F(Q3PolygonRepTest, NewSetsHaveTheAskedModes)
{
    KxmDefaultPolygonSet* pzSet = nullptr;
    // The argument is the normal vector mode. The UV parameter mode and the data type are not
    // asked for and both read 2 below.
    ASSERT_EQ(0, q3_CreateDefaultPolygonSet(1, &pzSet));
    // Starts at a value that none of the checks expects, so a first getter that returned 0 without
    // writing would be noticed.
    int32_t iValue = -5;
    KxmPolygonSet* pzAsSet = q3_CastDefaultPolygonSetToPolygonSet(pzSet);
    ASSERT_EQ(0, q3_GetPolygonSetNormalVectorMode(pzAsSet, &iValue));
    EXPECT_EQ(1, iValue);
    ASSERT_EQ(0, q3_GetPolygonSetUvParameterMode(pzAsSet, &iValue));
    EXPECT_EQ(2, iValue);
    ASSERT_EQ(0, q3_GetPolygonSetDataType(pzAsSet, &iValue));
    EXPECT_EQ(2, iValue);
    // This set was never given to a volume, so the test deletes it itself. The call takes the
    // address of the handle and clears it, and a second call on the cleared handle succeeds
    // without doing anything. Only a null address is refused.
    ASSERT_EQ(0, q3_DeleteDefaultPolygonSet(&pzSet));
    EXPECT_EQ(nullptr, pzSet);
    EXPECT_EQ(0, q3_DeleteDefaultPolygonSet(&pzSet));
    q3test::ExpectAllRefused("q3_CreateDefaultPolygonSet",
                             {{"null out", [] { return q3_CreateDefaultPolygonSet(0, nullptr); }}});
    q3test::ExpectAllRefused("q3_DeleteDefaultPolygonSet",
                             {{"null address", [] { return q3_DeleteDefaultPolygonSet(nullptr); }}});

    // A volume's set and faces give way to the new empty set.
    KxmPolygonVolume* pzVolume = SquareAndTriangle();
    KxmPolygonFace* pzFace = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonVolumeFace(pzVolume, 1, &pzFace));
    // The modes follow the volume in the order normal vector, then UV parameter: 0 and 1 here,
    // read back below. The last argument may be null when the caller does not want the new set.
    // The faces go together with the old set, so pzFace must not be used from here on.
    ASSERT_EQ(0, q3_InitializePolygonVolumeByDefaultPolygonSet(pzVolume, 0, 1, nullptr));
    KxmPolygonSet* pzNew = nullptr;
    ASSERT_EQ(0, q3_GetPolygonVolumePolygonSet(pzVolume, &pzNew));
    ASSERT_NE(nullptr, pzNew);
    EXPECT_EQ(0, pzNew->GetNormalVectorMode());
    EXPECT_EQ(1, pzNew->GetUvParameterMode());
    EXPECT_EQ(0, pzNew->GetAllVertexIndex(0, nullptr));
    EXPECT_EQ(0u, pzVolume->GetFaceCount());
    KxmDefaultPolygonSet* pzHanded = nullptr;
    // The shorter form takes the normal vector mode alone and leaves the UV parameter mode at 2,
    // as for a set created on its own. The pointer handed out is the volume's own set and not a
    // copy.
    ASSERT_EQ(0, q3_InitializePolygonVolume(pzVolume, 1, &pzHanded));
    ASSERT_NE(nullptr, pzHanded);
    EXPECT_EQ(pzHanded, pzVolume->GetPolygonSet());
    EXPECT_EQ(1, pzHanded->GetNormalVectorMode());
    EXPECT_EQ(2, pzHanded->GetUvParameterMode());
    q3test::ExpectAllRefused("q3_InitializePolygonVolumeByDefaultPolygonSet",
                             {{"null volume", [] { return q3_InitializePolygonVolume(nullptr, 1, nullptr); }}});
}

TEST_F(Q3PolygonRepTest, DeletionClearsTheHandleAndAcceptsANullOne)
{
    KxmPolygonVolume* pzVolume = SquareAndTriangle();
    KxmPolygonFace* pzFace = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonVolumeFace(pzVolume, 1, &pzFace));
    KxmMultiPoint* pzPoints = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPointElement(Rep(), &pzPoints));
    KxmMultiPolyline* pzLines = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), 0, &pzLines));

    // The face is deleted before its volume, so that the volume can still be asked for its face
    // count.
    ASSERT_EQ(0, q3_DeletePolygonFace(&pzFace));
    EXPECT_EQ(nullptr, pzFace);
    EXPECT_EQ(0u, pzVolume->GetFaceCount());
    // The handle is null by now. Deleting through it succeeds, unlike passing a null address,
    // which is refused at the end of the test.
    EXPECT_EQ(0, q3_DeletePolygonFace(&pzFace));
    ASSERT_EQ(0, q3_DeletePointElement(&pzPoints));
    ASSERT_EQ(0, q3_DeletePolylineElement(&pzLines));
    ASSERT_EQ(0, q3_DeletePolygonVolume(&pzVolume));
    EXPECT_EQ(nullptr, pzPoints);
    EXPECT_EQ(nullptr, pzLines);
    EXPECT_EQ(nullptr, pzVolume);
    EXPECT_TRUE(Rep()->GetCompRepScope()->GetChildElementList().CollectMembers().empty());

    // A second representation is made for deletion, because Rep() and the fixture still rely on
    // the first. The count below is taken with both present, so one less is expected afterwards.
    KxmCompRep* pzRep = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRep(m_zPart.pzComponent.Get(), &pzRep));
    const size_t nRep = RepsOf(*m_zPart.pzComponent).size();
    ASSERT_EQ(0, q3_DeletePolygonRep(&pzRep));
    EXPECT_EQ(nullptr, pzRep);
    EXPECT_EQ(nRep - 1, RepsOf(*m_zPart.pzComponent).size());

    q3test::ExpectAllRefused("q3_DeletePolygonFace", {{"null address", [] { return q3_DeletePolygonFace(nullptr); }}});
    q3test::ExpectAllRefused("q3_DeletePolygonRep", {{"null address", [] { return q3_DeletePolygonRep(nullptr); }}});
    q3test::ExpectAllRefused("q3_DeletePolygonVolume",
                             {{"null address", [] { return q3_DeletePolygonVolume(nullptr); }}});
    q3test::ExpectAllRefused("q3_DeletePointElement",
                             {{"null address", [] { return q3_DeletePointElement(nullptr); }}});
    q3test::ExpectAllRefused("q3_DeletePolylineElement",
                             {{"null address", [] { return q3_DeletePolylineElement(nullptr); }}});
}

// ---- Casts ----

TEST_F(Q3PolygonRepTest, CastsKeepTheObjectOfTheClassAndGiveNullOtherwise)
{
    KxmPolygonVolume* pzVolume = SquareAndTriangle();
    KxmPolygonFace* pzFace = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonVolumeFace(pzVolume, 1, &pzFace));
    KxmMultiPoint* pzPoints = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPointElement(Rep(), &pzPoints));
    KxmMultiPolyline* pzLines = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), 1, &pzLines));
    const q3test::Part zBrep = MakePart(3, "brep");

    // Going up to KxmElement and down again has to give the pointer it started from.
    KxmElement* pzVolumeElement = q3_CastPolygonVolumeToElement(pzVolume);
    KxmElement* pzFaceElement = q3_CastPolygonFaceToElement(pzFace);
    KxmElement* pzPointsElement = q3_CastPointElementToElement(pzPoints);
    KxmElement* pzLinesElement = q3_CastPolylineElementToElement(pzLines);
    // A null element would also make the wrong-class casts below return null, and they would then
    // pass for the wrong reason. For points and polylines the round trip further down rules this
    // out.
    ASSERT_NE(nullptr, pzVolumeElement);
    ASSERT_NE(nullptr, pzFaceElement);
    EXPECT_EQ(pzVolume, q3_CastElementToPolygonVolume(pzVolumeElement));
    EXPECT_EQ(pzFace, q3_CastElementToPolygonFace(pzFaceElement));
    EXPECT_EQ(pzPoints, q3_CastElementToPointElement(pzPointsElement));
    EXPECT_EQ(pzLines, q3_CastElementToPolylineElement(pzLinesElement));
    EXPECT_EQ(Rep(), q3_CastPolygonRepToCompRep(Rep()));

    // Another class, another representation type, or null.
    EXPECT_EQ(nullptr, q3_CastElementToPolygonVolume(pzFaceElement));
    EXPECT_EQ(nullptr, q3_CastElementToPolygonFace(pzVolumeElement));
    EXPECT_EQ(nullptr, q3_CastElementToPointElement(pzLinesElement));
    EXPECT_EQ(nullptr, q3_CastElementToPolylineElement(pzPointsElement));
    // Both kinds of representation are handled as KxmCompRep, so here the cast has to go by the
    // representation type and not by the class.
    EXPECT_EQ(nullptr, q3_CastCompRepToPolygonRep(zBrep.pzRep.Get()));
    EXPECT_EQ(nullptr, q3_CastCompRepToPolygonRep(nullptr));
    EXPECT_EQ(nullptr, q3_CastDefaultPolygonSetToPolygonSet(nullptr));
    EXPECT_EQ(nullptr, q3_CastElementToPolygonVolume(nullptr));
    EXPECT_EQ(nullptr, q3_CastElementToPolygonFace(nullptr));
    EXPECT_EQ(nullptr, q3_CastElementToPointElement(nullptr));
    EXPECT_EQ(nullptr, q3_CastElementToPolylineElement(nullptr));
    EXPECT_EQ(nullptr, q3_CastPointElementToElement(nullptr));
    EXPECT_EQ(nullptr, q3_CastPolygonFaceToElement(nullptr));
    EXPECT_EQ(nullptr, q3_CastPolygonRepToCompRep(nullptr));
    EXPECT_EQ(nullptr, q3_CastPolygonVolumeToElement(nullptr));
    EXPECT_EQ(nullptr, q3_CastPolylineElementToElement(nullptr));
}

// ---- Structure ----

TEST_F(Q3PolygonRepTest, ListsFollowTheScopeAndTheFaceOrder)
{
    // Starts from Unwritten instead of nullptr, so that the null checked below must have been
    // stored by the call. An empty list gives count 0 and a null array, with status 0.
    KxmPolygonVolume** apzVolume = Unwritten<KxmPolygonVolume*>();
    int32_t n = -1;
    ASSERT_EQ(0, q3_GetPolygonRepAllVolume(Rep(), &n, &apzVolume));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzVolume);

    KxmPolygonVolume* pzFirst = SquareAndTriangle();
    KxmMultiPoint* pzPoints = nullptr;
    // The point element is placed between the two volumes in the scope. The volume list has to
    // pass over it and still keep pzFirst before pzSecond.
    ASSERT_EQ(0, q3_CreatePolygonRepPointElement(Rep(), &pzPoints));
    KxmPolygonVolume* pzSecond = SquareAndTriangle();
    KxmPolygonFace *pzFaceA = nullptr, *pzFaceB = nullptr;
    // Group 2 gets its face before group 1. The expected list of A, then B therefore shows that
    // faces come in the order of their creation, not of their group numbers.
    ASSERT_EQ(0, q3_CreatePolygonVolumeFace(pzSecond, 2, &pzFaceA));
    ASSERT_EQ(0, q3_CreatePolygonVolumeFace(pzSecond, 1, &pzFaceB));

    ASSERT_EQ(0, q3_GetPolygonRepAllVolume(Rep(), &n, &apzVolume));
    EXPECT_EQ((std::vector<KxmPolygonVolume*>{pzFirst, pzSecond}), Take(apzVolume, static_cast<uint64_t>(n)));
    KxmMultiPoint** apzPoints = nullptr;
    ASSERT_EQ(0, q3_GetPolygonRepAllPointElement(Rep(), &n, &apzPoints));
    EXPECT_EQ((std::vector<KxmMultiPoint*>{pzPoints}), Take(apzPoints, static_cast<uint64_t>(n)));
    KxmMultiPolyline** apzLines = Unwritten<KxmMultiPolyline*>();
    ASSERT_EQ(0, q3_GetPolygonRepAllPolylineElement(Rep(), &n, &apzLines));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzLines);
    KxmPolygonFace** apzFace = nullptr;
    ASSERT_EQ(0, q3_GetPolygonVolumeAllFace(pzSecond, &n, &apzFace));
    EXPECT_EQ((std::vector<KxmPolygonFace*>{pzFaceA, pzFaceB}), Take(apzFace, static_cast<uint64_t>(n)));

    // Up again.
    KxmCompRep* pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetPolygonVolumePolygonRep(pzSecond, &pzOwner));
    EXPECT_EQ(Rep(), pzOwner);
    // Cleared in between, so that the second answer cannot be a leftover of the first, which was
    // the same representation.
    pzOwner = nullptr;
    ASSERT_EQ(0, q3_GetPointElementPolygonRep(pzPoints, &pzOwner));
    EXPECT_EQ(Rep(), pzOwner);

    const q3test::Part zBrep = MakePart(3, "brep");
    // The array may be null, as the counting calls show, but the count may not: without it the
    // caller could not tell the length.
    q3test::ExpectAllRefused("q3_GetPolygonRepAllVolume",
                             {{"B-rep", [&] { return q3_GetPolygonRepAllVolume(zBrep.pzRep.Get(), &n, nullptr); }},
                              {"null count", [&] { return q3_GetPolygonRepAllVolume(Rep(), nullptr, nullptr); }},
                              {"null rep", [&] { return q3_GetPolygonRepAllVolume(nullptr, &n, nullptr); }}});
    q3test::ExpectAllRefused("q3_GetPolygonVolumeAllFace",
                             {{"null count", [&] { return q3_GetPolygonVolumeAllFace(pzSecond, nullptr, nullptr); }}});
}

TEST_F(Q3PolygonRepTest, ElementsOutsideARepresentationHaveNoOwner)
{
    // Made directly and put in no scope, so the smart pointer here is what holds it. The same goes
    // for the polyline element and the face below.
    const KxmSmartPtr<KxmPolygonVolume> pzLoose = MogCreateObject<KxmPolygonVolume>(Family());
    // Starts at a valid representation, to prove that the call overwrites it with null. A missing
    // owner is reported as -1, apart from the 99 seen for a representation of the wrong type, and
    // the output is cleared as well.
    KxmCompRep* pzOwner = Rep();
    EXPECT_EQ(-1, q3_GetPolygonVolumePolygonRep(pzLoose.Get(), &pzOwner));
    EXPECT_EQ(nullptr, pzOwner);
    const KxmSmartPtr<KxmMultiPolyline> pzLooseLines = MogCreateObject<KxmMultiPolyline>(Family());
    pzOwner = Rep();
    EXPECT_EQ(-1, q3_GetPolylineElementPolygonRep(pzLooseLines.Get(), &pzOwner));
    EXPECT_EQ(nullptr, pzOwner);
    const KxmSmartPtr<KxmPolygonFace> pzLooseFace = MogCreateObject<KxmPolygonFace>(Family());
    KxmPolygonVolume* pzVolume = Unwritten<KxmPolygonVolume>();
    EXPECT_EQ(-1, q3_GetPolygonFaceVolume(pzLooseFace.Get(), &pzVolume));
    EXPECT_EQ(nullptr, pzVolume);
}

TEST_F(Q3PolygonRepTest, TheDefaultSetIsHandedOutOnlyForADefaultSet)
{
    KxmPolygonVolume* pzVolume = SquareAndTriangle();
    KxmDefaultPolygonSet* pzDefault = nullptr;
    ASSERT_EQ(0, q3_GetPolygonVolumeDefaultPolygonSet(pzVolume, &pzDefault));
    EXPECT_EQ(pzVolume->GetPolygonSet(), pzDefault);

    KxmPolygonVolume* pzMesh = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzMesh));
    KxmMeshNPolygonSet* pzMeshSet = pzMesh->InitializePolygonSetByMeshNPolygonSet(2);
    pzDefault = Unwritten<KxmDefaultPolygonSet>();
    // A volume that holds another kind of set is no error for this call: the status is 0 and the
    // pointer null. Callers have to test the pointer as well as the status. The general getter
    // below still returns the mesh set.
    ASSERT_EQ(0, q3_GetPolygonVolumeDefaultPolygonSet(pzMesh, &pzDefault));
    EXPECT_EQ(nullptr, pzDefault);
    KxmPolygonSet* pzSet = nullptr;
    ASSERT_EQ(0, q3_GetPolygonVolumePolygonSet(pzMesh, &pzSet));
    EXPECT_EQ(static_cast<KxmPolygonSet*>(pzMeshSet), pzSet);
    q3test::ExpectAllRefused("q3_GetPolygonVolumePolygonSet",
                             {{"null volume", [&] { return q3_GetPolygonVolumePolygonSet(nullptr, &pzSet); }},
                              {"null out", [&] { return q3_GetPolygonVolumePolygonSet(pzMesh, nullptr); }},
                              {"a face as volume", [&] {
                                   KxmPolygonFace* pzFace = nullptr;
                                   // The face has to be made, or the call below would be refused
                                   // for a null pointer and not for the wrong class. EXPECT is
                                   // used because ASSERT returns without a value, which a lambda
                                   // that returns a status does not allow.
                                   EXPECT_EQ(0, q3_CreatePolygonVolumeFace(pzVolume, 1, &pzFace));
                                   return q3_GetPolygonVolumePolygonSet(q3test::WrongKind<KxmPolygonVolume>(pzFace),
                                                                        &pzSet);
                               }}});
}

TEST_F(Q3PolygonRepTest, AMeshSetBecomesADefaultSetWithFaces)
{
    KxmPolygonVolume* pzVolume = SquareAndTriangle();
    const KxmSmartPtr<KxmPolygonVolume> pzHold(pzVolume);
    vuq::KelPolygonVolumeConverter().ConvertDefaultPolygonSetToMeshNPolygonSet(pzHold);
    ASSERT_NE(nullptr, pzVolume->GetMeshNPolygonSet());
    // The volume goes from a default set to a mesh set and back, since the helper builds volumes
    // with a default set.
    ASSERT_EQ(0, q3_ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume));
    KxmDefaultPolygonSet* pzSet = nullptr;
    ASSERT_EQ(0, q3_GetPolygonVolumeDefaultPolygonSet(pzVolume, &pzSet));
    ASSERT_NE(nullptr, pzSet);
    uint64_t n = 0;
    // The square and the triangle come back as two polygons.
    ASSERT_EQ(0, q3_GetPolygonSetAllPolygonIndex(pzSet, &n, nullptr));
    EXPECT_EQ(2u, n);
    // A default set is no mesh set.
    q3test::ExpectAllRefused("q3_ConvertMeshNPolygonSetToDefaultPolygonSet",
                             {{"default set", [&] { return q3_ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume); }},
                              {"null", [] { return q3_ConvertMeshNPolygonSetToDefaultPolygonSet(nullptr); }}});
}

// ---- Clean-up ----

// The children of the representation by kind and count, in scope order.
std::string Children(KxmCompRep* pzRep)
{
    std::string str;
    for (const auto& pz : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers()) {
        // Declared inside the loop, so a name read for one child cannot carry over to the next.
        std::string strName;
        pz->GetTextProperty("$Name", &strName);
        // Each name is followed by a space, the last one too. The expected strings therefore end
        // in a space, and a representation without children gives an empty string.
        str += strName + " ";
    }
    return str;
}

TEST_F(Q3PolygonRepTest, CleaningRemovesEmptyChildrenOfEveryKind)
{
    // A representation that has no children yet can be cleaned, and the call succeeds.
    ASSERT_EQ(0, q3_CleanPolygonRep(Rep()));
    EXPECT_EQ("", Children(Rep()));

    auto fnName = [](KxmElement* pz, const char* ac) { pz->SetTextProperty("$Name", ac); };
    KxmMultiPoint *pzNoPoint = nullptr, *pzPoint = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPointElement(Rep(), &pzNoPoint));
    ASSERT_EQ(0, q3_CreatePolygonRepPointElement(Rep(), &pzPoint));
    const double adAt[3] = {1, 2, 3};
    ASSERT_EQ(0, q3_AddPointElementPoint(pzPoint, adAt));
    fnName(pzNoPoint, "noPoint");
    fnName(pzPoint, "point");

    // One vertex, two vertices without a polyline, two with one.
    KxmMultiPolyline *pzOneVertex = nullptr, *pzNoLine = nullptr, *pzLine = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), 0, &pzOneVertex));
    // In this set the vertices are added to the last polyline, so a polyline has to be begun
    // first. With a single vertex it still counts as empty and is removed.
    ASSERT_EQ(0, q3_AddPolylineElementPolyline(pzOneVertex, nullptr));
    ASSERT_EQ(0, q3_AddPolylineElementVertexForLastPolyline(pzOneVertex, adAt, nullptr));
    // Here the vertices are added to the element on their own. Two vertices that no polyline uses
    // do not keep it.
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), 1, &pzNoLine));
    ASSERT_EQ(0, q3_AddPolylineElementVertex(pzNoLine, adAt, nullptr));
    ASSERT_EQ(0, q3_AddPolylineElementVertex(pzNoLine, adAt, nullptr));
    ASSERT_EQ(0, q3_CreatePolygonRepPolylineElement(Rep(), 0, &pzLine));
    ASSERT_EQ(0, q3_AddPolylineElementPolyline(pzLine, nullptr));
    ASSERT_EQ(0, q3_AddPolylineElementVertexForLastPolyline(pzLine, adAt, nullptr));
    // Both vertices lie at 1, 2, 3, so the line has no length, yet it is kept. Cleaning goes by
    // what is present and not by its size.
    ASSERT_EQ(0, q3_AddPolylineElementVertexForLastPolyline(pzLine, adAt, nullptr));
    fnName(pzOneVertex, "oneVertex");
    fnName(pzNoLine, "noLine");
    fnName(pzLine, "line");

    // Volumes with a default set of polygons, one without polygons, one
    // without a set, a mesh set with polygons and an empty mesh set.
    KxmPolygonVolume* pzDefault = SquareAndTriangle();
    KxmPolygonVolume *pzNoPolygon = nullptr, *pzNoSet = nullptr, *pzEmptyMesh = nullptr;
    ASSERT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzNoPolygon));
    ASSERT_EQ(0, q3_InitializePolygonVolume(pzNoPolygon, 2, nullptr));
    // The vertex makes the set non-empty while it still has no polygon. The volume is removed all
    // the same, so vertices alone do not save it.
    ASSERT_EQ(0, q3_AddDefaultPolygonSetVertex(pzNoPolygon->GetDefaultPolygonSet(), adAt, nullptr));
    ASSERT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzNoSet));
    KxmPolygonVolume* pzMesh = SquareAndTriangle();
    // The temporary smart pointer lasts just for this call. The volume stays on as a child of the
    // representation, as the list of names below shows.
    vuq::KelPolygonVolumeConverter().ConvertDefaultPolygonSetToMeshNPolygonSet(KxmSmartPtr<KxmPolygonVolume>(pzMesh));
    ASSERT_EQ(0, q3_CreatePolygonRepVolume(Rep(), &pzEmptyMesh));
    pzEmptyMesh->InitializePolygonSetByMeshNPolygonSet(2);
    fnName(pzDefault, "default");
    fnName(pzNoPolygon, "noPolygon");
    fnName(pzNoSet, "noSet");
    fnName(pzMesh, "mesh");
    fnName(pzEmptyMesh, "emptyMesh");

    // Confirms that the ten children are there in the order of their creation, so a name missing
    // after the cleaning was removed by it.
    ASSERT_EQ("noPoint point oneVertex noLine line default noPolygon noSet mesh emptyMesh ", Children(Rep()));
    QrvErrorLogScope zLog;
    // Six of the ten children go and the other four keep their order. The pointers to the removed
    // ones must not be used after this, so the test looks at names alone.
    ASSERT_EQ(0, q3_CleanPolygonRep(Rep())) << q3test::StackText();
    EXPECT_EQ("point line default mesh ", Children(Rep()));
    // Nothing is left to clean.
    ASSERT_EQ(0, q3_CleanPolygonRep(Rep()));
    EXPECT_EQ("point line default mesh ", Children(Rep()));

    const q3test::Part zBrep = MakePart(3, "brep");
    q3test::ExpectAllRefused("q3_CleanPolygonRep", {{"null", [] { return q3_CleanPolygonRep(nullptr); }},
                                                    {"B-rep", [&] { return q3_CleanPolygonRep(zBrep.pzRep.Get()); }}});
}

// ---- Loading and unloading ----

class Q3PolygonRepUnloadTest : public q3poly::PolygonRepFixture
{
protected:
    // Runs the base set-up first, as the filling below needs the part. The switches are read
    // before a test can change them.
    void SetUp() override
    {
        PolygonRepFixture::SetUp();
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &m_iMajor);
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &m_iRevision);
        polytest::FillRich(m_zPart.pzRep, 3);
    }
    // The switches are set without reference to the fixture, so changed values would reach later
    // tests. They are restored here and not at the end of the test, because a failed ASSERT leaves
    // the test early while TearDown still runs.
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE, m_iMajor);
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, m_iRevision);
        PolygonRepFixture::TearDown();
    }
    int Loaded()
    {
        // A call that succeeded without writing the flag would return -1, which matches neither
        // the 0 nor the 1 that the tests expect.
        int32_t b = -1;
        EXPECT_EQ(0, q3_IsPolygonRepLoaded(Rep(), &b));
        return b;
    }

    int m_iMajor = 0;
    int m_iRevision = 0;
};

// Temporary files are format 3 whatever older major version the next
// neutral file is to have: 3.4 but where switch 200 asks for format 3.
TEST_F(Q3PolygonRepUnloadTest, UnloadingWritesFormatThreeWhateverSwitch200Holds)
{
    // Taken before the first unloading and compared after each reload, so a loss in any of the
    // rounds through the temporary file shows up.
    const std::string strContents = polytest::Describe(m_zPart.pzRep);
    // The first two values go into the switches; zWritten is the version that the temporary file
    // must then have.
    struct Case {
        int iMajor, iRevision;
        KutVersionInfo zWritten;
    };
    // The revision counts only together with major version 3: 3 and 2 give 3.2, but 2 and 7 give
    // 3.4, with the 7 ignored. Unset switches, 0 and 0, give 3.4 as well.
    for (const Case& z : {Case{0, 0, KutVersionInfo(3, 4, 0, 0)}, Case{3, 2, KutVersionInfo(3, 2, 0, 0)},
                          Case{2, 7, KutVersionInfo(3, 4, 0, 0)}, Case{1, 1, KutVersionInfo(3, 4, 0, 0)},
                          Case{3, 4, KutVersionInfo(3, 4, 0, 0)}}) {
        SCOPED_TRACE(std::to_string(z.iMajor) + "." + std::to_string(z.iRevision));
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE, z.iMajor);
        ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, z.iRevision);
        QrvErrorLogScope zLog;
        // Each round needs a loaded representation and ends with one, so the cases run one after
        // another on the same part.
        ASSERT_EQ(1, Loaded());
        ASSERT_EQ(0, q3_UnloadPolygonRepToTemporaryFile(Rep())) << q3test::StackText();
        EXPECT_EQ(0, Loaded());
        // The unloaded data know the version of the file that was written, so the test need not
        // open the file itself.
        auto* pzData = dynamic_cast<vuq::KelCompRepUnloadedData*>(Rep()->GetUnloadedBrepDataForVuqInternalUse());
        ASSERT_NE(nullptr, pzData);
        EXPECT_EQ(z.zWritten, pzData->GetFileVersion());
        // Unloaded already: the data stay.
        EXPECT_EQ(0, q3_UnloadPolygonRepToTemporaryFile(Rep()));
        EXPECT_EQ(pzData, Rep()->GetUnloadedBrepDataForVuqInternalUse());
        ASSERT_EQ(0, q3_LoadPolygonRepTemporaryFile(Rep())) << q3test::StackText();
        EXPECT_EQ(1, Loaded());
        EXPECT_EQ(strContents, polytest::Describe(m_zPart.pzRep));
        // Loaded already: nothing changes.
        EXPECT_EQ(0, q3_LoadPolygonRepTemporaryFile(Rep()));
        EXPECT_EQ(strContents, polytest::Describe(m_zPart.pzRep));
    }
}

TEST_F(Q3PolygonRepUnloadTest, OnlyAPolygonRepresentationIsUnloaded)
{
    const q3test::Part zBrep = MakePart(3, "brep");
    q3test::ExpectAllRefused("q3_UnloadPolygonRepToTemporaryFile",
                             {{"B-rep", [&] { return q3_UnloadPolygonRepToTemporaryFile(zBrep.pzRep.Get()); }},
                              {"null", [] { return q3_UnloadPolygonRepToTemporaryFile(nullptr); }}});
    // The refusal has to come before any data are dropped, so the B-rep is still loaded
    // afterwards.
    EXPECT_TRUE(zBrep.pzRep->IsLoaded());
    int32_t b = 0;
    q3test::ExpectAllRefused("q3_IsPolygonRepLoaded",
                             {{"null rep", [&] { return q3_IsPolygonRepLoaded(nullptr, &b); }},
                              {"null flag", [&] { return q3_IsPolygonRepLoaded(Rep(), nullptr); }}});
    q3test::ExpectAllRefused("q3_LoadPolygonRepTemporaryFile",
                             {{"null", [] { return q3_LoadPolygonRepTemporaryFile(nullptr); }}});
}

} // namespace
