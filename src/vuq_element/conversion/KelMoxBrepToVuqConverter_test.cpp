/*
 * Tests the step that brings object-model B-reps into the form the element layer expects, from
 * single NURBS records up to whole bodies. The first tests build small curves and surfaces, set
 * their flags by hand and call the st_ functions on them directly; -1 stands for an unset flag
 * throughout. The later ones build cubes, in some cases pass them through an archive, run the
 * adapter on the comp rep and read the result back through the element handles. Since the
 * functions change what they are given, each table row works on a record or body of its own.
 */
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/conversion/SurfaceGeometryTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"

#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using axtest::SurfacePtr;

// The free function takes the address of the pointer, so the deleter passes that of its own
// parameter.
struct CurveDeleter {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveDeleter>;

// A cubic Bezier in the xy plane with the given weights; every flag unset.
CurvePtr Cubic(const std::vector<double>& vWeight)
{
    std::vector<double> vCpnt;
    // Coordinates are stored already multiplied by the weight. With weights {1, 0.5, 2, 1}, point
    // 1 is stored as (0.5, 0.5, 0, 0.5), which is still the point (1, 1, 0); the weights change
    // the rationality but not the control points.
    for (int i = 0; i < 4; ++i)
        vCpnt.insert(vCpnt.end(), {i * vWeight[i], (i % 2) * vWeight[i], 0.0, vWeight[i]});
    // Eight knots for 4 points of order 4. Four equal knots at each end make it a single Bezier
    // span on [0, 1].
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB(4, 4, vCpnt.data(), adKnot, &pz));
    return CurvePtr(pz);
}

// A Bezier net of the orders; the weight of point (i, j) is entry
// i + j * nU of vWeight (repeated), or 1. Every flag unset.
SurfacePtr Net(int iOrderU, int iOrderV, const std::vector<double>& vWeight)
{
    // A Bezier net has as many points in a direction as its order there.
    const int nU = iOrderU, nV = iOrderV;
    std::vector<double> vCpnt;
    // The constructor takes the points with v running fastest.
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            // The weights are indexed with u running fastest although the points are appended with
            // v fastest. On a 2 x 2 net {1, 2, 1, 2} gives weight 1 at i = 0 and 2 at i = 1, so
            // the weights differ along u only. The modulo repeats a short list: {2} gives every
            // point the weight 2.
            const double w = vWeight.empty() ? 1.0 : vWeight[static_cast<size_t>(i + j * nU) % vWeight.size()];
            vCpnt.insert(vCpnt.end(), {w * i, w * j, 0.0, w});
        }
    // Order plus point count is twice the order here, half of the knots 0 and half 1; order 2
    // gives 0, 0, 1, 1.
    std::vector<double> vKnotU(static_cast<size_t>(2 * nU)), vKnotV(static_cast<size_t>(2 * nV));
    for (int k = 0; k < 2 * nU; ++k)
        vKnotU[static_cast<size_t>(k)] = k < nU ? 0.0 : 1.0;
    for (int k = 0; k < 2 * nV; ++k)
        vKnotV[static_cast<size_t>(k)] = k < nV ? 0.0 : 1.0;
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(iOrderU, iOrderV, nU, nV, vCpnt.data(), vKnotU.data(), vKnotV.data(), &pz));
    return SurfacePtr(pz);
}

// The flag functions work on bare records, but the rationality check reads tolerances from the
// current model, so these tests need the fixture's environment too.
class CompatibilityFlagsTest : public axtest::BrepBodyFixture {};

TEST_F(CompatibilityFlagsTest, CurveFlags)
{
    struct Case {
        const char* acName;
        std::vector<double> vWeight;
        int iStoredRational;
        bool bRecheck, bFixType;
        int iRational, iPlanar, iType;
    };
    // Without a recheck an unset rational flag becomes 1 even though the weights are equal; with
    // one, the weights decide between 0 and 1. An unset planar flag becomes 0 in each row, while
    // an unset type becomes 0 only when bFixType is given.
    const Case azCase[] = {
        {"unset, no recheck: rational", {1, 1, 1, 1}, -1, false, true, 1, 0, 0},
        {"unset, recheck, equal weights", {1, 1, 1, 1}, -1, true, false, 0, 0, -1},
        {"unset, recheck, differing weights", {1, 0.5, 2, 1}, -1, true, false, 1, 0, -1},
        {"stored 0, no recheck: kept", {1, 1, 1, 1}, 0, false, true, 0, 0, 0},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        CurvePtr pz = Cubic(z.vWeight);
        // -1 in the table means that the flag stays as the constructor left it, which is unset.
        if (z.iStoredRational != -1)
            pz->ratflg = z.iStoredRational;
        pz->plnflg = -1;
        pz->type = -1;
        st_ModifyNbcFlagsForCompatibility(pz.get(), z.bRecheck, z.bFixType);
        EXPECT_EQ(z.iRational, pz->ratflg);
        EXPECT_EQ(z.iPlanar, pz->plnflg);
        EXPECT_EQ(z.iType, pz->type);
    }
}

