/*
 * Drives the storage operations of the S-brep accessor on a cube body that the base fixture
 * supplies, and checks what lands in the body's attributes. A test creates bare S-elements or
 * typed SGeometries, fills them through the writers under test or by setting raw properties, then
 * reads them back through the accessor or as a text dump. Raw properties build stored states that
 * the writers refuse or do not produce, so that readers can be tested apart from writers. Failures
 * are matched by a text in the raised error, and dumps taken before and after show whether a
 * refused call changed the body.
 */
#include "vuq_sbrep/KsbSbrepAccessorUtil.h"

#include "vuq_sbrep/SbrepTestSupport.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using sbreptest::DumpAttribute;
using sbreptest::DumpSbrep;
using sbreptest::Raises;
using sbreptest::Take;
using Util = vuq::KsbSbrepAccessorUtil;

// Adds short helpers to the cube fixture. New and NewSGeometry create attributes on the shared
// body, whereas SetInt and AddRef write straight into an attribute's properties and so get round
// the argument checks of the accessor's writers.
class SbrepAccessorTest : public sbreptest::SbrepFixture {
protected:
    AX_ELEMENT* New(int eKind) { return Util::CreateSbrepSkeleton(m_pzBody, eKind); }
    // Unlike New(AX_SGEOMETRY), the result already carries its "$Type", which VerifySGeometryType
    // needs.
    AX_ELEMENT* NewSGeometry(int eType)
    {
        AX_ELEMENT* pz = nullptr;
        // EXPECT and not ASSERT, since a fatal gtest assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_EQ(0, ax_CreateEmptySGeometry(m_pzBody, eType, &pz));
        return pz;
    }
    // Reference properties take the element object, not the legacy handle that the cube arrays
    // hold, so B-rep handles are converted here before AddRef.
    static mox::KxmElement* Brep(AX_ELEMENT* pzHandle)
    {
        mox::KxmElement* pz = nullptr;
        EXPECT_EQ(0, q3_GetElementFromBrepElement(pzHandle, 1, &pz));
        return pz;
    }
    static void SetInt(AX_ELEMENT* pzAttr, const char* acKey, int iValue)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(0, q3_SetElementIntegerProperty(sbreptest::Qox3(pzAttr), 2, acKey, iValue));
    }
    // Repeated calls under one key append: the references stay side by side in call order, which
    // the tests of filtering and of mixed entries depend on.
    static void AddRef(AX_ELEMENT* pzAttr, const char* acKey, mox::KxmElement* pzElement)
    {
        ASSERT_EQ(0, q3_SetAttributeElementProperty(sbreptest::Qox3(pzAttr), 5, acKey, pzElement));
    }
    // Reads the "$Edge" list into vectors and lets the accessor's exception pass, so it can also
    // be called inside Raises.
    static std::vector<AX_ELEMENT*> Edges(AX_ELEMENT* pzGeom, std::vector<int>* pveDir = nullptr)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        int* ae = nullptr;
        Util::GetSbrepChildEdge(pzGeom, &n, &apz, &ae);
        // The reader is asked for both arrays on every call, so the direction block goes through
        // Take even when pveDir is null.
        const std::vector<int> veDir = Take(n, ae);
        if (pveDir != nullptr)
            *pveDir = veDir;
        return Take(n, apz);
    }
};

// A new S-element takes the id after the body's largest attribute id, of
// whatever type, and carries nothing.
TEST_F(SbrepAccessorTest, ASkeletonTakesTheNextIdAndHoldsNothing)
{
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(57, 23, m_pzBody, &pzNote));
    // The body's largest id is now 57, held by an attribute of another type, so the new S-face
    // gets 57 + 1 = 58.
    AX_ELEMENT* pzSFace = New(AX_SFACE);
    EXPECT_EQ(58, sbreptest::AttrId(pzSFace));
    // A dump has one heading line and then an indented line per property, so a heading alone means
    // that nothing is stored.
    EXPECT_EQ("A58 type 1000016\n", DumpAttribute(pzSFace));
    AX_ELEMENT* pzSEdge = New(AX_SEDGE);
    EXPECT_EQ(59, sbreptest::AttrId(pzSEdge));
    EXPECT_EQ(m_pzBody, Util::GetSbrepBody(pzSEdge, AX_SEDGE));
    EXPECT_EQ(2u, sbreptest::AttributesOfKind(m_pzBody, AX_SFACE).size() + sbreptest::AttributesOfKind(m_pzBody, AX_SEDGE).size());
    // The id lookup is the call that fails for a null body, so its name is the one in the message.
    EXPECT_TRUE(Raises([] { Util::CreateSbrepSkeleton(nullptr, AX_SFACE); }, "ax_MaxAttrIdBody"));
}

