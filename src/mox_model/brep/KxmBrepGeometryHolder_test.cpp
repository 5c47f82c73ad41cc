// Geometry holders: the change announcement before a caller may touch a
// NURBS record, the change flag passed on to the records, what each kind of
// archive carries, and the delete hook that takes a holder off its element.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"
#include "mox_utility/file/KxuMemFile.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace mox {
namespace brep_test {
namespace {

typedef std::vector<uint8_t> Bytes;

// Asks nwAlcNbs2 for a new record through an out parameter. A nonzero status is a non-fatal test
// failure, so the caller still gets the pointer back, null if the call left it untouched. The
// tests never free the record; each one goes straight into a holder's setter.
NW_CURVE* MakeCurve()
{
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(nwAlcNbs2(2, 2, 3, 0, &pzCurve), 0);
    return pzCurve;
}

// Does nothing on purpose: the tests only need some hook to be installed, as opposed to null.
extern "C" void IgnoreGeomChange(ZB_CHANGE_HEADER*) {}

// Puts a hook (or none) in place for its scope; the session may have one.
class GeomChangeHookScope {
public:
    // zbSetGeomChangeHook answers the hook it replaces, which is kept for the destructor.
    explicit GeomChangeHookScope(ZB_GEOM_CHANGE_HOOK pfHook) : m_pfOld(zbSetGeomChangeHook(pfHook)) {}
    // Puts the saved hook back, so nested scopes must end in reverse order of their creation, or
    // an outer scope's hook would come back too late.
    ~GeomChangeHookScope() { zbSetGeomChangeHook(m_pfOld); }
    // A copy would restore the saved hook a second time, possibly over a hook set in between.
    GeomChangeHookScope(const GeomChangeHookScope&) = delete;
    GeomChangeHookScope& operator=(const GeomChangeHookScope&) = delete;

private:
    ZB_GEOM_CHANGE_HOOK m_pfOld;
};

// Adds to BrepTest a round trip through an in-memory archive and a short form for counting
// recorded events by type and object.
class KxmBrepGeometryHolderTest : public BrepTest {
protected:
    // Contents only, through an archive of the given kind: memento, or a
    // file archive with a head written for the table.
    template <class T>
    void StoreAndLoad(bool bMemento, const KxmLibInfoTable& zTable, T* pWrite, T* pRead)
    {
        // Declared outside the inner block because the bytes have to outlive the storing archive
        // and be read by the loading one.
        KxuMemFile zFile(1024, nullptr);
        {
            // This mapper ends with the store block. Loading gets a fresh one, so nothing
            // remembered while storing can help the read.
            KxmDocArchiveMapper zMapper;
            // A memento archive takes neither mapper, object family nor library table, so zTable
            // has no effect in this branch.
            if (bMemento) {
                KxmArchive ar(&zFile, KxmArchive::MODE_STORE | KxmArchive::MODE_MEMENTO, 4096);
                pWrite->SerializeContents(ar);
                ar.Close();
            } else {
                KxmArchive ar(&zFile, KxmArchive::MODE_STORE, &zMapper, m_pzSession->GetObjectFamily(), 0, zTable,
                              4096, true);
                pWrite->SerializeContents(ar);
                ar.Close();
            }
        }
        // Storing leaves the position behind the written bytes; loading has to begin at the first
        // one.
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmDocArchiveMapper zMapper;
        if (bMemento) {
            KxmArchive ar(&zFile, KxmArchive::MODE_LOAD | KxmArchive::MODE_MEMENTO, 4096);
            pRead->SerializeContents(ar);
        } else {
            // The table passed for loading is empty, so the versions in zTable can reach the
            // reader only through what was stored.
            KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, m_pzSession->GetObjectFamily(), 0,
                          KxmLibInfoTable(), 4096, true);
            pRead->SerializeContents(ar);
        }
    }
    int Events(int32_t iType, const KxmObject* p) const { return m_zEvents.Count(iType, p); }
};

// Calls the accessors that hand out a record in both states of the session hook. With null the
// holder has to raise the pre-change event itself; with a hook present it has to stay quiet.
TEST_F(KxmBrepGeometryHolderTest, WithoutAChangeHookTheHolderAnnouncesTheChange)
{
    KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>();
    KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>();
    KxmBrepUVGeomPtr pzUV = Make<KxmBrepUVGeom>();
    // Only the 3D side gets a record, so this one holder covers both cases below: null for the
    // parameter-space curve and a real pointer for the 3D curve.
    pzUV->Set3DCurveForVuqInternalUse(MakeCurve());
    // The casts give the braced list one element type; three different pointer types would not
    // deduce.
    for (KxmObject* p : {static_cast<KxmObject*>(pzCurve.Get()), static_cast<KxmObject*>(pzSurface.Get()),
                         static_cast<KxmObject*>(pzUV.Get())})
        p->SetChanged(false);
    // Cleared after the setup and the flag reset, so that the counts below come from the accessors
    // alone.
    m_zEvents.m_vEvents.clear();
    // Held by pointer so that it can end in the middle of the test, before the second hook scope
    // begins.
    std::unique_ptr<GeomChangeHookScope> pzNoHook(new GeomChangeHookScope(nullptr));

    // An empty holder answers null and still announces.
    EXPECT_EQ(pzCurve->GetGeometryPtr(), nullptr);
    EXPECT_EQ(pzSurface->GetGeometryPtr(), nullptr);
    EXPECT_EQ(pzUV->GetGeometryPtr(), nullptr);
    EXPECT_EQ(pzUV->Get3DGeometryPtr(), pzUV->Get3DCurveForVuqInternalUse());
    // At least one, not exactly one: the UV holder is asked through two accessors and may announce
    // for each.
    for (const KxmObject* p : {static_cast<const KxmObject*>(pzCurve.Get()),
                               static_cast<const KxmObject*>(pzSurface.Get()),
                               static_cast<const KxmObject*>(pzUV.Get())})
        EXPECT_GE(Events(KXM_MODEL_EVENT_OBJECT_PRE_CHANGE, p), 1);
    // Curve and surface count as shapes, so each raises exactly one shape event besides the plain
    // one, although both holders are empty.
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzCurve.Get()), 1);
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzSurface.Get()), 1);
    // The parameter-space curve is no shape of its own.
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzUV.Get()), 0);

    // Brings back the session's own hook first, so that the next scope saves that one and not
    // null.
    pzNoHook.reset();
    // With a hook the records report their own first change.
    GeomChangeHookScope zHook(&IgnoreGeomChange);
    // The calls above may have marked the curve as changed. It starts unchanged again, so that the
    // silence below is due to the hook and not to a flag already set.
    pzCurve->SetChanged(false);
    m_zEvents.m_vEvents.clear();
    // This holder still has no record. It must stay quiet merely because a hook exists, even with
    // no record to report in its place.
    pzCurve->GetGeometryPtr();
    pzUV->Get3DGeometryPtr();
    EXPECT_TRUE(m_zEvents.m_vEvents.empty());
}

