// Test support of the S-brep operations.
//
//   SbrepFixture    the kernel model of the attribute tests with body 1
//                   holding the closed unit cube (m_zCube: 8 vertices, 12
//                   edges, 24 uv-curves, 6 faces, one shell), current.
//   Take            an ax_calloc block of handles (or of anything) as a
//                   vector, the block freed.
//   DumpSbrep       every S-element of a body as text, by attribute id:
//                   its type and each stored property, element references
//                   by what they refer to (S-elements by attribute id, B-rep
//                   elements by kind and id, uv-curves by edge and face).
//                   Equal dumps mean an equal S-brep; a failed call must
//                   leave the dump as it was.
//   LineCurve       a straight 3D curve of order 2 between two points.
//   BuildBoxSbrep   the S-brep of a box made through the interface
//                   functions alone: one SVertex per vertex, one sharp
//                   SEdge per edge (along it), one SFace per face with one
//                   SLoop of one STEdge per uv-curve, in loop order.
#ifndef SBREP_TEST_SUPPORT_H
#define SBREP_TEST_SUPPORT_H

#include "vuq_sbrep/ax_SbrepTypes.h"

#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace sbreptest {

template <class T>
std::vector<T> Take(int n, T* ap)
{
    std::vector<T> v;
    if (ap != nullptr && n > 0)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

inline CurvePtr LineCurve(const std::array<double, 3>& a, const std::array<double, 3>& b, double t0 = 0.0,
                          double t1 = 1.0)
{
    const double adCpnt[8] = {a[0], a[1], a[2], 1.0, b[0], b[1], b[2], 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, 2, adCpnt, adKnot, 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

inline mox::KxmAttribute* Qox3(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pz = nullptr;
    EXPECT_EQ(0, q3_GetAttributeQox3Attribute(pzAttr, &pz));
    return pz;
}

inline int AttrId(AX_ELEMENT* pzAttr)
{
    int32_t iId = -1;
    ax_getidx(pzAttr, &iId);
    return iId;
}

// What a reference refers to, independent of addresses.
inline std::string NameOfElement(mox::KxmElement* pzElement)
{
    if (mox::KxmAttribute* pzAttr = mox::MogDynamicCastImpl<mox::KxmAttribute>(pzElement)) {
        AX_ELEMENT* pzHandle = nullptr;
        q3_GetAttributeQox2Attribute(pzAttr, &pzHandle);
        return "A" + std::to_string(AttrId(pzHandle));
    }
    AX_ELEMENT* pzHandle = nullptr;
    if (q3_GetElementQox2Element(pzElement, &pzHandle) != 0 || pzHandle == nullptr)
        return "?";
    char cType = 0;
    ax_GetElementType(pzHandle, &cType);
    if (cType == AX_TYPE_UVCRV) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        ax_GetUvcEdge(pzHandle, &pzEdge);
        ax_GetUvcFace(pzHandle, &pzFace);
        return "U" + std::to_string(AttrId(pzEdge)) + "/" + std::to_string(AttrId(pzFace));
    }
    return "T" + std::to_string(static_cast<int>(cType)) + ":" + std::to_string(AttrId(pzHandle));
}

inline std::string DumpAttribute(AX_ELEMENT* pzAttr)
{
    std::ostringstream zOut;
    int iType = 0;
    ax_GetAttrType(pzAttr, &iType);
    zOut << "A" << AttrId(pzAttr) << " type " << iType << "\n";
    mox::KxmAttribute* pz = Qox3(pzAttr);
    int nKey = 0;
    char** aacKey = nullptr;
    EXPECT_EQ(0, q3_GetElementAllStoredPropertyKey(pz, &nKey, &aacKey));
    for (int i = 0; i < nKey; ++i) {
        zOut << "  " << aacKey[i] << " =";
        int n = 0;
        mox::KxmElement** apz = nullptr;
        if (q3_GetAttributeElementProperty(pz, aacKey[i], &n, &apz) == 0) {
            for (mox::KxmElement* pzElement : Take(n, apz))
                zOut << " " << NameOfElement(pzElement);
        } else {
            char* acText = nullptr;
            if (q3_GetElementPropertyAsText(pz, aacKey[i], &acText) == 0)
                zOut << " " << acText;
            void* pv = acText;
            ax_free(&pv);
        }
        zOut << "\n";
    }
    ax_FreePointerArray(nKey, reinterpret_cast<void***>(&aacKey));
    return zOut.str();
}

inline std::string DumpSbrep(AX_ELEMENT* pzBody)
{
    std::map<int, std::string> mapById;
    for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) == 0 && ax_IsSbrepKind(iType))
            mapById[AttrId(pzAttr)] += DumpAttribute(pzAttr);
    }
    std::string str;
    for (const auto& z : mapById)
        str += z.second;
    return str;
}

