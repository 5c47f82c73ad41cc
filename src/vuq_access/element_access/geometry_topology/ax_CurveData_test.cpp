// The curve accessors on the curves of the cube's edges and on a curve of no
// edge: stored fields and their defaults, the refusals and their records,
// modification numbers with their callbacks, the property-backed display
// data, the geometry and the change report of its two flag setters.
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using axtest::FreeBlock;

// Exercises the curve accessors by writing through one function and reading back through another,
// often through the edge accessors or the NW_CURVE record as a cross-check. Most tests work on the
// curve of cube edge 0, while LooseCurve supplies a curve without an edge where the initial values
// or the missing edge matter. Outputs are often preset to values that differ from the expected
// result, so that a getter that writes nothing is caught. Tables hold the cases that differ only
// in their numbers, and refusals are checked against the error log.
class CurveDataTest : public axtest::BrepAccessFixture {
protected:
    // Looks the handle up again at each call; the tests count on getting the same handle back, for
    // instance when they compare it with the recorded callbacks.
    AX_ELEMENT* Curve() { return CurveOf(m_zCube.vEdge[0]); } // v1 (0,0,0) -> v2 (1,0,0)
};

TEST_F(CurveDataTest, ACurveOfNoEdgeReadsTheInitialValues)
{
    AX_ELEMENT* pCurve = LooseCurve();
    int iValue = 7;
    double dValue = 0.0;
    EXPECT_EQ(0, ax_GetCurveDegenFlag(pCurve, &iValue));
    // An unset flag reads -1, which keeps it apart from the stored values 0 and 1.
    EXPECT_EQ(-1, iValue);
    EXPECT_EQ(0, ax_GetCurveLength(pCurve, &dValue));
    EXPECT_EQ(-1.0, dValue);
    EXPECT_EQ(0, ax_GetCurveLengthType(pCurve, &iValue));
    EXPECT_EQ(0, iValue);
    EXPECT_EQ(0, ax_GetCurveModifyNum(pCurve, &iValue));
    EXPECT_EQ(0, iValue);
    EXPECT_EQ(0, ax_GetCurveAllModifyNum(pCurve, &iValue));
    EXPECT_EQ(0, iValue);
    for (int i = 0; i < 2; ++i) {
        // The marker is set again for each slot because the previous read left 0, which is also
        // the expected value.
        iValue = 7;
        EXPECT_EQ(0, ax_GetCurveDummy(pCurve, i, &iValue));
        EXPECT_EQ(0, iValue);
    }
    // Starts as a non-null handle, so the null below proves that the getter clears the output when
    // the curve has no edge.
    AX_ELEMENT* pEdge = pCurve;
    EXPECT_EQ(0, ax_GetCurveEdge(pCurve, &pEdge));
    EXPECT_EQ(nullptr, pEdge);
    // Reading an initial value, or finding no edge, is a normal result and must leave no record.
    EXPECT_EQ(0, m_zLog.Count());
}

