/*
 * Checks the factory by making elements through it and reading them back through the element
 * accessors and the body's lists, so what the body holds is tested as well as the returned handle.
 * The main fixture opens a new body before each test; the factory works on whichever body is
 * current, and two tests replace or clear that body midway. A recording subclass captures the
 * hooks with their arguments, and an error log scope captures the names logged when an operation
 * throws. The last two tests run on the shapes fixture and judge a whole cylinder and folded face
 * pairs by their topology and convexity.
 */
#include "vuq_element/factory/KelBrepFactory.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/BrepFactoryTestSupport.h"
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/nf/nf_eval.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using axtest::BrepCount;
using axtest::BrepIdOf;
using axtest::BrepListOf;
using vuq::KelBrepFactory;

AX_MATERIAL_COLOR Rgb(double r, double g, double b)
{
    // Value-initialised so that the fields not assigned below have a definite value when the
    // record is stored or compared.
    AX_MATERIAL_COLOR z{};
    z.nType = mox::MATERIAL_COLOR_RGB;
    z.adValue[0] = r;
    z.adValue[1] = g;
    z.adValue[2] = b;
    return z;
}

// A comparison call that fails counts as unequal: both its return code and the flag, which starts
// at 0, must confirm the match.
bool SameColor(const AX_MATERIAL_COLOR& a, const AX_MATERIAL_COLOR& b)
{
    int bEqual = 0;
    return ax_IsEqualMaterialColor(a, b, &bEqual) == 0 && bEqual == 1;
}

AX_MATERIAL_COLOR DefaultColor()
{
    AX_MATERIAL_COLOR z{};
    EXPECT_EQ(0, ax_GetDefaultMaterialColor(&z));
    return z;
}

int FaceAttr(AX_ELEMENT* pFace, int iKind)
{
    // EXPECT does not leave the function, so after a failed read this start value is what comes
    // back. No test expects -99, so the caller's own comparison fails as well.
    int iValue = -99;
    EXPECT_EQ(0, ax_GetFaceDispAttr(pFace, iKind, &iValue));
    return iValue;
}

// Layer, display, pick and line type are kept on the surface below the trimmed surface, so tests
// go through here before they read or set them. The result is null if the call fails without
// writing one.
AX_ELEMENT* SurfOfTSur(AX_ELEMENT* pTSur)
{
    AX_ELEMENT* pSurf = nullptr;
    EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurf));
    return pSurf;
}

int SurfAttr(AX_ELEMENT* pSurf, int iKind)
{
    int iValue = -99;
    EXPECT_EQ(0, ax_GetSurfDispAttr(pSurf, iKind, &iValue));
    return iValue;
}

std::array<double, 3> VertexPoint(AX_ELEMENT* pVertex)
{
    // No vertex in these tests lies at -9, so a point that was not written cannot pass for an
    // expected one.
    std::array<double, 3> p = {-9, -9, -9};
    EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, p.data()));
    return p;
}

// Records every hook with its prototype and context.
class RecordingFactory : public KelBrepFactory {
public:
    struct Call {
        std::string strHook;
        AX_ELEMENT* pElement;
        AX_ELEMENT* pPrototype;
        void* pContext;
    };
    // Grows in the order the hooks run and is not emptied by the class itself. A test clears it
    // before the operation whose calls it counts or indexes.
    std::vector<Call> m_vCall;

protected:
    void OnPostCreateVertex(AX_ELEMENT* p, AX_ELEMENT* q, void* c) override { m_vCall.push_back({"vertex", p, q, c}); }
    void OnPostCreateEdge(AX_ELEMENT* p, AX_ELEMENT* q, void* c) override { m_vCall.push_back({"edge", p, q, c}); }
    void OnPostCreateTSurface(AX_ELEMENT* p, AX_ELEMENT* q, void* c) override
    {
        m_vCall.push_back({"tsurface", p, q, c});
    }
    void OnPostCreateLoop(AX_ELEMENT* p, AX_ELEMENT* q, void* c) override { m_vCall.push_back({"loop", p, q, c}); }
    void OnPostCreateFace(AX_ELEMENT* p, AX_ELEMENT* q, void* c) override { m_vCall.push_back({"face", p, q, c}); }
    void OnPostCreateShell(AX_ELEMENT* p, AX_ELEMENT* q, void* c) override { m_vCall.push_back({"shell", p, q, c}); }
    void OnPostCreateIsoTSurface(AX_ELEMENT* p, void* c) override
    {
        // The base hook is what switches the surface's display to 1, so recording must not replace
        // it. This hook has no prototype parameter, hence the null in the entry.
        KelBrepFactory::OnPostCreateIsoTSurface(p, c);
        m_vCall.push_back({"iso", p, nullptr, c});
    }
};

class KelBrepFactoryTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
    }

    // Makes a new trimmed surface on each call. The plane is held by a local pointer, so the
    // element handed back cannot lean on the caller's record after the return.
    AX_ELEMENT* UnitSquareTSur(KelBrepFactory& f, AX_ELEMENT* pPrototype = nullptr)
    {
        geotest::SurfacePtr p = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        return f.CreateTSurfaceWithPrototype(p.get(), pPrototype, nullptr);
    }

    // Four edges round the unit square, counter-clockwise from the origin.
    std::vector<AX_ELEMENT*> SquareEdges(KelBrepFactory& f)
    {
        const double tol[3] = {1e-4, 1e-12, 1e-3};
        const geotest::Point3 c[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        std::vector<AX_ELEMENT*> vEdge;
        // Each edge starts at the vertex where the one before it ended, and the last closes on the
        // first. That gives four shared vertices instead of eight: i = 0 makes two, i = 1 and i =
        // 2 make one each, and i = 3 is given both and makes none.
        AX_ELEMENT* pFirst = nullptr;
        AX_ELEMENT* pPrev = nullptr;
        for (int i = 0; i < 4; ++i) {
            // The modulo closes the ring: for i = 3 the line runs from (0, 1, 0) back to c[0].
            geotest::CurvePtr p = geotest::Line(c[i], c[(i + 1) % 4]);
            AX_ELEMENT* pEdge = f.CreateEdgeAndVertex(tol, p.get(), pPrev, i == 3 ? pFirst : nullptr, nullptr);
            AX_ELEMENT* pStart = nullptr;
            AX_ELEMENT* pEnd = nullptr;
            // The creation returns the edge alone, so the vertices it made are read back from the
            // edge to be passed on to the next one.
            EXPECT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
            if (i == 0)
                pFirst = pStart;
            pPrev = pEnd;
            vEdge.push_back(pEdge);
        }
        return vEdge;
    }

    // The body opened in SetUp. It does not follow a later NewBody call inside a test; such a test
    // has to ask for the current body instead.
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(KelBrepFactoryTest, FreshFactoryShowsFacesAndHidesSurfacesUnderThem)
{
    KelBrepFactory f;
    EXPECT_EQ(0, f.m_zSurfaceDefaults.iDisplay);
    EXPECT_TRUE(SameColor(f.m_zFaceDefaults.zColor, DefaultColor()));

    AX_ELEMENT* pTSur = UnitSquareTSur(f);
    EXPECT_EQ(0, SurfAttr(SurfOfTSur(pTSur), AX_SURF_DISP_DISPLAY));
    EXPECT_EQ(3, SurfAttr(SurfOfTSur(pTSur), AX_SURF_DISP_LINE_TYPE));

    AX_ELEMENT* pFace = f.CreateFaceWithPrototype(pTSur, nullptr, nullptr);
    EXPECT_EQ(1, FaceAttr(pFace, AX_FACE_DISP_DISPLAY));
    EXPECT_EQ(1, FaceAttr(pFace, AX_FACE_DISP_PICK));
    EXPECT_EQ(3, FaceAttr(pFace, AX_FACE_DISP_LINE_TYPE));
    AX_ELEMENT* pFaceTSur = nullptr;
    EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pFaceTSur));
    EXPECT_EQ(pTSur, pFaceTSur);
    EXPECT_TRUE(BrepListOf(pFace, AX_LIST_FACE_TFACE).empty()); // no shell, no face use

    geotest::SurfacePtr p = geotest::Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pIso = f.CreateIsoTSurface(p.get(), nullptr);
    // An isolated trimmed surface is first created like one under a face, with the default display
    // 0; the hook that runs last raises it to 1.
    EXPECT_EQ(1, SurfAttr(SurfOfTSur(pIso), AX_SURF_DISP_DISPLAY));
    // The caller's record is untouched and still its own.
    EXPECT_EQ(2, p->uord);
}

