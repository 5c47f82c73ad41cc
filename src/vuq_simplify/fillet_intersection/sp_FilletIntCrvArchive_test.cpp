// The attributes of a fillet intersection curve survive a neutral file:
// written with the cube body that holds them, read into a further model,
// the curve, its range and geometry, both relations with their ends, the
// connectors with their points and vertex, and the adjacent surface with
// its uv curves come back.
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_file/entry_point/BrepMemberTestSupport.h"
#include "vuq_file/entry_point/ax_ReadQox3Mvq.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"

#include "mox_model/object/KxmAttribute.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture puts one cube body into the model to carry the attributes. After the file is read,
// AttrsIn finds them again from the session alone, without any pointer from the writing side.
class FilletIntCrvArchiveTest : public brmtest::BrepMemberFixture {
protected:
    void SetUp() override
    {
        brmtest::BrepMemberFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelProductId(m_pzModel, 100001));
        m_pzCube = NewCubeBody(10.0);
        TypeCubeEdgesAsLines();
        ShowInModel(m_pzCube);
    }
    AX_ELEMENT* Cube() const { return reinterpret_cast<AX_ELEMENT*>(m_pzCube); }
    // The attributes of the type under the one B-rep comp rep of the session.
    static std::vector<mox::KxmAttributePtr> AttrsIn(const mox::KxmModelSessionPtr& pzSession, int iType)
    {
        std::vector<mox::KxmAttributePtr> vOut;
        const mox::KxmComponentPtr pzTop = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        // The search goes from the top component's root occurrence to each child, from there to
        // the child's original component, and then through the members of its scope.
        for (const auto& pzInst : pzTop->GetFirstOccTree()->GetRootOccurrence()->GetChildOccInstList()) {
            const mox::KxmComponentPtr pzPart = pzInst->GetChildOccurrence()->GetOriginalComponent();
            for (const auto& pzMember : pzPart->GetComponentScope()->GetCompRepRUHList().CollectMembers()) {
                mox::KxmCompRepPtr pzRep;
                // Members that are not comp reps fail the cast, and comp reps of another type than
                // B-rep are passed over.
                if (mox::KxmSmartPtr<mox::KxmObject>(pzMember).DynamicCast(pzRep) &&
                    pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE) {
                    std::vector<mox::KxmAttributePtr> v;
                    pzRep->GetAllAttributeOfType(iType, &v);
                    // Results add up over all matching comp reps, so an attribute that came back
                    // twice would show in the size checks of the test.
                    vOut.insert(vOut.end(), v.begin(), v.end());
                }
            }
        }
        return vOut;
    }
    _AX_BODY* m_pzCube = nullptr;
};