TEST_F(CompatibilityFlagsTest, SurfaceRotationParameterAndType)
{
    struct Case {
        const char* acName;
        int iType, iOrderU, iOrderV, iRotation;
        int iExpectedRotation, iExpectedType;
    };
    // A plane or an unset type ends without a rotation parameter, a cylinder keeps its own. A
    // tabulated cylinder with an unset one gets the direction of order 2, the straight one: 0 for
    // u, 1 for v, and none if neither order is 2. In the last row the stored 1 wins although the u
    // order of 2 would give 0.
    const Case azCase[] = {
        {"plane loses it", NF_TYPE_PLANE, 2, 2, 0, -1, NF_TYPE_PLANE},
        {"unset type loses it and becomes free form", -1, 2, 2, 1, -1, NF_TYPE_GENERAL},
        {"cylinder keeps it", NF_TYPE_CYLINDER, 2, 2, 0, 0, NF_TYPE_CYLINDER},
        {"tabulated cylinder, u order 2", NF_TYPE_TABCYL, 2, 4, -1, 0, NF_TYPE_TABCYL},
        {"tabulated cylinder, v order 2", NF_TYPE_TABCYL, 4, 2, -1, 1, NF_TYPE_TABCYL},
        {"tabulated cylinder, no order 2", NF_TYPE_TABCYL, 3, 3, -1, -1, NF_TYPE_TABCYL},
        {"tabulated cylinder, set value kept", NF_TYPE_TABCYL, 2, 4, 1, 1, NF_TYPE_TABCYL},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        // The net is flat whatever type is then written into it. The expected results follow from
        // the type, the orders and the stored value, not from the shape.
        SurfacePtr pz = Net(z.iOrderU, z.iOrderV, {});
        pz->type = z.iType;
        pz->rotprm = z.iRotation;
        st_ModifyNbfFlagsForCompatibility(pz.get());
        EXPECT_EQ(z.iExpectedRotation, pz->rotprm);
        EXPECT_EQ(z.iExpectedType, pz->type);
    }
}

TEST_F(CompatibilityFlagsTest, SurfaceRationalFlagsAreOnlyLowered)
{
    struct Case {
        const char* acName;
        std::vector<double> vWeight;
        int iStoredU, iStoredV;
        int iU, iV;
    };
    // A flag goes to 0 when the weights along its direction allow it and is never raised: the
    // second row keeps 0 despite differing weights. In the fourth row the weights change along u
    // but not along v, so only v is lowered and u stays unset. Equal weights of 2 lower nothing,
    // so both flags stay as stored.
    const Case azCase[] = {
        {"stored rational, equal weights", {1}, 1, 1, 0, 0},
        {"stored polynomial, differing weights", {1, 2, 1, 2}, 0, 0, 0, 0},
        {"unset, equal weights", {1}, -1, -1, 0, 0},
        {"unset, weights differ along u only", {1, 2, 1, 2}, -1, -1, -1, 0},
        {"equal weights other than 1 count as rational", {2}, 1, -1, 1, -1},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        SurfacePtr pz = Net(2, 2, z.vWeight);
        // A set type keeps the rule for unset types out of this test.
        pz->type = NF_TYPE_GENERAL;
        pz->uratflg = z.iStoredU;
        pz->vratflg = z.iStoredV;
        st_ModifyNbfFlagsForCompatibility(pz.get());
        EXPECT_EQ(z.iU, pz->uratflg);
        EXPECT_EQ(z.iV, pz->vratflg);
    }
}

