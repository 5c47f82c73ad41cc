// Families of the element interface given a null handle, a handle of
// another kind and a handle of an element that has been deleted: each call
// answers with its error code, reads nothing through the bad handle, and
// leaves the body it was not pointed at as it was.
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_CombineAllBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyAttributeRelationInBody.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFacePolePoint.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetBodySwitch.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceSurfGeometryPlaneData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_IsElmDependentAttr.h"
#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"
#include "vuq_element/qox3_interface/ax_MoveAttributeToBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_SetNoSeamFaceEdgeDirUnknown.h"
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_element/brep_edit/body_marks/st_TransformBody.h"

#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_TestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace axtest;

namespace {

// Handles of kinds without a body list.
// KIND_NONE: no handle of a deleted element of the kind stays readable.
enum : int { KIND_POINT = 100, KIND_CURVE = 101, KIND_SURFACE = 102, KIND_NONE = 103 };

// One call under test, wrapped so that a handle is its only argument, with the code it has to
// return for each bad handle. The order of aiExpected is that of the handle array in Run: {0, 21,
// 21} for ax_delatr means that null is nothing to do, while a face and a deleted attribute both
// give 21.
struct HandleCase {
    const char* acName;
    // Many of these lambdas capture locals of the test by reference, so a case must not be kept
    // beyond the test body that builds it.
    std::function<int(AX_ELEMENT*)> fnCall;
    // For the null, the other-kind and the deleted handle.
    int aiExpected[3];
    // Answers that are misses, not failures, and go unreported.
    bool bQuietMiss = false;
};

// Holds one live body, a cube with one attribute on a face, which the bad calls must leave alone.
// Handles of deleted elements come from separate donor bodies made by Gone. RunRows pairs each row
// with its own donor and passes it to Run, which makes the calls and then compares the live body
// with its state before them.
class HandleTableTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        // The base part has to come first: it registers the object plug-ins and sets up the
        // model's attribute index table, which the attribute created below relies on.
        AttributeModelFixture::SetUp();
        m_pzBody = AddBody(1);
        BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = AddCube(zBuilder);
        // This is the only attribute the fixture puts in the body, and several tests end by
        // checking that the body's attribute list still counts 1.
        ASSERT_EQ(0, ax_CreateAttribute(1, 23, m_pzBody, &m_pzAttr));
        // The attachment gives face 0 an attribute use. AttributesOfElements takes the front of
        // that face's use list as its handle of another kind, so the list must not be empty.
        ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], m_pzAttr));
        // Something for the property copies to carry.
        BrepObjectOf<mox::KxmElement>(m_zCube.vFace[0])->SetIntegerProperty("$Layer", 7);
        m_pzVxe = BrepListOf(m_zCube.vVertex[0], AX_LIST_VERTEX_VXE).front();
    }
    void TearDown() override
    {
        // Both vectors are emptied before the base class takes the model down. Left to the
        // destructor, these holds would last until after TearDown, when the bodies they came from
        // are gone.
        m_vzGone.clear();
        m_vzHeld.clear();
        AttributeModelFixture::TearDown();
    }

    // A handle of the kind whose element is gone: taken from a cube of its
    // own body and deleted there, its header held.
    AX_ELEMENT* Gone(int iType)
    {
        // Donor ids run 100, 101, 102 and so on, away from id 1 of the live body. AddBody also
        // makes the donor the current body, which is why both ways out of this method set m_pzBody
        // current again.
        _AX_BODY* pzDonor = AddBody(100 + m_nBody++);
        if (iType == AX_TYPE_BODY) {
            // What an empty body is left with when its comp rep was deleted
            // in the object model: a record whose format-3 side is gone.
            // The comp rep lets go of the body first, else it takes the
            // body along.
            const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = CompRepOf(pzDonor);
            pzRep->SetBodyForVuqInternalUse(pzDonor, nullptr);
            pzRep->DeleteElement();
            EXPECT_TRUE(pzRep->IsDeletedObject());
            EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
            // The body record itself is not freed here, so the pointer can be returned without an
            // entry in m_vzGone or m_vzHeld.
            return pzDonor;
        }
        // The donor gets a cube of its own, so deleting one of its elements cannot change the
        // counts or the shell that Run checks on m_pzBody.
        BrepBodyBuilder zBuilder(pzDonor);
        const BrepHandles z = AddCube(zBuilder);
        // Stays null for a kind the switch does not list, so a new kind used in a table needs a
        // case below.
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
        // The handles of a cube are not asked for this kind directly; it is read from the list of
        // a vertex, as SetUp does for m_pzVxe.
        case AX_TYPE_VTXEDG: p = BrepListOf(z.vVertex[0], AX_LIST_VERTEX_VXE).front(); break;
        case AX_TYPE_ATTRIBUTE:
            EXPECT_EQ(0, ax_CreateAttribute(1, 23, pzDonor, &p));
            break;
        // Points, curves and surfaces are in no body list, so these three are reached through the
        // vertex, edge or trimmed surface that uses them.
        case KIND_POINT: p = BrepHandleOf(BrepObjectOf<mox::KxmBrepVertex>(z.vVertex[0])->GetPoint()); break;
        case KIND_CURVE: p = BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(z.vEdge[0])->GetCurve()); break;
        case KIND_SURFACE: p = BrepHandleOf(BrepObjectOf<mox::KxmBrepTSurface>(z.vTSur[0])->GetSurface()); break;
        default: break;
        }
        if (iType == AX_TYPE_UVCRV || iType == AX_TYPE_TFACE) {
            // Uses of edges and faces go with the kernel's own deletion.
            m_vzHeld.emplace_back(reinterpret_cast<mox::KxmObjectHeader*>(p));
            // The hold above is taken before this call on purpose: once the element is deleted,
            // its header stays readable only as long as something counts it. The calls differ by
            // kind, and the flag 1 for ax_deluvc differs from the 0 that the Deletions table
            // passes.
            EXPECT_EQ(0, iType == AX_TYPE_UVCRV ? ax_deluvc(1, p) : ax_deltfc(p));
            EXPECT_TRUE(static_cast<mox::KxmElement*>(m_vzHeld.back().Get())->IsDeletedObject());
        } else {
            // Kept in a member and not in a local, because the caller goes on using p after this
            // method returns; what the object holds has to last until TearDown.
            m_vzGone.push_back(std::make_unique<BrepDeletedHandle>(p));
        }
        // Run reads and checks the live body next, and some calls under test may depend on the
        // current body, so the donor must not stay current.
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        return p;
    }

    // One row of a family: the call, the kind whose deleted handle it gets
    // and the handle of another kind it gets.
    struct Row {
        // An AX_TYPE_ code or one of the KIND_ values. Both go through the same switch in Gone, so
        // a new KIND_ value must not equal a type code. KIND_NONE means that the row has no
        // deleted handle and Gone is not called.
        int iKind;
        // Must be a live handle that the call has to refuse. For calls that accept several kinds,
        // a face or an edge may be valid input, so the choice depends on the row.
        AX_ELEMENT* pzOther;
        HandleCase z;
    };
    // For tables whose calls take different kinds. Calls that all take the same kind can share one
    // deleted handle and go to Run directly.
    void RunRows(const char* acFamily, const std::vector<Row>& vzRow)
    {
        // Gone is evaluated as an argument, so the donor is built and its element deleted before
        // Run takes its first counts. Each row gets a new donor, so whatever one call does to its
        // deleted handle cannot reach the next row.
        for (const Row& r : vzRow)
            Run(acFamily, {r.z}, r.pzOther, r.iKind == KIND_NONE ? nullptr : Gone(r.iKind), r.iKind != KIND_NONE);
    }

    // Calls every case with the null, the other-kind and, if bWithGone, the deleted handle. It
    // checks the returned code and the error report after each call, and the state of the live
    // body once after all of them. With bWithGone false, pzGone is not used.
    void Run(const char* acFamily, const std::vector<HandleCase>& vzCase, AX_ELEMENT* pzOther, AX_ELEMENT* pzGone,
             bool bWithGone = true)
    {
        // Taken once ahead of all calls, so the comparison at the end covers the whole family and
        // not a single call.
        const std::array<int, 7> aBefore = BodyCounts(m_pzBody);
        // The order null, other kind, deleted is shared with aiExpected and aacHandle; all three
        // have to change together. The loop below stops after index 1 when there is no deleted
        // handle, so the third code of a KIND_NONE row, such as the last 0 in {1, 1, 0} for
        // ax_delatu, is never compared.
        AX_ELEMENT* apz[3] = {nullptr, pzOther, pzGone};
        static const char* const aacHandle[3] = {"null", "other kind", "deleted"};
        for (const HandleCase& c : vzCase)
            for (int i = 0; i < (bWithGone ? 3 : 2); ++i) {
                SCOPED_TRACE(std::string(acFamily) + ": " + c.acName + " with a " + aacHandle[i] + " handle");
                // Opened anew ahead of each call, since the count read below has to speak for this
                // one call and not for the ones before it.
                QrvErrorLogScope zLog;
                // The handle goes in by value. Lambdas that need an address pass that of their own
                // parameter, so a call that clears the pointer does not change apz.
                const int iRc = c.fnCall(apz[i]);
                EXPECT_EQ(c.aiExpected[i], iRc);
                // Only positive codes count as failures that must leave a report; 0 and the -1 of
                // queries such as ax_GetElementBody are answers. A quiet miss is excused for the
                // deleted handle alone: ax_SearchElementByIdInBody may return 2 there in silence,
                // but its 1 for a null handle must still be reported.
                if (iRc > 0 && !(c.bQuietMiss && i == 2)) {
                    EXPECT_GT(QrvErrorLogScope::Count(), 0) << "a failure is reported";
                }
                // A call may have made another body current. Setting it back each time keeps the
                // result of one case from depending on the case before it.
                EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
            }
        // Names the call when Run got a single case, as it does from RunRows. With several cases
        // the check below comes after all of them, so a difference cannot be pinned on one and the
        // message says "all".
        const std::string strWhat = std::string(acFamily) + ": " + (vzCase.size() == 1 ? vzCase[0].acName : "all");
        // Attributes are not among the seven counts. Tests whose calls could add or remove one
        // check AX_LIST_BODY_ATTRIBUTE themselves.
        EXPECT_EQ(aBefore, BodyCounts(m_pzBody)) << strWhat;
        // Equal counts would not show a broken link between elements, so the shell's closedness is
        // checked as well.
        EXPECT_TRUE(CheckClosedShell(m_pzBody)) << strWhat;
    }

    // Sizes of seven B-rep lists of the body, in a fixed order so that two results can be compared
    // as arrays. Only numbers are kept: replacing one element by another of its kind would not
    // show. Adding a list means changing the array size here and in Run.
    static std::array<int, 7> BodyCounts(_AX_BODY* pzBody)
    {
        return {BrepCount(pzBody, AX_LIST_BODY_VERTEX), BrepCount(pzBody, AX_LIST_BODY_EDGE),
                BrepCount(pzBody, AX_LIST_BODY_TSUR),   BrepCount(pzBody, AX_LIST_BODY_LOOP),
                BrepCount(pzBody, AX_LIST_BODY_FACE),   BrepCount(pzBody, AX_LIST_BODY_SHELL),
                BrepCount(pzBody, AX_LIST_BODY_VOLUME)};
    }

    // The body that has to come through unchanged. It is also the valid second argument of many
    // calls, for example the target of ax_CopyAttribute, so a copy made by mistake would land
    // where the checks look.
    _AX_BODY* m_pzBody = nullptr;
    BrepHandles m_zCube;
    // Created in SetUp with id 1 and attached to face 0. It serves as something that can be lost
    // or copied by mistake, and is not itself passed as a handle in the tables.
    AX_ELEMENT* m_pzAttr = nullptr;
    // A handle of a kind that carries neither attributes nor properties.
    AX_ELEMENT* m_pzVxe = nullptr;
    // Entries are held by pointer, so they keep their address when the vector grows.
    std::vector<std::unique_ptr<BrepDeletedHandle>> m_vzGone;
    // Counted holds on the deleted edge uses and trimmed faces, the two kinds that Gone deletes
    // through ax_deluvc and ax_deltfc.
    std::vector<mox::KxmSmartPtr<mox::KxmObject>> m_vzHeld;
    // Number of donors made so far; only Gone changes it, to give each donor its own id.
    int32_t m_nBody = 0;
};