TEST_F(KelBrepFactoryTest, IdsContinueAboveTheLargestOfEachKind)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddCube(b); // 8 vertices, 12 edges, 6 tsurs, faces and loops, 1 shell, 1 volume
    KelBrepFactory f;
    const double p[3] = {5, 5, 5};
    AX_ELEMENT* pVertex = f.CreateVertex(p, nullptr);
    geotest::CurvePtr c = geotest::Line({5, 5, 5}, {6, 5, 5});
    // CreateEdge leaves the null end as it is and makes no vertex for it, so this step adds to the
    // edges alone.
    AX_ELEMENT* pEdge = f.CreateEdge(c.get(), pVertex, nullptr, nullptr);
    AX_ELEMENT* pTSur = UnitSquareTSur(f);
    AX_ELEMENT* pFace = f.CreateFaceWithPrototype(pTSur, nullptr, nullptr);
    AX_ELEMENT* pLoop = f.CreateLoop(pFace, nullptr);
    AX_ELEMENT* pShell = f.CreateShell(b.Handles().vVolume[0], nullptr);
    // Each kind has its own numbering, so the new ids depend on the cube and not on the order of
    // the calls above: 8 vertices lead to 9, 12 edges to 13, 6 faces to 7 and 1 shell to 2.
    EXPECT_EQ(9, BrepIdOf(pVertex));
    EXPECT_EQ(13, BrepIdOf(pEdge));
    EXPECT_EQ(7, BrepIdOf(pTSur));
    EXPECT_EQ(7, BrepIdOf(pFace));
    EXPECT_EQ(7, BrepIdOf(pLoop));
    EXPECT_EQ(2, BrepIdOf(pShell));
    // The owner's list keeps the cube's shell first and takes the new one after it.
    EXPECT_EQ(std::vector<AX_ELEMENT*>({b.Handles().vShell[0], pShell}),
              BrepListOf(b.Handles().vVolume[0], AX_LIST_VOLUME_SHELL));
}

