// Trimmed-surface and surface accessors on the planes of a cube body and on
// fresh holders: defaults, modification numbers and their cascade, the
// layer kept on the holder, display attributes, the geometry replacement
// that keeps undetermined flags, and the legacy mesh.
#include "vuq_access/element_access/geometry_topology/ax_FreeCurveGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_FreeSurfaceGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepHandleOf;
using axtest::BrepObjectOf;
using mox::KxmSmartPtr;

// Exercises trimmed surfaces together with the surface holder each one points to, since resets,
// layers and geometry replacement pass from one to the other or on to the faces. Most tests work
// on the cube's first trimmed surface, reached through TSur() and Surface(); LooseTSur builds an
// unattached pair whose holder has no geometry. Num wraps the integer getters so that several can
// share one check. Records copied out of a holder are freed by the test, while a mesh handed over
// belongs to the trimmed surface until it is replaced or removed.
class SurfaceDataTest : public axtest::BrepAccessFixture {
protected:
    AX_ELEMENT* TSur() const { return m_zCube.vTSur[0]; }
    // Looks the holder up through the object on each call, as the cube lists only the trimmed
    // surfaces.
    AX_ELEMENT* Surface() const { return BrepHandleOf(BrepObjectOf<mox::KxmBrepTSurface>(TSur())->GetSurface()); }
    // A trimmed surface with a holder without geometry, in no body.
    AX_ELEMENT* LooseTSur(AX_ELEMENT** ppSurface)
    {
        KxmSmartPtr<mox::KxmBrepTSurface> pzTSur;
        KxmSmartPtr<mox::KxmBrepSurface> pzSurface;
        EXPECT_EQ(0, ax_AllocateTSur(&pzTSur));
        EXPECT_EQ(0, ax_AllocateSurface(&pzSurface));
        // This link is what lets the pair be followed in both directions; no separate call sets
        // the way back from the holder.
        pzTSur->SetSurface(pzSurface);
        // Both pointers are kept because the caller receives raw handles only, and the local smart
        // pointers end with this function.
        m_vpzKeep.push_back(pzTSur);
        m_vpzKeep.push_back(pzSurface);
        *ppSurface = BrepHandleOf(pzSurface);
        return BrepHandleOf(pzTSur);
    }
    // Starts from -99, which no test expects, so a getter that returns 0 without writing its
    // output fails the comparison.
    static int Num(int (*fn)(AX_ELEMENT*, int*), AX_ELEMENT* p)
    {
        int i = -99;
        EXPECT_EQ(0, fn(p, &i));
        return i;
    }
};