// ---- Deletions ----

TEST_F(HandleTableTest, Deletions)
{
    // A face is the wrong kind for most of these calls; the two face deletions, ax_delfac and
    // ax_dlfcal, get the edge instead.
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    AX_ELEMENT* const pzEdge = m_zCube.vEdge[0];
    // Most rows expect one code for all three handles. The exceptions show which calls treat null
    // as nothing to do: ax_delatr returns 0 for it, then 21 for a face, which has no attribute
    // behind it, and 21 for the deleted attribute, and ax_delpnt also returns 0 for null but 2 for
    // a face. The leading zeros given to calls such as ax_dlega2 and ax_DeleteUvc3 stay the same
    // for every handle, so only the handle varies.
    RunRows("deletion",
            {
                {AX_TYPE_VERTEX, pzFace, {"ax_delvtx", [](AX_ELEMENT* p) { return ax_delvtx(&p); }, {1, 1, 1}}},
                {AX_TYPE_EDGE, pzFace, {"ax_deledg", [](AX_ELEMENT* p) { return ax_deledg(&p); }, {2, 2, 2}}},
                {AX_TYPE_EDGE, pzFace, {"ax_dlegal", [](AX_ELEMENT* p) { return ax_dlegal(p); }, {1, 1, 1}}},
                {AX_TYPE_EDGE, pzFace, {"ax_dlega2", [](AX_ELEMENT* p) { return ax_dlega2(0, 0, p); }, {1, 1, 1}}},
                {AX_TYPE_UVCRV, pzFace, {"ax_deluvc", [](AX_ELEMENT* p) { return ax_deluvc(0, p); }, {1, 1, 1}}},
                {AX_TYPE_UVCRV, pzFace, {"ax_deluv2", [](AX_ELEMENT* p) { return ax_deluv2(0, 0, p); }, {1, 1, 1}}},
                {AX_TYPE_UVCRV, pzFace,
                 {"ax_DeleteUvc3", [](AX_ELEMENT* p) { return ax_DeleteUvc3(0, 0, 0, p); }, {1, 1, 1}}},
                {AX_TYPE_LOOP, pzFace, {"ax_dellop", [](AX_ELEMENT* p) { return ax_dellop(0, p); }, {1, 1, 1}}},
                {AX_TYPE_FACE, pzEdge, {"ax_delfac", [](AX_ELEMENT* p) { return ax_delfac(0, p); }, {1, 1, 1}}},
                {AX_TYPE_FACE, pzEdge, {"ax_dlfcal", [](AX_ELEMENT* p) { return ax_dlfcal(0, p); }, {1, 1, 1}}},
                {AX_TYPE_TFACE, pzFace, {"ax_deltfc", [](AX_ELEMENT* p) { return ax_deltfc(p); }, {1, 1, 1}}},
                {AX_TYPE_TSUR, pzFace, {"ax_deltsr", [](AX_ELEMENT* p) { return ax_deltsr(p); }, {1, 1, 1}}},
                {AX_TYPE_SHELL, pzFace, {"ax_delshl", [](AX_ELEMENT* p) { return ax_delshl(p); }, {1, 1, 1}}},
                {AX_TYPE_VOLUME, pzFace, {"ax_delvlm", [](AX_ELEMENT* p) { return ax_delvlm(p); }, {1, 1, 1}}},
                {AX_TYPE_VTXEDG, pzFace, {"ax_dlvxeg", [](AX_ELEMENT* p) { return ax_dlvxeg(&p); }, {99, 99, 99}}},
                {AX_TYPE_VTXEDG, pzFace,
                 {"ax_dlvxeg2", [](AX_ELEMENT* p) { return ax_dlvxeg2(&p, 0); }, {99, 99, 99}}},
                {AX_TYPE_ATTRIBUTE, pzFace, {"ax_delatr", [](AX_ELEMENT* p) { return ax_delatr(&p); }, {0, 21, 21}}},
                // The relation of an attribute use goes with the use.
                {KIND_NONE, pzFace, {"ax_delatu", [](AX_ELEMENT* p) { return ax_delatu(p); }, {1, 1, 0}}},
                // A point goes after its vertex left the model: one deleted
                // already is nothing left to do.
                {KIND_POINT, pzFace, {"ax_delpnt", [](AX_ELEMENT* p) { return ax_delpnt(&p); }, {0, 2, 0}}},
                {KIND_CURVE, pzFace, {"ax_delcrv", [](AX_ELEMENT* p) { return ax_delcrv(&p); }, {1, 1, 1}}},
            });
}