TEST_F(SbrepAccessorTest, KindAndOwnerChecksRaiseTheirTexts)
{
    AX_ELEMENT* pzSFace = New(AX_SFACE);
    AX_ELEMENT* pzEdgeGeom = NewSGeometry(AX_SGEOM_TYPE_EDGE);
    // Made as a bare skeleton and so without "$Type": reading the type fails before there is a
    // value to compare.
    AX_ELEMENT* pzUntyped = New(AX_SGEOMETRY);
    AX_ELEMENT* pzOnModel = nullptr;
    // Owned by the model instead of the body, to reach the owner check of GetSbrepBody.
    ASSERT_EQ(0, ax_CreateAttribute(1, AX_SVERTEX, m_pzModel, &pzOnModel));
    // The SGeometry rows follow the order of the checks: null, attribute kind, presence of a type,
    // value of the type. An S-face is therefore refused for its kind, although it has no "$Type"
    // either. The lambdas capture by reference, so the elements above must outlive the loop.
    const struct {
        const char* acCase;
        std::function<void()> fn;
        const char* acText;
    } aCase[] = {
        {"wrong kind", [&] { Util::VerifyAttrType(pzSFace, AX_SEDGE); }, "eExpectedType == eActualType"},
        {"no attribute", [&] { Util::VerifyAttrType(m_zCube.vFace[0], AX_SFACE); }, "ax_GetAttrType"},
        {"null SGeometry", [&] { Util::VerifySGeometryType(nullptr, 1); }, "pzElement != 0"},
        {"no SGeometry", [&] { Util::VerifySGeometryType(pzSFace, 1); }, "eExpectedType == eActualType"},
        {"no type", [&] { Util::VerifySGeometryType(pzUntyped, 1); }, "ax_GetSGeometryType"},
        {"other type", [&] { Util::VerifySGeometryType(pzEdgeGeom, 2); }, "eActual == eExpected"},
        {"face handle", [&] { Util::GetQox3Attribute(m_zCube.vFace[0]); }, "q3_GetAttributeQox3Attribute"},
        {"kind of the object", [&] { Util::GetQox3Attribute(pzSFace, AX_SLOOP); }, "eExpectedType == eActualType"},
        {"model owner", [&] { Util::GetSbrepBody(pzOnModel); }, "eType == AX_BODY_TYPE"},
    };
    for (const auto& c : aCase)
        EXPECT_TRUE(Raises(c.fn, c.acText)) << c.acCase;
    // The matching type must pass silently; an exception here would fail the test.
    Util::VerifySGeometryType(pzEdgeGeom, AX_SGEOM_TYPE_EDGE);
}