// The reading half starts at the single curve attribute and follows it to its relations, their
// connectors and back. The two ends differ in position and in having a vertex, so swapped ends
// would be noticed.
TEST_F(FilletIntCrvArchiveTest, TheAttributesComeBackFromTheFile)
{
    int iMax = 0;
    ASSERT_EQ(0, ax_mxatid(&iMax));
    AX_ELEMENT* pzFace = nullptr;
    // The new identifier is one above the largest in use. The lower bound of 0 keeps it positive:
    // a maximum of -1 would give 1.
    ASSERT_EQ(0, ax_CreateAttribute(std::max(iMax, 0) + 1, 503, Cube(), &pzFace));
    // The line runs from (0, 0, 10) to (10, 0, 10) over the knots 0 to 10, so its parameter equals
    // x.
    const double adLine[8] = {0, 0, 10, 1, 10, 0, 10, 1};
    const double adKnot[4] = {0, 0, 10, 10};
    NW_CURVE* pzLineRaw = nullptr;
    ASSERT_EQ(0, nwStNURB(2, 2, adLine, adKnot, &pzLineRaw));
    const sp_fic::CurvePtr pzLine(pzLineRaw);
    mox::KxmAttribute* pzCrv = nullptr;
    // The range 1.5 to 9.0 lies strictly inside the curve's 0 to 10, so a range that was lost and
    // replaced by the curve's own could not pass the checks below.
    ASSERT_EQ(0, sp_CreateFilletIntCrv(0, pzFace, 0, nullptr, pzLine.get(), 1.5, 9.0, 0, &pzCrv));
    const double adStart[3] = {0, 0, 10};
    const double adEnd[3] = {10, 0, 10};
    mox::KxmAttribute* pzConStart = nullptr;
    mox::KxmAttribute* pzConEnd = nullptr;
    // The start connector is given a cube vertex and the end connector none, which covers both
    // forms in one file.
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnector(Cube(), adStart, m_zCube.vVertex[4], &pzConStart));
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnector(Cube(), adEnd, nullptr, &pzConEnd));
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, 1, pzConStart, nullptr));
    ASSERT_EQ(0, sp_CreateFilletIntCrvConnectorRel(pzCrv, 2, pzConEnd, nullptr));
    // The four corners span a 10 by 10 square at z = 10, and the line above runs along one of its
    // sides.
    const double adPlane[16] = {0, 0, 10, 1, 10, 0, 10, 1, 0, 10, 10, 1, 10, 10, 10, 1};
    const double adPlaneKnot[4] = {0, 0, 1, 1};
    NF_SURFACE* pzPlaneRaw = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, adPlane, adPlaneKnot, adPlaneKnot, &pzPlaneRaw));
    const sp_fic::SurfacePtr pzPlane(pzPlaneRaw);
    AX_ELEMENT* apzUvc[2] = {m_zCube.vUvc[4], m_zCube.vUvc[5]};
    ASSERT_EQ(0, sp_CreateFilletAdjacentSurface(pzCrv, AX_SP_FILLET_ADJACENT_SURFACE_FACE, pzPlane.get(),
                                                m_zCube.vFace[1], apzUvc, 1, nullptr));

    const std::string strFile = m_zDir.File("fillet.qox");
    ASSERT_EQ(0, ax_WriteQox3MvqWithVersion(m_pzSession.Get(), strFile.c_str(), KutVersionInfo(3, 2, 0, 0)));
    // Reading into a new model makes new objects. From here on, pointers are compared with others
    // that were read, not with those made above.
    const mox::KxmModelSessionPtr pzSession = EnterNewModel();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_ReadQox3Mvq(pzSession.Get(), strFile.c_str(), true));

    const std::vector<mox::KxmAttributePtr> vCrv = AttrsIn(pzSession, SP_ATTR_FILLET_INT_CRV);
    // A hard stop is needed here, because the first element is used right below.
    ASSERT_EQ(vCrv.size(), 1u);
    EXPECT_EQ(AttrsIn(pzSession, SP_ATTR_FILLET_INT_CRV_CONNECTOR).size(), 2u);
    EXPECT_EQ(AttrsIn(pzSession, SP_ATTR_FILLET_INT_CRV_CONNECTOR_REL).size(), 2u);
    const std::vector<mox::KxmAttributePtr> vAdj = AttrsIn(pzSession, SP_ATTR_FILLET_ADJACENT_SURFACE);
    ASSERT_EQ(vAdj.size(), 1u);

    mox::KxmAttribute* pzRead = vCrv[0].Get();
    // Both start at -1, so the zeros expected later must come from the getter.
    int iType = -1, bDegen = -1;
    NW_CURVE* pzBase = nullptr;
    double dStart = 0, dEnd = 0;
    mox::KxmAttribute* pzStartRel = nullptr;
    mox::KxmAttribute* pzEndRel = nullptr;
    ASSERT_EQ(0, sp_GetFilletIntCrvInfo(pzRead, &iType, &pzBase, &dStart, &dEnd, &bDegen, nullptr, nullptr,
                                        &pzStartRel, &pzEndRel, nullptr, nullptr, nullptr));
    // The curve handed out is put into a holder at once, so it is freed even when a later
    // assertion ends the test early.
    const sp_fic::CurvePtr pzBaseHeld(pzBase);
    EXPECT_EQ(iType, 0);
    EXPECT_EQ(dStart, 1.5);
    EXPECT_EQ(dEnd, 9.0);
    EXPECT_EQ(bDegen, 0);
    const double adTol[2] = {1e-6, 1e-12};
    double adA[3] = {}, adB[3] = {};
    // The terminals are those of the whole base curve, x = 0 and x = 10, and not of the range 1.5
    // to 9.0. The curve is thus kept untrimmed, with its range stored beside it.
    ASSERT_EQ(0, gm_GetNbcTerminals(adTol, pzBase, 0, adA, adB, nullptr, nullptr));
    EXPECT_EQ(std::vector<double>(adA, adA + 3), (std::vector<double>{0, 0, 10}));
    EXPECT_EQ(std::vector<double>(adB, adB + 3), (std::vector<double>{10, 0, 10}));
    EXPECT_EQ(pzRead->GetPropertyType("$BaseGeometry").GetValue(), SP_PROPTYPE_BASE_CURVE);

    struct End {
        mox::KxmAttribute* pzRel;
        int iEnd;
        double dX;
        bool bVertex;
    };
    // The table repeats what was written: end 1 at x = 0 with a vertex, end 2 at x = 10 without
    // one.
    for (const End& e : {End{pzStartRel, 1, 0.0, true}, End{pzEndRel, 2, 10.0, false}}) {
        SCOPED_TRACE(e.iEnd);
        ASSERT_NE(e.pzRel, nullptr);
        mox::KxmAttribute* pzCon = nullptr;
        mox::KxmAttribute* pzBack = nullptr;
        int iEnd = 0;
        ASSERT_EQ(0, sp_GetFilletIntCrvConnectorRelInfo(e.pzRel, &pzCon, &iEnd, &pzBack));
        EXPECT_EQ(iEnd, e.iEnd);
        // The relation has to lead back to the very attribute it was reached from.
        EXPECT_EQ(pzBack, pzRead);
        // The coordinates start at -1, so the 0 expected at the start connector cannot be a
        // leftover.
        double ad[3] = {-1, -1, -1};
        AX_ELEMENT* pzVertex = nullptr;
        int nRel = 0;
        ASSERT_EQ(0, sp_GetFilletIntCrvConnectorInfo(pzCon, ad, &pzVertex, &nRel, nullptr));
        EXPECT_EQ(ad[0], e.dX);
        EXPECT_EQ(ad[2], 10.0);
        // The vertex that was read is a new element, so the test asks whether there is one and not
        // which one.
        EXPECT_EQ(pzVertex != nullptr, e.bVertex);
        EXPECT_EQ(nRel, 1);
        EXPECT_EQ(pzCon->GetPropertyType("$Coordinates").GetValue(), SP_PROPTYPE_COORDINATES);
    }

    int nCrvOnAdj = 0, iSrfType = -1, bSame = -1;
    mox::KxmAttribute* apzOnAdj[2] = {nullptr, nullptr};
    NF_SURFACE* pzSrf = nullptr;
    AX_ELEMENT* pzAdjFace = nullptr;
    // All four slots start null and two uv curves were written, so the first two must be filled
    // and the third must still be null.
    AX_ELEMENT* apzReadUvc[4] = {};
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceInfo(vAdj[0].Get(), &nCrvOnAdj, apzOnAdj, &iSrfType, &pzSrf, &pzAdjFace,
                                                 apzReadUvc, &bSame));
    const sp_fic::SurfacePtr pzSrfHeld(pzSrf);
    EXPECT_EQ(nCrvOnAdj, 1);
    EXPECT_EQ(apzOnAdj[0], pzRead);
    EXPECT_EQ(iSrfType, AX_SP_FILLET_ADJACENT_SURFACE_FACE);
    EXPECT_NE(pzSrf, nullptr);
    EXPECT_NE(pzAdjFace, nullptr);
    EXPECT_NE(apzReadUvc[0], nullptr);
    EXPECT_NE(apzReadUvc[1], nullptr);
    EXPECT_EQ(apzReadUvc[2], nullptr);
    // This is the flag 1 that was passed when the surface was created.
    EXPECT_EQ(bSame, 1);
    mox::KxmAttribute* pzFound = nullptr;
    // The lookup in the other direction uses the second uv curve, which shows that the surface can
    // be found from more than its first one.
    ASSERT_EQ(0, sp_GetFilletAdjacentSurfaceFromUvc(apzReadUvc[1], &pzFound));
    EXPECT_EQ(pzFound, vAdj[0].Get());
    // EnterNewModel switched models, so the fixture's own model is made current again before the
    // test ends.
    ax_SetModel(m_pzModel);
}

} // namespace