// The body's attributes of the kind, in list order.
inline std::vector<AX_ELEMENT*> AttributesOfKind(AX_ELEMENT* pzBody, int eKind)
{
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* pzAttr : axtest::BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) == 0 && iType == eKind)
            v.push_back(pzAttr);
    }
    return v;
}

// The call raises a kernel exception whose check or callee text is acText.
template <class F>
::testing::AssertionResult Raises(F&& fn, const char* acText)
{
    QrvErrorLogScope zLog;
    try {
        fn();
    } catch (KxuException&) {
        if (QrvErrorLogScope::Raised(acText))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raised, but not with \"" << acText << "\"";
    }
    return ::testing::AssertionFailure() << "nothing raised";
}

// The call answers 99 and records acText (a check or a callee).
template <class F>
::testing::AssertionResult Fails(F&& fn, const char* acText)
{
    QrvErrorLogScope zLog;
    const int iRc = fn();
    if (iRc != 99)
        return ::testing::AssertionFailure() << "answered " << iRc;
    if (acText != nullptr && !QrvErrorLogScope::Raised(acText))
        return ::testing::AssertionFailure() << "99 without \"" << acText << "\"";
    return ::testing::AssertionSuccess();
}

struct BoxSbrep {
    std::map<AX_ELEMENT*, AX_ELEMENT*> mapSVertex; // B-rep vertex -> SVertex
    std::map<AX_ELEMENT*, AX_ELEMENT*> mapSEdge;   // B-rep edge -> SEdge
    std::map<AX_ELEMENT*, AX_ELEMENT*> mapSFace;   // B-rep face -> SFace
    std::vector<AX_ELEMENT*> vSFace;               // in face order
};

inline BoxSbrep BuildBoxSbrep(AX_ELEMENT* pzBody, const axtest::BrepHandles& zBox)
{
    BoxSbrep z;
    for (AX_ELEMENT* pzVertex : zBox.vVertex) {
        AX_ELEMENT* pzSVertex = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySVertex(pzBody, &pzSVertex));
        EXPECT_EQ(0, ax_UpdateSVertexBrepByVertex(pzSVertex, pzVertex));
        z.mapSVertex[pzVertex] = pzSVertex;
    }
    for (AX_ELEMENT* pzEdge : zBox.vEdge) {
        AX_ELEMENT* pzSEdge = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_SHARP, &pzSEdge));
        const int aeDir[1] = {AX_SBREP_DIR_ALONG};
        EXPECT_EQ(0, ax_UpdateSEdgeBrepByEdge(pzSEdge, 1, &pzEdge, aeDir));
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        EXPECT_EQ(0, ax_GetEdgeVertex(pzEdge, 1, &pzStart));
        EXPECT_EQ(0, ax_GetEdgeVertex(pzEdge, 2, &pzEnd));
        EXPECT_EQ(0, ax_SetSEdgeStartSVertex(pzSEdge, z.mapSVertex[pzStart]));
        EXPECT_EQ(0, ax_SetSEdgeEndSVertex(pzSEdge, z.mapSVertex[pzEnd]));
        z.mapSEdge[pzEdge] = pzSEdge;
    }
    for (AX_ELEMENT* pzFace : zBox.vFace) {
        AX_ELEMENT* pzSFace = nullptr;
        EXPECT_EQ(0, ax_CreateEmptySFace(pzBody, &pzSFace));
        const int aeDir[1] = {AX_SBREP_DIR_ALONG};
        EXPECT_EQ(0, ax_UpdateSFaceBrep(pzSFace, 1, &pzFace, aeDir));
        for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP)) {
            AX_ELEMENT* pzSLoop = nullptr;
            EXPECT_EQ(0, ax_CreateEmptySLoop(pzSFace, &pzSLoop));
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pzEdge = nullptr;
                EXPECT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
                int eDir = 0;
                EXPECT_EQ(0, ax_getdir(pzUvc, &eDir));
                AX_ELEMENT* pzSTEdge = nullptr;
                EXPECT_EQ(0, ax_AddSLoopSEdge(pzSLoop, z.mapSEdge[pzEdge], eDir, &pzSTEdge));
                EXPECT_EQ(0, ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, 1, &pzUvc, aeDir));
            }
        }
        z.mapSFace[pzFace] = pzSFace;
        z.vSFace.push_back(pzSFace);
    }
    return z;
}

class SbrepFixture : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        AttributeModelFixture::SetUp();
        m_pzCube = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzCube);
        m_zCube = axtest::AddCube(zBuilder);
        m_pzBody = m_pzCube;
    }

    // The uv-curves of the cube's edge, in the edge's list order.
    std::vector<AX_ELEMENT*> UvcsOfEdge(int iEdge) const
    {
        return axtest::BrepListOf(m_zCube.vEdge[static_cast<size_t>(iEdge)], AX_LIST_EDGE_UVC);
    }

    _AX_BODY* m_pzCube = nullptr;
    AX_ELEMENT* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
};

} // namespace sbreptest

#endif