// Each refusal gives its code and leaves one record under the function's
// name; nothing is written.
TEST_F(CurveDataTest, RefusalsGiveTheirCodeAndOneRecord)
{
    int iValue = 0;
    NW_CURVE* pzNurbs = nullptr;
    AX_MATERIAL_COLOR zColor{};
    int bOk = 0;
    char acBuffer[8];
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    double adPoint[3] = {};
    // The rows also fix the order of the argument checks. For ax_GetCurveDummy a null curve wins
    // over a null value (code 1), and a null value wins over the bad index 2 (code 2); only with
    // both in order does the index give 3.
    const struct Case {
        const char* acName;
        // The name the record must carry; acName only labels the case in a failure message.
        const char* acFunction;
        std::function<int(AX_ELEMENT*)> fnCall;
        bool bNullCurve;
        // Codes belong to each function and can't be carried over: a bad dummy index is 3 for
        // ax_GetCurveDummy but 2 for ax_SetCurveDummy, and a null curve is 1 for ax_GetCurveType
        // but 99 for ax_GetCurveLayer.
        int iExpected;
    } azCase[] = {
        {"modify number of null", "ax_GetCurveModifyNum",
         [&](AX_ELEMENT* c) { return ax_GetCurveModifyNum(c, &iValue); }, true, 1},
        {"modify number into null", "ax_GetCurveModifyNum",
         [&](AX_ELEMENT* c) { return ax_GetCurveModifyNum(c, nullptr); }, false, 2},
        {"length into null", "ax_GetCurveLength", [&](AX_ELEMENT* c) { return ax_GetCurveLength(c, nullptr); }, false,
         2},
        {"edge into null", "ax_GetCurveEdge", [&](AX_ELEMENT* c) { return ax_GetCurveEdge(c, nullptr); }, false, 2},
        {"dummy index 2", "ax_GetCurveDummy", [&](AX_ELEMENT* c) { return ax_GetCurveDummy(c, 2, &iValue); }, false, 3},
        {"dummy null value before index", "ax_GetCurveDummy",
         [&](AX_ELEMENT* c) { return ax_GetCurveDummy(c, 2, nullptr); }, false, 2},
        {"dummy of null", "ax_GetCurveDummy", [&](AX_ELEMENT* c) { return ax_GetCurveDummy(c, 0, nullptr); }, true, 1},
        {"set dummy index 2", "ax_SetCurveDummy", [&](AX_ELEMENT* c) { return ax_SetCurveDummy(c, 2, 5); }, false, 2},
        {"set dummy index -1", "ax_SetCurveDummy", [&](AX_ELEMENT* c) { return ax_SetCurveDummy(c, -1, 5); }, false, 2},
        {"disp attr kind -1", "ax_GetCurveDispAttr", [&](AX_ELEMENT* c) { return ax_GetCurveDispAttr(c, -1, &iValue); },
         false, 2},
        {"disp attr kind 8", "ax_GetCurveDispAttr", [&](AX_ELEMENT* c) { return ax_GetCurveDispAttr(c, 8, &iValue); },
         false, 2},
        {"disp attr into null", "ax_GetCurveDispAttr",
         [&](AX_ELEMENT* c) { return ax_GetCurveDispAttr(c, 1, nullptr); }, false, 1},
        {"set disp attr kind 8", "ax_SetCurveDispAttr", [&](AX_ELEMENT* c) { return ax_SetCurveDispAttr(c, 8, 1); },
         false, 2},
        {"negative display", "ax_SetCurveDispAttr", [&](AX_ELEMENT* c) { return ax_SetCurveDispAttr(c, 1, -1); }, false,
         99},
        {"negative pick", "ax_SetCurveDispAttr", [&](AX_ELEMENT* c) { return ax_SetCurveDispAttr(c, 2, -1); }, false,
         99},
        {"negative line type", "ax_SetCurveDispAttr", [&](AX_ELEMENT* c) { return ax_SetCurveDispAttr(c, 3, -2); },
         false, 99},
        {"negative line width", "ax_SetCurveDispAttr", [&](AX_ELEMENT* c) { return ax_SetCurveDispAttr(c, 4, -3); },
         false, 99},
        {"length type through points", "ax_SetCurveLengthType",
         [&](AX_ELEMENT* c) { return ax_SetCurveLengthType(c, AX_LEN_PASS_PT); }, false, 99},
        {"layer of null", "ax_GetCurveLayer", [&](AX_ELEMENT* c) { return ax_GetCurveLayer(c, &iValue); }, true, 99},
        {"colour without ok", "ax_GetCurveMaterialColor",
         [&](AX_ELEMENT* c) { return ax_GetCurveMaterialColor(c, &zColor, nullptr); }, false, 99},
        {"colour into null", "ax_GetCurveMaterialColor",
         [&](AX_ELEMENT* c) { return ax_GetCurveMaterialColor(c, nullptr, &bOk); }, false, 99},
        {"set null colour", "ax_SetCurveMaterialColor",
         [&](AX_ELEMENT* c) { return ax_SetCurveMaterialColor(c, nullptr); }, false, 99},
        {"type of null", "ax_GetCurveType", [&](AX_ELEMENT* c) { return ax_GetCurveType(c, &iValue); }, true, 1},
        {"set type of null", "ax_SetCurveType", [&](AX_ELEMENT* c) { return ax_SetCurveType(c, 1); }, true, 1},
        {"copy into null", "ax_CopyCurveGeometry", [&](AX_ELEMENT* c) { return ax_CopyCurveGeometry(c, nullptr); },
         false, 2},
        {"geometry of null", "ax_GetCurveGeometryPtr",
         [&](AX_ELEMENT* c) { return ax_GetCurveGeometryPtr(c, &pzNurbs); }, true, 1},
        {"start point of null", "ax_GetCurveStartPoint",
         [&](AX_ELEMENT* c) { return ax_GetCurveStartPoint(adTol, c, adPoint); }, true, 1},
        {"end point into null", "ax_GetCurveEndPoint",
         [&](AX_ELEMENT* c) { return ax_GetCurveEndPoint(adTol, c, nullptr); }, false, 2},
        {"increment null", "ax_IncrementCurveModification",
         [&](AX_ELEMENT* c) { return ax_IncrementCurveModification(c); }, true, 1},
        {"name of null", "ax_GetCurveName",
         [&](AX_ELEMENT* c) { return ax_GetCurveName(c, 8, &iValue, acBuffer, &bOk); }, true, 99},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Drops the records of the previous case, since several rows in succession expect the same
        // function name.
        erClear();
        EXPECT_EQ(c.iExpected, c.fnCall(c.bNullCurve ? nullptr : Curve()));
        EXPECT_TRUE(m_zLog.Has(c.acFunction, "")) << "no record under " << c.acFunction;
    }
    // Nothing refused was stored.
    int iDisplay = 0, iLengthType = -5, iDummy = 9;
    // The row "negative display" tried to store -1 under kind 1, so reading the default 1 shows
    // that the refusal came before the write.
    EXPECT_EQ(0, ax_GetCurveDispAttr(Curve(), 1, &iDisplay));
    EXPECT_EQ(1, iDisplay);
    EXPECT_EQ(0, ax_GetCurveLengthType(Curve(), &iLengthType));
    EXPECT_EQ(0, iLengthType);
    // Slot 1 borders on the refused index 2, so a 5 here would mean that the setter wrote in spite
    // of its refusal.
    EXPECT_EQ(0, ax_GetCurveDummy(Curve(), 1, &iDummy));
    EXPECT_EQ(0, iDummy);
}