TEST_F(SurfaceDataTest, NewElementsReadZeroAndNoMesh)
{
    AX_ELEMENT* pSurface = nullptr;
    AX_ELEMENT* pTSur = LooseTSur(&pSurface);
    for (auto fn : {ax_GetTSurModifyNum, ax_GetTSurAllModifyNum, ax_GetTSurApxFlag})
        EXPECT_EQ(0, Num(fn, pTSur));
    for (auto fn : {ax_GetSurfModifyNum, ax_GetSurfAllModifyNum})
        EXPECT_EQ(0, Num(fn, pSurface));
    for (int i : {0, 1}) {
        int iValue = -1;
        ASSERT_EQ(0, ax_GetTSurDummy(pTSur, i, &iValue));
        EXPECT_EQ(0, iValue);
        ASSERT_EQ(0, ax_GetSurfDummy(pSurface, i, &iValue));
        EXPECT_EQ(0, iValue);
    }
    // Starts as a non-null address so that the null below proves the getter wrote it. The pointer
    // is only compared, not followed.
    AX_MESH* pzMesh = reinterpret_cast<AX_MESH*>(this);
    ASSERT_EQ(0, ax_GetTSurMesh(pTSur, &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);
    AX_ELEMENT* pOut = nullptr;
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pOut));
    EXPECT_EQ(pSurface, pOut);
    ASSERT_EQ(0, ax_GetSurfTSur(pSurface, &pOut));
    EXPECT_EQ(pTSur, pOut);

    // A holder without geometry copies to null and frees to nothing.
    NF_SURFACE* pzCopy = reinterpret_cast<NF_SURFACE*>(this);
    ASSERT_EQ(0, ax_CopyTSurGeometry(pTSur, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
    EXPECT_EQ(0, ax_FreeSurfaceGeometry(pSurface));
}

TEST_F(SurfaceDataTest, ResetsClearTheTrimmedSurfaceAndThenItsHolder)
{
    // Two rounds bring both numbers of both elements to 2, so a reset to 0 can't be mistaken for a
    // single step back.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, ax_IncrementTSurModification(TSur()));
        ASSERT_EQ(0, ax_IncrementSurfModification(Surface()));
    }
    // The plain reset reaches the holder too, but leaves the "all" numbers: each element now reads
    // 0 and 2. Only the second reset brings the 2 down to 0, again on both.
    ASSERT_EQ(0, ax_ResetTSurModification(TSur()));
    EXPECT_EQ(0, Num(ax_GetTSurModifyNum, TSur()));
    EXPECT_EQ(2, Num(ax_GetTSurAllModifyNum, TSur()));
    EXPECT_EQ(0, Num(ax_GetSurfModifyNum, Surface()));
    EXPECT_EQ(2, Num(ax_GetSurfAllModifyNum, Surface()));
    ASSERT_EQ(0, ax_ResetTSurAllModification(TSur()));
    EXPECT_EQ(0, Num(ax_GetTSurAllModifyNum, TSur()));
    EXPECT_EQ(0, Num(ax_GetSurfAllModifyNum, Surface()));

    // A trimmed surface without holder clears its own numbers; the
    // holder's reset fails on its own terms.
    KxmSmartPtr<mox::KxmBrepTSurface> pzBare;
    ASSERT_EQ(0, ax_AllocateTSur(&pzBare));
    m_vpzKeep.push_back(pzBare);
    AX_ELEMENT* pBare = BrepHandleOf(pzBare);
    ASSERT_EQ(0, ax_IncrementTSurModification(pBare));
    QrvErrorLogScope zLog;
    // The missing holder is logged but doesn't spoil the result: the call returns 0, the own
    // number goes from 1 to 0 and the "all" number stays 1.
    EXPECT_EQ(0, ax_ResetTSurModification(pBare));
    EXPECT_TRUE(QrvErrorLogScope::HasName("ax_ResetSurfModification"));
    EXPECT_EQ(0, Num(ax_GetTSurModifyNum, pBare));
    EXPECT_EQ(1, Num(ax_GetTSurAllModifyNum, pBare));
    int iLayer = 0;
    // Reading the layer is stricter than resetting: the value lives on the holder, so without one
    // the getter fails with 99.
    EXPECT_EQ(99, ax_GetTSurLayer(pBare, &iLayer));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetTSurLayer", "ax_GetSurfLayer"));
}

TEST_F(SurfaceDataTest, IncrementsRunTheCallbacksOfTheirKind)
{
    // Both recorders live through both increments. Each must list just its own element, so a
    // callback run for the wrong kind would show up as an extra entry.
    const axtest::ModifyRecorder zTSur(AX_MODIFY_KIND_TSUR);
    const axtest::ModifyRecorder zSurface(AX_MODIFY_KIND_SURFACE);
    ASSERT_EQ(0, ax_IncrementTSurModification(TSur()));
    ASSERT_EQ(0, ax_IncrementSurfModification(Surface()));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({TSur()}), zTSur.Seen());
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Surface()}), zSurface.Seen());
}