// Children are filtered by kind; a single child is replaced, the former one
// stays an attribute of the body; parents are found backwards.
TEST_F(SbrepAccessorTest, ChildrenByKindAndParentsBackwards)
{
    AX_ELEMENT* pzSFace = New(AX_SFACE);
    AX_ELEMENT* pzLoop1 = New(AX_SLOOP);
    AX_ELEMENT* pzLoop2 = New(AX_SLOOP);
    AX_ELEMENT* pzStranger = New(AX_SEDGE);
    EXPECT_EQ(nullptr, Util::GetSbrepChild(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP));
    int n = -1;
    // Preset to a non-null dummy address that is never dereferenced, so the null check below
    // proves that the reader wrote the output.
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, &n, &apz);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);

    AddRef(pzSFace, AX_SBREP_KEY_SLOOP, sbreptest::Qox3(pzStranger));
    EXPECT_EQ(nullptr, Util::GetSbrepChild(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP)) << "only another kind";
    AddRef(pzSFace, AX_SBREP_KEY_SLOOP, sbreptest::Qox3(pzLoop2));
    // A B-rep face is no attribute at all; the reader has to pass over it as it does over an
    // S-element of another kind.
    AddRef(pzSFace, AX_SBREP_KEY_SLOOP, Brep(m_zCube.vFace[0]));
    AddRef(pzSFace, AX_SBREP_KEY_SLOOP, sbreptest::Qox3(pzLoop1));
    Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, &n, &apz);
    // Stored are S-edge, loop 2, face, loop 1. The filter leaves loop 2 and loop 1, in the order
    // of storage and not of creation, since loop 1 is the older one.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzLoop2, pzLoop1}), Take(n, apz));
    Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, &n, nullptr);
    EXPECT_EQ(2, n);
    // The first child of the kind, not the first reference, which is the S-edge.
    EXPECT_EQ(pzLoop2, Util::GetSbrepChild(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP));
    EXPECT_EQ(pzSFace, Util::GetSbrepParent(pzLoop1, AX_SBREP_KEY_SLOOP, AX_SFACE));
    // The S-face does hold the loop, but under another key; the next line has the right key and
    // the wrong parent kind. Both must match.
    EXPECT_EQ(nullptr, Util::GetSbrepParent(pzLoop1, AX_SBREP_KEY_SGEOMETRY, AX_SFACE));
    EXPECT_EQ(nullptr, Util::GetSbrepParent(pzLoop1, AX_SBREP_KEY_SLOOP, AX_SEDGE));

    AX_ELEMENT* pzGeomA = NewSGeometry(AX_SGEOM_TYPE_FACE);
    AX_ELEMENT* pzGeomB = NewSGeometry(AX_SGEOM_TYPE_FACE);
    Util::SetSbrepChild(AX_SFACE, pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzGeomA);
    Util::SetSbrepChild(AX_SFACE, pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzGeomB);
    Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, &n, &apz);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzGeomB}, Take(n, apz));
    EXPECT_EQ(nullptr, Util::GetSbrepParent(pzGeomA, AX_SBREP_KEY_SGEOMETRY, AX_SFACE));
    EXPECT_EQ(2u, sbreptest::AttributesOfKind(m_pzBody, AX_SGEOMETRY).size());
    AX_ELEMENT* pzOther = New(AX_SFACE);
    // Linking clears the key of the new parent alone. The child is not taken away from a holder it
    // already has, so geometry B ends up with two parents.
    Util::SetSbrepChild(AX_SFACE, pzOther, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzGeomB);
    Util::GetSbrepAllParent(pzGeomB, AX_SBREP_KEY_SGEOMETRY, AX_SFACE, &n, &apz);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzSFace, pzOther}), Take(n, apz));

    // Both refused calls name a kind that does not fit, first for the child and then for the
    // parent. Equal dumps show that the check comes before the old link is removed.
    const std::string strBefore = DumpSbrep(m_pzBody);
    EXPECT_TRUE(Raises([&] { Util::SetSbrepChild(AX_SFACE, pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzLoop1); },
                       "eExpectedType == eActualType"));
    EXPECT_TRUE(Raises([&] { Util::SetSbrepChild(AX_SLOOP, pzSFace, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzGeomA); },
                       "eExpectedType == eActualType"));
    EXPECT_EQ(strBefore, DumpSbrep(m_pzBody));
    EXPECT_TRUE(Raises([&] { Util::GetSbrepAllChildren(nullptr, AX_SBREP_KEY_SLOOP, AX_SLOOP, &n, nullptr); },
                       "pzElement != 0"));
    // These two list readers insist on the count output, while the array output may be null, as in
    // the count-only call above.
    EXPECT_TRUE(Raises([&] { Util::GetSbrepAllChildren(pzSFace, AX_SBREP_KEY_SLOOP, AX_SLOOP, nullptr, nullptr); },
                       "pnChild != 0"));
    EXPECT_TRUE(Raises([&] { Util::GetSbrepAllParent(pzGeomB, AX_SBREP_KEY_SGEOMETRY, AX_SFACE, nullptr, nullptr); },
                       "pnParent != 0"));
}