TEST_F(CurveDataTest, ANameIsTheEdgesAndACurveWithoutEdgeHasNone)
{
    // Set through the curve and read through the edge first, which shows that the name is kept on
    // the edge and not on the curve.
    ASSERT_EQ(0, ax_SetCurveName(Curve(), "bottom-1"));
    int bOk = 0, nLength = 0;
    char acBuffer[16] = {};
    ASSERT_EQ(0, ax_GetEdgeNameProperty(m_zCube.vEdge[0], sizeof acBuffer, &nLength, acBuffer, &bOk));
    EXPECT_EQ(1, bOk);
    // The length leaves out the terminating null: "bottom-1" has 8 characters.
    EXPECT_EQ(8, nLength);
    EXPECT_STREQ("bottom-1", acBuffer);
    // Wipes the first result, so that the curve getter can't pass on text left over from the edge
    // getter.
    std::memset(acBuffer, 0, sizeof acBuffer);
    ASSERT_EQ(0, ax_GetCurveName(Curve(), sizeof acBuffer, &nLength, acBuffer, &bOk));
    EXPECT_STREQ("bottom-1", acBuffer);

    // With no edge there is no place to read a name from or to store one, so both directions
    // refuse with 99.
    EXPECT_EQ(99, ax_GetCurveName(LooseCurve(), sizeof acBuffer, &nLength, acBuffer, &bOk));
    EXPECT_EQ(99, ax_SetCurveName(LooseCurve(), "x"));
}

TEST_F(CurveDataTest, IncrementsRaiseBothNumbersAndRunTheCurveCallbacks)
{
    // The recorders register themselves on construction, so they have to exist before the first
    // increment.
    axtest::ModifyRecorder zCurves(AX_MODIFY_KIND_CURVE);
    axtest::ModifyRecorder zEdges(AX_MODIFY_KIND_EDGE);
    ASSERT_EQ(0, ax_IncrementCurveModification(Curve()));
    ASSERT_EQ(0, ax_IncrementCurveModification(Curve()));
    // Resets the modify number alone: after two increments both numbers stand at 2, and this
    // leaves 0 and 2.
    ASSERT_EQ(0, ax_ResetCurveModification(Curve()));
    int iModify = -1, iAll = -1;
    ASSERT_EQ(0, ax_GetCurveModifyNum(Curve(), &iModify));
    ASSERT_EQ(0, ax_GetCurveAllModifyNum(Curve(), &iAll));
    EXPECT_EQ(0, iModify);
    EXPECT_EQ(2, iAll);
    // Two entries for two increments: the reset in between the increments and this check ran no
    // callback.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Curve(), Curve()}), zCurves.Seen());
    // A change of the curve isn't passed on to the callbacks of its edge.
    EXPECT_TRUE(zEdges.Seen().empty());

    ASSERT_EQ(0, ax_IncrementCurveModification(Curve()));
    // Resets both numbers: the increment above brought them to 1 and 3, and both read 0
    // afterwards.
    ASSERT_EQ(0, ax_ResetCurveAllModification(Curve()));
    ASSERT_EQ(0, ax_GetCurveModifyNum(Curve(), &iModify));
    ASSERT_EQ(0, ax_GetCurveAllModifyNum(Curve(), &iAll));
    EXPECT_EQ(0, iModify);
    EXPECT_EQ(0, iAll);
}