// ---- Face utilities ----

TEST_F(HandleTableTest, FaceUtilities)
{
    // These receive the results of the calls. They are shared by all cases and their values are
    // not checked, since only the returned code matters here.
    int i = 0, j = 0;
    double d = 0.0;
    const double adTol[3] = {0.01, 1e-12, 0.001};
    // Takes void* so that the int, double and handle arrays below can all be passed. ax_free wants
    // the address of a pointer and gets that of the parameter; the caller's variable keeps its old
    // value and must not be used afterwards.
    auto freeArray = [](void* pv) {
        if (pv != nullptr)
            ax_free(&pv);
    };
    // The codes differ from function to function, but no function here tells the three bad handles
    // apart: 110, 210, 99 or 1 is expected for null, wrong kind and deleted alike. The list is run
    // twice below with different wrong kinds, so a case must not rely on being called only once
    // per handle.
    const std::vector<HandleCase> vzCase = {
        {"ax_CheckFaceInOuterShell", [&](AX_ELEMENT* p) { return ax_CheckFaceInOuterShell(p, &i); }, {110, 110, 110}},
        {"ax_GetFaceDirectionInShell", [&](AX_ELEMENT* p) { return ax_GetFaceDirectionInShell(p, &i, &j); },
         {1, 1, 1}},
        {"ax_GetFaceCloseFlag", [&](AX_ELEMENT* p) { return ax_GetFaceCloseFlag(p, &i, &j); }, {110, 110, 110}},
        {"ax_GetFacePoleFlag", [&](AX_ELEMENT* p) { return ax_GetFacePoleFlag(p, &i, &j); }, {110, 110, 110}},
        {"ax_GetFaceNbfStartParam", [&](AX_ELEMENT* p) { return ax_GetFaceNbfStartParam(p, 0, &d); }, {110, 110, 110}},
        {"ax_GetFaceType", [&](AX_ELEMENT* p) { return ax_GetFaceType(p, &i); }, {110, 110, 110}},
        {"ax_SetFaceType", [&](AX_ELEMENT* p) { return ax_SetFaceType(p, 1); }, {110, 110, 110}},
        {"ax_GetFaceAllEdgeNum", [&](AX_ELEMENT* p) { return ax_GetFaceAllEdgeNum(p, &i); }, {110, 110, 110}},
        {"ax_GetFaceAllVertex",
         [&](AX_ELEMENT* p) {
             // Starts as null so that freeArray can be called whatever the outcome: if the call is
             // refused without allocating, there is nothing to free.
             AX_ELEMENT** apz = nullptr;
             const int iRc = ax_GetFaceAllVertex(p, 1, &i, &apz);
             freeArray(apz);
             return iRc;
         },
         {99, 99, 99}},
        {"ax_GetFaceAllAroundEdge",
         [&](AX_ELEMENT* p) {
             AX_ELEMENT** apz = nullptr;
             const int iRc = ax_GetFaceAllAroundEdge(p, &i, &apz);
             freeArray(apz);
             return iRc;
         },
         {99, 99, 99}},
        {"ax_GetFaceNeighborhood",
         [&](AX_ELEMENT* p) {
             AX_ELEMENT** apz = nullptr;
             const int iRc = ax_GetFaceNeighborhood(p, &i, &apz);
             freeArray(apz);
             return iRc;
         },
         {99, 99, 99}},
        {"ax_GetFacePolePoint",
         [&](AX_ELEMENT* p) {
             // Three separate arrays come back from this call, so each one starts as null and is
             // freed on its own.
             int *aiDir = nullptr, *aiSide = nullptr;
             double* adPoint = nullptr;
             const int iRc = ax_GetFacePolePoint(p, &i, &aiDir, &aiSide, &adPoint);
             freeArray(aiDir);
             freeArray(aiSide);
             freeArray(adPoint);
             return iRc;
         },
         {210, 210, 210}},
        {"ax_GetFaceIntersectPoint",
         [&](AX_ELEMENT* p) {
             double* adPoint = nullptr;
             const int iRc = ax_GetFaceIntersectPoint(0.01, p, &i, &adPoint);
             freeArray(adPoint);
             return iRc;
         },
         {210, 210, 210}},
        {"ax_GetFaceSurfGeometryPlaneData",
         [&](AX_ELEMENT* p) {
             double adO[3], adN[3];
             return ax_GetFaceSurfGeometryPlaneData(adTol, p, 1, &i, adO, adN);
         },
         {99, 99, 99}},
        {"ax_SetNoSeamFaceEdgeDirUnknown", [&](AX_ELEMENT* p) { return ax_SetNoSeamFaceEdgeDirUnknown(p, &i); },
         {110, 110, 110}},
    };
    // The other kind: an edge, and the body record.
    Run("face utility", vzCase, m_zCube.vEdge[0], Gone(AX_TYPE_FACE));
    // An edge's handle leads to a B-rep object of the wrong class, while a body's handle is a
    // record of another sort; a check that copes with one need not cope with the other. Gone is
    // called again, so this pass has its own deleted face.
    Run("face utility", vzCase, m_pzBody, Gone(AX_TYPE_FACE));
    // Kept apart from the list above because it takes a surface and not a face. Its wrong kind is
    // the trimmed surface, the element through which Gone reaches a surface.
    Run("face of surface",
        {{"sm_GetFaceOfSurface",
          [&](AX_ELEMENT* p) {
              AX_ELEMENT* pz = nullptr;
              return sm_GetFaceOfSurface(p, &pz);
          },
          {110, 110, 110}}},
        m_zCube.vTSur[0], Gone(KIND_SURFACE));
}