TEST_F(SurfaceDataTest, FlagsAndDummiesRefuseIndicesOutsideZeroAndOne)
{
    ASSERT_EQ(0, ax_SetTSurApxFlag(TSur(), 3));
    EXPECT_EQ(3, Num(ax_GetTSurApxFlag, TSur()));
    // One slot is written on each element, slot 1 here and slot 0 on the holder, so the reads at
    // the end can tell the two slots apart.
    ASSERT_EQ(0, ax_SetTSurDummy(TSur(), 1, 8));
    ASSERT_EQ(0, ax_SetSurfDummy(Surface(), 0, 9));
    QrvErrorLogScope zLog;
    int iValue = 0;
    for (int iIndex : {2, -1}) {
        EXPECT_EQ(99, ax_GetTSurDummy(TSur(), iIndex, &iValue));
        EXPECT_EQ(99, ax_SetTSurDummy(TSur(), iIndex, 5));
        EXPECT_EQ(99, ax_GetSurfDummy(Surface(), iIndex, &iValue));
        EXPECT_EQ(99, ax_SetSurfDummy(Surface(), iIndex, 5));
    }
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetTSurDummy", "Index is out of range"));
    EXPECT_EQ(99, ax_GetTSurDummy(TSur(), 0, nullptr));
    EXPECT_EQ(99, ax_GetTSurApxFlag(nullptr, &iValue));
    // After the refused writes of 5, slot 1 still holds 8 and slot 0 its initial 0.
    ASSERT_EQ(0, ax_GetTSurDummy(TSur(), 1, &iValue));
    EXPECT_EQ(8, iValue);
    ASSERT_EQ(0, ax_GetTSurDummy(TSur(), 0, &iValue));
    EXPECT_EQ(0, iValue);
    ASSERT_EQ(0, ax_GetSurfDummy(Surface(), 0, &iValue));
    EXPECT_EQ(9, iValue);
}

TEST_F(SurfaceDataTest, TheLayerAndLayerTextOfATrimmedSurfaceAreThoseOfItsHolder)
{
    int iLayer = 0;
    ASSERT_EQ(0, ax_GetTSurLayer(TSur(), &iLayer));
    EXPECT_EQ(-1, iLayer);
    char* acText = reinterpret_cast<char*>(this);
    // A missing text is answered with -1 rather than 99, and the output pointer keeps the value it
    // had before the call.
    EXPECT_EQ(-1, ax_GetTSurLayerText(TSur(), &acText));
    EXPECT_EQ(reinterpret_cast<char*>(this), acText);

    // Written through the trimmed surface and read through the holder, which shows that there is
    // one stored value and not two.
    ASSERT_EQ(0, ax_SetTSurLayer(TSur(), 300));
    ASSERT_EQ(0, ax_GetSurfLayer(Surface(), &iLayer));
    EXPECT_EQ(300, iLayer);
    int iValue = -1;
    ASSERT_EQ(0, ax_GetSurfDispAttr(Surface(), 0, &iValue));
    EXPECT_EQ(0, iValue) << "a layer above 255 shows as 0";
    ASSERT_EQ(0, ax_SetTSurLayerText(TSur(), "top"));
    ASSERT_EQ(0, ax_GetSurfLayerText(Surface(), &acText));
    EXPECT_STREQ("top", acText);
    // The text handed out is the caller's to free.
    axtest::FreeBlock(&acText);
    // A null text removes the property, so the getter is back to -1; a layer of -1 does the same
    // for the layer number below.
    ASSERT_EQ(0, ax_SetTSurLayerText(TSur(), nullptr));
    EXPECT_EQ(-1, ax_GetSurfLayerText(Surface(), &acText));
    ASSERT_EQ(0, ax_SetTSurLayer(TSur(), -1));
    ASSERT_EQ(0, ax_GetTSurLayer(TSur(), &iLayer));
    EXPECT_EQ(-1, iLayer);
}

