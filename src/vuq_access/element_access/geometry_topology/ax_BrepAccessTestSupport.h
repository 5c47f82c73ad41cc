// Test support of the B-rep element accessors: the kernel's cube body with
// the error log on, the curve and point behind an edge and a vertex, fresh
// holders that belong to no element, a recorder of element-modify callbacks
// and a way to free the arrays the accessors hand out.
#ifndef AX_BREP_ACCESS_TEST_SUPPORT_H
#define AX_BREP_ACCESS_TEST_SUPPORT_H

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace axtest {

// Frees a block handed out by an accessor and nulls the pointer.
template <class T>
void FreeBlock(T** pp)
{
    void* pv = *pp;
    ax_free(&pv);
    *pp = nullptr;
}

inline std::vector<AX_ELEMENT*> ArrayOf(int n, AX_ELEMENT** apz)
{
    return apz == nullptr ? std::vector<AX_ELEMENT*>() : std::vector<AX_ELEMENT*>(apz, apz + n);
}

// Every element the callbacks of one kind were run for, in order.
class ModifyRecorder {
public:
    explicit ModifyRecorder(int iKind) { m_zHolder.Set(iKind, &ModifyRecorder::Record, this); }
    const std::vector<AX_ELEMENT*>& Seen() const { return m_vpzSeen; }

private:
    static int Record(AX_ELEMENT* pzElement, void* pUser)
    {
        static_cast<ModifyRecorder*>(pUser)->m_vpzSeen.push_back(pzElement);
        return 0;
    }
    std::vector<AX_ELEMENT*> m_vpzSeen;
    vuq::KacElementModifyCallBack m_zHolder;
};

class BrepAccessFixture : public BrepCubeFixture {
protected:
    void TearDown() override
    {
        m_vpzKeep.clear();
        for (mox::KxmObjectHeader* pzHeader : m_vpzDead)
            pzHeader->Unlock();
        m_vpzDead.clear();
        BrepCubeFixture::TearDown();
    }
    // The handle of a holder or element whose object is gone while the
    // handle stayed pinned: the header keeps its type code, not its object.
    template <class T>
    AX_ELEMENT* DeadHandle(int (*pfAllocate)(mox::KxmSmartPtr<T>*))
    {
        mox::KxmSmartPtr<T> pz;
        EXPECT_EQ(0, pfAllocate(&pz));
        mox::KxmObjectHeader* pzHeader = pz.GetObjectHeader();
        pzHeader->Lock();
        pz = nullptr;
        pzHeader->Terminate();
        EXPECT_EQ(nullptr, pzHeader->GetObject());
        m_vpzDead.push_back(pzHeader);
        return reinterpret_cast<AX_ELEMENT*>(pzHeader);
    }
    static AX_ELEMENT* CurveOf(AX_ELEMENT* pEdge)
    {
        return BrepHandleOf(BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve());
    }
    static AX_ELEMENT* PointOf(AX_ELEMENT* pVertex)
    {
        return BrepHandleOf(BrepObjectOf<mox::KxmBrepVertex>(pVertex)->GetPoint());
    }
    // A curve holder of no edge, kept for the test's life.
    AX_ELEMENT* LooseCurve()
    {
        mox::KxmSmartPtr<mox::KxmBrepCurve> pz;
        EXPECT_EQ(0, ax_AllocateCurve(&pz));
        m_vpzKeep.push_back(pz);
        return BrepHandleOf(pz);
    }
    AX_ELEMENT* LoosePoint()
    {
        mox::KxmSmartPtr<mox::KxmBrepPoint> pz;
        EXPECT_EQ(0, ax_AllocatePoint(&pz));
        m_vpzKeep.push_back(pz);
        return BrepHandleOf(pz);
    }
    // The uv-curves of a loop in loop order.
    static std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pLoop) { return BrepListOf(pLoop, AX_LIST_LOOP_UVC); }

    QrvErrorLogScope m_zLog;
    std::vector<mox::KxmSmartPtr<mox::KxmObject>> m_vpzKeep;
    std::vector<mox::KxmObjectHeader*> m_vpzDead;
};

} // namespace axtest

#endif