// Every list writer given zero entries leaves a list that reads back empty.
TEST_F(SbrepAccessorTest, ListsWrittenEmptyReadBackEmpty)
{
    // One SGeometry of edge type takes five different lists: the writers do not tie a list to the
    // "$Type" of its holder.
    AX_ELEMENT* pzHolder = NewSGeometry(AX_SGEOM_TYPE_EDGE);
    AX_ELEMENT* const apzEdge[1] = {m_zCube.vEdge[0]};
    AX_ELEMENT* const apzUvc[1] = {UvcsOfEdge(0)[0]};
    AX_ELEMENT* const apzFace[1] = {m_zCube.vFace[0]};
    const int aeDir[1] = {1};
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    const NW_CURVE* const apzNbc[1] = {pzLine.get()};
    const AX_SBREP_TRIM_CURVE azTrim[1] = {{apzUvc[0], pzLine.get()}};
    const std::string strTrimKey = "$SideTrimCrv/$0";
    Util::UpdateSbrepChildEdge(pzHolder, 1, apzEdge, aeDir);
    Util::UpdateSbrepChildUVCrv(pzHolder, 1, apzUvc, aeDir);
    Util::UpdateSbrepChildFace(pzHolder, 1, apzFace, aeDir);
    Util::UpdateSbrepChild3DCurve(pzHolder, 1, apzNbc, aeDir);
    Util::UpdateSbrepChildTrimCurve(pzHolder, strTrimKey.c_str(), 1, azTrim);
    // Kept for the failure message alone, to show what was stored before the lists were emptied.
    const std::string strFilled = DumpAttribute(pzHolder);

    // With a count of 0 the arrays may be null; with a positive count a null array is refused.
    Util::UpdateSbrepChildEdge(pzHolder, 0, nullptr, nullptr);
    Util::UpdateSbrepChildUVCrv(pzHolder, 0, nullptr, nullptr);
    Util::UpdateSbrepChildFace(pzHolder, 0, nullptr, nullptr);
    Util::UpdateSbrepChild3DCurve(pzHolder, 0, nullptr, nullptr);
    Util::UpdateSbrepChildTrimCurve(pzHolder, strTrimKey.c_str(), 0, nullptr);
    // Only the type is left.
    EXPECT_EQ("A" + std::to_string(sbreptest::AttrId(pzHolder)) + " type 1000022\n  $Type = 1\n",
              DumpAttribute(pzHolder))
        << strFilled;
    // Reset to -1 before each reader, so that a 0 must come from that reader and not from the one
    // before.
    int n = -1;
    Util::GetSbrepChildEdge(pzHolder, &n, nullptr, nullptr);
    EXPECT_EQ(0, n);
    n = -1;
    Util::GetSbrepChildUVCrv(pzHolder, &n, nullptr, nullptr);
    EXPECT_EQ(0, n);
    n = -1;
    Util::GetSbrepChildFace(pzHolder, &n, nullptr, nullptr);
    EXPECT_EQ(0, n);
    n = -1;
    // Again a non-null dummy, to prove that an empty list yields a null array.
    NW_CURVE** apzOut = reinterpret_cast<NW_CURVE**>(&n);
    Util::GetSbrepChild3DCurve(pzHolder, &n, &apzOut, nullptr);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apzOut);
    n = -1;
    Util::GetSbrepChildTrimCurve(pzHolder, strTrimKey.c_str(), &n, nullptr);
    EXPECT_EQ(0, n);
}