// Without a current body the id queries fail: each creation throws naming
// its query and never falls back to id 1.
TEST_F(KelBrepFactoryTest, FailedIdQueryThrowsInsteadOfReusingIdOne)
{
    axtest::BrepBodyBuilder b(m_pzBody);
    axtest::AddCube(b);
    KelBrepFactory f;
    // Made while the body is still current: the face, loop and shell cases need a real parent, so
    // that the id query is the step that fails and not a missing argument.
    AX_ELEMENT* pTSur = UnitSquareTSur(f);
    AX_ELEMENT* pFace = f.CreateFaceWithPrototype(pTSur, nullptr, nullptr);
    AX_ELEMENT* pVolume = b.Handles().vVolume[0];
    geotest::SurfacePtr s = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    geotest::CurvePtr c = geotest::Line({0, 0, 0}, {1, 0, 0});
    const double p[3] = {0, 0, 0};

    // The lambdas refer to the locals above by reference, so those must be declared before the
    // table and outlive the loop.
    const struct {
        const char* acName;
        const char* acQuery;
        std::function<void()> fn;
    } aCase[] = {
        {"KelBrepFactory::CreateVertex", "ax_mxvxid2", [&] { f.CreateVertex(p, nullptr); }},
        {"KelBrepFactory::CreateEdge", "ax_mxegid2", [&] { f.CreateEdge(c.get(), nullptr, nullptr, nullptr); }},
        {"KelBrepFactory::CreateTSurfaceWithPrototype", "ax_mxtsid2",
         [&] { f.CreateTSurfaceWithPrototype(s.get(), nullptr, nullptr); }},
        {"KelBrepFactory::CreateFaceWithPrototype", "ax_mxfcid2",
         [&] { f.CreateFaceWithPrototype(pTSur, nullptr, nullptr); }},
        {"KelBrepFactory::CreateLoop", "ax_mxlpid2", [&] { f.CreateLoop(pFace, nullptr); }},
        {"KelBrepFactory::CreateShell", "ax_mxshid2", [&] { f.CreateShell(pVolume, nullptr); }},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        QrvErrorLogScope zLog;
        ax_ClearCurrentBodyForVuqInternalUse();
        // Written out instead of EXPECT_THROW because the message is compared too. A case that
        // returns normally is reported and still goes on to the log check and to the restoring of
        // the body.
        try {
            k.fn();
            ADD_FAILURE() << "no exception";
        } catch (KxuException& e) {
            EXPECT_STREQ(k.acQuery, e.GetMessage());
        }
        EXPECT_TRUE(zLog.Has(k.acName, k.acQuery));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    // Nothing was added while the queries failed.
    EXPECT_EQ(8, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(12, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    // Seven is the cube's six plus the one made before the loop, and the same holds for the faces.
    // The loops stay at six because that extra face was given none.
    EXPECT_EQ(7, BrepCount(m_pzBody, AX_LIST_BODY_TSUR));
    EXPECT_EQ(7, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(6, BrepCount(m_pzBody, AX_LIST_BODY_LOOP));
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
}

TEST_F(KelBrepFactoryTest, EdgeAndVertexMakesOnlyTheMissingVerticesAtTheCurveEnds)
{
    const double tol[3] = {1e-4, 1e-12, 1e-3};
    const struct {
        const char* acName;
        bool bStart, bEnd;
    } aCase[] = {{"both given", true, true},
                 {"start missing", false, true},
                 {"end missing", true, false},
                 {"both missing", false, false}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        // A fresh body for each case keeps earlier vertices out of the counts. It also means
        // m_pzBody is no longer the body in use, hence the query for the current one below.
        NewBody();
        KelBrepFactory f;
        // The given vertices lie away from both ends of the curve. So a vertex made at a curve end
        // cannot be confused with a given one, and a given vertex is seen to be used as it is,
        // without being moved to the curve.
        const double a[3] = {7, 7, 7}, z[3] = {8, 8, 8};
        AX_ELEMENT* pGivenStart = k.bStart ? f.CreateVertex(a, nullptr) : nullptr;
        AX_ELEMENT* pGivenEnd = k.bEnd ? f.CreateVertex(z, nullptr) : nullptr;
        _AX_BODY* pzBody = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzBody));
        const int nVertexBefore = BrepCount(pzBody, AX_LIST_BODY_VERTEX);
        geotest::CurvePtr c = geotest::Line({1, 2, 3}, {4, 5, 6});
        AX_ELEMENT* pEdge = f.CreateEdgeAndVertex(tol, c.get(), pGivenStart, pGivenEnd, nullptr);
        // The total comes to two in each case: with the start missing, one vertex exists before
        // and one is added; with both missing, none exists and two are added; with both given, two
        // exist and none is added.
        EXPECT_EQ(nVertexBefore + (k.bStart ? 0 : 1) + (k.bEnd ? 0 : 1), BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        AX_ELEMENT* pStart = nullptr;
        AX_ELEMENT* pEnd = nullptr;
        ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
        if (k.bStart) {
            EXPECT_EQ(pGivenStart, pStart);
        } else {
            EXPECT_EQ((std::array<double, 3>{1, 2, 3}), VertexPoint(pStart));
        }
        if (k.bEnd) {
            EXPECT_EQ(pGivenEnd, pEnd);
        } else {
            EXPECT_EQ((std::array<double, 3>{4, 5, 6}), VertexPoint(pEnd));
        }
        if (!k.bStart && !k.bEnd) {
            // Ids rise with each creation, so the smaller id tells which vertex was made earlier.
            EXPECT_LT(BrepIdOf(pStart), BrepIdOf(pEnd)); // the start first
        }
    }
}

TEST_F(KelBrepFactoryTest, EdgeWithoutVerticesKeepsACopyOfTheCurve)
{
    KelBrepFactory f;
    // A quarter circle needs a higher order than a straight line, so the counts compared at the
    // end are not those of a plain two-point curve.
    geotest::CurvePtr c = geotest::Arc({0, 0, 0}, 2, 0, M_PI / 2, 1);
    AX_ELEMENT* pEdge = f.CreateEdge(c.get(), nullptr, nullptr, nullptr);
    // Deliberately not null, so that the nulls expected below must have been written by the
    // accessor and are not left over from here. The values are compared and not dereferenced.
    AX_ELEMENT* pStart = reinterpret_cast<AX_ELEMENT*>(1);
    AX_ELEMENT* pEnd = reinterpret_cast<AX_ELEMENT*>(1);
    ASSERT_EQ(0, ax_GetEdgeVertices(pEdge, &pStart, &pEnd));
    EXPECT_EQ(nullptr, pStart);
    EXPECT_EQ(nullptr, pEnd);
    NW_CURVE* pzStored = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pzStored));
    ASSERT_NE(nullptr, pzStored);
    // A different address with the same control point count and order shows that the edge holds
    // its own record and not the caller's.
    EXPECT_NE(c.get(), pzStored);
    EXPECT_EQ(c->ncpnt, pzStored->ncpnt);
    EXPECT_EQ(c->mord, pzStored->mord);
}

TEST_F(KelBrepFactoryTest, PrototypesLendTheirDisplayValues)
{
    KelBrepFactory f;
    AX_ELEMENT* pProtoTSur = UnitSquareTSur(f);
    AX_ELEMENT* pProtoSurf = SurfOfTSur(pProtoTSur);
    // The prototype values all differ from the factory's: the surface gets 7, 1, 0, 5 against 0,
    // 0, 1, 3, and the face below gets 4, 0, 0, 6 against 0, 1, 1, 3. A lent value can therefore
    // not be mistaken for a default.
    ASSERT_EQ(0, ax_SetSurfLayer(pProtoSurf, 7));
    ASSERT_EQ(0, ax_SetSurfDispAttr(pProtoSurf, AX_SURF_DISP_DISPLAY, 1));
    ASSERT_EQ(0, ax_SetSurfDispAttr(pProtoSurf, AX_SURF_DISP_PICK, 0));
    ASSERT_EQ(0, ax_SetSurfDispAttr(pProtoSurf, AX_SURF_DISP_LINE_TYPE, 5));
    AX_ELEMENT* pProtoFace = f.CreateFaceWithPrototype(pProtoTSur, nullptr, nullptr);
    ASSERT_EQ(0, ax_SetFaceLayer(pProtoFace, 4));
    ASSERT_EQ(0, ax_SetFaceDispAttr(pProtoFace, AX_FACE_DISP_DISPLAY, 0));
    ASSERT_EQ(0, ax_SetFaceDispAttr(pProtoFace, AX_FACE_DISP_PICK, 0));
    ASSERT_EQ(0, ax_SetFaceDispAttr(pProtoFace, AX_FACE_DISP_LINE_TYPE, 6));

    // A prototype face without colour: its integers, the default colour.
    AX_ELEMENT* pFace = f.CreateFaceWithPrototype(UnitSquareTSur(f), pProtoFace, nullptr);
    int iLayer = -1;
    ASSERT_EQ(0, ax_GetFaceLayer(pFace, &iLayer));
    EXPECT_EQ(4, iLayer);
    EXPECT_EQ(0, FaceAttr(pFace, AX_FACE_DISP_DISPLAY));
    EXPECT_EQ(0, FaceAttr(pFace, AX_FACE_DISP_PICK));
    EXPECT_EQ(6, FaceAttr(pFace, AX_FACE_DISP_LINE_TYPE));
    AX_MATERIAL_COLOR zColor{};
    int bOk = -1;
    ASSERT_EQ(0, ax_GetFaceMaterialColor(pFace, &zColor, &bOk));
    // Both outcomes are accepted: the accessor reports no colour on the face, or it reports the
    // default one.
    EXPECT_TRUE(bOk == 0 || SameColor(zColor, DefaultColor()));

    // With a colour, the colour too.
    const AX_MATERIAL_COLOR zRed = Rgb(1, 0, 0);
    ASSERT_EQ(0, ax_SetFaceMaterialColor(pProtoFace, &zRed));
    AX_ELEMENT* pRed = f.CreateFaceWithPrototype(UnitSquareTSur(f), pProtoFace, nullptr);
    ASSERT_EQ(0, ax_GetFaceMaterialColor(pRed, &zColor, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_TRUE(SameColor(zColor, zRed));

    // A prototype trimmed surface lends its surface's values.
    AX_ELEMENT* pSurf = SurfOfTSur(UnitSquareTSur(f, pProtoTSur));
    ASSERT_EQ(0, ax_GetSurfLayer(pSurf, &iLayer));
    EXPECT_EQ(7, iLayer);
    EXPECT_EQ(1, SurfAttr(pSurf, AX_SURF_DISP_DISPLAY));
    EXPECT_EQ(0, SurfAttr(pSurf, AX_SURF_DISP_PICK));
    EXPECT_EQ(5, SurfAttr(pSurf, AX_SURF_DISP_LINE_TYPE));

    // One without surface leaves the defaults.
    mox::KxmSmartPtr<mox::KxmBrepTSurface> pzBare;
    // Allocated directly, because a trimmed surface made by the factory comes with a surface. The
    // new element then has nothing to borrow and keeps 0, 1 and 3.
    ASSERT_EQ(0, ax_AllocateTSur(&pzBare));
    AX_ELEMENT* pBare = SurfOfTSur(UnitSquareTSur(f, axtest::BrepHandleOf(pzBare)));
    EXPECT_EQ(0, SurfAttr(pBare, AX_SURF_DISP_DISPLAY));
    EXPECT_EQ(1, SurfAttr(pBare, AX_SURF_DISP_PICK));
    EXPECT_EQ(3, SurfAttr(pBare, AX_SURF_DISP_LINE_TYPE));

    // Defaults taken from a face and its surface.
    f.SetDefaultFaceSurfaceDisplayAttributeByFace(pRed);
    EXPECT_EQ(4, f.m_zFaceDefaults.iLayer);
    EXPECT_EQ(6, f.m_zFaceDefaults.iFont);
    EXPECT_TRUE(SameColor(f.m_zFaceDefaults.zColor, zRed));
    EXPECT_EQ(0, f.m_zSurfaceDefaults.iDisplay); // the new face's surface had the defaults
    EXPECT_EQ(3, f.m_zSurfaceDefaults.iLineType);
    // This face lies on pProtoTSur, whose surface was given layer 7 and line type 5 above, so the
    // second call replaces the surface record taken from pRed. No colour was set on that surface
    // by the test, so the default one is expected.
    f.SetDefaultFaceSurfaceDisplayAttributeByFace(pProtoFace);
    EXPECT_EQ(7, f.m_zSurfaceDefaults.iLayer);
    EXPECT_EQ(5, f.m_zSurfaceDefaults.iLineType);
    EXPECT_TRUE(SameColor(f.m_zSurfaceDefaults.zColor, DefaultColor()));
}

TEST_F(KelBrepFactoryTest, TrimLoopHoldsOneUvCurvePerEdgeInOrder)
{
    KelBrepFactory f;
    const std::vector<AX_ELEMENT*> vEdge = SquareEdges(f);
    AX_ELEMENT* pFace = f.CreateFaceWithPrototype(UnitSquareTSur(f), nullptr, nullptr);
    AX_ELEMENT* pFaceTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pFaceTSur));
    // The values are stored as given and not derived from the geometry: the third edge runs the
    // same way round the square as the others and still keeps its -1. The boundary flags are out
    // of sequence so that a flag put on the wrong curve shows up.
    const int aiDir[4] = {1, 1, -1, 1};
    const int aiBnd[4] = {1, 4, 2, 3};

    const struct {
        const char* acName;
        int n;
        const int* aiBoundary;
    } aCase[] = {{"empty", 0, nullptr}, {"flags given", 4, aiBnd}, {"no flags", 4, nullptr}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        // All cases use the same face, so the loops add up on it; the empty one, with no UV
        // curves, counts as a loop too.
        AX_ELEMENT* pLoop = f.CreateTrimLoop(pFace, k.n, vEdge.data(), aiDir, k.aiBoundary, nullptr);
        AX_ELEMENT* pLoopFace = nullptr;
        ASSERT_EQ(0, ax_GetLoopFace(pLoop, &pLoopFace));
        EXPECT_EQ(pFace, pLoopFace);
        const std::vector<AX_ELEMENT*> vUvc = BrepListOf(pLoop, AX_LIST_LOOP_UVC);
        // Must stop the test on a mismatch, since the loop below indexes the list up to k.n.
        ASSERT_EQ(static_cast<size_t>(k.n), vUvc.size());
        for (int i = 0; i < k.n; ++i) {
            AX_ELEMENT* pEdge = nullptr;
            AX_ELEMENT* pTSur = nullptr;
            // None of the start values is an expected one: directions are 1 or -1, boundary flags
            // are 1 to 4 or -1, and the status is 0. A read that wrote nothing would fail its
            // comparison.
            int iDir = 0, iBnd = 0, iStatus = -9;
            EXPECT_EQ(0, ax_GetUvcEdge(vUvc[i], &pEdge));
            EXPECT_EQ(0, ax_GetUvcTSur(vUvc[i], &pTSur));
            EXPECT_EQ(0, ax_GetUvcDirectionFlag(vUvc[i], &iDir));
            EXPECT_EQ(0, ax_GetUvcBndFlag(vUvc[i], &iBnd));
            EXPECT_EQ(0, ax_GetUvcGeomStatus(vUvc[i], &iStatus));
            EXPECT_EQ(vEdge[i], pEdge);
            EXPECT_EQ(pFaceTSur, pTSur);
            EXPECT_EQ(aiDir[i], iDir);
            EXPECT_EQ(k.aiBoundary != nullptr ? aiBnd[i] : -1, iBnd);
            // Status 0 goes with a UV curve that has no 2D geometry yet.
            EXPECT_EQ(0, iStatus);
        }
    }
    EXPECT_EQ(3u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
}

TEST_F(KelBrepFactoryTest, TrimmedFaceRunsTheHooksInOrderWithTheCallersContext)
{
    RecordingFactory f;
    const std::vector<AX_ELEMENT*> vEdge = SquareEdges(f);
    ASSERT_EQ(8u, f.m_vCall.size()); // four vertices, four edges
    f.m_vCall.clear();

    AX_ELEMENT* pProto = f.CreateFaceWithPrototype(UnitSquareTSur(f), nullptr, nullptr);
    AX_ELEMENT* pProtoTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pProto, &pProtoTSur));
    // Making the prototype ran the surface and face hooks as well; without this second clearing
    // they would sit in front of the three calls checked below.
    f.m_vCall.clear();

    // Its address alone matters, as a context no other call in the test passes; the value is not
    // read.
    int iContext = 0;
    const int aiDir[4] = {1, 1, 1, 1};
    geotest::SurfacePtr s = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    AX_ELEMENT* pFace =
        f.CreateTrimmedFaceWithPrototype(s.get(), 4, vEdge.data(), aiDir, nullptr, pProto, &iContext);
    // The order follows the parents: the face needs its trimmed surface and the loop needs its
    // face. A derived factory can thus rely on the parent having been reported before the child.
    ASSERT_EQ(3u, f.m_vCall.size());
    EXPECT_EQ("tsurface", f.m_vCall[0].strHook);
    // The caller passes just a prototype face; the factory looks up that face's trimmed surface
    // and hands it to the surface step as the prototype there.
    EXPECT_EQ(pProtoTSur, f.m_vCall[0].pPrototype);
    EXPECT_EQ("face", f.m_vCall[1].strHook);
    EXPECT_EQ(pFace, f.m_vCall[1].pElement);
    EXPECT_EQ(pProto, f.m_vCall[1].pPrototype);
    EXPECT_EQ("loop", f.m_vCall[2].strHook);
    EXPECT_EQ(nullptr, f.m_vCall[2].pPrototype);
    for (const auto& call : f.m_vCall)
        EXPECT_EQ(&iContext, call.pContext);
    const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP);
    ASSERT_EQ(1u, vLoop.size());
    EXPECT_EQ(4u, BrepListOf(vLoop[0], AX_LIST_LOOP_UVC).size());

    f.m_vCall.clear();
    AX_ELEMENT* pIso = f.CreateIsoTSurface(s.get(), &iContext);
    // One isolated surface runs two hooks, the general one and then its own, so a derived factory
    // that handles both sees the same element twice.
    ASSERT_EQ(2u, f.m_vCall.size());
    EXPECT_EQ("tsurface", f.m_vCall[0].strHook);
    EXPECT_EQ("iso", f.m_vCall[1].strHook);
    EXPECT_EQ(pIso, f.m_vCall[1].pElement);
}