// ---- Copies ----

TEST_F(HandleTableTest, Copies)
{
    // Shared output of nearly all the copy calls. It is not read, because every call is expected
    // to produce no copy; a copy added to the live body would show in the counts.
    AX_ELEMENT* pzNew = nullptr;
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    AX_ELEMENT* const pzEdge = m_zCube.vEdge[0];
    // Valid second argument for the face skeleton copies, so that a refusal can only come from the
    // handle under test.
    AX_ELEMENT* const pzTSur = m_zCube.vTSur[0];
    // The surface and the curve belong to the live cube and stay counted for the whole test, as
    // the lambdas fetch the geometry from them at the time of each call.
    const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = BrepObjectOf<mox::KxmBrepTSurface>(pzTSur)->GetSurface();
    const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = BrepObjectOf<mox::KxmBrepEdge>(pzEdge)->GetCurve();
    const double adPoint[3] = {5, 5, 5};
    // Initialised but with nothing entered. That is why ax_CopyAttributeRelationInBody is expected
    // to return 0 for a deleted attribute: the mapping has no copy of it to relate.
    KelAutoMappingArrayPtr zMapping;
    ASSERT_EQ(0, zMapping.Init());
    // The rows need deleted handles of several kinds, hence RunRows. The property rows use m_pzVxe
    // as the wrong kind, because an edge or another face can carry properties and would be
    // accepted. ax_CopyElementProperties is tried with the bad handle as source and as target,
    // with live face 0 at the other end. ax_CopyFaceSkeletonInBody is one of the few with a code
    // of its own for a deleted face: 3, against 1 for null and for an edge.
    RunRows(
        "copy",
        {
            {AX_TYPE_VOLUME, pzFace,
             {"ax_CopyVolume", [&](AX_ELEMENT* p) { return ax_CopyVolume(p, 0, nullptr, nullptr, &pzNew); },
              {2, 2, 2}}},
            {AX_TYPE_VOLUME, pzFace,
             {"ax_CopyVolume2", [&](AX_ELEMENT* p) { return ax_CopyVolume2(p, 0, nullptr, 0, nullptr, &pzNew); },
              {2, 2, 2}}},
            {AX_TYPE_SHELL, m_zCube.vVolume[0],
             {"ax_CopyShell", [&](AX_ELEMENT* p) { return ax_CopyShell(p, 0, nullptr, nullptr, &pzNew); }, {2, 2, 2}}},
            {AX_TYPE_FACE, pzEdge,
             {"ax_CopyFace", [&](AX_ELEMENT* p) { return ax_CopyFace(p, 0, nullptr, 0, nullptr, &pzNew); }, {2, 2, 2}}},
            {AX_TYPE_FACE, pzEdge,
             {"ax_CopyFace2", [&](AX_ELEMENT* p) { return ax_CopyFace2(p, 0, nullptr, 0, 0, 0, nullptr, &pzNew); },
              {2, 2, 2}}},
            {AX_TYPE_VERTEX, pzEdge,
             {"ax_CopyVertex", [&](AX_ELEMENT* p) { return ax_CopyVertex(p, 0, nullptr, nullptr, &pzNew); },
              {1, 1, 1}}},
            {AX_TYPE_EDGE, pzFace,
             {"ax_CopyEdge", [&](AX_ELEMENT* p) { return ax_CopyEdge(p, 0, nullptr, 0, nullptr, &pzNew); }, {1, 1, 1}}},
            {AX_TYPE_TSUR, pzFace,
             {"ax_CopyTSur", [&](AX_ELEMENT* p) { return ax_CopyTSur(p, 0, nullptr, nullptr, &pzNew); }, {1, 1, 1}}},
            {AX_TYPE_TSUR, pzFace,
             {"ax_CopyTSur2", [&](AX_ELEMENT* p) { return ax_CopyTSur2(p, 0, nullptr, 0, nullptr, &pzNew); },
              {1, 1, 1}}},
            {AX_TYPE_VOLUME, pzFace,
             {"ax_CopyVolumeSkeleton", [&](AX_ELEMENT* p) { return ax_CopyVolumeSkeleton(p, m_pzBody, &pzNew); },
              {1, 1, 1}}},
            {AX_TYPE_SHELL, pzFace,
             {"ax_CopyShellSkeleton", [&](AX_ELEMENT* p) { return ax_CopyShellSkeleton(p, nullptr, &pzNew); },
              {1, 1, 1}}},
            {AX_TYPE_FACE, pzEdge,
             {"ax_CopyFaceSkeleton", [&](AX_ELEMENT* p) { return ax_CopyFaceSkeleton(p, pzTSur, &pzNew); },
              {1, 1, 1}}},
            {AX_TYPE_FACE, pzEdge,
             {"ax_CopyFaceSkeletonInBody",
              [&](AX_ELEMENT* p) { return ax_CopyFaceSkeletonInBody(p, pzTSur, 1, &pzNew); }, {1, 1, 3}}},
            {AX_TYPE_TSUR, pzFace,
             {"ax_CopyTSurAndSurfaceSkeleton",
              [&](AX_ELEMENT* p) {
                  // The surface passed along is live; only the trimmed surface p to be copied is
                  // bad.
                  return ax_CopyTSurAndSurfaceSkeleton(p, pzSurface->GetSurfaceForVuqInternalUse(), &pzNew);
              },
              {1, 1, 1}}},
            {AX_TYPE_EDGE, pzFace,
             {"ax_CopyEdgeSkeleton",
              [&](AX_ELEMENT* p) { return ax_CopyEdgeSkeleton(p, BrepHandleOf(pzCurve), &pzNew); },
              {1, 1, 1}}},
            {KIND_CURVE, pzFace,
             {"ax_CopyCurveSkeleton",
              [&](AX_ELEMENT* p) {
                  return ax_CopyCurveSkeleton(p, 0, pzCurve->GetCurveForVuqInternalUse(), &pzNew);
              },
              {1, 1, 1}}},
            {AX_TYPE_VERTEX, pzFace,
             {"ax_CopyVertexAndPointSkeleton",
              [&](AX_ELEMENT* p) { return ax_CopyVertexAndPointSkeleton(p, adPoint, &pzNew); }, {1, 1, 1}}},
            {AX_TYPE_FACE, m_pzVxe,
             {"ax_CopyElementProperties (source)", [&](AX_ELEMENT* p) { return ax_CopyElementProperties(p, pzFace); },
              {99, 99, 99}}},
            {AX_TYPE_FACE, m_pzVxe,
             {"ax_CopyElementProperties (target)", [&](AX_ELEMENT* p) { return ax_CopyElementProperties(pzFace, p); },
              {99, 99, 99}}},
            {AX_TYPE_FACE, m_pzVxe,
             {"ax_CopypElementProperties", [&](AX_ELEMENT* p) { return ax_CopypElementProperties(p, pzFace); },
              {99, 99, 99}}},
            {AX_TYPE_FACE, m_pzVxe,
             {"ax_TransformElementProperties",
              [&](AX_ELEMENT* p) {
                  // Read in rows of four this is the identity with a 1 at the end of the first
                  // row, a shift by 1 along x. Being no identity, it gives the call real work if
                  // the handle were accepted.
                  static const double adMove[16] = {1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
                  return ax_TransformElementProperties(p, adMove);
              },
              {99, 99, 99}}},
            {AX_TYPE_ATTRIBUTE, pzFace,
             {"ax_CopyAttribute", [&](AX_ELEMENT* p) { return ax_CopyAttribute(p, m_pzBody, &pzNew); }, {99, 99, 99}}},
            {AX_TYPE_FACE, m_pzVxe,
             {"ax_CopyNonAssemblyAttribute (from)",
              [&](AX_ELEMENT* p) { return ax_CopyNonAssemblyAttribute(p, pzFace); }, {99, 99, 99}}},
            {AX_TYPE_FACE, m_pzVxe,
             {"ax_CopyRelationsOfAttribute (to)",
              [&](AX_ELEMENT* p) { return ax_CopyRelationsOfAttribute(pzFace, p); }, {99, 99, 99}}},
            // A deleted attribute has no copy in the mapping: nothing to relate.
            {AX_TYPE_ATTRIBUTE, pzFace,
             {"ax_CopyAttributeRelationInBody",
              [&](AX_ELEMENT* p) { return ax_CopyAttributeRelationInBody(p, zMapping.Get()); }, {1, 1, 0}}},
        });
    // Run does not count attributes, so a copy that ax_CopyAttribute or
    // ax_CopyNonAssemblyAttribute left in the body would only show here, as 2 instead of 1.
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_ATTRIBUTE)) << "no attribute copied";
}

