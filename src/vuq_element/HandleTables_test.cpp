// Families of the element interface given a null handle, a handle of
// another kind and a handle of an element that has been deleted: each call
// answers with its error code, reads nothing through the bad handle, and
// leaves the body it was not pointed at as it was.
#include "vuq_element/AttributeTestSupport.h"

#include "vuq_element/ax_AddAttributeProperty.h"
#include "vuq_element/ax_AttachAttribute.h"
#include "vuq_element/ax_CheckFaceInOuterShell.h"
#include "vuq_element/ax_CopyAttributeRelationInBody.h"
#include "vuq_element/ax_CopyElementProperties.h"
#include "vuq_element/ax_CopyVertex.h"
#include "vuq_element/ax_CopyVolume.h"
#include "vuq_element/ax_CreateAttribute.h"
#include "vuq_element/ax_ElmDependentAttr.h"
#include "vuq_element/ax_GetAllAttribute.h"
#include "vuq_element/ax_GetElementAttrUseListType.h"
#include "vuq_element/ax_GetElementBody.h"
#include "vuq_element/ax_GetElmRelatedAttribute.h"
#include "vuq_element/ax_GetFaceAllVertex.h"
#include "vuq_element/ax_GetFaceCloseFlag.h"
#include "vuq_element/ax_GetFacePolePoint.h"
#include "vuq_element/ax_GetFaceSurfGeometryPlaneData.h"
#include "vuq_element/ax_GetIdentification.h"
#include "vuq_element/ax_GetUserAttributeData.h"
#include "vuq_element/ax_IsElmDependentAttr.h"
#include "vuq_element/ax_MoveAttributeToBody.h"
#include "vuq_element/ax_SetNoSeamFaceEdgeDirUnknown.h"
#include "vuq_element/ax_TreatAttribute.h"
#include "vuq_element/ax_addatr.h"
#include "vuq_element/ax_delatr.h"
#include "vuq_element/ax_delatu.h"
#include "vuq_element/ax_deledg.h"
#include "vuq_element/ax_delfac.h"
#include "vuq_element/ax_dellop.h"
#include "vuq_element/ax_delshl.h"
#include "vuq_element/ax_deltfc.h"
#include "vuq_element/ax_deltsr.h"
#include "vuq_element/ax_deluvc.h"
#include "vuq_element/ax_delvlm.h"
#include "vuq_element/ax_delvtx.h"
#include "vuq_element/ax_dlegal.h"
#include "vuq_element/ax_dlfcal.h"
#include "vuq_element/ax_dlvxeg.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace axtest;