TEST_F(KelBrepFactoryTest, RefusedPreconditionsThrowTheExpressionAndCreateNothing)
{
    KelBrepFactory f;
    geotest::SurfacePtr s = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const int aiDir[1] = {1};
    // The array itself is not null, so it passes the edge check and lets the direction check be
    // the one that throws. The null entry in it is not reached.
    AX_ELEMENT* apEdge[1] = {nullptr};
    // The text is the expression as the factory raises it, and its names, such as apzBndEdge and
    // aeBndDir, differ from the parameter names in the header. Renaming them in the factory
    // changes the message and fails these cases.
    const struct {
        const char* acName;
        const char* acText;
        std::function<void()> fn;
    } aCase[] = {
        {"KelBrepFactory::CreateShell", "pzOwner != 0", [&] { f.CreateShell(nullptr, nullptr); }},
        {"KelBrepFactory::CreateTrimmedFaceWithPrototype", "apzBndEdge != 0",
         [&] { f.CreateTrimmedFaceWithPrototype(s.get(), 1, nullptr, aiDir, nullptr, nullptr, nullptr); }},
        {"KelBrepFactory::CreateTrimmedFaceWithPrototype", "aeBndDir != 0",
         [&] { f.CreateTrimmedFaceWithPrototype(s.get(), 1, apEdge, nullptr, nullptr, nullptr, nullptr); }},
        {"KelBrepFactory::SetDefaultFaceDisplayAttributeByFace", "pzFace != 0",
         [&] { f.SetDefaultFaceDisplayAttributeByFace(nullptr); }},
    };
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acText);
        // Opened anew for each case, so that an entry logged by an earlier case cannot satisfy the
        // checks of this one.
        QrvErrorLogScope zLog;
        EXPECT_THROW(k.fn(), KxuRuntimeError);
        // The expression is logged where it is raised, then each operation
        // it passed through logs its own name.
        EXPECT_TRUE(zLog.Has("KxuRuntimeError", k.acText));
        EXPECT_TRUE(zLog.Has(k.acName, ""));
    }
    EXPECT_EQ(0, BrepCount(m_pzBody, AX_LIST_BODY_SHELL));
    // A trimmed face starts with its surface and nothing is undone on failure, so a check made too
    // late would leave a trimmed surface behind. Zero shows that the arguments are tested before
    // the first creation.
    EXPECT_EQ(0, BrepCount(m_pzBody, AX_LIST_BODY_TSUR));
    EXPECT_EQ(0, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
}