// ---- Attributes ----

TEST_F(HandleTableTest, AttributesAsHandles)
{
    int i = 0, j = 0;
    const char* const aacText[1] = {"text"};
    // Not a const pointer like in the other tests, because ax_SetAttributeElementProperty is given
    // its address as an array of one handle.
    AX_ELEMENT* pzFace = m_zCube.vFace[0];
    // Here the codes do tell handles apart in places. ax_addatr2 expects 2 for a live handle of
    // another kind but 1 for null and for a deleted attribute, and ax_GetAttributeFaceProperty
    // expects 1, 1 and then 99. Where p is the second argument, as in ax_AttachAttribute, the
    // first one is the live face, so the bad attribute is what gets refused.
    const std::vector<HandleCase> vzCase = {
        {"ax_addatr2", [&](AX_ELEMENT* p) { return ax_addatr2(p, 1, aacText, AX_ADDATR_NO_CUT); }, {1, 2, 1}},
        {"ax_GetUserAttributeData",
         [&](AX_ELEMENT* p) {
             char *acKey = nullptr, *acValue = nullptr;
             return ax_GetUserAttributeData(p, &i, &acKey, &acValue);
         },
         {99, 99, 99}},
        {"ax_ModifyUserAttributeData",
         [&](AX_ELEMENT* p) { return ax_ModifyUserAttributeData(p, "KEY", 1, "VALUE", nullptr); }, {99, 99, 99}},
        // The answer comes from the type, which a deleted attribute keeps.
        {"ax_IsElmDependentAttr", [&](AX_ELEMENT* p) { return ax_IsElmDependentAttr(p, &i); }, {2, 2, 0}},
        {"ax_IsElmDependentAttr2", [&](AX_ELEMENT* p) { return ax_IsElmDependentAttr2(p, &i, &j); }, {2, 2, 0}},
        {"ax_GetAttributeCommonBody",
         [&](AX_ELEMENT* p) {
             _AX_BODY* pzBody = nullptr;
             return ax_GetAttributeCommonBody(p, &pzBody, &i);
         },
         {1, 1, 1}},
        {"ax_MoveAttributeToBody", [&](AX_ELEMENT* p) { return ax_MoveAttributeToBody(p, m_pzBody, &i); }, {1, 1, 1}},
        {"ax_AddAttributeProperty", [&](AX_ELEMENT* p) { return ax_AddAttributeProperty(p, "KEY", "text", 1); },
         {99, 99, 99}},
        {"ax_GetAttributeAllProperty",
         [&](AX_ELEMENT* p) {
             // No array is freed in this table, in contrast to the element queries of the next
             // test, because every call that hands back arrays is expected to fail.
             char **aacKey = nullptr, **aacValue = nullptr;
             return ax_GetAttributeAllProperty(p, &i, &aacKey, &aacValue);
         },
         {99, 99, 99}},
        {"ax_GetAttributeOneProperty",
         [&](AX_ELEMENT* p) {
             char** aacValue = nullptr;
             return ax_GetAttributeOneProperty(p, "KEY", &i, &aacValue);
         },
         {99, 99, 99}},
        {"ax_GetAttributeOnePropertyValue",
         [&](AX_ELEMENT* p) {
             // The size goes in with the buffer, so the two stay in step if the buffer changes.
             char ac[16];
             return ax_GetAttributeOnePropertyValue(p, "KEY", sizeof(ac), &i, ac);
         },
         {99, 99, 99}},
        {"ax_GetAttrRelatedElement",
         [&](AX_ELEMENT* p) {
             char* acType = nullptr;
             AX_ELEMENT** apz = nullptr;
             return ax_GetAttrRelatedElement(p, &i, &acType, &apz);
         },
         {1, 1, 1}},
        {"ax_GetAttributeFaceProperty",
         [&](AX_ELEMENT* p) {
             AX_ELEMENT** apz = nullptr;
             return ax_GetAttributeFaceProperty(p, "KEY", &i, &apz);
         },
         {1, 1, 99}},
        {"ax_SetAttributeElementProperty",
         [&](AX_ELEMENT* p) { return ax_SetAttributeElementProperty(p, "KEY", 1, &pzFace); }, {1, 1, 99}},
        // The handle is only compared with the attributes of the face's uses:
        // no use is found and none goes.
        {"ax_SeparateAttribute", [&](AX_ELEMENT* p) { return ax_SeparateAttribute(pzFace, p, &i); }, {0, 0, 0}},
        {"ax_AttachAttribute", [&](AX_ELEMENT* p) { return ax_AttachAttribute(pzFace, p); }, {99, 99, 99}},
    };
    // A face is a live element that can carry attributes without being one, which makes it an easy
    // handle to mix up with an attribute.
    Run("attribute", vzCase, pzFace, Gone(AX_TYPE_ATTRIBUTE));
    // Second pass with the model record as the wrong kind, and with a newly deleted attribute from
    // another donor.
    Run("attribute", vzCase, m_pzModel, Gone(AX_TYPE_ATTRIBUTE));
}