// SetChanged on a holder has to reach the records it holds: true gives dirty 1, false gives dirty
// 0. The UV holder has two records and both must follow.
TEST_F(KxmBrepGeometryHolderTest, TheChangeFlagArmsOrSilencesTheRecords)
{
    KxmBrepUVGeomPtr pzUV = Make<KxmBrepUVGeom>();
    pzUV->SetUVCurveForVuqInternalUse(MakeCurve());
    pzUV->Set3DCurveForVuqInternalUse(MakeCurve());
    KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>();
    pzCurve->SetCurveForVuqInternalUse(MakeCurve());
    // The third pass goes from false back to true, which shows that a silenced record can be armed
    // again; dirty reads 1, 0, 1.
    for (bool bChanged : {true, false, true}) {
        pzUV->SetChanged(bChanged);
        pzCurve->SetChanged(bChanged);
        EXPECT_EQ(pzUV->GetUVCurveForVuqInternalUse()->chghdr.dirty, bChanged ? 1 : 0);
        EXPECT_EQ(pzUV->Get3DCurveForVuqInternalUse()->chghdr.dirty, bChanged ? 1 : 0);
        EXPECT_EQ(pzCurve->GetCurveForVuqInternalUse()->chghdr.dirty, bChanged ? 1 : 0);
    }
    // Each record reports to its holder.
    EXPECT_EQ(pzCurve->GetCurveForVuqInternalUse()->chghdr.owner, static_cast<KxmObject*>(pzCurve.Get()));
    // Only the flag for an empty holder.
    KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>();
    // There is no record to pass the flag to, so the call has to cope with null and still set the
    // holder's own flag.
    pzSurface->SetChanged(true);
    EXPECT_TRUE(pzSurface->IsChanged());
}