// The rationality cannot be decided without the model's tolerances: the
// stored flags must survive that, whatever they are.
TEST_F(CompatibilityFlagsTest, AFailedRationalityCheckKeepsTheStoredFlags)
{
    // All weights are 1, so a check that could decide would lower the u flag to 0, as in the first
    // row of the test above. A surviving 1 shows that the check gave no answer.
    SurfacePtr pz = Net(2, 2, {1});
    pz->type = NF_TYPE_GENERAL;
    pz->uratflg = 1;
    pz->vratflg = 0;
    _AX_MODEL* pzModel = ax_GetModel();
    // The current model is global state. It is taken away only for the one call and put back
    // before the expectations and the tear-down run.
    ax_SetModel(nullptr);
    st_ModifyNbfFlagsForCompatibility(pz.get());
    ax_SetModel(pzModel);
    EXPECT_EQ(1, pz->uratflg);
    EXPECT_EQ(0, pz->vratflg);
}

TEST_F(CompatibilityFlagsTest, HalfUnsetFlagPairsBecomeUnset)
{
    struct Case {
        const char* acName;
        int iU, iV;
        int iExpectedU, iExpectedV;
    };
    // A pair counts as known only if both flags are set; one -1 makes the other -1 as well,
    // whatever it held.
    const Case azCase[] = {
        {"one unset", -1, 1, -1, -1},
        {"other unset", 0, -1, -1, -1},
        {"both unset", -1, -1, -1, -1},
        {"both set", 0, 1, 0, 1},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        // The rule has to hold in both entry points: form 0 runs the full surface adaptation, form
        // 1 the function for unknown flags alone. Each gets a new surface, since the first call
        // would already have settled the pairs.
        for (int iForm : {0, 1}) {
            SurfacePtr pzOpen = Net(2, 2, {});
            pzOpen->uclsflg = z.iU;
            pzOpen->vclsflg = z.iV;
            pzOpen->upolflg = z.iU;
            pzOpen->vpolflg = z.iV;
            if (iForm == 0)
                st_ModifyNbfFlagsForCompatibility(pzOpen.get());
            else
                st_ModifyNbfUnknownFlag(pzOpen.get());
            EXPECT_EQ(z.iExpectedU, pzOpen->uclsflg);
            EXPECT_EQ(z.iExpectedV, pzOpen->vclsflg);
            EXPECT_EQ(z.iExpectedU, pzOpen->upolflg);
            EXPECT_EQ(z.iExpectedV, pzOpen->vpolflg);
        }
    }
}

TEST(KeepBadDegenFlagTest, OnlyTheIntegerOneKeepsTheFlags)
{
    const char* acOld = std::getenv("JQ_KEEP_BAD_DEGEN_FLAG");
    // Copied because the text returned by getenv may be overwritten or moved by the setenv and
    // unsetenv calls below. acOld itself is used afterwards only to tell whether the variable was
    // set.
    const std::string strOld = acOld != nullptr ? acOld : "";
    struct Case {
        const char* acValue;
        bool bKeep;
    };
    // The whole text has to be the integer 1: "2" is a number but not 1, and "1x" is refused
    // because of what follows the digit.
    const Case azCase[] = {{nullptr, false}, {"1", true}, {"0", false}, {"2", false}, {"yes", false}, {"1x", false}};
    // The variable changes between rounds, so the function under test has to read the environment
    // at each call for these rows to pass.
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acValue != nullptr ? z.acValue : "unset");
        if (z.acValue == nullptr)
            unsetenv("JQ_KEEP_BAD_DEGEN_FLAG");
        else
            setenv("JQ_KEEP_BAD_DEGEN_FLAG", z.acValue, 1);
        EXPECT_EQ(z.bKeep, st_IsKeepBadDegenFlag());
    }
    // The environment belongs to the whole process, so the earlier state is restored for the tests
    // that follow, including the state of not being set.
    if (acOld != nullptr)
        setenv("JQ_KEEP_BAD_DEGEN_FLAG", strOld.c_str(), 1);
    else
        unsetenv("JQ_KEEP_BAD_DEGEN_FLAG");
}