TEST_F(CurveDataTest, StoredFieldsReadBackAsTheyAreKept)
{
    // The setter accepts each of these values, but only 0 and 1 read back as stored. Anything else
    // reads as -1, so a stored 5 or 2 can't be told from a flag that was never set.
    const struct {
        int iStored;
        int iRead;
    } azDegen[] = {{0, 0}, {1, 1}, {5, -1}, {-1, -1}, {2, -1}};
    for (const auto& c : azDegen) {
        int iFlag = 9;
        ASSERT_EQ(0, ax_SetCurveDegenFlag(Curve(), c.iStored));
        ASSERT_EQ(0, ax_GetCurveDegenFlag(Curve(), &iFlag));
        EXPECT_EQ(c.iRead, iFlag) << "stored " << c.iStored;
    }
    ASSERT_EQ(0, ax_SetCurveLength(Curve(), 12.5));
    // Type 2 is stored, whereas AX_LEN_PASS_PT is refused with 99 in the refusal table.
    ASSERT_EQ(0, ax_SetCurveLengthType(Curve(), 2));
    double dLength = 0.0;
    int iType = 0;
    ASSERT_EQ(0, ax_GetCurveLength(Curve(), &dLength));
    ASSERT_EQ(0, ax_GetCurveLengthType(Curve(), &iType));
    EXPECT_EQ(12.5, dLength);
    EXPECT_EQ(2, iType);
    // Both slots are written before either is read, so a setter that ignored its index would show
    // up; the negative value shows that dummies have no sign check.
    ASSERT_EQ(0, ax_SetCurveDummy(Curve(), 0, 41));
    ASSERT_EQ(0, ax_SetCurveDummy(Curve(), 1, -42));
    int aiDummy[2] = {};
    ASSERT_EQ(0, ax_GetCurveDummy(Curve(), 0, &aiDummy[0]));
    ASSERT_EQ(0, ax_GetCurveDummy(Curve(), 1, &aiDummy[1]));
    EXPECT_EQ(41, aiDummy[0]);
    EXPECT_EQ(-42, aiDummy[1]);
}

TEST_F(CurveDataTest, LayerReadsMinusOneWhenAbsentAndZeroAsADisplayAttributeFrom256)
{
    int iLayer = 7, iKind0 = 7;
    ASSERT_EQ(0, ax_GetCurveLayer(Curve(), &iLayer));
    ASSERT_EQ(0, ax_GetCurveDispAttr(Curve(), 0, &iKind0));
    // The same missing layer reads differently by route: -1 from ax_GetCurveLayer, but 0 as
    // display attribute kind 0.
    EXPECT_EQ(-1, iLayer);
    EXPECT_EQ(0, iKind0);
    // Each value is set as display attribute kind 0 and read by both routes. 255 is the highest
    // that kind 0 returns as it is; 256 and 300 read as 0 there, while ax_GetCurveLayer still
    // gives the full number. -1 restores the readings of a missing layer.
    const struct {
        int iSet;
        int iLayer;
        int iKind0;
    } azCase[] = {{300, 300, 0}, {255, 255, 255}, {256, 256, 0}, {0, 0, 0}, {12, 12, 12}, {-1, -1, 0}};
    for (const auto& c : azCase) {
        ASSERT_EQ(0, ax_SetCurveDispAttr(Curve(), 0, c.iSet));
        ASSERT_EQ(0, ax_GetCurveLayer(Curve(), &iLayer));
        ASSERT_EQ(0, ax_GetCurveDispAttr(Curve(), 0, &iKind0));
        EXPECT_EQ(c.iLayer, iLayer) << "set " << c.iSet;
        EXPECT_EQ(c.iKind0, iKind0) << "set " << c.iSet;
    }
    // The edge's layer is its curve's.
    ASSERT_EQ(0, ax_SetCurveLayer(Curve(), 9));
    ASSERT_EQ(0, ax_GetEdgeLayer(m_zCube.vEdge[0], &iLayer));
    EXPECT_EQ(9, iLayer);
    // Edge 1 has a curve of its own, so the layer 9 set on the curve of edge 0 must not appear
    // here.
    ASSERT_EQ(0, ax_GetEdgeLayer(m_zCube.vEdge[1], &iLayer));
    EXPECT_EQ(-1, iLayer);
}