TEST_F(SurfaceDataTest, DisplayAttributesOfAHolder)
{
    AX_ELEMENT* pSurface = Surface();
    // Expected results before anything is set. Kind 0 shows 0 although no layer exists, where
    // ax_GetSurfLayer would say -1. The last two rows are unknown kinds: they fail with 99 and
    // leave the output at its starting -7.
    const struct {
        int iKind;
        int iRc;
        int iValue;
    } aGet[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {3, 0, 0}, {4, 0, 0}, {5, 0, -1}, {6, 0, 0}, {7, 0, 0},
                {8, 99, -7}, {-1, 99, -7}};
    {
        QrvErrorLogScope zLog;
        for (const auto& c : aGet) {
            int iValue = -7;
            EXPECT_EQ(c.iRc, ax_GetSurfDispAttr(pSurface, c.iKind, &iValue)) << c.iKind;
            EXPECT_EQ(c.iValue, iValue) << c.iKind;
        }
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetSurfDispAttr", "Invalid index"));
        EXPECT_EQ(99, ax_SetSurfDispAttr(pSurface, 3, -1));
        EXPECT_TRUE(QrvErrorLogScope::Has("ax_SetSurfDispAttr", "Invalid linetype value"));
        EXPECT_EQ(99, ax_SetSurfDispAttr(pSurface, 8, 1));
    }
    int iValue = -1;
    ASSERT_EQ(0, ax_GetSurfDispAttr(pSurface, 3, &iValue));
    EXPECT_EQ(0, iValue) << "a refused value stores nothing";
    // Kinds 6 and 7 are accepted with result 0, unlike kind 8 above.
    EXPECT_EQ(0, ax_SetSurfDispAttr(pSurface, 6, 4));
    EXPECT_EQ(0, ax_SetSurfDispAttr(pSurface, 7, 4));
    ASSERT_EQ(0, ax_SetSurfDispAttr(pSurface, 0, 12));
    ASSERT_EQ(0, ax_GetSurfDispAttr(pSurface, 0, &iValue));
    EXPECT_EQ(12, iValue);
    // Removes the layer. The check uses ax_GetSurfLayer because kind 0 shows 0 both for a missing
    // layer and for a layer above 255.
    ASSERT_EQ(0, ax_SetSurfDispAttr(pSurface, 0, -1));
    ASSERT_EQ(0, ax_GetSurfLayer(pSurface, &iValue));
    EXPECT_EQ(-1, iValue);

    // Kind 5 (colour id) keeps the transparency of kind 4 and back.
    // (Ids of 100 and above name an RGB colour exactly.)
    const int iGreen = 100 + 100 * 101, iBlue = 100 + 100;
    // iGreen is 100 + 10100 = 10200 and iBlue is 200. The transparency of 40 is written between
    // the two colours, so it must leave 10200 in place and then survive the change to 200.
    ASSERT_EQ(0, ax_SetSurfDispAttr(pSurface, 5, iGreen));
    ASSERT_EQ(0, ax_SetSurfDispAttr(pSurface, 4, 40));
    ASSERT_EQ(0, ax_GetSurfDispAttr(pSurface, 5, &iValue));
    EXPECT_EQ(iGreen, iValue);
    ASSERT_EQ(0, ax_SetSurfDispAttr(pSurface, 5, iBlue));
    ASSERT_EQ(0, ax_GetSurfDispAttr(pSurface, 4, &iValue));
    EXPECT_EQ(40, iValue);
    ASSERT_EQ(0, ax_GetSurfDispAttr(pSurface, 5, &iValue));
    EXPECT_EQ(iBlue, iValue);

    // Opacity only for a colour with an alpha part.
    double dAlpha = -1.0;
    int bOk = -1;
    // Starts the opacity checks without a colour. That is no failure: the result is 0 and bOk
    // tells that there is no opacity.
    ASSERT_EQ(0, ax_RemoveSurfMaterialColor(pSurface));
    ASSERT_EQ(0, ax_GetSurfOpacity(pSurface, &dAlpha, &bOk));
    EXPECT_EQ(0, bOk);
    AX_MATERIAL_COLOR zColor{};
    zColor.nType = mox::MATERIAL_COLOR_RGB;
    ASSERT_EQ(0, ax_SetSurfMaterialColor(pSurface, &zColor));
    ASSERT_EQ(0, ax_GetSurfOpacity(pSurface, &dAlpha, &bOk));
    EXPECT_EQ(0, bOk);
    // For this type the first value is the alpha part, so 0.75 comes back unchanged as the
    // opacity.
    zColor.nType = mox::MATERIAL_COLOR_ALPHA;
    zColor.adValue[0] = 0.75;
    ASSERT_EQ(0, ax_SetSurfMaterialColor(pSurface, &zColor));
    ASSERT_EQ(0, ax_GetSurfOpacity(pSurface, &dAlpha, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_DOUBLE_EQ(0.75, dAlpha);
    double adRgb[3] = {};
    ASSERT_EQ(0, ax_GetSurfMaterialColorRgb(pSurface, adRgb, &bOk));
    EXPECT_EQ(0, bOk) << "an alpha-only colour has no RGB part";
}

TEST_F(SurfaceDataTest, AFirstGeometryIsStoredAsGivenAndRaisesNothing)
{
    AX_ELEMENT* pSurface = nullptr;
    LooseTSur(&pSurface);
    NF_SURFACE* pzGiven = nullptr;
    // The cube lends its geometry as a copy, because the loose holder has none of its own.
    ASSERT_EQ(0, ax_CopyTSurGeometry(TSur(), &pzGiven));
    // Leaves the flag undetermined on purpose. The loose holder has no old record to take a value
    // from, so the stored flag must still be -1.
    ASSERT_EQ(0, ac_SetNbfCloseFlag(pzGiven, 0, -1));
    ASSERT_EQ(0, ax_UpdateSurfGeometryWithOrgUv(pSurface, pzGiven));
    NF_SURFACE* pzStored = nullptr;
    ASSERT_EQ(0, ax_GetSurfGeometryPtr(pSurface, &pzStored));
    ASSERT_NE(nullptr, pzStored);
    EXPECT_NE(pzGiven, pzStored) << "the holder keeps a copy";
    int iFlag = 0;
    ASSERT_EQ(0, ac_GetNbfOpnCls(pzStored, 0, &iFlag));
    EXPECT_EQ(-1, iFlag);
    EXPECT_EQ(0, Num(ax_GetSurfModifyNum, pSurface));
    // The update didn't take the record over, so the caller still frees it.
    nfFreNbf(&pzGiven);

    // Emptied again, it has no type to give.
    ASSERT_EQ(0, ax_FreeSurfaceGeometry(pSurface));
    // An empty holder is a valid answer for the pointer getter, 0 with null, but ax_GetSurfType
    // needs a record and fails with 99.
    ASSERT_EQ(0, ax_GetSurfGeometryPtr(pSurface, &pzStored));
    EXPECT_EQ(nullptr, pzStored);
    QrvErrorLogScope zLog;
    int iType = 0;
    EXPECT_EQ(99, ax_GetSurfType(pSurface, &iType));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetSurfType", "ac_GetNbfType"));
    // pzStored is null by now, so both arguments are null and the 1 shows that the element is
    // checked first.
    EXPECT_EQ(1, ax_UpdateSurfGeometryWithOrgUv(nullptr, pzStored));
    EXPECT_EQ(2, ax_UpdateSurfGeometryWithOrgUv(pSurface, nullptr));
}

TEST_F(SurfaceDataTest, AReplacementKeepsOldFlagsWhereTheNewRecordLeavesThemOpen)
{
    const struct {
        const char* acName;
        int iNewClosed;
        int iExpected;
    } aCase[] = {
        {"undetermined takes the old flag", -1, 1},
        {"determined stays", 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzOld = nullptr;
        ASSERT_EQ(0, ax_GetSurfGeometryPtr(Surface(), &pzOld));
        // Written straight into the held record, so every pass starts from an old flag of 1
        // whatever the previous case stored.
        ASSERT_EQ(0, ac_SetNbfCloseFlag(pzOld, 0, 1));
        NF_SURFACE* pzNew = nullptr;
        ASSERT_EQ(0, ax_CopySurfGeometry(Surface(), &pzNew));
        // The copy was made after the old flag was set and carries a 1 as well; this line gives it
        // the value under test. With -1 the old 1 comes back, with 0 the 0 stays.
        ASSERT_EQ(0, ac_SetNbfCloseFlag(pzNew, 0, c.iNewClosed));
        ASSERT_EQ(0, ax_UpdateSurfGeometryWithOrgUv(Surface(), pzNew));
        nfFreNbf(&pzNew);
        NF_SURFACE* pzStored = nullptr;
        // Fetched again because the replacement may have changed the held record, so pzOld isn't
        // used past the update.
        ASSERT_EQ(0, ax_GetSurfGeometryPtr(Surface(), &pzStored));
        int iFlag = -9;
        ASSERT_EQ(0, ac_GetNbfOpnCls(pzStored, 0, &iFlag));
        EXPECT_EQ(c.iExpected, iFlag);
        // Despite its name, iOldType is read from the record stored now. The check is that the
        // holder's getter and the record itself report the same type.
        int iType = -9, iOldType = -9;
        ASSERT_EQ(0, ax_GetSurfType(Surface(), &iType));
        ASSERT_EQ(0, ac_GetNbfType(pzStored, &iOldType));
        EXPECT_EQ(iOldType, iType);
    }
}

TEST_F(SurfaceDataTest, AReplacementRaisesTheHolderAndEveryFaceOnItsTrimmedSurface)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    int nFace = 0;
    // With a null array only the count is returned. It must be 1 here, as the lists below expect
    // exactly one face.
    ASSERT_EQ(0, ax_GetSurfFaceNum(Surface(), &nFace, nullptr));
    ASSERT_EQ(1, nFace);
    // Both recorders start before the replacement, as they have to be listening when it raises the
    // numbers.
    const axtest::ModifyRecorder zSurface(AX_MODIFY_KIND_SURFACE);
    const axtest::ModifyRecorder zFace(AX_MODIFY_KIND_FACE);
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, ax_CopySurfGeometry(Surface(), &pzNew));
    ASSERT_EQ(0, ax_UpdateSurfGeometryWithOrgUv(Surface(), pzNew));
    nfFreNbf(&pzNew);
    // One replacement counts once: the holder and its face each go from 0 to 1, and each callback
    // list holds a single entry.
    EXPECT_EQ(1, Num(ax_GetSurfModifyNum, Surface()));
    EXPECT_EQ(1, Num(ax_GetFaceModifyNum, pFace));
    EXPECT_EQ(1, Num(ax_GetFaceAllModifyNum, pFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({Surface()}), zSurface.Seen());
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pFace}), zFace.Seen());
    EXPECT_EQ(0, Num(ax_GetFaceModifyNum, m_zCube.vFace[1])) << "a face on another plane";

    AX_ELEMENT** apFace = nullptr;
    ASSERT_EQ(0, ax_GetSurfFaceNum(Surface(), &nFace, &apFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>({pFace}), axtest::ArrayOf(nFace, apFace));
    axtest::FreeBlock(&apFace);

    // A holder of no trimmed surface has no faces to count.
    AX_ELEMENT* pLoose = nullptr;
    {
        KxmSmartPtr<mox::KxmBrepSurface> pz;
        ASSERT_EQ(0, ax_AllocateSurface(&pz));
        m_vpzKeep.push_back(pz);
        pLoose = BrepHandleOf(pz);
    }
    QrvErrorLogScope zLog;
    // The faces are found through the trimmed surface. Without one that inner call fails, which
    // gives 2 instead of a count of 0.
    EXPECT_EQ(2, ax_GetSurfFaceNum(pLoose, &nFace, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GetSurfFaceNum", "ax_GetTSurfAllFace"));
}

TEST_F(SurfaceDataTest, TheMeshOfATrimmedSurfaceIsFreedOnlyByRemovalAndUpdate)
{
    // EXPECT is used since a gtest ASSERT can't return from a lambda that yields a value.
    auto newMesh = [] {
        void* pv = nullptr;
        EXPECT_EQ(0, ax_calloc(1, sizeof(AX_MESH), &pv));
        return static_cast<AX_MESH*>(pv);
    };
    AX_MESH* pzFirst = newMesh();
    ASSERT_EQ(0, ax_UpdateTSurMesh(TSur(), pzFirst));
    AX_MESH* pzMesh = nullptr;
    ASSERT_EQ(0, ax_GetTSurMesh(TSur(), &pzMesh));
    EXPECT_EQ(pzFirst, pzMesh);
    // Passing the mesh already held must not free it; the write to nPoint below would otherwise
    // touch released memory.
    ASSERT_EQ(0, ax_UpdateTSurMesh(TSur(), pzFirst)) << "the held mesh stays alive";
    pzFirst->nPoint = 2;
    AX_MESH* pzSecond = newMesh();
    // This update frees the first mesh, so pzFirst must not be used from here on.
    ASSERT_EQ(0, ax_UpdateTSurMesh(TSur(), pzSecond));
    AX_MESH* pzThird = newMesh();
    // Setting only exchanges the pointer. The second mesh is then held by nobody, which is why the
    // test frees it by hand.
    ASSERT_EQ(0, ax_SetTSurMesh(TSur(), pzThird));
    void* pv = pzSecond;
    ax_FreeMeshData(&pv);
    // Removal frees the third mesh and clears the pointer, so nothing is left for the test to
    // release.
    ASSERT_EQ(0, ax_RemoveTSurMesh(TSur()));
    ASSERT_EQ(0, ax_GetTSurMesh(TSur(), &pzMesh));
    EXPECT_EQ(nullptr, pzMesh);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_GetTSurMesh(nullptr, &pzMesh));
    EXPECT_EQ(2, ax_GetTSurMesh(TSur(), nullptr));
    EXPECT_EQ(1, ax_SetTSurMesh(nullptr, nullptr));
    EXPECT_EQ(1, ax_RemoveTSurMesh(nullptr));
    // The update removes the held mesh as part of its work, so a null element is reported by
    // ax_RemoveTSurMesh and logged under that name.
    EXPECT_EQ(1, ax_UpdateTSurMesh(nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_UpdateTSurMesh", "ax_RemoveTSurMesh"));
}

TEST_F(SurfaceDataTest, CurveGeometryIsFreedWithItsHolderKept)
{
    AX_ELEMENT* pCurve = CurveOf(m_zCube.vEdge[0]);
    // Makes sure there is geometry to begin with; otherwise the null after the call would prove
    // nothing.
    ASSERT_NE(nullptr, BrepObjectOf<mox::KxmBrepCurve>(pCurve)->GetCurveForVuqInternalUse());
    ASSERT_EQ(0, ax_FreeCurveGeometry(pCurve));
    EXPECT_EQ(nullptr, BrepObjectOf<mox::KxmBrepCurve>(pCurve)->GetCurveForVuqInternalUse());
    EXPECT_EQ(0, ax_FreeCurveGeometry(pCurve)) << "nothing to free";
    QrvErrorLogScope zLog;
    // The two free functions differ on a null element: the curve version returns 1, the surface
    // version 99.
    EXPECT_EQ(1, ax_FreeCurveGeometry(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_FreeCurveGeometry", "NULL input"));
    EXPECT_EQ(99, ax_FreeSurfaceGeometry(nullptr));
}

} // namespace