TEST_F(CompatibilityFlagsTest, IrregularCurveIsClampedIntoACopyAndNormalised)
{
    // Unclamped knots 0..7 over a cubic with four points.
    std::vector<double> vCpnt;
    for (int i = 0; i < 4; ++i)
        vCpnt.insert(vCpnt.end(), {double(i), double(i % 2), 0.0, 1.0});
    // With order 4 and 4 points the curve is defined between knot[3] and knot[4], here from 3 to
    // 4. Clamping cuts it to that span, and normalising maps the span to 0 to 1.
    const double adKnot[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    NW_CURVE* pzRaw = nullptr;
    ASSERT_EQ(0, nwStNURB(4, 4, vCpnt.data(), adKnot, &pzRaw));
    CurvePtr pzCurve(pzRaw);
    NW_CURVE* pzCopy = nullptr;
    NW_CURVE* pzUse = st_ModifyIrregularNbc(pzCurve.get(), &pzCopy);
    // A clamped copy belongs to the caller. It is taken over before the first assertion, so that a
    // failing one does not leak it; for a null pointer the deleter is not run.
    CurvePtr pzOwned(pzCopy);
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_EQ(pzCopy, pzUse);
    // The first mord knots have to coincide after clamping; the check compares the two ends of
    // that group, knot[0] and knot[3].
    EXPECT_EQ(pzUse->knot[0], pzUse->knot[pzUse->mord - 1]);
    EXPECT_DOUBLE_EQ(0.0, pzUse->knot[pzUse->mord - 1]);
    EXPECT_DOUBLE_EQ(1.0, pzUse->knot[pzUse->ncpnt]);

    // A clamped curve is normalised in place.
    const double adClamped[8] = {2, 2, 2, 2, 6, 6, 6, 6};
    NW_CURVE* pzRaw2 = nullptr;
    ASSERT_EQ(0, nwStNURB(4, 4, vCpnt.data(), adClamped, &pzRaw2));
    CurvePtr pzClamped(pzRaw2);
    NW_CURVE* pzNoCopy = nullptr;
    // No clamping is needed, so the input comes back and the copy pointer stays null. The knots
    // are changed in the input itself by (t - 2) / 4, which takes 2 to 0 and 6 to 1.
    EXPECT_EQ(pzClamped.get(), st_ModifyIrregularNbc(pzClamped.get(), &pzNoCopy));
    EXPECT_EQ(nullptr, pzNoCopy);
    EXPECT_DOUBLE_EQ(0.0, pzClamped->knot[0]);
    EXPECT_DOUBLE_EQ(1.0, pzClamped->knot[7]);
}

// Runs the adapter on whole cubes. Handles of one body mean nothing in a body loaded from its
// archive, so elements are matched across bodies by list and id.
class AdapterTest : public axtest::BrepBodyFixture {
protected:
    static std::vector<int32_t> IdsOf(_AX_BODY* pzBody, int iList)
    {
        std::vector<int32_t> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, iList))
            v.push_back(axtest::BrepIdOf(p));
        // Sorted, so that two bodies compare equal whatever the order of their lists.
        std::sort(v.begin(), v.end());
        return v;
    }
    static AX_ELEMENT* ById(_AX_BODY* pzBody, int iList, int32_t iId)
    {
        for (AX_ELEMENT* p : axtest::BrepListOf(pzBody, iList))
            if (axtest::BrepIdOf(p) == iId)
                return p;
        return nullptr;
    }
    // "" when the volume has no name.
    static std::string VolumeName(AX_ELEMENT* pVolume)
    {
        // The result of the read is ignored: without the key the string stays as constructed.
        std::string str;
        axtest::BrepObjectOf<mox::KxmBrepVolume>(pVolume)->GetTextProperty("$Name", &str);
        return str;
    }
};