// Stores point, curve and surface holders in both archive kinds and compares what a newly made
// holder reads back.
TEST_F(KxmBrepGeometryHolderTest, ModificationNumbersTravelInMementosOnly)
{
    struct Case {
        bool bMemento;
        int32_t iPointModify;
        int32_t iCurveModify;
    };
    // A file leaves the numbers at their initial value 0.
    const Case aCases[] = {{true, 5, 7}, {false, 0, 0}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.bMemento ? "memento" : "file");
        KxmBrepPointPtr pzPoint = Make<KxmBrepPoint>(), pzReadPoint = Make<KxmBrepPoint>();
        // 1.0e-300 would become 0 in a float, so the exact comparison below shows that coordinates
        // travel as full doubles.
        pzPoint->SetCoordForVuqInternalUse(1.5, -2.0, 1.0e-300);
        // The two counters differ, so a swapped order would show up as 6 where the memento case
        // expects 5.
        pzPoint->SetModifyNumbersForVuqInternalUse(5, 6);
        StoreAndLoad(c.bMemento, KxmLibInfoTable(), pzPoint.Get(), pzReadPoint.Get());
        EXPECT_EQ(pzReadPoint->GetCoord()[0], 1.5);
        EXPECT_EQ(pzReadPoint->GetCoord()[2], 1.0e-300);
        EXPECT_EQ(pzReadPoint->GetModifyNumberForVuqInternalUse(), c.iPointModify);

        KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>(), pzReadCurve = Make<KxmBrepCurve>();
        pzCurve->SetCurveForVuqInternalUse(MakeCurve());
        pzCurve->SetDegenerateForVuqInternalUse(1);
        pzCurve->SetModifyNumbersForVuqInternalUse(7, 8);
        // Gives the writer a length other than the reader's -1.0, so that a length that did travel
        // would be noticed.
        pzCurve->SetLengthForVuqInternalUse(2, 3.5);
        StoreAndLoad(c.bMemento, KxmLibInfoTable(), pzCurve.Get(), pzReadCurve.Get());
        // ASSERT rather than EXPECT, because the next check dereferences the pointer.
        ASSERT_NE(pzReadCurve->GetCurveForVuqInternalUse(), nullptr);
        // The record read back must belong to the holder that read it, not to the writer. The
        // owner is compared as a KxmObject address, which need not equal the address of the
        // derived type.
        EXPECT_EQ(pzReadCurve->GetCurveForVuqInternalUse()->chghdr.owner,
                  static_cast<KxmObject*>(pzReadCurve.Get()));
        EXPECT_EQ(pzReadCurve->GetDegenerateForVuqInternalUse(), 1);
        EXPECT_EQ(pzReadCurve->GetModifyNumberForVuqInternalUse(), c.iCurveModify);
        // Lengths are never archived.
        EXPECT_EQ(pzReadCurve->GetLengthForVuqInternalUse(), -1.0);

        // No record is set here: null has to survive the round trip, with the counters still
        // carried beside it.
        KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>(), pzReadSurface = Make<KxmBrepSurface>();
        pzSurface->SetModifyNumbersForVuqInternalUse(7, 8);
        StoreAndLoad(c.bMemento, KxmLibInfoTable(), pzSurface.Get(), pzReadSurface.Get());
        EXPECT_EQ(pzReadSurface->GetSurfaceForVuqInternalUse(), nullptr);
        // Checks the second counter, 8 in a memento, where the point and curve checks above look
        // at the first.
        EXPECT_EQ(pzReadSurface->GetAllModifyNumberForVuqInternalUse(), c.bMemento ? 8 : 0);
    }
}