namespace {

// One function under test, wrapped so that Run can call it with nothing but a handle; its other
// arguments are fixed inside the wrapper.
struct HandleCase {
    const char* acName;
    std::function<int(AX_ELEMENT*)> fnCall;
    // For the null, the other-kind and the deleted handle.
    int aiExpected[3];
};

class HandleTableTest : public attrtest::AttributeModelFixture {
protected:
    // The cube is what the calls must leave alone. Its face 0 carries the attribute and also
    // serves as the wrong-kind handle for every row that is not about faces, so those calls meet a
    // live face with an attribute on it.
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        ASSERT_EQ(0, ax_CreateAttribute(1, 23, m_pzBody, &m_pzAttr));
        ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], m_pzAttr));
    }
    // The held references go before the base class takes the model down. Left to the member
    // destructors they would be released only after that.
    void TearDown() override
    {
        m_vzGone.clear();
        m_vzHeld.clear();
        AttributeModelFixture::TearDown();
    }

    // A handle of the kind whose element is gone: taken from a cube of its
    // own body and deleted there, its header held.
    AX_ELEMENT* Gone(int iType)
    {
        // Each call builds a fresh cube in a body of its own, so deleting from it cannot change
        // the counts that Run compares for m_pzBody.
        _AX_BODY* pzDonor = AddBody(100 + static_cast<int32_t>(m_vzGone.size()));
        BrepBodyBuilder zBuilder(pzDonor);
        const BrepHandles z = AddCube(zBuilder);
        // A kind without a case below leaves this null, so a table row of a new kind needs a case
        // here as well.
        AX_ELEMENT* p = nullptr;
        switch (iType) {
        case AX_TYPE_VERTEX: p = z.vVertex[0]; break;
        case AX_TYPE_EDGE: p = z.vEdge[0]; break;
        case AX_TYPE_UVCRV: p = z.vUvc[0]; break;
        case AX_TYPE_TSUR: p = z.vTSur[0]; break;
        case AX_TYPE_LOOP: p = z.vLoop[0]; break;
        case AX_TYPE_FACE: p = z.vFace[0]; break;
        case AX_TYPE_TFACE: p = z.vTFace[0]; break;
        case AX_TYPE_SHELL: p = z.vShell[0]; break;
        case AX_TYPE_VOLUME: p = z.vVolume[0]; break;
        // The links between vertices and edges are read from the vertex's list; a cube vertex has
        // edges, so the list has a front.
        case AX_TYPE_VTXEDG: p = BrepListOf(z.vVertex[0], AX_LIST_VERTEX_VXE).front(); break;
        case AX_TYPE_ATTRIBUTE:
            // AddCube is not asked for an attribute, so one is made in the donor body, with the
            // same arguments as in SetUp.
            EXPECT_EQ(0, ax_CreateAttribute(1, 23, pzDonor, &p));
            break;
        default: break;
        }
        // The reference has to be taken before the deletion: the check after it reads the header,
        // and the caller goes on using the returned pointer.
        if (iType == AX_TYPE_UVCRV || iType == AX_TYPE_TFACE) {
            // Uses of edges and faces go with the kernel's own deletion.
            m_vzHeld.emplace_back(reinterpret_cast<mox::KxmObjectHeader*>(p));
            EXPECT_EQ(0, iType == AX_TYPE_UVCRV ? ax_deluvc(1, p) : ax_deltfc(p));
            EXPECT_TRUE(static_cast<mox::KxmElement*>(m_vzHeld.back().Get())->IsDeletedObject());
        } else {
            m_vzGone.push_back(std::make_unique<BrepDeletedHandle>(p));
        }
        // The donor was worked on last; the calls under test must start with the cube's body
        // current.
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        return p;
    }

    // Calls each case with the three handles in the order of aiExpected. Mismatches are only
    // recorded, so one wrong code does not stop the remaining handles. pzGone must still be held
    // by the fixture while this runs.
    void Run(const char* acFamily, const std::vector<HandleCase>& vzCase, AX_ELEMENT* pzOther, AX_ELEMENT* pzGone)
    {
        const std::array<int, 7> aBefore = BodyCounts(m_pzBody);
        AX_ELEMENT* apz[3] = {nullptr, pzOther, pzGone};
        static const char* const aacHandle[3] = {"null", "other kind", "deleted"};
        for (const HandleCase& c : vzCase)
            for (int i = 0; i < 3; ++i) {
                // Names the failing combination, for example "deletion: ax_delvtx with a null
                // handle".
                SCOPED_TRACE(std::string(acFamily) + ": " + c.acName + " with a " + aacHandle[i] + " handle");
                QrvErrorLogScope zLog;
                const int iRc = c.fnCall(apz[i]);
                std::printf("CODE %s %s %s %d\n", acFamily, c.acName, aacHandle[i], iRc);
                EXPECT_EQ(c.aiExpected[i], iRc);
                // A call may have changed the current body, so it is set again before the next
                // handle is tried.
                EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
            }
        // Compared once after all the cases, not after each call; the trace above is out of scope
        // here, so only the family is named.
        EXPECT_EQ(aBefore, BodyCounts(m_pzBody)) << acFamily;
        EXPECT_TRUE(CheckClosedShell(m_pzBody)) << acFamily;
    }

    // Numbers, not identities: for the cube the vertex, edge and face entries are 8, 12 and 6.
    // Uv-curves, tfaces, vertex-edge links and attributes have no entry, which is why Run also
    // checks that the shell is closed.
    static std::array<int, 7> BodyCounts(_AX_BODY* pzBody)
    {
        return {BrepCount(pzBody, AX_LIST_BODY_VERTEX), BrepCount(pzBody, AX_LIST_BODY_EDGE),
                BrepCount(pzBody, AX_LIST_BODY_TSUR),   BrepCount(pzBody, AX_LIST_BODY_LOOP),
                BrepCount(pzBody, AX_LIST_BODY_FACE),   BrepCount(pzBody, AX_LIST_BODY_SHELL),
                BrepCount(pzBody, AX_LIST_BODY_VOLUME)};
    }

    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    AX_ELEMENT* m_pzAttr = nullptr;
    // Filled by Gone and kept until TearDown, so that the deleted handles can still be passed
    // around; its size also goes into the donor body's number.
    std::vector<std::unique_ptr<BrepDeletedHandle>> m_vzGone;
    // The same for uv-curves and tfaces, which Gone deletes itself: the reference keeps the header
    // readable after the element is gone.
    std::vector<mox::KxmSmartPtr<mox::KxmObject>> m_vzHeld;
};