TEST_F(KelBrepFactoryTest, EdgeDisplayAttributeGoesOntoTheCurve)
{
    KelBrepFactory f;
    geotest::CurvePtr c = geotest::Line({0, 0, 0}, {1, 0, 0});
    AX_ELEMENT* pEdge = f.CreateEdge(c.get(), nullptr, nullptr, nullptr);
    // Starts from the edge defaults 0, 1, 1, 1, 2 and then replaces each field with a different
    // value, so that an attribute which was not carried over is noticed.
    KelBrepFactory::CurveDisplayAttribute z = f.m_zEdgeDefaults;
    z.iLayer = 9;
    z.iDisplay = 0;
    z.iPick = 0;
    z.iLineType = 4;
    z.iLineWidth = 3;
    z.zColor = Rgb(0, 0, 1);
    KelBrepFactory::SetEdgeDisplayAttribute(pEdge, z);
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    // The position is the kind passed to the accessor: layer, display, pick, line type and line
    // width, in the order of the record's fields.
    const int aiExpect[5] = {9, 0, 0, 4, 3};
    for (int iKind = 0; iKind < 5; ++iKind) {
        int iValue = -1;
        EXPECT_EQ(0, ax_GetCurveDispAttr(pCurve, iKind, &iValue));
        EXPECT_EQ(aiExpect[iKind], iValue) << "kind " << iKind;
    }
    AX_MATERIAL_COLOR zColor{};
    int bOk = 0;
    ASSERT_EQ(0, ax_GetCurveMaterialColor(pCurve, &zColor, &bOk));
    EXPECT_EQ(1, bOk);
    EXPECT_TRUE(SameColor(z.zColor, zColor));
}

