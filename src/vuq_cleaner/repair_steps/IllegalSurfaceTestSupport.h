// Test support of the illegal-surface steps: faces given illegal surfaces,
// check-113 records, marks counted, and the message lines captured.
#ifndef ILLEGAL_SURFACE_TEST_SUPPORT_H
#define ILLEGAL_SURFACE_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/representation_fix/ForbidChangeTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace axtest {

typedef std::array<double, 3> Corner;

// The face's trimmed surface gets the bilinear patch of the four corners
// (u, v) = (0,0), (0,1), (1,0), (1,1) over [0, 1]², flags undecided.
inline void GiveBilinearSurface(AX_ELEMENT* pFace, const Corner& p00, const Corner& p01, const Corner& p10,
                                const Corner& p11)
{
    std::vector<double> v;
    for (const Corner* p : {&p00, &p01, &p10, &p11}) {
        v.insert(v.end(), p->begin(), p->end());
        v.push_back(1.0);
    }
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
    pz->uclsflg = pz->vclsflg = 0;
    pz->upolflg = pz->vpolflg = -1;
    pz->uratflg = pz->vratflg = 0;
    AX_ELEMENT *pTSur = nullptr, *pSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    ASSERT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
    EXPECT_EQ(0, ax_ReplaceSurfaceGeometry(pSurface, pz));
    nfFreNbf(&pz);
}

// The NURBS data of every face's surface, read through the face: trimming
// moves a face onto a trimmed surface of its own.
inline std::vector<GeometrySnapshot> SnapFaceSurfaces(const BrepHandles& z)
{
    std::vector<GeometrySnapshot> v;
    for (AX_ELEMENT* pFace : z.vFace) {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        v.push_back(SnapSurface(pz));
        v.back().pRecord = nullptr;
    }
    return v;
}

inline AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
{
    AX_ELEMENT* pTSur = nullptr;
    EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
    return pTSur;
}

// The error record of check 113 that a self-intersection check leaves.
inline void MarkSelfIntersecting(AX_ELEMENT* pTSur)
{
    AX_ELEMENT* apz[1] = {pTSur};
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(AX_CHECK_SURFACE_SELF_INTERSECT, 1, apz, nullptr));
}

inline int CountMarks(AX_ELEMENT* pElement, int iType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetElmRelatedAttribute(pElement, iType, &n, &apz));
    ax_free(reinterpret_cast<void**>(&apz));
    return n;
}

// The message lines shown while it lives, at the debug level given.
class MessageCapture {
public:
    explicit MessageCapture(int iLevel)
        : m_iSavedLevel(ax_GetDebugLevel()), m_pfSaved(ax_SetMessageCallback(&Record))
    {
        s_vLine.clear();
        ax_SetDebugLevelOnly(iLevel);
    }
    ~MessageCapture()
    {
        ax_SetMessageCallback(m_pfSaved);
        ax_SetDebugLevelOnly(m_iSavedLevel);
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;
    // The lines that contain the text.
    static std::vector<std::string> Lines(const std::string& strPart)
    {
        std::vector<std::string> v;
        for (const std::string& s : s_vLine)
            if (s.find(strPart) != std::string::npos)
                v.push_back(s);
        return v;
    }

private:
    static int Record(int, int, const char* acText)
    {
        s_vLine.emplace_back(acText != nullptr ? acText : "");
        return 0;
    }
    int m_iSavedLevel;
    AX_MESSAGE_CALLBACK m_pfSaved;
    static inline std::vector<std::string> s_vLine;
};

// A check threshold set for a test and restored after it.
class CheckThresholdScope {
public:
    CheckThresholdScope(int32_t iId, double dValue) : m_iId(iId)
    {
        EXPECT_EQ(0, ck_GetThresholdDouble(iId, &m_dSaved));
        EXPECT_EQ(0, ck_SetThresholdDouble(iId, dValue));
    }
    ~CheckThresholdScope() { ck_SetThresholdDouble(m_iId, m_dSaved); }
    CheckThresholdScope(const CheckThresholdScope&) = delete;
    CheckThresholdScope& operator=(const CheckThresholdScope&) = delete;

private:
    int32_t m_iId;
    double m_dSaved = 0.0;
};

// The unit cube with the check table filled from the model's tolerances
// and the switches of the illegal-surface steps off before and after.
class IllegalSurfaceFixture : public BrepCubeFixture {
protected:
    void SetUp() override
    {
        BrepCubeFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        ResetSwitches();
    }
    void TearDown() override
    {
        ResetSwitches();
        ax_SetTol4ExtendUvParallelSurf(m_pzModel, -1.0);
        BrepCubeFixture::TearDown();
    }
    static void ResetSwitches()
    {
        for (AxSwitchId e : {AX_SW_RECALC_ILLEGAL_SURFACE, AX_SW_EXTEND_SURF_DEGEN, AX_SW_EXTEND_SURF_UV_PARALLEL,
                             AX_SW_EXTEND_SURF_NEAR_EDGE, AX_SW_FIT_VERTEX, AX_SW_EXTEND_SURF, AX_SW_REMOVE_SMALL_FACE,
                             AX_SW_DIVIDE_SELFINT_FACE, AX_SW_AVOID_LOOP_SELFINT_CREATION, AX_SW_BREAK_SELFINT_SURFACE,
                             AX_SW_RECALC_SRF_LARGE_DEVIATION_FROM_ORG})
            ax_SetSwitch(e, 0);
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The body's comp rep as the B-rep archive stores it.
    BrepArchiveBytes Archive() const
    {
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return StoreBrepArchive(CompRepOf(m_pzBody), &pzSymbols);
    }
};

}  // namespace axtest

#endif