TEST_F(AdapterTest, TheShellsOfAVolumeTakeOneOpenCloseState)
{
    // Object-model states: -1 unknown, 0 closed, 1 open; element-layer
    // states: -1 unknown, 0 open, 1 closed.
    struct Case {
        const char* acName;
        std::vector<int32_t> viState;
        int iExpected;
    };
    // One shared state is worked out for all shells of the volume. An unknown shell makes it
    // unknown even beside an open one, otherwise one open shell makes it open, and only shells
    // that are all closed give closed. The input column uses the object-model numbers and the
    // expected one those of the element layer, so {0, 0} turns into 1.
    const Case azCase[] = {
        {"closed, open", {0, 1}, 0},
        {"closed, unknown, open", {0, -1, 1}, -1},
        {"closed, closed", {0, 0}, 1},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
        std::vector<AX_ELEMENT*> vpShell = {zCube.vShell[0]};
        // The cube brings one shell; the others are added to the same volume without faces, as
        // only their stored state matters here.
        while (vpShell.size() < z.viState.size())
            vpShell.push_back(zBuilder.AddShell(zCube.vVolume[0]));
        for (size_t i = 0; i < vpShell.size(); ++i)
            axtest::BrepObjectOf<mox::KxmBrepShell>(vpShell[i])->SetOpenCloseForVuqInternalUse(z.viState[i]);

        vuq::KelMoxBrepToVuqAdapter zAdapter;
        zAdapter.AdaptCompRepToVuqAfterDeserialize(CompRepOf(pzBody));

        // The state is checked on each shell, not only on the one that decided it.
        for (AX_ELEMENT* pShell : vpShell) {
            int iState = -2;
            ASSERT_EQ(0, ax_GetShellOpenClose(pShell, &iState));
            EXPECT_EQ(z.iExpected, iState);
        }
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
    }
}

// A load gives the volume a new id but no name it was not stored with.
TEST_F(AdapterTest, AVolumeKeepsItsNameOrItsLackOfOneAndIsNumberedAnew)
{
    for (bool bNamed : {false, true}) {
        SCOPED_TRACE(bNamed ? "named" : "unnamed");
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
        if (bNamed)
            axtest::BrepObjectOf<mox::KxmBrepVolume>(zCube.vVolume[0])->SetTextProperty("$Name", "Housing");
        int iMax = 0;
        // Read before the adapter runs, because the new id is measured against the largest one at
        // that moment. Each round adds a body, so the value is fetched anew.
        ASSERT_EQ(0, ax_mxvlid2(&iMax));
        vuq::KelMoxBrepToVuqAdapter zAdapter;
        zAdapter.AdaptCompRepToVuqAfterDeserialize(CompRepOf(pzBody));
        // The registered volume is numbered anew, one above the largest id.
        EXPECT_EQ(iMax + 1, axtest::BrepIdOf(zCube.vVolume[0]));
        EXPECT_EQ(bNamed ? std::string("Housing") : std::string(), VolumeName(zCube.vVolume[0]));
        std::string strName;
        // The return value tells a missing name from a stored one, which the string compared above
        // cannot do alone.
        EXPECT_EQ(bNamed, axtest::BrepObjectOf<mox::KxmBrepVolume>(zCube.vVolume[0])->GetTextProperty("$Name", &strName));
    }
}