// Lists that no writer of ours leaves: the reader skips what it cannot use
// and refuses what contradicts itself.
TEST_F(SbrepAccessorTest, StoredListsThatReadersSkipOrRefuse)
{
    AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_EDGE);
    // "$n" is the count the reader goes by; entry i keeps its references under "$i/Brep" and its
    // sense under "$i/Dir".
    SetInt(pzGeom, "$Edge/$n", 3);
    // Entry 0 has no references; entry 1 a face and an edge; entry 2 an edge.
    AddRef(pzGeom, "$Edge/$1/Brep", Brep(m_zCube.vFace[0]));
    // The edge comes second, after a face, and is still found: an edge entry is searched for its
    // first edge. Trim entries differ, as there the first reference decides.
    AddRef(pzGeom, "$Edge/$1/Brep", Brep(m_zCube.vEdge[3]));
    SetInt(pzGeom, "$Edge/$1/Dir", -1);
    AddRef(pzGeom, "$Edge/$2/Brep", Brep(m_zCube.vEdge[5]));
    SetInt(pzGeom, "$Edge/$2/Dir", 1);
    std::vector<int> veDir;
    // Three stored entries give two results. Entry 0 leaves no gap, so result positions need not
    // equal stored indices.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vEdge[3], m_zCube.vEdge[5]}), Edges(pzGeom, &veDir));
    EXPECT_EQ((std::vector<int>{-1, 1}), veDir);

    // Entry 0 now has an edge but still no "Dir". Without an edge it was skipped; an edge without
    // a direction is an error.
    AddRef(pzGeom, "$Edge/$0/Brep", Brep(m_zCube.vEdge[0]));
    EXPECT_TRUE(Raises([&] { Edges(pzGeom); }, "direction is not set."));
    SetInt(pzGeom, "$Edge/$n", -2);
    EXPECT_TRUE(Raises([&] { Edges(pzGeom); }, "nEntry >= 0"));

    AX_ELEMENT* pzCurves = NewSGeometry(AX_SGEOM_TYPE_3DCURVE);
    SetInt(pzCurves, "$3DCurve/$n", 1);
    SetInt(pzCurves, "$3DCurve/$0/Dir", 1);
    int n = -1;
    NW_CURVE** apz = nullptr;
    // The count promises one curve and its direction is there, but no curve is stored.
    EXPECT_TRUE(Raises([&] { Util::GetSbrepChild3DCurve(pzCurves, &n, &apz, nullptr); }, "curve is not set."));
    // The count started at -1, so the 0 shows that it was written although the call threw.
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