// Turns the roles round: the handle is now the element whose attributes are asked for, and a
// deleted one is mostly no error. A face without attributes answers 0, so the expected codes have
// to separate "none" from "refused".
TEST_F(HandleTableTest, AttributesOfElements)
{
    int i = 0;
    // Copies the array pointer into a void* first, because ax_free needs the address of a void*.
    // Freeing matters in this test: the queries succeed for the deleted face and may hand back an
    // array.
    auto freeArray = [](AX_ELEMENT** apz) {
        void* pv = apz;
        if (pv != nullptr)
            ax_free(&pv);
    };
    // Related calls do not share their codes: ax_GetElmRelatedAttribute expects 10 for null and 1
    // for a use, ax_GetElmRelatedAttribute2 expects 1 and 13. ax_CleanElementReferences stands out
    // by refusing the deleted face as well, with 99; the other calls return 0 or -1 for it. The 23
    // given to ax_RemoveRelatedAttribute is the type that SetUp created its attribute with, so a
    // removal by mistake would have something to hit.
    const std::vector<HandleCase> vzCase = {
        {"ax_GetElmRelatedAttribute",
         [&](AX_ELEMENT* p) {
             AX_ELEMENT** apz = nullptr;
             const int iRc = ax_GetElmRelatedAttribute(p, -1, &i, &apz);
             freeArray(apz);
             return iRc;
         },
         {10, 1, 0}},
        {"ax_GetElmRelatedAttribute2",
         [&](AX_ELEMENT* p) {
             AX_ELEMENT** apz = nullptr;
             const int iRc = ax_GetElmRelatedAttribute2(p, -1, &i, &apz);
             freeArray(apz);
             return iRc;
         },
         {1, 13, 0}},
        {"ax_GetElementUserAttribute",
         [&](AX_ELEMENT* p) {
             AX_ELEMENT** apz = nullptr;
             const int iRc = ax_GetElementUserAttribute(p, &i, &apz);
             freeArray(apz);
             return iRc;
         },
         {1, 13, 0}},
        {"ax_RemoveRelatedAttribute", [&](AX_ELEMENT* p) { return ax_RemoveRelatedAttribute(p, 23); }, {11, 11, 0}},
        {"ax_ElmDependentAttr", [&](AX_ELEMENT* p) { return ax_ElmDependentAttr(p); }, {1, 1, 0}},
        {"ax_CleanElementReferences", [&](AX_ELEMENT* p) { return ax_CleanElementReferences(p); }, {99, 99, 99}},
        {"ax_GetElementAttrUseListType", [&](AX_ELEMENT* p) { return ax_GetElementAttrUseListType(p, &i); },
         {1, 99, 0}},
        {"ax_GetElementBody",
         [&](AX_ELEMENT* p) {
             _AX_BODY* pzBody = nullptr;
             return ax_GetElementBody(p, &pzBody);
         },
         {99, 99, -1}},
        {"ax_MoveBodyAttributeByElement",
         [&](AX_ELEMENT* p) { return ax_MoveBodyAttributeByElement(p, m_pzBody); }, {0, 13, 0}},
        {"ax_GetIdentification",
         [&](AX_ELEMENT* p) {
             char ac[256];
             return ax_GetIdentification(p, ac);
         },
         {1, 11, -1}},
    };
    // The other kind: the handle of an attribute use, which carries no
    // attributes of its own; the deleted handle: a face, which has no
    // attribute left (the queries answer none: 0, or -1 for no body and no
    // identification).
    AX_ELEMENT* pzUse = BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_ATU).front();
    // The same use is passed to every case in turn, so none of the calls may delete it. It is the
    // use made when SetUp attached the attribute to face 0.
    Run("element attribute", vzCase, pzUse, Gone(AX_TYPE_FACE));
    // Guards against the calls that remove or move attributes, such as ax_RemoveRelatedAttribute
    // and ax_MoveBodyAttributeByElement, having touched the live one.
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
}