TEST_F(AdapterTest, ALoadedBrepKeepsItsIdsAndLosesLayersAsTheEntryPointSays)
{
    _AX_BODY* pzSource = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzSource);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    // Plain ids are kept because the loaded bodies have other handles; ById finds the matching
    // elements there.
    const int32_t iVertex = axtest::BrepIdOf(zCube.vVertex[0]);
    const int32_t iEdge = axtest::BrepIdOf(zCube.vEdge[0]);
    const int32_t iTSur = axtest::BrepIdOf(zCube.vTSur[0]);
    for (AX_ELEMENT* p : {zCube.vVertex[0], zCube.vEdge[0], zCube.vTSur[0]}) {
        mox::KxmSmartPtr<mox::KxmElement> pz = axtest::BrepObjectOf<mox::KxmElement>(p);
        pz->SetIntegerProperty("$Layer", 7);
        pz->SetTextProperty("$LayerText", "seven");
    }
    // Storing fills the symbol table and loading needs the same one, so it is kept together with
    // the bytes. One archive then serves both rows.
    mox::KxmPointerSymbolTablePtr pzSymbols;
    const axtest::BrepArchiveBytes v = axtest::StoreBrepArchive(CompRepOf(pzSource), &pzSymbols);

    struct Case {
        const char* acName;
        bool bAfterDeserialize;
        bool bVertexKeeps, bEdgeKeeps, bTSurKeeps;
        const char* acVolume;
    };
    // After a load the layer keys go from all three kinds. After a move only the edge loses them,
    // while the vertex and the trimmed surface keep theirs. The volume has no name in either case.
    const Case azCase[] = {
        {"after a load", true, false, false, false, ""},
        {"after a move", false, true, false, true, ""},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        _AX_BODY* pzTarget = NewBody();
        axtest::LoadBrepArchive(v, CompRepOf(pzTarget), pzSymbols);
        vuq::KelMoxBrepToVuqAdapter zAdapter;
        if (z.bAfterDeserialize)
            zAdapter.AdaptCompRepToVuqAfterDeserialize(CompRepOf(pzTarget));
        else
            zAdapter.AdaptCompRepToVuqAfterMoveModel(CompRepOf(pzTarget));

        EXPECT_TRUE(axtest::CheckClosedShell(pzTarget));
        // Volumes are left out of this comparison, since a load gives them new ids.
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_FACE})
            EXPECT_EQ(IdsOf(pzSource, iList), IdsOf(pzTarget, iList)) << "list " << iList;
        // Also checks that "$Layer" and "$LayerText" are present or absent together, so the one
        // result speaks for both keys.
        auto hasLayer = [&](int iList, int32_t iId) {
            AX_ELEMENT* p = ById(pzTarget, iList, iId);
            EXPECT_NE(nullptr, p);
            int32_t iLayer = 0;
            std::string strText;
            mox::KxmSmartPtr<mox::KxmElement> pz = axtest::BrepObjectOf<mox::KxmElement>(p);
            const bool bLayer = pz->GetIntegerProperty("$Layer", &iLayer);
            EXPECT_EQ(bLayer, pz->GetTextProperty("$LayerText", &strText));
            return bLayer;
        };
        EXPECT_EQ(z.bVertexKeeps, hasLayer(AX_LIST_BODY_VERTEX, iVertex));
        EXPECT_EQ(z.bEdgeKeeps, hasLayer(AX_LIST_BODY_EDGE, iEdge));
        EXPECT_EQ(z.bTSurKeeps, hasLayer(AX_LIST_BODY_TSUR, iTSur));
        const std::vector<AX_ELEMENT*> vpVolume = axtest::BrepListOf(pzTarget, AX_LIST_BODY_VOLUME);
        ASSERT_EQ(1u, vpVolume.size());
        EXPECT_EQ(z.acVolume, VolumeName(vpVolume[0]));
    }
}

TEST_F(AdapterTest, AUvCurveWhose2DGeometryIsNotToBeKeptLosesItAfterALoad)
{
    _AX_BODY* pzSource = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzSource);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    // Set before the archive is written, so the status has to survive storing and loading to have
    // its effect in the target. Only one uv-curve gets it.
    ASSERT_EQ(0, ax_SetUvcGeomStatus(zCube.vUvc[0], 2));
    mox::KxmPointerSymbolTablePtr pzSymbols;
    const axtest::BrepArchiveBytes v = axtest::StoreBrepArchive(CompRepOf(pzSource), &pzSymbols);

    _AX_BODY* pzTarget = NewBody();
    axtest::LoadBrepArchive(v, CompRepOf(pzTarget), pzSymbols);
    vuq::KelMoxBrepToVuqAdapter zAdapter;
    zAdapter.AdaptCompRepToVuqAfterDeserialize(CompRepOf(pzTarget));

    // Status 2 drops the 2D curve (status 0); a 2D curve that needs no
    // change is kept with status 1.
    int nDropped = 0, nKept = 0, nOther = 0;
    for (AX_ELEMENT* pLoop : axtest::BrepListOf(pzTarget, AX_LIST_BODY_LOOP))
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = -1;
            NW_CURVE* pz2D = nullptr;
            ASSERT_EQ(0, ax_GetUvcGeomStatus(pUvc, &iStatus));
            int iPtrStatus = 0;
            ax_GetUvc2DCurveGeometryPtr(pUvc, &iPtrStatus, &pz2D);
            // Status and pointer have to agree: dropped means 0 and no curve, kept means 1 and a
            // curve. A mixed result, such as status 0 with a curve still attached, counts as other
            // and fails the test.
            if (iStatus == 0 && pz2D == nullptr)
                ++nDropped;
            else if (iStatus == 1 && pz2D != nullptr)
                ++nKept;
            else
                ++nOther;
        }
    EXPECT_EQ(1, nDropped);
    // Six faces with four edges each give 24 uv-curves; one was marked, so 23 remain.
    EXPECT_EQ(23, nKept);
    EXPECT_EQ(0, nOther);
}

} // namespace