// Every writer checks all of its input before it changes anything.
TEST_F(SbrepAccessorTest, WritersRefuseBadInputAndChangeNothing)
{
    AX_ELEMENT* pzHolder = NewSGeometry(AX_SGEOM_TYPE_EDGE);
    AX_ELEMENT* const apzEdge[2] = {m_zCube.vEdge[0], m_zCube.vEdge[1]};
    const int aeDir[2] = {1, -1};
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    const NW_CURVE* const apzNbc[2] = {pzLine.get(), pzLine.get()};
    // The holder is filled first, so a writer that cleared the old list before checking its input
    // would show up in the dump.
    Util::UpdateSbrepChildEdge(pzHolder, 2, apzEdge, aeDir);
    Util::UpdateSbrepChild3DCurve(pzHolder, 2, apzNbc, aeDir);
    Util::UpdateSbrepChildVertex(pzHolder, m_zCube.vVertex[0]);
    const std::string strBefore = DumpSbrep(m_pzBody);

    // The bad item stands second in these arrays. A writer that checked and stored entry by entry
    // would already have written the first one when it fails.
    AX_ELEMENT* const apzWithFace[2] = {m_zCube.vEdge[2], m_zCube.vFace[0]};
    AX_ELEMENT* const apzWithNull[2] = {m_zCube.vEdge[2], nullptr};
    AX_ELEMENT* const apzUvc[2] = {UvcsOfEdge(2)[0], UvcsOfEdge(3)[0]};
    const int aeZero[2] = {1, 0};
    const NW_CURVE* const apzNullCurve[2] = {pzLine.get(), nullptr};
    const AX_SBREP_TRIM_CURVE azTrim[2] = {{apzUvc[0], nullptr}, {m_zCube.vEdge[2], nullptr}};
    const struct {
        const char* acCase;
        std::function<void()> fn;
        const char* acText;
    } aCase[] = {
        {"edge count", [&] { Util::UpdateSbrepChildEdge(pzHolder, -1, apzEdge, aeDir); }, "nEdge >= 0"},
        {"edge array", [&] { Util::UpdateSbrepChildEdge(pzHolder, 2, nullptr, aeDir); }, "apzEdge != 0"},
        {"edge directions", [&] { Util::UpdateSbrepChildEdge(pzHolder, 2, apzEdge, nullptr); }, "aeEdgeDir != 0"},
        {"edge direction 0", [&] { Util::UpdateSbrepChildEdge(pzHolder, 2, apzEdge, aeZero); }, "invalid direction"},
        {"a face among edges", [&] { Util::UpdateSbrepChildEdge(pzHolder, 2, apzWithFace, aeDir); },
         "eType == eWantedType"},
        {"a null edge", [&] { Util::UpdateSbrepChildEdge(pzHolder, 2, apzWithNull, aeDir); }, "pzHandle != 0"},
        {"edges as uv-curves", [&] { Util::UpdateSbrepChildUVCrv(pzHolder, 2, apzEdge, aeDir); },
         "eType == eWantedType"},
        {"uv-curve direction 0", [&] { Util::UpdateSbrepChildUVCrv(pzHolder, 2, apzUvc, aeZero); },
         "invalid direction"},
        {"face direction 0", [&] {
             AX_ELEMENT* const apzFace[2] = {m_zCube.vFace[0], m_zCube.vFace[1]};
             Util::UpdateSbrepChildFace(pzHolder, 2, apzFace, aeZero);
         }, "invalid direction"},
        {"face array", [&] { Util::UpdateSbrepChildFace(pzHolder, 1, nullptr, aeDir); }, "apzFace != 0"},
        {"curve count", [&] { Util::UpdateSbrepChild3DCurve(pzHolder, -1, apzNbc, aeDir); }, "nNbc >= 0"},
        {"curve array", [&] { Util::UpdateSbrepChild3DCurve(pzHolder, 2, nullptr, aeDir); }, "apzNbc != 0"},
        {"a null curve", [&] { Util::UpdateSbrepChild3DCurve(pzHolder, 2, apzNullCurve, aeDir); },
         "curve is not set."},
        {"curve direction 0", [&] { Util::UpdateSbrepChild3DCurve(pzHolder, 2, apzNbc, aeZero); },
         "invalid direction"},
        {"an edge as trim uv-curve",
         [&] { Util::UpdateSbrepChildTrimCurve(pzHolder, "$TermTrimCrv/$1", 2, azTrim); }, "eType == eWantedType"},
        {"trim count", [&] { Util::UpdateSbrepChildTrimCurve(pzHolder, "$TermTrimCrv/$1", -1, azTrim); },
         "nCurve >= 0"},
        {"a face as vertex", [&] { Util::UpdateSbrepChildVertex(pzHolder, m_zCube.vFace[0]); },
         "eType == eWantedType"},
    };
    for (const auto& c : aCase) {
        EXPECT_TRUE(Raises(c.fn, c.acText)) << c.acCase;
        // Compared after every row, so that a change is reported with the case that caused it.
        EXPECT_EQ(strBefore, DumpSbrep(m_pzBody)) << c.acCase;
    }
}

TEST_F(SbrepAccessorTest, FacesReadForwardBeforeAgainst)
{
    AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_FACE);
    // Faces 2 and 4 run against, face 0 forward. The reader returns 0, 2, 4 with senses 1, -1, -1:
    // order is kept within a sense, but the mixed input order is lost, so results must not be
    // matched to inputs by index.
    AX_ELEMENT* const apzFace[3] = {m_zCube.vFace[2], m_zCube.vFace[0], m_zCube.vFace[4]};
    const int aeDir[3] = {-1, 1, -1};
    Util::UpdateSbrepChildFace(pzGeom, 3, apzFace, aeDir);
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    int* ae = nullptr;
    Util::GetSbrepChildFace(pzGeom, &n, &apz, &ae);
    EXPECT_EQ((std::vector<int>{1, -1, -1}), Take(n, ae));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[0], m_zCube.vFace[2], m_zCube.vFace[4]}), Take(n, apz));
    // Rewriting replaces both lists.
    Util::UpdateSbrepChildFace(pzGeom, 1, apzFace, aeDir + 1);
    // The shifted direction array gave face 2 sense 1, which moves it from the against list to the
    // forward list. A single result shows that the old against list went too.
    Util::GetSbrepChildFace(pzGeom, &n, &apz, nullptr);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zCube.vFace[2]}, Take(n, apz));
}