// ---- Bodies ----

TEST_F(HandleTableTest, Bodies)
{
    int i = 0;
    double d = 0.0;
    // Unit matrix, so the body copies and st_TransformBody have no geometry to change; what is
    // tested is how they treat the handle.
    static const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Only changes the pointer's type and checks nothing. That is how a face's handle gets into
    // functions declared to take a body.
    auto B = [](AX_ELEMENT* p) { return reinterpret_cast<_AX_BODY*>(p); };
    // Needed because the attribute queries succeed for the deleted body, whose record still
    // answers, and may return an array.
    auto freeArray = [](AX_ELEMENT** apz) {
        void* pv = apz;
        if (pv != nullptr)
            ax_free(&pv);
    };
    // Filled with the default colour before use, so that ax_addvol3 gets a valid colour and can
    // only object to the body.
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    // The other kind: a face's handle; the deleted handle: an empty body
    // whose comp rep was deleted. What lives in its record (ids, attribute
    // tables) still answers; what needs the comp rep is refused.
    const std::vector<Row> vzRow = {
        {AX_TYPE_BODY, pzFace,
         {"ax_CopyBody",
          [&](AX_ELEMENT* p) {
              _AX_BODY* pzNew = nullptr;
              return ax_CopyBody(0, B(p), nullptr, &pzNew);
          },
          {12, 12, 12}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_CopyBodyAllEntity (from)",
          [&](AX_ELEMENT* p) { return ax_CopyBodyAllEntity(B(p), m_pzBody, adIdentity, nullptr, 1, 0, 0); },
          {1, 1, 91}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_CopyBodyAllEntity (to)",
          [&](AX_ELEMENT* p) { return ax_CopyBodyAllEntity(m_pzBody, B(p), adIdentity, nullptr, 1, 0, 0); },
          {1, 1, 41}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_MoveElementsFromBodyToBody (from)",
          [&](AX_ELEMENT* p) { return ax_MoveElementsFromBodyToBody(B(p), m_pzBody); }, {1, 1, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_MoveElementsFromBodyToBody (to)",
          [&](AX_ELEMENT* p) { return ax_MoveElementsFromBodyToBody(m_pzBody, B(p)); }, {1, 1, 1}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_CombineBodies",
          [&](AX_ELEMENT* p) {
              // The live body comes first and the bad one second, so the call has to find a bad
              // entry that is not at the front. The counts in Run then show whether m_pzBody was
              // changed before the refusal.
              _AX_BODY* const apz[2] = {m_pzBody, B(p)};
              return ax_CombineBodies("joined", 2, apz);
          },
          {1, 1, 1}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_IsEmptyBody", [&](AX_ELEMENT* p) { return ax_IsEmptyBody(B(p), &i); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_IsEmptyBodyCountingAllAttributes",
          [&](AX_ELEMENT* p) { return ax_IsEmptyBodyCountingAllAttributes(B(p), &i); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_IsEmptyBodyInMemory", [&](AX_ELEMENT* p) { return ax_IsEmptyBodyInMemory(B(p), &i); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_IsEmptyBody2", [&](AX_ELEMENT* p) { return ax_IsEmptyBody2(B(p), 1, &i); }, {11, 11, 11}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_FindBodyFirstPolygonRep",
          [&](AX_ELEMENT* p) {
              mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
              return ax_FindBodyFirstPolygonRep(B(p), &pzRep);
          },
          {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"st_TransformBody", [&](AX_ELEMENT* p) { return st_TransformBody(B(p), 0.0, adIdentity); }, {99, 99, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_SetSequentialIdInBody", [&](AX_ELEMENT* p) { return ax_SetSequentialIdInBody(p); }, {99, 99, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_DeleteIllegalBodyAttributeInBody",
          [&](AX_ELEMENT* p) { return ax_DeleteIllegalBodyAttributeInBody(p); }, {99, 99, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_MaxAttrIdBody", [&](AX_ELEMENT* p) { return ax_MaxAttrIdBody(p, &i); }, {11, 11, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_GetAllAttributeTypeOwner",
          [&](AX_ELEMENT* p) {
              AX_ELEMENT** apz = nullptr;
              // Returns 0 for the deleted body, 1 for null and 99 for a face, so only in the first
              // of these may there be an array to free.
              const int iRc = ax_GetAllAttributeTypeOwner(p, 23, &i, &apz);
              freeArray(apz);
              return iRc;
          },
          {1, 99, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_GetAllUserAttributeInOwner",
          [&](AX_ELEMENT* p) {
              AX_ELEMENT** apz = nullptr;
              const int iRc = ax_GetAllUserAttributeInOwner(p, &i, &apz);
              freeArray(apz);
              return iRc;
          },
          {1, 99, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_CreateAttribute (owner)",
          [&](AX_ELEMENT* p) {
              // Id 9 differs from id 1 of the attribute made in SetUp, so a refusal cannot be put
              // down to an id already in use.
              AX_ELEMENT* pzAttr = nullptr;
              return ax_CreateAttribute(9, 23, p, &pzAttr);
          },
          {11, 11, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_PromoteVolumeRelatedAttrToBodyRelated",
          [&](AX_ELEMENT* p) { return ax_PromoteVolumeRelatedAttrToBodyRelated(p); }, {99, 99, 0}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_AssignHealingOptionInBody", [&](AX_ELEMENT* p) { return ax_AssignHealingOptionInBody(B(p)); },
          {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_IsExistBodyHealingOption", [&](AX_ELEMENT* p) { return ax_IsExistBodyHealingOption(B(p), &i); },
          {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_GetBodySwitch", [&](AX_ELEMENT* p) { return ax_GetBodySwitch(B(p), 0, &i); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_GetBodyTolerance", [&](AX_ELEMENT* p) { return ax_GetBodyTolerance(B(p), 0, &d); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_GetBodyNumExecution", [&](AX_ELEMENT* p) { return ax_GetBodyNumExecution(B(p), &i); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_GetBodyOrgCadId", [&](AX_ELEMENT* p) { return ax_GetBodyOrgCadId(B(p), &i); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_SetBodyOrgCadId", [&](AX_ELEMENT* p) { return ax_SetBodyOrgCadId(B(p), 103); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_GetBodyDstCadId", [&](AX_ELEMENT* p) { return ax_GetBodyDstCadId(B(p), &i); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_SetBodyDstCadId", [&](AX_ELEMENT* p) { return ax_SetBodyDstCadId(B(p), 121); }, {99, 99, 99}}},
        {AX_TYPE_BODY, pzFace,
         {"ax_SearchElementByIdInBody",
          [&](AX_ELEMENT* p) {
              // Asks for a face of id 1. A deleted body has no such face, so the expected 2 is a
              // search without result; the true at the end of this row sets bQuietMiss, which lets
              // that 2 go without an error report.
              AX_ELEMENT* pz = nullptr;
              return ax_SearchElementByIdInBody(B(p), AX_TYPE_FACE, 1, &pz);
          },
          {1, 1, 2},
          true}},
        {AX_TYPE_BODY, pzFace,
         {"ax_addvol3",
          [&](AX_ELEMENT* p) {
              AX_ELEMENT* pz = nullptr;
              return ax_addvol3(p, 50, 0, 1, 1, zColor, -1.0, -1.0, nullptr, &pz);
          },
          {2, 2, 21}}},
        // A deleted body is freed: no handle of it stays readable.
        {KIND_NONE, pzFace, {"ax_DeleteBody", [&](AX_ELEMENT* p) {
             // A local copy supplies the address the call needs, and if the call clears it, the
             // handle in Run is not affected. The KIND_NONE rows run with null and the face only,
             // so their third code is not compared.
             _AX_BODY* pz = B(p);
             return ax_DeleteBody(&pz);
         }, {99, 99, 0}}},
        {KIND_NONE, pzFace, {"ax_DeleteBodyCompulsory", [&](AX_ELEMENT* p) {
             _AX_BODY* pz = B(p);
             return ax_DeleteBodyCompulsory(&pz);
         }, {99, 99, 0}}},
        {KIND_NONE, pzFace, {"ax_DeleteQox2Body", [&](AX_ELEMENT* p) {
             _AX_BODY* pz = B(p);
             return ax_DeleteQox2Body(&pz);
         }, {1, 1, 0}}},
        {KIND_NONE, pzFace, {"ax_DeleteQox2BodyCompulsory", [&](AX_ELEMENT* p) {
             _AX_BODY* pz = B(p);
             return ax_DeleteQox2BodyCompulsory(&pz);
         }, {1, 1, 0}}},
    };
    // Each AX_TYPE_BODY row gets its own deleted body. That matters here because several calls
    // write to the body they are given, such as ax_SetBodyOrgCadId, and their effect must not
    // carry over to the next row.
    RunRows("body", vzRow);
    // Covers the rows that could add, move or delete attributes of the live body, which the counts
    // in Run leave out.
    EXPECT_EQ(1, BrepCount(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
}

// ---- Deletions of format-3 elements ----

class Q3DeleteTableTest : public q3test::Q3ModelFixture {};

// Every member of the family refuses a null address, an object that is no
// element and an element deleted already, and keeps the caller's pointer.
TEST_F(Q3DeleteTableTest, EveryMemberRefusesNullNoElementAndDeleted)
{
    using q3test::WrongKind;
    // One part stays alive to the end and the other is deleted below. The deleted attribute comes
    // from the live part, so the checks at the end also show that deleting it took nothing else
    // along.
    const q3test::Part zPart = MakePart();
    const q3test::Part zGone = MakePart();
    mox::KxmSmartPtr<mox::KxmAttribute> pzGoneAttr = Deleted(zPart.pzComponent->CreateAttribute());
    Deleted(zGone.pzTree);
    Deleted(zGone.pzComponent);
    // The comp rep is never deleted by a call of its own here. The assertion makes sure it went
    // with the tree or the component before its pointer is used as a deleted object.
    ASSERT_TRUE(zGone.pzRep->IsDeletedObject());
    ASSERT_TRUE(zGone.pzTree->IsDeletedObject());
    mox::KxmObject* pzNoElement = NoElement();

    // Runs the member on the three bad inputs.
    auto refuse = [&](const char* acName, auto pfDelete, auto* pGone) {
        using T = std::remove_pointer_t<decltype(pGone)>;
        // The member takes the address of a T*, so the object that is no element has to be passed
        // under the type T, deduced from pGone.
        T* pNoElement = WrongKind<T>(pzNoElement);
        // A separate copy whose address goes to the member; comparing it with pGone afterwards
        // shows whether a refused call cleared or changed it.
        T* pDeleted = pGone;
        q3test::ExpectAllRefused(acName, {
                                             {"null address", [&] { return pfDelete(nullptr); }},
                                             {"no element", [&] { return pfDelete(&pNoElement); }},
                                             {"deleted", [&] { return pfDelete(&pDeleted); }},
                                         });
        // Clearing the pointer is a sign of success, so after a refusal the caller must still find
        // the old value in it.
        EXPECT_EQ(pGone, pDeleted) << acName << ": a refused deletion keeps the pointer";
        EXPECT_EQ(WrongKind<T>(pzNoElement), pNoElement) << acName;
    };
    refuse("q3_DeleteAttribute", q3_DeleteAttribute, pzGoneAttr.Get());
    // The same deleted comp rep serves both this member and the next one.
    refuse("q3_DeleteBrep", q3_DeleteBrep, zGone.pzRep.Get());
    refuse("q3_DeleteCompRep", q3_DeleteCompRep, zGone.pzRep.Get());
    refuse("q3_DeleteComponent", q3_DeleteComponent, zGone.pzComponent.Get());
    // The cast to the base class is needed because a pointer to KxmAttribute* does not convert to
    // a pointer to KxmElement*; T has to be exactly the type the member expects.
    refuse("q3_DeleteElement", q3_DeleteElement, static_cast<mox::KxmElement*>(pzGoneAttr.Get()));
    refuse("q3_DeleteElementOwner", q3_DeleteElementOwner, static_cast<mox::KxmElementOwner*>(zGone.pzComponent.Get()));
    // No deleted object of this class is at hand, so the deleted attribute is passed under its
    // type; the third input is then both deleted and of the wrong kind. The occurrence row below
    // does the same.
    refuse("q3_DeleteElementReference", q3_DeleteElementReference,
           WrongKind<mox::KxmImportedElementBase>(pzGoneAttr.Get()));
    refuse("q3_DeleteOccTree", q3_DeleteOccTree, zGone.pzTree.Get());
    refuse("q3_DeleteOccurrence", q3_DeleteOccurrence, WrongKind<mox::KxmOccurrence>(pzGoneAttr.Get()));
    // The third input of this row is the live root of zPart under a foreign type, although its
    // message says "deleted". A member that accepted it would hit the live part, which the last
    // check below would show.
    refuse("q3_DeleteOccInst", q3_DeleteOccInst, WrongKind<mox::KxmOccInst>(zPart.Root()));
    // Nothing of the live part went.
    EXPECT_FALSE(zPart.pzComponent->IsDeletedObject());
    EXPECT_FALSE(zPart.pzRep->IsDeletedObject());
    EXPECT_FALSE(zPart.Root()->IsDeletedObject());
}

} // namespace