TEST_F(CurveDataTest, DisplayAttributesHaveTheirDefaultsAndRoundTrip)
{
    // iSet differs from iDefault in each row, so a setter that returned 0 without storing would be
    // noticed.
    const struct {
        int iKind;
        int iDefault;
        int iSet;
    } azCase[] = {{1, 1, 0}, {2, 1, 0}, {3, 0, 4}, {4, 0, 3}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.iKind);
        int iValue = -9;
        ASSERT_EQ(0, ax_GetCurveDispAttr(Curve(), c.iKind, &iValue));
        EXPECT_EQ(c.iDefault, iValue);
        ASSERT_EQ(0, ax_SetCurveDispAttr(Curve(), c.iKind, c.iSet));
        ASSERT_EQ(0, ax_GetCurveDispAttr(Curve(), c.iKind, &iValue));
        EXPECT_EQ(c.iSet, iValue);
        // The refusal is tried after a valid store, so the read that follows shows that the
        // earlier value survives.
        EXPECT_EQ(99, ax_SetCurveDispAttr(Curve(), c.iKind, -1));
        ASSERT_EQ(0, ax_GetCurveDispAttr(Curve(), c.iKind, &iValue));
        EXPECT_EQ(c.iSet, iValue) << "a refused value was stored";
    }
    // Kinds 6 and 7 lie inside the accepted range but keep nothing: the set returns 0, and the 5
    // reads back as 0. Kind 8 is the first one refused above them.
    for (int iKind : {6, 7}) {
        int iValue = -9;
        EXPECT_EQ(0, ax_SetCurveDispAttr(Curve(), iKind, 5));
        EXPECT_EQ(0, ax_GetCurveDispAttr(Curve(), iKind, &iValue));
        EXPECT_EQ(0, iValue);
    }
    // The legacy colour id: none, then an RGB id (50, 25, 75 percent).
    int iColorId = 7;
    ASSERT_EQ(0, ax_GetCurveDispAttr(Curve(), 5, &iColorId));
    // A missing colour reads as -1, not as 0.
    EXPECT_EQ(-1, iColorId);
    // Each percentage runs from 0 to 100 and so fills one digit of base 101, with 10201 being 101
    // squared. Here that gives 100 + 510050 + 2525 + 75 = 512750.
    const int iRgbId = 100 + 50 * 10201 + 25 * 101 + 75;
    ASSERT_EQ(0, ax_SetCurveDispAttr(Curve(), 5, iRgbId));
    ASSERT_EQ(0, ax_GetCurveDispAttr(Curve(), 5, &iColorId));
    EXPECT_EQ(iRgbId, iColorId);
    double adRgb[3] = {};
    int bOk = 0;
    // The id set as kind 5 is also visible as a material colour: the middle digit, 25 percent,
    // comes back as 0.25.
    ASSERT_EQ(0, ax_GetCurveMaterialColorRgb(Curve(), adRgb, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_DOUBLE_EQ(0.25, adRgb[1]);
    // The other curves are untouched.
    int iOther = -9;
    // Kind 3 was set to 4 on the curve of edge 0; this curve must still give the default 0.
    ASSERT_EQ(0, ax_GetCurveDispAttr(CurveOf(m_zCube.vEdge[1]), 3, &iOther));
    EXPECT_EQ(0, iOther);
}

TEST_F(CurveDataTest, LayerTextIsACopyOrMinusOneWithNothingAllocated)
{
    // Any non-null pointer serves as a marker here. It is only compared, never read through or
    // freed.
    char* acText = reinterpret_cast<char*>(this);
    EXPECT_EQ(-1, ax_GetCurveLayerText(Curve(), &acText));
    // On -1 the output pointer stays as the caller passed it, so a caller must not free it without
    // looking at the return value.
    EXPECT_EQ(reinterpret_cast<char*>(this), acText);
    // A missing text is reported by the return value alone, with no record in the log.
    EXPECT_EQ(0, m_zLog.Count());

    ASSERT_EQ(0, ax_SetCurveLayerText(Curve(), "abc"));
    acText = nullptr;
    ASSERT_EQ(0, ax_GetCurveLayerText(Curve(), &acText));
    ASSERT_NE(nullptr, acText);
    EXPECT_STREQ("abc", acText);
    // The caller owns the returned text. FreeBlock also nulls the pointer, so the next getter
    // starts from null.
    FreeBlock(&acText);
    // The edge hands out its curve's text, and this block has to be freed like the first.
    ASSERT_EQ(0, ax_GetEdgeLayerText(m_zCube.vEdge[0], &acText));
    EXPECT_STREQ("abc", acText);
    FreeBlock(&acText);

    // A null text removes the entry, after which the getter is back to -1.
    ASSERT_EQ(0, ax_SetCurveLayerText(Curve(), nullptr));
    EXPECT_EQ(-1, ax_GetCurveLayerText(Curve(), &acText));
    // Still null from the last FreeBlock, so nothing was allocated for the removed text.
    EXPECT_EQ(nullptr, acText);
}

TEST_F(CurveDataTest, MaterialColourIsCopiedWholeAndItsRgbOnlyWhenItHasOne)
{
    AX_MATERIAL_COLOR zColor{};
    // A marker in the caller's record; together with bOk starting at 5 it shows which outputs are
    // written when no colour is stored.
    zColor.nType = 7;
    int bOk = 5;
    ASSERT_EQ(0, ax_GetCurveMaterialColor(Curve(), &zColor, &bOk));
    // A missing colour is a success with bOk 0, so the return code alone doesn't tell whether
    // zColor was filled.
    EXPECT_EQ(0, bOk);
    EXPECT_EQ(7, zColor.nType) << "an absent colour must leave the record";

    AX_MATERIAL_COLOR zRgba{};
    zRgba.nType = mox::MATERIAL_COLOR_RGBA;
    zRgba.adValue[0] = 0.25;
    zRgba.adValue[1] = 0.5;
    zRgba.adValue[2] = 0.75;
    zRgba.adValue[3] = 0.5;
    ASSERT_EQ(0, ax_SetCurveMaterialColor(Curve(), &zRgba));
    ASSERT_EQ(0, ax_GetCurveMaterialColor(Curve(), &zColor, &bOk));
    EXPECT_EQ(1, bOk);
    // The type overwrites the marker 7, and the loop then compares all four values, including the
    // fourth one that the RGB getter doesn't return.
    EXPECT_EQ(mox::MATERIAL_COLOR_RGBA, zColor.nType);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(zRgba.adValue[k], zColor.adValue[k]);
    double adRgb[3] = {};
    ASSERT_EQ(0, ax_GetCurveMaterialColorRgb(Curve(), adRgb, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_EQ(0.75, adRgb[2]);

    AX_MATERIAL_COLOR zAlpha{};
    zAlpha.nType = mox::MATERIAL_COLOR_ALPHA;
    // This colour type carries no RGB. The RGB getter must report that through bOk while still
    // returning 0.
    zAlpha.adValue[0] = 0.5;
    ASSERT_EQ(0, ax_SetCurveMaterialColor(Curve(), &zAlpha));
    ASSERT_EQ(0, ax_GetCurveMaterialColorRgb(Curve(), adRgb, &bOk));
    EXPECT_EQ(0, bOk);

    ASSERT_EQ(0, ax_RemoveCurveMaterialColor(Curve()));
    // zColor still holds the values read earlier, so bOk is the only sign that the colour is gone.
    ASSERT_EQ(0, ax_GetCurveMaterialColor(Curve(), &zColor, &bOk));
    EXPECT_EQ(0, bOk);
}

TEST_F(CurveDataTest, EndPointsAndACopyFollowTheRecord)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    // Presets of 9 lie off the edge, so a coordinate that was not written can't match the expected
    // 0 or 1.
    double adStart[3] = {9, 9, 9}, adEnd[3] = {9, 9, 9};
    ASSERT_EQ(0, ax_GetCurveStartPoint(adTol, Curve(), adStart));
    ASSERT_EQ(0, ax_GetCurveEndPoint(adTol, Curve(), adEnd));
    EXPECT_DOUBLE_EQ(0.0, adStart[0]);
    EXPECT_DOUBLE_EQ(1.0, adEnd[0]);
    EXPECT_DOUBLE_EQ(0.0, adEnd[1]);

    NW_CURVE* pzOwn = nullptr;
    NW_CURVE* pzCopy = nullptr;
    // Points at the curve's own record, which the test reads but must not free.
    ASSERT_EQ(0, ax_GetCurveGeometryPtr(Curve(), &pzOwn));
    ASSERT_EQ(0, ax_CopyCurveGeometry(Curve(), &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    // A different address with equal contents makes it a true copy and not a second pointer to the
    // same record.
    EXPECT_NE(pzOwn, pzCopy);
    EXPECT_EQ(pzOwn->ncpnt, pzCopy->ncpnt);
    EXPECT_EQ(pzOwn->cpnt[4], pzCopy->cpnt[4]);
    // The copy belongs to the caller and is released with the library's own function, not with
    // FreeBlock.
    nwFreNbs(&pzCopy);

    int iType = -1, iClosed = -1;
    ASSERT_EQ(0, ax_GetCurveType(Curve(), &iType));
    ASSERT_EQ(0, ax_GetCurveOpnCls(Curve(), &iClosed));
    // The type getter is held against the field in the record itself, so the check doesn't depend
    // on a fixed type number.
    EXPECT_EQ(pzOwn->type, iType);
    EXPECT_EQ(0, iClosed);
    AX_ELEMENT* pEdge = nullptr;
    ASSERT_EQ(0, ax_GetCurveEdge(Curve(), &pEdge));
    EXPECT_EQ(m_zCube.vEdge[0], pEdge);
}

// Kept at file scope because the hook is a plain function pointer and receives no user data
// through which a test object could be reached.
int s_nGeomChange = 0;
void CountGeomChange(ZB_CHANGE_HEADER*)
{
    ++s_nGeomChange;
}

// The flag setters report a change once, before the first new value, and
// not at all for the value already stored.
TEST_F(CurveDataTest, FlagSettersReportAChangedValueOnce)
{
    // The previous hook is kept so that it can be put back once the counting is done.
    const ZB_GEOM_CHANGE_HOOK pfOld = zbSetGeomChangeHook(&CountGeomChange);
    s_nGeomChange = 0;
    NW_CURVE* pzOwn = nullptr;
    ASSERT_EQ(0, ax_GetCurveGeometryPtr(Curve(), &pzOwn));
    // Cleared by hand so that the record starts out unreported, whatever was done to it before.
    pzOwn->chghdr.dirty = 0;
    // Writing back the type and the closed flag that the record already holds must neither call
    // the hook nor set dirty.
    ASSERT_EQ(0, ax_SetCurveType(Curve(), pzOwn->type));
    ASSERT_EQ(0, ax_SetCurveOpnCls(Curve(), pzOwn->clsflg));
    EXPECT_EQ(0, s_nGeomChange);
    EXPECT_EQ(0, pzOwn->chghdr.dirty);

    // The first real change calls the hook once and sets dirty to 1.
    ASSERT_EQ(0, ax_SetCurveOpnCls(Curve(), 1));
    EXPECT_EQ(1, s_nGeomChange);
    EXPECT_EQ(1, pzOwn->chghdr.dirty);
    ASSERT_EQ(0, ax_SetCurveType(Curve(), 3));
    // The count stays at 1 after a second field changes, because dirty was already set by the
    // closed flag. Clearing dirty in between would allow a new report.
    EXPECT_EQ(1, s_nGeomChange);
    zbSetGeomChangeHook(pfOld);

    int iType = 0, iClosed = 0;
    ASSERT_EQ(0, ax_GetCurveType(Curve(), &iType));
    ASSERT_EQ(0, ax_GetCurveOpnCls(Curve(), &iClosed));
    // The type change was not reported a second time, yet it must still have been stored.
    EXPECT_EQ(3, iType);
    EXPECT_EQ(1, iClosed);
}

} // namespace