// A trim entry whose first reference is no uv-curve is skipped, curve or
// not; one with a curve alone gives a record without uv-curve; entries
// with neither take no record.
TEST_F(SbrepAccessorTest, TrimEntriesKeepWhatTheyHold)
{
    AX_ELEMENT* pzSEdge = New(AX_SEDGE);
    AX_ELEMENT* pzUvc = UvcsOfEdge(4)[1];
    sbreptest::CurvePtr pzLine = sbreptest::LineCurve({0, 0, 0}, {0, 0, 2});
    const AX_SBREP_TRIM_CURVE azIn[4] = {{pzUvc, nullptr}, {nullptr, nullptr}, {nullptr, pzLine.get()},
                                         {pzUvc, pzLine.get()}};
    Util::UpdateSbrepChildTrimCurve(pzSEdge, "$SideTrimCrv/$1", 4, azIn);
    // A fifth entry refers to an edge and holds a curve.
    SetInt(pzSEdge, "$SideTrimCrv/$1/$n", 5);
    // The wrong reference outweighs the curve set below it: this entry gives no record.
    AddRef(pzSEdge, "$SideTrimCrv/$1/$4/Brep", Brep(m_zCube.vEdge[0]));
    sbreptest::Qox3(pzSEdge)->SetCurveProperty("$SideTrimCrv/$1/$4", pzLine.get(),
                                               mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_CURVE));
    int n = -1;
    AX_SBREP_TRIM_CURVE* az = nullptr;
    Util::GetSbrepChildTrimCurve(pzSEdge, "$SideTrimCrv/$1", &n, &az);
    const std::vector<AX_SBREP_TRIM_CURVE> vz = Take(n, az);
    // Of five entries, 0, 2 and 3 give records. Entry 1 is empty and entry 4 starts with an edge.
    ASSERT_EQ(3u, vz.size());
    EXPECT_EQ(pzUvc, vz[0].pzUvc);
    EXPECT_EQ(nullptr, vz[0].pzCurve);
    EXPECT_EQ(nullptr, vz[1].pzUvc);
    ASSERT_NE(nullptr, vz[1].pzCurve);
    EXPECT_NE(pzLine.get(), vz[1].pzCurve) << "a copy";
    // Control points take four values each, so index 6 is 4 + 2, the z of the end point (0, 0, 2).
    EXPECT_EQ(2.0, vz[1].pzCurve->cpnt[6]);
    EXPECT_EQ(pzUvc, vz[2].pzUvc);
    ASSERT_NE(nullptr, vz[2].pzCurve);
    // The loop frees copies of the pointers, so those left in vz dangle afterwards. The UV curves
    // belong to the body and are not freed.
    for (AX_SBREP_TRIM_CURVE z : vz)
        nwFreNbs(&z.pzCurve);
    // The other lists are apart.
    Util::GetSbrepChildTrimCurve(pzSEdge, "$SideTrimCrv/$0", &n, nullptr);
    EXPECT_EQ(0, n);
    EXPECT_TRUE(Raises([&] { Util::GetSbrepChildTrimCurve(pzSEdge, "$SideTrimCrv/$0", nullptr, nullptr); },
                       "pnCurve != 0"));
}

TEST_F(SbrepAccessorTest, CurvesAreStoredAndHandedOutAsCopies)
{
    AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_3DCURVE);
    sbreptest::CurvePtr pzA = sbreptest::LineCurve({0, 0, 0}, {1, 0, 0});
    sbreptest::CurvePtr pzB = sbreptest::LineCurve({0, 0, 0}, {0, 3, 0});
    const NW_CURVE* const apz[2] = {pzA.get(), pzB.get()};
    const int aeDir[2] = {-1, 1};
    Util::UpdateSbrepChild3DCurve(pzGeom, 2, apz, aeDir);
    // Changes the x of the end point after writing. Reading back 1.0 below shows that the store
    // kept its own copy.
    pzA->cpnt[4] = 7.0;
    int n = -1;
    NW_CURVE** apzOut = nullptr;
    int* aeOut = nullptr;
    Util::GetSbrepChild3DCurve(pzGeom, &n, &apzOut, &aeOut);
    EXPECT_EQ((std::vector<int>{-1, 1}), Take(n, aeOut));
    std::vector<NW_CURVE*> vpz = Take(n, apzOut);
    ASSERT_EQ(2u, vpz.size());
    EXPECT_EQ(1.0, vpz[0]->cpnt[4]);
    EXPECT_EQ(3.0, vpz[1]->cpnt[5]);
    // The curves are separate from the array that held them, so each one is freed by itself.
    for (NW_CURVE*& p : vpz)
        nwFreNbs(&p);
    Util::GetSbrepChild3DCurve(pzGeom, &n, nullptr, nullptr);
    EXPECT_EQ(2, n);
}

