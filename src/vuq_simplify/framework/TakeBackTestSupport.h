// Test support of the rule of the simplification entries (a failure leaves
// the body as it was) under a host that stops the work and on bodies that
// bring geometry that is not finite.
//
// ScopedStop ScopedStop makes the n-th poll of the interrupt callback answer 1
// (and every poll after it), or the n-th progress report set the
// interrupt status to aborted, as a host's cancel button does. On the way
// out the callbacks are the ones before and the status is 0 again.
//
// ForEachStop runs a case for n = 1, 2, 3, 7, 17, 42, ... until a run ends
// before its n-th poll or report (that run is the last one, and an
// uninterrupted one).
//
// ScopedUndoBlock blocks model undo while it lives, as an open processing
// log does; IdsOf lists the ids of a body's list, attributes with their
// types, which a run taken back gives back.
//
// PoisonCornerAt makes the vertex of the body at a point NaN in x, as
// bodies read from broken files bring it.
#ifndef TAKE_BACK_TEST_SUPPORT_H
#define TAKE_BACK_TEST_SUPPORT_H

#include "vuq_access/element_access/geometry_topology/ax_DamagedBodyTestSupport.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/element_ops/assembly_compare/ax_SetUndoBlocked.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sptest {

enum class StopAt { POLL, PROGRESS };

inline const char* NameOf(StopAt e)
{
    return e == StopAt::POLL ? "interrupt poll" : "progress report";
}

class ScopedStop {
public:
    ScopedStop(StopAt e, int n) : m_e(e)
    {
        s_nSeen = 0;
        s_nAt = n;
        ax_SetInterruptStatus(0);
        if (e == StopAt::POLL) {
            m_pfOldInterrupt = ax_SetInterruptCallback(&Poll);
        } else {
            m_pfOldProgress = ax_SetProgressCallback(&Report);
            m_pfOldSecondary = ax_SetSecondaryProgressCallback(&Report);
            ax_EnableProgress(1);
            ax_EnableSecondaryProgress(1);
        }
    }
    ScopedStop(const ScopedStop&) = delete;
    ScopedStop& operator=(const ScopedStop&) = delete;
    ~ScopedStop()
    {
        if (m_e == StopAt::POLL) {
            ax_SetInterruptCallback(m_pfOldInterrupt);
        } else {
            ax_SetProgressCallback(m_pfOldProgress);
            ax_SetSecondaryProgressCallback(m_pfOldSecondary);
        }
        ax_SetInterruptStatus(0);
    }
    // The run came as far as the n-th poll or report.
    static bool Stopped() { return s_nSeen >= s_nAt; }
    static int Seen() { return s_nSeen; }

private:
    static int Poll() { return ++s_nSeen >= s_nAt ? 1 : 0; }
    static void Report(int)
    {
        if (++s_nSeen >= s_nAt)
            ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
    }
    StopAt m_e;
    AX_INTERRUPT_CALLBACK m_pfOldInterrupt = nullptr;
    AX_PROGRESS_CALLBACK m_pfOldProgress = nullptr;
    AX_PROGRESS_CALLBACK m_pfOldSecondary = nullptr;
    static inline int s_nSeen = 0;
    static inline int s_nAt = 0;
};

// fnCase(n) builds its body, runs under ScopedStop(e, n), judges the
// result and answers whether the stop came (ScopedStop::Stopped() inside
// the scope). Ends after the first run that ended before its stop.
inline void ForEachStop(StopAt e, const std::function<bool(int)>& fnCase, int nMaxAt = 1000000)
{
    for (int n = 1; n <= nMaxAt; n = n < 3 ? n + 1 : 5 * n / 2) {
        SCOPED_TRACE(std::string(NameOf(e)) + " " + std::to_string(n));
        if (!fnCase(n) || ::testing::Test::HasFatalFailure())
            return;
    }
    ADD_FAILURE() << "the run was still stopped at the last " << NameOf(e);
}

class ScopedUndoBlock {
public:
    // The processing log's index: the others count only while the kernel
    // is initialised, which a test session is not.
    static constexpr int kIndex = 0;
    explicit ScopedUndoBlock(bool bBlock = true) : m_bBlock(bBlock)
    {
        if (m_bBlock) {
            EXPECT_EQ(0, ax_SetUndoBlocked(kIndex, 1));
        }
    }
    ScopedUndoBlock(const ScopedUndoBlock&) = delete;
    ScopedUndoBlock& operator=(const ScopedUndoBlock&) = delete;
    ~ScopedUndoBlock()
    {
        if (m_bBlock) {
            EXPECT_EQ(0, ax_SetUndoBlocked(kIndex, 0));
        }
    }

private:
    bool m_bBlock;
};

// (type, id) of each element of the list; the type is an attribute's type,
// 0 for other kinds.
inline std::multiset<std::pair<int, int32_t>> IdsOf(_AX_BODY* pzBody, int iList)
{
    std::multiset<std::pair<int, int32_t>> s;
    for (AX_ELEMENT* pz : axtest::BrepListOf(pzBody, iList)) {
        int32_t iId = -1;
        EXPECT_EQ(0, ax_getidx(pz, &iId));
        int iType = 0;
        if (iList == AX_LIST_BODY_ATTRIBUTE) {
            EXPECT_EQ(0, ax_GetAttrType(pz, &iType));
        }
        s.emplace(iType, iId);
    }
    return s;
}

// (0, id) of each element.
inline std::multiset<std::pair<int, int32_t>> IdsOfElements(const std::vector<AX_ELEMENT*>& v)
{
    std::multiset<std::pair<int, int32_t>> s;
    for (AX_ELEMENT* pz : v) {
        int32_t iId = -1;
        EXPECT_EQ(0, ax_getidx(pz, &iId));
        s.emplace(0, iId);
    }
    return s;
}

// The ids of the body's faces, edges, vertices and attributes.
inline std::vector<std::multiset<std::pair<int, int32_t>>> AllIdsOf(_AX_BODY* pzBody)
{
    std::vector<std::multiset<std::pair<int, int32_t>>> v;
    for (int iList : {AX_LIST_BODY_FACE, AX_LIST_BODY_EDGE, AX_LIST_BODY_VERTEX, AX_LIST_BODY_ATTRIBUTE})
        v.push_back(IdsOf(pzBody, iList));
    return v;
}

// The vertex at p (to 1e-9), or null.
inline AX_ELEMENT* VertexAt(_AX_BODY* pzBody, const std::array<double, 3>& p)
{
    for (AX_ELEMENT* pVertex : axtest::BrepListOf(pzBody, AX_LIST_BODY_VERTEX)) {
        const double* ad = axtest::BrepObjectOf<mox::KxmBrepVertex>(pVertex)->GetPoint()->GetCoord();
        if (std::fabs(ad[0] - p[0]) < 1e-9 && std::fabs(ad[1] - p[1]) < 1e-9 && std::fabs(ad[2] - p[2]) < 1e-9)
            return pVertex;
    }
    return nullptr;
}

inline bool PoisonCornerAt(_AX_BODY* pzBody, const std::array<double, 3>& p)
{
    AX_ELEMENT* pVertex = VertexAt(pzBody, p);
    if (pVertex == nullptr)
        return false;
    axtest::SetVertexCoord(pVertex, 0, std::numeric_limits<double>::quiet_NaN());
    return true;
}

}  // namespace sptest

#endif