// ---- Deletions ----

TEST_F(HandleTableTest, DeletionsOfTopology)
{
    auto P = [](AX_ELEMENT* p) { return p; };
    struct Row {
        // Selects both the element that Gone deletes and the wrong-kind handle.
        int iKind;
        HandleCase z;
    };
    const int X = -1000;
    // Where a function takes the address of a handle, it gets that of the lambda's own parameter,
    // so anything written there does not reach the handle array in Run.
    const std::vector<Row> vzRow = {
        {AX_TYPE_VERTEX, {"ax_delvtx", [](AX_ELEMENT* p) { return ax_delvtx(&p); }, {X, X, X}}},
        {AX_TYPE_EDGE, {"ax_deledg", [](AX_ELEMENT* p) { return ax_deledg(&p); }, {X, X, X}}},
        {AX_TYPE_EDGE, {"ax_dlegal", [](AX_ELEMENT* p) { return ax_dlegal(p); }, {X, X, X}}},
        {AX_TYPE_EDGE, {"ax_dlega2", [](AX_ELEMENT* p) { return ax_dlega2(0, 0, p); }, {X, X, X}}},
        {AX_TYPE_UVCRV, {"ax_deluvc", [](AX_ELEMENT* p) { return ax_deluvc(0, p); }, {X, X, X}}},
        {AX_TYPE_UVCRV, {"ax_deluv2", [](AX_ELEMENT* p) { return ax_deluv2(0, 0, p); }, {X, X, X}}},
        {AX_TYPE_UVCRV, {"ax_DeleteUvc3", [](AX_ELEMENT* p) { return ax_DeleteUvc3(0, 0, 0, p); }, {X, X, X}}},
        {AX_TYPE_LOOP, {"ax_dellop", [](AX_ELEMENT* p) { return ax_dellop(0, p); }, {X, X, X}}},
        {AX_TYPE_FACE, {"ax_delfac", [](AX_ELEMENT* p) { return ax_delfac(0, p); }, {X, X, X}}},
        {AX_TYPE_FACE, {"ax_dlfcal", [](AX_ELEMENT* p) { return ax_dlfcal(0, p); }, {X, X, X}}},
        {AX_TYPE_TFACE, {"ax_deltfc", [](AX_ELEMENT* p) { return ax_deltfc(p); }, {X, X, X}}},
        {AX_TYPE_TSUR, {"ax_deltsr", [](AX_ELEMENT* p) { return ax_deltsr(p); }, {X, X, X}}},
        {AX_TYPE_SHELL, {"ax_delshl", [](AX_ELEMENT* p) { return ax_delshl(p); }, {X, X, X}}},
        {AX_TYPE_VOLUME, {"ax_delvlm", [](AX_ELEMENT* p) { return ax_delvlm(p); }, {X, X, X}}},
        {AX_TYPE_VTXEDG, {"ax_dlvxeg", [](AX_ELEMENT* p) { return ax_dlvxeg(&p); }, {X, X, X}}},
        {AX_TYPE_VTXEDG, {"ax_dlvxeg2", [](AX_ELEMENT* p) { return ax_dlvxeg2(&p, 0); }, {X, X, X}}},
        {AX_TYPE_ATTRIBUTE, {"ax_delatr", [](AX_ELEMENT* p) { return ax_delatr(&p); }, {X, X, X}}},
    };
    (void)P;
    // The 17 rows with three handles each make 51 calls.
    for (const Row& r : vzRow) {
        // The other kind: a face for everything but faces, which get an edge.
        AX_ELEMENT* pzOther = r.iKind == AX_TYPE_FACE ? m_zCube.vEdge[0] : m_zCube.vFace[0];
        // Gone runs before Run takes its first counts, and every row gets its own deleted element,
        // even where rows share a kind, as the three edge rows do. With one case per Run, the body
        // is checked after each function's three calls.
        Run("deletion", {r.z}, pzOther, Gone(r.iKind));
    }
}

} // namespace