// The S-elements of a B-rep element are the holders of the SGeometries
// that reference it, by holder kind.
TEST_F(SbrepAccessorTest, TheSbrepOfABrepElementGoesThroughSGeometries)
{
    AX_ELEMENT* pzFace = m_zCube.vFace[1];
    AX_ELEMENT* pzSFace = New(AX_SFACE);
    AX_ELEMENT* pzFillet = New(AX_SEDGE);
    AX_ELEMENT* pzElsewhere = New(AX_SFACE);
    const int aeDir[2] = {1, -1};
    // The face looked up has sense -1 and so lands in the against list, while face 0 lands in the
    // forward list. The lookups below thus cover both.
    AX_ELEMENT* const apzTwo[2] = {m_zCube.vFace[0], pzFace};
    for (AX_ELEMENT* pzHolder : {pzSFace, pzFillet, pzElsewhere}) {
        AX_ELEMENT* pzGeom = NewSGeometry(AX_SGEOM_TYPE_FACE);
        // The third holder gets a count of 1 and so references face 0 but not the face looked up.
        Util::UpdateSbrepChildFace(pzGeom, pzHolder == pzElsewhere ? 1 : 2, apzTwo, aeDir);
        int eKind = 0;
        // SetSbrepChild checks the parent against the kind it is given, and the holders here are
        // of two kinds.
        ax_GetAttrType(pzHolder, &eKind);
        Util::SetSbrepChild(eKind, pzHolder, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzGeom);
    }
    // An SGeometry of nobody references the face too.
    AX_ELEMENT* pzLoose = NewSGeometry(AX_SGEOM_TYPE_FACE);
    Util::UpdateSbrepChildFace(pzLoose, 2, apzTwo, aeDir);

    int n = -1;
    AX_ELEMENT** apz = nullptr;
    // Three SGeometries reference this face: that of the S-face, that of the S-edge and the loose
    // one. The kind filter drops the second, and the third has no holder to report.
    Util::GetElementAllSbrep(pzFace, AX_SFACE, &n, &apz);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzSFace}, Take(n, apz));
    Util::GetElementAllSbrep(pzFace, AX_SEDGE, &n, &apz);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFillet}, Take(n, apz));
    Util::GetElementAllSbrep(m_zCube.vFace[0], AX_SFACE, &n, nullptr);
    EXPECT_EQ(2, n);
    // Here the count output may be null, unlike in GetSbrepAllChildren and GetSbrepAllParent.
    Util::GetElementAllSbrep(m_zCube.vFace[5], AX_SFACE, nullptr, &apz);
    EXPECT_EQ(nullptr, apz);
    EXPECT_TRUE(Raises([&] { Util::GetElementAllSbrep(nullptr, AX_SFACE, &n, nullptr); }, "pzElement != 0"));

    // Deleting the holder's SGeometry drops the holder from the answer.
    Util::DeleteSbrepChildSGeometry(pzSFace);
    Util::GetElementAllSbrep(pzFace, AX_SFACE, &n, nullptr);
    EXPECT_EQ(0, n);
    // A second deletion finds no SGeometry and must do nothing rather than throw.
    Util::DeleteSbrepChildSGeometry(pzSFace);
    EXPECT_TRUE(Raises([] { Util::DeleteSbrepChildSGeometry(nullptr); }, "pzElement != 0"));
}

} // namespace