// The factory-built cylinder of the shapes fixture is a closed shell whose
// disc trimming lands on the circles' vertex.
class FactoryShapesTest : public shapetest::ElementShapesFixture {};

TEST_F(FactoryShapesTest, CylinderIsAClosedShellWithATwiceUsedSeam)
{
    BuildFactoryCylinder();
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    // One vertex for each circle; the edges are the two circles and the seam that joins them, and
    // the faces are the side and the two discs.
    EXPECT_EQ(2, BrepCount(m_pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_EQ(3, BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(3, BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    // The shared edge is the seam here. The side face meets itself along it, so both uses belong
    // to that one face.
    const std::vector<AX_ELEMENT*> vSeamUses = BrepListOf(m_pShared, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, vSeamUses.size());
    int aiDir[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pFace = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(vSeamUses[i], &pFace));
        EXPECT_EQ(m_pSide, pFace);
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(vSeamUses[i], &aiDir[i]));
    }
    // The product is -1 just when one use runs with the edge and the other against it, whichever
    // of them is listed first.
    EXPECT_EQ(-1, aiDir[0] * aiDir[1]);
    const std::array<double, 3> p0 = VertexPoint(m_zShape.vVertex[0]);
    EXPECT_NEAR(2, p0[0], 1e-12);
    EXPECT_NEAR(0, p0[2], 1e-12);
    for (AX_ELEMENT* pDisc : {m_pBottom, m_pTop}) {
        const bftest::UvcLook look = bftest::LookAt(shapetest::UvcsOf(shapetest::LoopsOf(pDisc).at(0)).at(0));
        const ZB_TOL zTol = {1e-9, 1e-15, 1e-6};
        double q[3] = {0, 0, 0};
        // Evaluates the disc's surface at the UV start of its trimming curve, to compare the
        // trimming with the 3D vertex in model space.
        ASSERT_EQ(0, nfGtPtVc(&zTol, 0, look.adEnds[0], look.adEnds[1], fptest::SurfaceOf(pDisc), q, nullptr, nullptr));
        // Either end would do, since a circle edge starts and ends at its one vertex.
        const std::array<double, 3> v = VertexPoint(bftest::EndsOf(look.pEdge)[0]);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(v[i], q[i], 1e-9);
    }
}

// The factory-made face pair meets at its shared edge as the reader-made
// one does.
TEST_F(FactoryShapesTest, FacePairFoldsLikeTheReaderBuiltOne)
{
    const struct {
        const char* acName;
        shapetest::FacePairKind eKind;
    } aCase[] = {{"flat", shapetest::FacePairKind::FLAT},
                 {"fold up", shapetest::FacePairKind::FOLD_UP},
                 {"fold down", shapetest::FacePairKind::FOLD_DOWN}};
    for (const auto& k : aCase) {
        SCOPED_TRACE(k.acName);
        BuildFacePair(k.eKind);
        int iReader = -9;
        // Taken before the factory build, because m_pShared is used again afterwards for the edge
        // of the new pair. ASSERT also prevents two results left at -9 from comparing as equal.
        ASSERT_EQ(0, ax_CheckConvexConcave(m_adTol, m_pShared, &iReader));
        BuildFactoryFacePair(k.eKind);
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
        // Each of the two faces uses the shared edge once.
        EXPECT_EQ(2u, BrepListOf(m_pShared, AX_LIST_EDGE_UVC).size());
        int iFactory = -9;
        ASSERT_EQ(0, ax_CheckConvexConcave(m_adTol, m_pShared, &iFactory));
        EXPECT_EQ(iReader, iFactory);
        // Zero is the result for the flat pair alone; both folds must give something else.
        // Equality with the reader's result then settles which way the fold goes.
        EXPECT_EQ(k.eKind == shapetest::FacePairKind::FLAT, iFactory == 0);
    }
}

} // namespace