// Checks the status value by round trip for archives that carry it, then by length for one without
// a head.
TEST_F(KxmBrepGeometryHolderTest, TheGeometryStatusOfATrimmedEdgeFollowsTheSchema)
{
    struct Case {
        bool bMemento;
        // Left empty for the memento row, where StoreAndLoad does not use it.
        KxmLibInfoTable zTable;
        bool bCarried;
    };
    // Mementos, schema 41 (version 1) and schema 60 (version 2) carry it.
    const Case aCases[] = {
        {true, {}, true}, {false, {{"MOX", 1}}, true}, {false, {{"MOX", 2}}, true}};
    // Every row expects the status back as 9; the archive that leaves it out is covered by the
    // length comparison further down.
    for (const Case& c : aCases) {
        KxmBrepTEdgePtr pzTEdge = Make<KxmBrepTEdge>(), pzRead = Make<KxmBrepTEdge>();
        // The four fields get the different values 1, -1, 9 and 4, so that fields read in the
        // wrong order cannot pass unnoticed. The seam's 4 is expected to be lost and read back as
        // 0.
        pzTEdge->SetDirectionForVuqInternalUse(1);
        pzTEdge->SetBoundaryForVuqInternalUse(-1);
        pzTEdge->SetGeometryStatusForVuqInternalUse(9);
        pzTEdge->SetSeamForVuqInternalUse(4);
        StoreAndLoad(c.bMemento, c.zTable, pzTEdge.Get(), pzRead.Get());
        EXPECT_EQ(pzRead->GetDirectionForVuqInternalUse(), 1);
        EXPECT_EQ(pzRead->GetBoundaryForVuqInternalUse(), -1);
        EXPECT_EQ(pzRead->GetGeometryStatusForVuqInternalUse(), c.bCarried ? 9 : 0);
        EXPECT_EQ(pzRead->GetSeamForVuqInternalUse(), 0);
    }
    // An archive without head has schema 0, older than any that carried it:
    // direction and boundary only, two bytes in compact form.
    KxmBrepTEdgePtr pzTEdge = Make<KxmBrepTEdge>();
    pzTEdge->SetDirectionForVuqInternalUse(1);
    pzTEdge->SetGeometryStatusForVuqInternalUse(9);
    KxuMemFile zFile(1024, nullptr);
    size_t nElement = 0;
    {
        KxmBrepTEdgePtr pzPlain = Make<KxmBrepTEdge>();
        KxmArchive ar(&zFile, KxmArchive::MODE_STORE, 4096);
        // Both archives need the same mode; otherwise the base part could differ in length and the
        // comparison would say nothing.
        ar.SetCompactMode(true);
        // The qualified call bypasses the override and writes the base part alone, which gives the
        // length to compare against.
        pzPlain->KxmElement::SerializeContents(ar);
        ar.Close();
        nElement = static_cast<size_t>(zFile.OnGetLength());
    }
    KxuMemFile zTEdgeFile(1024, nullptr);
    {
        KxmArchive ar(&zTEdgeFile, KxmArchive::MODE_STORE, 4096);
        ar.SetCompactMode(true);
        pzTEdge->SerializeContents(ar);
        ar.Close();
    }
    // One byte each for direction and boundary on top of the base part. If the status 9 were
    // written as well, the length would exceed this sum.
    EXPECT_EQ(static_cast<size_t>(zTEdgeFile.OnGetLength()), nElement + 2);
}

// Deletes a held curve, then a held point, and checks that the holding element lets go each time.
TEST_F(KxmBrepGeometryHolderTest, DeletingAHolderTakesItOffItsElement)
{
    KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
    KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>();
    pzCurve->SetCurveForVuqInternalUse(MakeCurve());
    pzEdge->SetCurve(pzCurve);
    // Counted while the edge holds the curve, so the link's reference is included. pzCurve itself
    // keeps the object alive for the checks after the deletion.
    const uint32_t uHeld = CountOf(pzCurve);
    // Drops the events raised by SetCurve, which would otherwise count as well.
    m_zEvents.m_vEvents.clear();
    pzCurve->DeleteElement();
    EXPECT_FALSE(pzEdge->IsSetCurve());
    EXPECT_EQ(CountOf(pzCurve), uHeld - 2);
    EXPECT_EQ(Events(KXM_MODEL_EVENT_OBJECT_PRE_SHAPE_CHANGE, pzEdge.Get()), 1);
    // The holding element hears of the loss first.
    std::vector<const void*> vDetached;
    // Collects the objects in order of arrival, so the comparison below fixes the order and also
    // rules out further or repeated events.
    for (const auto& e : m_zEvents.m_vEvents) {
        if (e.first == KXM_MODEL_EVENT_OBJECT_PRE_DELETE_WITHOUT_THROW_EVENT)
            vDetached.push_back(e.second);
    }
    EXPECT_EQ(vDetached, (std::vector<const void*>{pzEdge.Get(), pzCurve.Get()}));
    EXPECT_TRUE(pzCurve->FindBelongingCompRepScope().IsNull());

    // Through the vertex's own deletion the point goes the same way.
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    KxmBrepVertexPtr pzVertex = Make<KxmBrepVertex>();
    KxmBrepPointPtr pzPoint = Make<KxmBrepPoint>();
    pzVertex->SetPoint(pzPoint);
    // Only the vertex is added to the scope. The point finds the same rep by asking its vertex, as
    // it has no entry of its own.
    pzRep->GetCompRepScope()->AddChildElement(pzVertex);
    EXPECT_EQ(pzPoint->FindBelongingCompRep(), pzRep);
    // The point itself is deleted here, not the vertex. Its OnDeleteElement unlinks from the held
    // side, and that leaves the vertex without a point.
    pzPoint->DeleteElement();
    EXPECT_FALSE(pzVertex->IsSetPoint());
}

} // namespace
} // namespace brep_test
} // namespace mox
